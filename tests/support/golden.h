// Pictures compared pixel for pixel with kept PNG files in the source tree.
//
// After a deliberate change to what a test draws, run it with QUILLET_UPDATE_GOLDEN=1
// in the environment: it writes the new picture in place of the kept one instead of
// comparing (the test is then skipped). Look at each new picture before committing it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/machine/png.h"

namespace golden {

// PATH, relative to the source tree.
std::filesystem::path kept(const std::string& path);

// Expects PICTURE to match the kept file, or writes PNG (the picture's file) there.
void expect_matches(const pc::RgbImage& picture, std::string_view png,
                    const std::filesystem::path& kept_file);
// Only compares: for a picture that must equal one kept for another test.
void expect_same(const pc::RgbImage& picture, const std::filesystem::path& kept_file);

}  // namespace golden
