#include "golden_image.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/golden.h"

namespace golden_image {

namespace {

std::filesystem::path kept(const std::string& name) {
    return golden::kept("tests/system/golden/" + name + ".png");
}

}  // namespace

void expect_matches(const harness::RunResult& run, const std::string& snapshot,
                    const std::string& name) {
    ASSERT_TRUE(run.has_file(snapshot + ".png")) << snapshot;
    golden::expect_matches(run.image(snapshot), run.file(snapshot + ".png"), kept(name));
}

void expect_same(const harness::RunResult& run, const std::string& snapshot,
                 const std::string& name) {
    ASSERT_TRUE(run.has_file(snapshot + ".png")) << snapshot;
    golden::expect_same(run.image(snapshot), kept(name));
}

}  // namespace golden_image
