/*
 * Tests file-size texts and the shared collider array, which is static and so keeps its size from
 * one call to the next.
 */
#include <gtest/gtest.h>

#include "corelib/ext/GlobleUtil.h"

namespace corelibtest {
namespace {

using qb::GlobleUtil;

// Halves go to the even number: 1536 is 1.5K and gives 2K, while 2560 is 2.5K and also gives 2K.
// The unit is chosen before rounding, so 1048575 stays in K as 1024K.
TEST(GlobleUtilTest, FileSizesRoundToTheNearestEvenUnit) {
  struct Case {
    int64_t bytes;
    const char* text;
  };
  for (const Case& c : std::initializer_list<Case>{{0, "0B"},
                                                   {1023, "1023B"},
                                                   {1024, "1K"},
                                                   {1536, "2K"},
                                                   {2560, "2K"},
                                                   {1048575, "1024K"},
                                                   {1048576, "1M"},
                                                   {int64_t(3) << 50, "3P"}})
    EXPECT_EQ(GlobleUtil::FormatFileSize(c.bytes), c.text) << c.bytes;
}

TEST(GlobleUtilTest, SharedArraysGrowButNeverShrinkUnlessForced) {
  // Static state: this is the only test that touches the collider array.
  EXPECT_EQ(GlobleUtil::GetGlobleCollider2DArray(0, false), nullptr);
  auto* sixteen = GlobleUtil::GetGlobleCollider2DArray(16, false);
  ASSERT_NE(sixteen, nullptr);
  EXPECT_EQ(GlobleUtil::GetGlobleCollider2DArray(8, false), sixteen);
  EXPECT_EQ(sixteen->size(), 16u);
  EXPECT_EQ(GlobleUtil::GetGlobleCollider2DArray(8, true)->size(), 8u);
  // A forced size of 0 leaves the array at 8.
  EXPECT_EQ(GlobleUtil::GetGlobleCollider2DArray(0, true)->size(), 8u);
  EXPECT_EQ(GlobleUtil::GetGlobleCollider2DArray(32, false)->size(), 32u);
}

}  // namespace
}  // namespace corelibtest
