// The file-copy engine: a list of files, or one file, to a destination that may name
// a directory, a drive or a file, with progress shown and questions asked on a
// CopyScreen. A copy is written to a new file beside its target and takes the
// target's place only when it is complete, so a failure never harms an old file;
// only when the drive has room for the new file just once the old one is gone is the
// old one deleted first.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "installer/copy_screen.h"

namespace installer {

enum CopyResult : int {
    COPY_DONE = 0,
    COPY_NO_BUFFER = 1,
    COPY_SOURCE_MISSING = 2,
    COPY_NO_SPACE = 3,
    COPY_CANNOT_CREATE = 4,
    COPY_ATTRIBUTES = 5,
    COPY_EXISTS = 6,
    COPY_KIND_UNSETTLED = 7,
    COPY_ONTO_ITSELF = 8,
};

// Bytes moved per read and write, and so per progress update.
inline constexpr std::size_t COPY_BLOCK = 1 << 20;
inline constexpr int BAR_CELLS = 20;

// Set by the "A" answer: existing files are replaced without asking for the rest of
// the run.
extern bool replace_all;

CopyResult copy_file_list(CopyScreen& screen, std::span<const std::string_view> names,
                          std::string_view destination);
CopyResult copy_one_file(CopyScreen& screen, std::string_view source, std::string_view destination,
                         bool overwrite, bool kind_settled);

// Removes the unfinished copy, if one is being written (the program is ending). An
// ending signal (SIGTERM, SIGINT, SIGHUP) removes it too.
void discard_partial_copy();

// What the last failed result was about, as the host names it.
struct CopyFailure {
    std::string path;    // the host path
    std::string reason;  // the system's reason
};
const std::optional<CopyFailure>& last_copy_failure();

// The percentage and the filled cells of the bar (never more than BAR_CELLS).
int64_t progress_percent(uint64_t copied, uint64_t size);
int progress_cells(int64_t percent);

}  // namespace installer
