#pragma once
#include "foundation/ComponentSingleton.h"

namespace qb {

// Singleton base of the game's manager components: class M : public Singleton<M>.
template <class T>
class Singleton : public detail::ComponentSingleton<T> {};

}  // namespace qb
