/*
 * Checks that text in the PC character set comes out quoted, escaped and converted to UTF-8.
 */
#include "platform/machine/trace.h"

#include <gtest/gtest.h>

namespace {

TEST(TraceTest, QuotedStringsAreUtf8WithQuoteAndBackslashEscaped) {
    EXPECT_EQ(pc::trace_quote(""), "\"\"");
    EXPECT_EQ(pc::trace_quote("Press \"Y\""), "\"Press \\\"Y\\\"\"");
    EXPECT_EQ(pc::trace_quote("C:\\QUILLET"), "\"C:\\\\QUILLET\"");
    // Bytes E3h, FDh and 10h are code page 437 characters; even the control code becomes its
    // visible sign.
    EXPECT_EQ(pc::trace_quote("\xE3r\xFD \x10"), "\"πr² ►\"");
}

}  // namespace
