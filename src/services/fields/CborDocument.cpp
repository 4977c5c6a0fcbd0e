#include "services/fields/CborDocument.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace qb {

namespace {
using json = nlohmann::json;

// Builds the value from the parser's events; containers under construction stand on a stack.
class Builder final : public nlohmann::json_sax<json> {
 public:
  explicit Builder(std::size_t inputSize) : inputSize_(inputSize) {}

  bool null() override { return Put(nullptr); }
  bool boolean(bool value) override { return Put(value); }
  bool number_integer(number_integer_t value) override { return Put(value); }
  bool number_unsigned(number_unsigned_t value) override { return Put(value); }
  bool number_float(number_float_t value, const string_t&) override { return Put(value); }
  bool string(string_t& value) override { return Put(std::move(value)); }
  bool binary(binary_t& value) override { return Put(json::binary(std::move(value))); }
  bool start_object(std::size_t) override { return Open(json::object()); }
  bool key(string_t& name) override {
    json::object_t& object = *stack_.back()->get_ptr<json::object_t*>();
    // The hint is right for keys in order; any other key still lands in its place.
    member_ = &object.emplace_hint(object.end(), std::move(name), nullptr)->second;
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t size) override {
    if (!Open(json::array())) return false;
    // Each element takes a byte at least, so no honest length exceeds the input's.
    if (size != static_cast<std::size_t>(-1))
      stack_.back()->get_ptr<json::array_t*>()->reserve(std::min(size, inputSize_));
    return true;
  }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    failed_ = true;
    return false;
  }

  bool failed() const { return failed_; }
  json& root() { return root_; }

 private:
  // Places a value: the root, the next element of an array, or the member just keyed.
  json* Place(json value) {
    if (stack_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    json& parent = *stack_.back();
    if (parent.is_array()) {
      parent.get_ptr<json::array_t*>()->push_back(std::move(value));
      return &parent.get_ptr<json::array_t*>()->back();
    }
    *member_ = std::move(value);
    return member_;
  }
  bool Put(json value) {
    Place(std::move(value));
    return true;
  }
  bool Open(json container) {
    stack_.push_back(Place(std::move(container)));
    return true;
  }
  bool Close() {
    stack_.pop_back();
    return true;
  }

  std::size_t inputSize_;
  json root_;
  std::vector<json*> stack_;
  json* member_ = nullptr;
  bool failed_ = false;
};
}  // namespace

std::optional<json> CborDocument::Parse(std::span<const uint8_t> bytes) {
  Builder builder(bytes.size());
  bool complete = json::sax_parse(bytes.begin(), bytes.end(), &builder, json::input_format_t::cbor, true);
  if (!complete || builder.failed()) return std::nullopt;
  return std::move(builder.root());
}

}  // namespace qb
