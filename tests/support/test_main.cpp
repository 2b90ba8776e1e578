// Test entry point: every test binary runs on the headless host, off any
// accessibility bus.
#include <gtest/gtest.h>

#include <cstdlib>

#include "runtime_testing.h"

int main(int argc, char** argv) {
  rt::testing::UseHeadlessHost();
  // A desktop's accessibility bus is no business of the unit tests (the
  // access tests give the model a recorder of their own), nor of the
  // programs the end-to-end tests start.
  setenv("NO_AT_BRIDGE", "1", 1);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
