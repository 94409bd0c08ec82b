// The client side of SSIP, the protocol of speech-dispatcher, over its Unix socket.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pc::ssip {

// The socket's path: SPEECHD_ADDRESS ("unix_socket:PATH"), else
// XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock. Nothing, with the reason in error,
// when neither gives one.
std::optional<std::string> socket_path(std::string& error);

// A SPEAK command's data block: lines end in CR LF, a line that begins with "." has
// another put before it, and the block ends with a line of one ".".
std::string data_block(std::string_view text);

// One connection. Every call waits for the service's answer (at most a few
// seconds) and is false when the service refused or went away.
class Connection {
  public:
    // Connects and names the client; nothing, with the reason, when that fails.
    static std::optional<Connection> open(const std::string& path, std::string& error);
    Connection(Connection&& other) noexcept;
    Connection& operator=(Connection&&) = delete;
    ~Connection();

    bool speak(std::string_view text);
    bool cancel();
    void quit();
    // From another thread: a call waiting for the service fails at once.
    void abort();

  private:
    explicit Connection(int fd) : fd_(fd) {}
    // Sends a command line (CR LF added) or raw bytes, and reads the answer's last
    // line; its three-digit code, or 0 when the connection failed.
    int command(std::string_view line);
    bool send(std::string_view bytes);
    int answer();

    int fd_;
    std::string pending_;  // what was read past the last answer
};

}  // namespace pc::ssip
