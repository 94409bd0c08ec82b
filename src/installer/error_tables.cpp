/*
 * Turns numeric error codes into fixed texts by direct indexing, so an entry's position in its
 * table is its code. The critical code is masked to the table's size, while the four extended
 * values go through lookup, which swaps an index past the end for a fallback entry. The results
 * are views of string literals, so a caller may keep them for the whole run.
 */
#include "installer/error_tables.h"

#include <iterator>

namespace installer {

namespace {

// Indexed by four bits, so all sixteen positions must exist, the reserved ones too: code 0Ch gives
// "General failure".
constexpr std::string_view CRITICAL_TEXTS[] = {
    "Write protect",        "Unknown unit",       "Disk not in drive",
    "Unknown command",      "Data error (CRC)",   "Bad request",
    "Seek error",           "Unknown media type", "Sector not found",
    "Printer out of paper", "Write fault",        "Read fault",
    "General failure",      "Reserved",           "Reserved",
    "Invalid disk change",
};
// critical_error_text has no range check of its own and relies on this size.
static_assert(std::size(CRITICAL_TEXTS) == 16);

// Adding or dropping an entry in the middle moves the text of every later code; the row comments
// give the code of the first entry below them.
constexpr std::string_view EXTENDED_TEXTS[] = {
    // 00h-0Fh
    "No Detailed Information",
    "Invalid Or Unsupported Function ",
    "File Not Found",
    "Path Not Found",
    "Too Many Open Files (Out Of Handles OR SFT Entries)",
    "Access Denied",
    "Invalid Handle",
    "Memory Arena Trashed",
    "Not Enough Memory",
    "Invalid Block",
    "Bad Enviroment",
    "Bad Format",
    "Invalid Access",
    "Invalid Data",
    "",
    "Invalid Drive",
    // 10h-1Fh
    "Attempted To Delete Current Directory",
    "Attempted To Rename To A Diffrent Drive",
    "No More Files (End Of Wildcard Find Next File Search)",
    "Write Protection Error",
    "Bad Unit",
    "Not Ready (Is Drive Door Closed ?)",
    "Bad Command",
    "CRC Error Detected",
    "Bad Length",
    "Seek Error",
    "Not A MS-DOS Disk",
    "Sector Not Found",
    "Printer Out Of Paper",
    "Write Fault",
    "Read Fault",
    "General Failure",
    // 20h-2Fh
    "Sharing Violation",
    "Lock Violation",
    "Wrong Disk",
    "FCB Is Not Available",
    "Sharing Buffer Exceeded",
    "Code Page Mismatched",
    "EOF Reached During Handle Function",
    "Disk Full During Handle Function",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    // 30h-3Fh
    "",
    "",
    "Not Supported",
    "Remote Not On Valid List",
    "Duplicate Name",
    "Bad Network Path",
    "Network Busy",
    "Device Does Not Exist",
    "Too Many Commands",
    "Adapter Hardware Error",
    "Bad Network Response",
    "",
    "Bad Remote Adapter",
    "Print Queue Is Full",
    "No Spooler Space Is Available",
    "Print Job Cancelled",
    // 40h-4Fh
    "Net Name Deleted",
    "Network Access Denied",
    "Bad Device Type",
    "Bad Net Name",
    "Too Many Names",
    "Too Many Sessions",
    "Sharing Paused",
    "Request Not Accepted",
    "Redirector Paused",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    // 50h-5Ah
    "File Already Exists",
    "Duplicate FCB",
    "Cannot Make Requested Item",
    "Interrupt 24h Signalled Failure",
    "Out Of Structures",
    "Already Assigned",
    "Invalid Password",
    "Invalid Parameter",
    "Network Write Fault",
    "",
    "System Component Not Loaded",
};
// The last valid code is 5Ah. The check notices a lost or extra entry, but not two that changed
// places.
static_assert(std::size(EXTENDED_TEXTS) == 0x5B);

// The last entry doubles as the fallback for unknown classes, so it has to stay last.
constexpr std::string_view CLASS_TEXTS[] = {
    "No Error",
    "A Resource, Such As Storage, Has Been Exhausted",
    "Temporary Condition That Is Expected To End",
    "Problem With Authorization",
    "Internal System Error",
    "Hardware Failure Detected",
    "System Software Failure Not Due To Program Detecting Error",
    "Error Caused By Application",
    "File Or Item Specified Was Not Found",
    "File Or Item Had An Invalid Format Or Type",
    "File Or Item Was Interlocked",
    "Storage Medium Problem (Such As Bad Spot On Disk)",
    "File Or Item Already Exists",
    "Type Of Error Cannot Be Identified",
};
static_assert(std::size(CLASS_TEXTS) == 14);

// Entry 0 also answers for actions past the end, here 8 and above.
constexpr std::string_view ACTION_TEXTS[] = {
    "No Error",
    "Retry Failed Operation Immediately",
    "Wait Briefly, Then Retry Operation",
    "Bad User Input, Re-Enter Input",
    "Cannot Recover, Quit Program",
    "Cannot Continue, Turn Computer Off Immediately!!!",
    "Ignore Condition And Proceed",
    "Retry Failed Operation",
};
static_assert(std::size(ACTION_TEXTS) == 8);

constexpr std::string_view LOCUS_TEXTS[] = {
    "No Error",      "Location Is Unknown",  "Disk Drive Or Other Random Access Storage Device",
    "Network Error", "Serial Port Or Modem", "Memory System",
};
static_assert(std::size(LOCUS_TEXTS) == 6);

// N comes from the array itself, so a table that grows needs no change here. The fallback is not
// checked: it must be a valid index, which holds for the 0 and size - 1 passed below.
template <std::size_t N>
std::string_view lookup(const std::string_view (&table)[N], unsigned index, unsigned fallback) {
    return table[index < N ? index : fallback];
}

}  // namespace

// The high four bits are dropped, so 12h and 02h both give "Disk not in drive".
std::string_view critical_error_text(uint8_t code) {
    return CRITICAL_TEXTS[code & 0x0F];
}

// 5Ah is found in the table; 5Bh is past it and gives entry 0, "No Detailed Information".
std::string_view extended_error_text(uint16_t code) {
    return lookup(EXTENDED_TEXTS, code, 0);
}

// Unlike the other lookups this falls back to the last entry, index 13, because entry 0 would
// report "No Error" for a class that is merely unknown.
std::string_view error_class_text(uint8_t error_class) {
    return lookup(CLASS_TEXTS, error_class, std::size(CLASS_TEXTS) - 1);
}

std::string_view error_action_text(uint8_t action) {
    return lookup(ACTION_TEXTS, action, 0);
}

// A locus of 6 or more reads as entry 0.
std::string_view error_locus_text(uint8_t locus) {
    return lookup(LOCUS_TEXTS, locus, 0);
}

}  // namespace installer
