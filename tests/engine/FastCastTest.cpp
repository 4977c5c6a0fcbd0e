// The cached cast answers as dynamic_cast does, whichever base of an object it starts from.
#include "engine/core/FastCast.h"

#include <gtest/gtest.h>

namespace {

struct Left {
  virtual ~Left() = default;
  int left = 1;
};
struct Right {
  virtual ~Right() = default;
  int right = 2;
};
struct Both : Left, Right {};
struct OnlyLeft : Left {};

TEST(FastCastTest, EachBaseFindsTheSameTargetAndANonTargetIsNone) {
  Both both;
  OnlyLeft only;
  // Twice each, so that the second answer comes from the cache.
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_EQ(engine::FastCast<Both>(static_cast<Left*>(&both)), &both);
    EXPECT_EQ(engine::FastCast<Both>(static_cast<Right*>(&both)), &both);
    EXPECT_EQ(engine::FastCast<Right>(static_cast<Left*>(&both)), static_cast<Right*>(&both));
    EXPECT_EQ(engine::FastCast<const Left>(static_cast<const Right*>(&both)), static_cast<const Left*>(&both));
    EXPECT_EQ(engine::FastCast<Both>(static_cast<Left*>(&only)), nullptr);
    EXPECT_EQ(engine::FastCast<Both>(static_cast<Left*>(nullptr)), nullptr);
  }
}

}  // namespace
