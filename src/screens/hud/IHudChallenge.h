#pragma once
#include <cstdint>
#include <string>

#include "services/seams/Installed.h"

namespace qb {

// The daily challenge's calendar as the challenge level's top board shows it: the month of the
// page shown and the day chosen. The live events install it; without one the board keeps its
// layout's texts.
class IHudChallenge : public Installed<IHudChallenge> {
 public:
  virtual ~IHudChallenge() = default;
  // The localisation term of the shown page's month.
  virtual std::string CurPageMonthTerm() const = 0;
  // The chosen day of the month.
  virtual int32_t CurIndex() const = 0;
};

}  // namespace qb
