#pragma once
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace engine {

// Content documents of one kind, parsed once per resource path and shared for the run. A
// missing or invalid document is none, logged once ("Skeleton \"x\" is not valid: ...").
template <typename T>
class DocumentCache {
 public:
  using Parser = std::function<std::shared_ptr<T>(const nlohmann::json&, std::string, std::string&)>;

  DocumentCache(std::string kind, Parser parse) : kind_(std::move(kind)), parse_(std::move(parse)) {}

  std::shared_ptr<T> Load(std::string_view path) {
    std::string key = Resources::NormalisePath(path);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    std::shared_ptr<T> value;
    if (auto document = Resources::LoadJson(key)) {
      std::string error;
      value = parse_(*document, key, error);
      if (!value) Log::Error("{} \"{}\" is not valid: {}", kind_, key, error);
    } else {
      Log::Error("{} \"{}\" was not found", kind_, key);
    }
    cache_[key] = value;
    return value;
  }
  void Clear() { cache_.clear(); }

 private:
  std::string kind_;
  Parser parse_;
  std::map<std::string, std::shared_ptr<T>, std::less<>> cache_;
};

}  // namespace engine
