/*
 * Checks the line printed for each failed copy result, newline included.
 */
#include <gtest/gtest.h>

#include "installer/install_flow.h"

namespace {

TEST(ResultMessage, EveryCopyResultHasItsLine) {
    // Results 6, 7 and any unknown number, negative ones too, share one general line that ends
    // with the number itself, so the user can report it.
    const std::pair<int, const char*> cases[] = {
        {1, "Error :Out Of Memory For Buffer\n"},
        {2, "Error :Program File Not Found. Get Original Copy\n"},
        {3, "Error :Not Enough Free Space On Destination Drive\n"},
        {4, "Error :Unable To Create Destination File\n"},
        {5, "Error :Unable To Set File Attributes\n"},
        {6, "Error :Can't conclude installation of Quillet. (ERROR #6)\n"},
        {7, "Error :Can't conclude installation of Quillet. (ERROR #7)\n"},
        {8, "Error :Cannot Copy File Onto Itself\n"},
        {-12345, "Error :Can't conclude installation of Quillet. (ERROR #-12345)\n"},
    };
    for (const auto& [result, message] : cases)
        EXPECT_EQ(installer::result_message(result), message);
}

}  // namespace
