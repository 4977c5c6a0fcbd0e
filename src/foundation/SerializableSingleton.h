#pragma once
#include "foundation/ComponentSingleton.h"

namespace qb {

// The singleton base of a component whose editor-set fields of any type persist (the player
// record's manager). Every component here applies its saved fields through Deserialize, so the
// rules are exactly those of Singleton<T>; an instance made by GetInstance starts with its
// fields at their code defaults.
template <class T>
class SerializableSingleton : public detail::ComponentSingleton<T> {};

}  // namespace qb
