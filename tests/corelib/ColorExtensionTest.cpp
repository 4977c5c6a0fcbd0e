/*
 * A packed colour integer splits into red, green and blue from its high byte down, so 0xFF8000
 * gives 1, 128/255 and 0; alpha is passed separately.
 */
#include <gtest/gtest.h>

#include "corelib/ext/ColorExtension.h"

namespace corelibtest {
namespace {

TEST(ColorExtensionTest, IntegerColourSplitsIntoChannels) {
  engine::Color c = qb::ColorExtension::GetNewColorWithIntValue(0xFF8000, 0.5f);
  EXPECT_FLOAT_EQ(c.r, 1);
  EXPECT_NEAR(c.g, 128 / 255.0f, 1e-6);
  EXPECT_FLOAT_EQ(c.b, 0);
  EXPECT_FLOAT_EQ(c.a, 0.5f);
  EXPECT_FLOAT_EQ(qb::ColorExtension::GetNewColorWithDifferentAlpha(c, 0.25f).a, 0.25f);
}

}  // namespace
}  // namespace corelibtest
