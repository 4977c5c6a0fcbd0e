#pragma once
#include "services/cloud/LoginData.h"

namespace qb {

// The cloud-save conflict window: keeps the cloud copy for the player's choice and shows its top
// level, its Golds and its ad-removal mark; picking the cloud copy applies it with UseCloud.
class IUIFormConflict {
 public:
  virtual ~IUIFormConflict() = default;
  virtual void InitCloud(const LoginData::UserDefaultInfo& userDefaultInfo) = 0;
};

}  // namespace qb
