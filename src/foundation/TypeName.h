#pragma once
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace qb {

// The qualified type name that names a singleton's host object. A type may declare its own
//   static constexpr std::string_view kTypeName = "Zel.Utils.OperatorDispatcher";
// otherwise the C++ name is used with the game's own namespace left out ("UserManager") and
// "::" written as ".".
template <class T>
std::string TypeName() {
  if constexpr (requires { T::kTypeName; }) {
    return std::string(T::kTypeName);
  } else {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : typeid(T).name();
    if (name.rfind("qb::", 0) == 0) name.erase(0, 4);
    for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at)) name.replace(at, 2, ".");
    return name;
  }
}

}  // namespace qb
