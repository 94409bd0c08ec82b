#include "golden_image.h"

#include <gtest/gtest.h>

#include "support/golden.h"

namespace golden_image {

void expect_matches(const harness::RunResult& run, const std::string& snapshot,
                    const std::string& name) {
    ASSERT_TRUE(run.has_file(snapshot + ".png")) << snapshot;
    golden::expect_matches(run.image(snapshot), run.file(snapshot + ".png"),
                           golden::kept("tests/system/golden/" + name + ".png"));
}

}  // namespace golden_image
