/*
 * Opens shared libraries by file name at run time, binds functions from them by symbol name, and
 * checks that success and both kinds of failure show in Bind's result, ok() and error().
 */
#include "engine/core/SharedLibrary.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

using engine::SharedLibrary;

TEST(SharedLibraryTest, AFunctionIsBoundFromTheLibraryOpenedByItsName) {
  SharedLibrary zlib("libz.so.1");
  decltype(&::zlibVersion) version = nullptr;
  ASSERT_TRUE(zlib.Bind(version, "zlibVersion")) << zlib.error();
  EXPECT_STREQ(version(), zlibVersion());
  EXPECT_TRUE(zlib.ok());
}

TEST(SharedLibraryTest, AMissingLibraryOrFunctionFailsAndSaysWhich) {
  SharedLibrary absent("libquorbel-absent.so.7");
  decltype(&::zlibVersion) version = nullptr;
  EXPECT_FALSE(absent.Bind(version, "zlibVersion"));
  EXPECT_FALSE(absent.ok());
  EXPECT_NE(absent.error().find("libquorbel-absent.so.7"), std::string::npos) << absent.error();

  SharedLibrary zlib("libz.so.1");
  EXPECT_FALSE(zlib.Bind(version, "quorbelNoSuchFunction"));
  // The same library name opens and binds in the test above, so the failed Bind alone turns ok()
  // false.
  EXPECT_FALSE(zlib.ok());
  EXPECT_NE(zlib.error().find("quorbelNoSuchFunction"), std::string::npos) << zlib.error();
}
