#pragma once
#include <cstdint>

namespace qb {

// The one-time pop-ups whose "already shown" flags the player record keeps.
enum class FormType : int32_t {
  fUserTips = 0,
  fMainMenuFBClick = 1,
};

}  // namespace qb
