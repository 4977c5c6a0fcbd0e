/*
 * Builds formatted and joined text in one static buffer, and answers questions about names and
 * paths by scanning their characters. Results are copied out of the buffer before returning, so a
 * later call cannot change them.
 */
#include "corelib/ext/StringExtention.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace qb {

namespace {
// Each call empties the buffer that earlier references still point to, so take it once per
// operation. Clearing keeps the capacity for reuse.
fmt::memory_buffer& SharedBuffer() {
  static fmt::memory_buffer buffer;
  buffer.clear();
  return buffer;
}
bool IsWordCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}
}  // namespace

std::string StringExtention::Format(std::string_view format, const std::vector<std::string>& args) {
  fmt::dynamic_format_arg_store<fmt::format_context> store;
  // A view spares the store a copy of each string; args outlives the store, so the views stay
  // valid.
  for (const std::string& arg : args) store.push_back(std::string_view(arg));
  fmt::memory_buffer& buffer = SharedBuffer();
  try {
    fmt::vformat_to(std::back_inserter(buffer), format, store);
  } catch (const fmt::format_error& e) {
    engine::Log::Error("StringExtention::Format \"{}\": {}", format, e.what());
    // Whatever was written before the error stays in the buffer until the next use clears it.
    return std::string(format);
  }
  return fmt::to_string(buffer);
}

std::string StringExtention::Combine(const std::vector<std::string>& parts) {
  fmt::memory_buffer& buffer = SharedBuffer();
  for (const std::string& part : parts) buffer.append(part);
  return fmt::to_string(buffer);
}

bool StringExtention::IsStringOnlyContainEnglishNumber(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), IsWordCharacter);
}

std::string StringExtention::GetFileNamePath(std::string_view path) {
  std::string unified(path);
  std::replace(unified.begin(), unified.end(), '\\', '/');
  size_t slash = unified.rfind('/');
  if (slash == std::string::npos) return "";
  std::string last = unified.substr(slash + 1);
  // Only the last dot counts: "a/b.tar.gz" gives "b.tar", and "a/.cfg" gives "".
  size_t dot = last.rfind('.');
  return dot == std::string::npos ? "" : last.substr(0, dot);
}

std::string StringExtention::GetAssetPathFromWindowPath(std::string_view path) {
  size_t at = path.find("Assets");
  return at == std::string_view::npos ? "" : std::string(path.substr(at));
}

}  // namespace qb
