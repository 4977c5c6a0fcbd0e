#pragma once
#include <string>

namespace engine {

// A shared library opened when it is first needed instead of when the program starts. Sound and
// HTTP sit on libraries that bring in dozens of others; binding them all at every start cost a
// headless run, which uses neither, a third of its time.
//
// The library is never closed: libcurl's TLS back end and SDL_mixer's decoders keep handlers
// that outlive any one user, and they are loaded once per run anyway.
//
//   SharedLibrary curl("libcurl.so.4");
//   decltype(&curl_easy_init) easyInit = nullptr;
//   if (!curl.Bind(easyInit, "curl_easy_init")) Log::Error("{}", curl.error());
class SharedLibrary {
 public:
  explicit SharedLibrary(const std::string& soname);

  // False once the library was not found or a function was missing from it.
  bool ok() const { return error_.empty(); }
  // The first failure, naming the library or the missing function.
  const std::string& error() const { return error_; }

  // Points fn at the library's function of that name; false (and error set) when it has none.
  template <typename Function>
  bool Bind(Function*& fn, const char* name) {
    fn = reinterpret_cast<Function*>(Find(name));
    return fn != nullptr;
  }

 private:
  void* Find(const char* name);

  void* handle_ = nullptr;
  std::string error_;
};

// A table of a library's functions, bound once per run, or why it could not be.
//
//   static const auto bound = BoundApi<CurlApi>::Load("libcurl.so.4", "libcurl", BindAll);
//   return bound.Get(error);
template <typename Api>
struct BoundApi {
  Api api;
  std::string error;

  // bindAll(library, api) binds every function, false as soon as one is missing.
  template <typename BindAll>
  static BoundApi Load(const std::string& soname, const std::string& what, BindAll bindAll) {
    SharedLibrary library(soname);
    BoundApi bound;
    if (!library.ok() || !bindAll(library, bound.api)) bound.error = what + " cannot be loaded: " + library.error();
    return bound;
  }
  // The table, or nullptr with the reason in out.
  const Api* Get(std::string& out) const {
    out = error;
    return error.empty() ? &api : nullptr;
  }
};

}  // namespace engine
