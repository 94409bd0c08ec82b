/*
 * Checks the translation of host errno values into DOS extended errors, and which of them also
 * carry a critical error code. The first test pins single values, the second checks the ranges of
 * the accompanying fields over a span of numbers, and the last reads back an error that was set by
 * its code alone.
 */
#include "platform/dos/errors.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

struct ErrnoCase {
    int host_error;
    uint16_t code;
    // Empty when the host error has no critical error code.
    std::optional<uint8_t> critical;
};

TEST(DosErrors, HostErrorsMapToDosCodes) {
    // Several host errors may share a DOS code and still differ here: EIO and EHOSTDOWN both give
    // a general failure, but only EIO has a critical code.
    const ErrnoCase cases[] = {
        {ENOENT, pc::DOS_FILE_NOT_FOUND, std::nullopt},
        {ENOTDIR, pc::DOS_PATH_NOT_FOUND, std::nullopt},
        {EACCES, pc::DOS_ACCESS_DENIED, std::nullopt},
        {EEXIST, pc::DOS_FILE_EXISTS, std::nullopt},
        {ENOSPC, pc::DOS_DISK_FULL, std::nullopt},
        {EDQUOT, pc::DOS_DISK_FULL, std::nullopt},
        {EMFILE, pc::DOS_TOO_MANY_OPEN_FILES, std::nullopt},
        {EROFS, pc::DOS_WRITE_PROTECT, pc::CRITICAL_WRITE_PROTECT},
        {ENOMEDIUM, pc::DOS_NOT_READY, pc::CRITICAL_NOT_READY},
        {EIO, pc::DOS_GENERAL_FAILURE, pc::CRITICAL_GENERAL_FAILURE},
        {EHOSTDOWN, pc::DOS_GENERAL_FAILURE, std::nullopt},
    };
    for (const ErrnoCase& test : cases) {
        EXPECT_EQ(pc::extended_error_for_errno(test.host_error).code, test.code) << test.host_error;
        EXPECT_EQ(pc::critical_code_for_errno(test.host_error), test.critical) << test.host_error;
    }
}

TEST(DosErrors, EveryMappedErrorHasClassActionAndLocusInRange) {
    // The loop takes in numbers without a case of their own, so the fallback must fill class,
    // action and locus too.
    for (int host_error = 1; host_error < 134; ++host_error) {
        pc::ExtendedError error = pc::extended_error_for_errno(host_error);
        EXPECT_LE(error.code, 0x5A);
        EXPECT_TRUE(error.error_class >= 1 && error.error_class <= 0x0D) << host_error;
        EXPECT_TRUE(error.action >= 1 && error.action <= 7) << host_error;
        EXPECT_TRUE(error.locus >= 1 && error.locus <= 5) << host_error;
    }
}

TEST(DosErrors, DiskFullHasItsDosClass) {
    // Only the code is passed in; class and locus have to be derived from it.
    pc::set_extended_error(pc::DOS_DISK_FULL);
    pc::ExtendedError error = pc::dos_extended_error();
    EXPECT_EQ(error.code, 0x27);
    EXPECT_EQ(error.error_class, 0x01);  // a resource has been exhausted
    EXPECT_EQ(error.locus, 0x02);        // a disk drive
}

}  // namespace
