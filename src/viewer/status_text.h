// The text of the status line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace viewer {

struct StatusFields {
    std::string_view name;
    int64_t row = 0, column = 0, size = 0, complete = 0;
};

// The widest text the one-row status window takes without wrapping.
inline constexpr std::size_t STATUS_WIDTH = 79;

// " FILE :name   ROW :..   COLUMN :..   SIZE :..  COMPLETE :..%", the name cut or
// padded to 12. When large numbers would not fit on the row the gaps close to one
// blank and then the name gives way, so the numbers always show whole.
std::string status_text(const StatusFields& fields);

}  // namespace viewer
