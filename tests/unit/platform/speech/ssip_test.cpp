// SSIP's data block and where the socket is looked for.
#include "platform/speech/ssip.h"

#include <gtest/gtest.h>
#include <stdlib.h>

namespace pc::ssip {
namespace {

TEST(SsipTest, DataBlockEscapesLeadingDotsAndEndsWithADotLine) {
    EXPECT_EQ(data_block("12"), "12\r\n.\r\n");
    EXPECT_EQ(data_block("one\ntwo"), "one\r\ntwo\r\n.\r\n");
    // A line of a lone dot would end the block early.
    EXPECT_EQ(data_block(".\n.5 times"), "..\r\n..5 times\r\n.\r\n");
    EXPECT_EQ(data_block("a\r\nb"), "a\r\nb\r\n.\r\n");
}

// Restores an environment variable when the test ends.
class SavedVariable {
  public:
    explicit SavedVariable(const char* name) : name_(name) {
        const char* value = getenv(name);
        if (value) value_ = value;
        had_ = value != nullptr;
    }
    ~SavedVariable() {
        if (had_)
            setenv(name_, value_.c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    const char* name_;
    std::string value_;
    bool had_ = false;
};

TEST(SsipTest, SocketFromTheAddressElseTheRuntimeFolder) {
    SavedVariable address("SPEECHD_ADDRESS"), runtime("XDG_RUNTIME_DIR");
    std::string error;
    setenv("SPEECHD_ADDRESS", "unix_socket:/tmp/s.sock", 1);
    EXPECT_EQ(socket_path(error), "/tmp/s.sock");
    setenv("SPEECHD_ADDRESS", "inet_socket:127.0.0.1:6560", 1);
    EXPECT_EQ(socket_path(error), std::nullopt);
    EXPECT_NE(error.find("unix_socket:PATH"), std::string::npos);
    unsetenv("SPEECHD_ADDRESS");
    setenv("XDG_RUNTIME_DIR", "/run/user/1000", 1);
    EXPECT_EQ(socket_path(error), "/run/user/1000/speech-dispatcher/speechd.sock");
    unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(socket_path(error), std::nullopt);
}

}  // namespace
}  // namespace pc::ssip
