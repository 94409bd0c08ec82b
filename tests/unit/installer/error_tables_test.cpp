/*
 * Pins the wording the installer shows for DOS error codes, and what each lookup returns for codes
 * outside its table. The comparisons are exact, down to case and blanks.
 */
#include "installer/error_tables.h"

#include <gtest/gtest.h>

namespace {

using namespace installer;

TEST(ErrorTables, CriticalTextsByCode) {
    EXPECT_EQ(critical_error_text(0x00), "Write protect");
    EXPECT_EQ(critical_error_text(0x02), "Disk not in drive");
    EXPECT_EQ(critical_error_text(0x0C), "General failure");
    EXPECT_EQ(critical_error_text(0x0F), "Invalid disk change");
}

TEST(ErrorTables, ExtendedTextsKeepDosNumbering) {
    EXPECT_EQ(extended_error_text(0x00), "No Detailed Information");
    // The trailing blank belongs to the text.
    EXPECT_EQ(extended_error_text(0x01), "Invalid Or Unsupported Function ");
    // Codes that DOS leaves without a text keep their place as empty strings, so the entries after
    // them do not shift.
    EXPECT_EQ(extended_error_text(0x0E), "");
    EXPECT_EQ(extended_error_text(0x15), "Not Ready (Is Drive Door Closed ?)");
    EXPECT_EQ(extended_error_text(0x27), "Disk Full During Handle Function");
    EXPECT_EQ(extended_error_text(0x32), "Not Supported");
    EXPECT_EQ(extended_error_text(0x3B), "");
    EXPECT_EQ(extended_error_text(0x3F), "Print Job Cancelled");
    EXPECT_EQ(extended_error_text(0x48), "Redirector Paused");
    EXPECT_EQ(extended_error_text(0x50), "File Already Exists");
    EXPECT_EQ(extended_error_text(0x59), "");
    EXPECT_EQ(extended_error_text(0x5A), "System Component Not Loaded");
    // Code 0x5A has the last text of its own; from here on the lookup falls back to the text of
    // code 0.
    EXPECT_EQ(extended_error_text(0x5B), "No Detailed Information");
    EXPECT_EQ(extended_error_text(0x60), "No Detailed Information");
}

TEST(ErrorTables, ClassActionAndLocusFallBack) {
    EXPECT_EQ(error_class_text(0x01), "A Resource, Such As Storage, Has Been Exhausted");
    EXPECT_EQ(error_class_text(0x0D), "Type Of Error Cannot Be Identified");
    // An unknown class falls back to the same words as class 0x0D, while an unknown action or
    // locus gives "No Error".
    EXPECT_EQ(error_class_text(0x20), "Type Of Error Cannot Be Identified");
    EXPECT_EQ(error_action_text(0x07), "Retry Failed Operation");
    EXPECT_EQ(error_action_text(0x09), "No Error");
    EXPECT_EQ(error_locus_text(0x02), "Disk Drive Or Other Random Access Storage Device");
    EXPECT_EQ(error_locus_text(0x05), "Memory System");
    EXPECT_EQ(error_locus_text(0x06), "No Error");
}

}  // namespace
