// Documents for the viewer's tests: files written to the test's temporary folder.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "viewer/document.h"

namespace viewer {

// The name carries the process id: ctest runs the unit tests in several processes at
// once (each test alone and all of them shuffled), which share the folder.
inline std::string write_doc_file(const std::string& name, const std::string& text) {
    const std::string path = testing::TempDir() + "/" + std::to_string(getpid()) + "-" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// n lines "line K" each ending with a line feed (K from 0).
inline std::string numbered_lines(int n) {
    std::string text;
    for (int k = 0; k < n; ++k) text += "line " + std::to_string(k) + "\n";
    return text;
}

}  // namespace viewer
