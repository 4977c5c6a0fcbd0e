#pragma once
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace qb {

// The C++ name of a type with the game's own namespace left out ("UserManager") and "::"
// written as ".".
inline std::string TypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                        &std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  if (name.rfind("qb::", 0) == 0) name.erase(0, 4);
  for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at)) name.replace(at, 2, ".");
  return name;
}

// The qualified type name that names a singleton's host object. A type may declare its own
//   static constexpr std::string_view kTypeName = "Zel.Utils.OperatorDispatcher";
// otherwise the C++ name is used as above.
template <class T>
std::string TypeName() {
  if constexpr (requires { T::kTypeName; }) {
    return std::string(T::kTypeName);
  } else {
    return TypeName(typeid(T));
  }
}

// The name of an object's own (most derived) class, as above: "NormalBubble" for a bubble view
// reached through its base.
template <class T>
std::string TypeNameOf(const T& object) {
  return TypeName(typeid(object));
}

}  // namespace qb
