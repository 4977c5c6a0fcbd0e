/*
 * Binds the libcurl functions into one table on the first call and hands out that same table
 * afterwards. The function-local static makes the binding run once, even with several threads
 * calling.
 */
#include "engine/io/CurlApi.h"

#include "engine/core/SharedLibrary.h"

namespace engine {

const CurlApi* CurlApi::Get(std::string& error) {
  static const auto bound = BoundApi<CurlApi>::Load(QB_CURL_SONAME, "libcurl", [](SharedLibrary& library, CurlApi& api) {
// QB_BIND(easy_init) fills api.easy_init from the symbol "curl_easy_init"; the chain stops at the
// first failure.
#define QB_BIND(name) library.Bind(api.name, "curl_" #name)
    return QB_BIND(global_init) && QB_BIND(global_cleanup) && QB_BIND(easy_init) && QB_BIND(easy_cleanup) &&
           QB_BIND(easy_setopt) && QB_BIND(easy_getinfo) && QB_BIND(easy_strerror) && QB_BIND(easy_escape) &&
           QB_BIND(free) && QB_BIND(slist_append) && QB_BIND(slist_free_all) && QB_BIND(multi_init) &&
           QB_BIND(multi_cleanup) && QB_BIND(multi_add_handle) && QB_BIND(multi_remove_handle) &&
           QB_BIND(multi_perform) && QB_BIND(multi_info_read);
#undef QB_BIND
  });
  return bound.Get(error);
}

}  // namespace engine
