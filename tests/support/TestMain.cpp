/*
 * Starts the platform ahead of the tests, unless they are only being listed.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "platform/testing/TestHooks.h"

int main(int argc, char** argv) {
  bool listing = false;
  // Must come before InitGoogleTest, which removes the flags it recognises.
  for (int i = 1; i < argc; ++i) listing = listing || std::strcmp(argv[i], "--gtest_list_tests") == 0;
  testing::InitGoogleTest(&argc, argv);
  if (!listing) TestHooks::StartPlatform(argc, argv);
  return RUN_ALL_TESTS();
}
