// Test entry point: every test binary runs on the headless host.
#include <gtest/gtest.h>

#include "runtime_testing.h"

int main(int argc, char** argv) {
  rt::testing::UseHeadlessHost();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
