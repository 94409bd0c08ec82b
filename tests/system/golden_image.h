// Snapshots compared pixel for pixel with kept pictures in tests/system/golden/.
//
// After a deliberate change to a screen, run the test with QUILLET_UPDATE_GOLDEN=1 in
// the environment, as in
//   QUILLET_UPDATE_GOLDEN=1 build/tests/system_tests --gtest_filter='CalculatorGolden*'
// and it writes the new snapshot there instead of comparing (the test is then
// skipped). Look at the new picture before committing it.
#pragma once

#include <string>

#include "harness.h"

namespace golden_image {

// Expects the run's snapshot to match golden/NAME.png, or writes it there.
void expect_matches(const harness::RunResult& run, const std::string& snapshot,
                    const std::string& name);

}  // namespace golden_image
