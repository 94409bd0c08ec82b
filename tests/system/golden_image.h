// Snapshots compared pixel for pixel with kept pictures in tests/system/golden/
// (support/golden.h), renewed after a deliberate change to a screen with
//   QUILLET_UPDATE_GOLDEN=1 build/tests/system_tests --gtest_filter='CalculatorGolden*'
// which writes the new snapshot there instead of comparing.
#pragma once

#include <string>

#include "harness.h"

namespace golden_image {

// Expects the run's snapshot to match golden/NAME.png, or writes it there.
void expect_matches(const harness::RunResult& run, const std::string& snapshot,
                    const std::string& name);
// Only compares, for a run that must draw what another test keeps.
void expect_same(const harness::RunResult& run, const std::string& snapshot,
                 const std::string& name);

}  // namespace golden_image
