#include "platform/speech/ssip.h"

#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace pc::ssip {

namespace {

// An answer that takes longer means the service is stuck: speech stops for good.
constexpr int ANSWER_SECONDS = 3;
constexpr std::string_view UNIX_PREFIX = "unix_socket:";

std::string from_environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::optional<std::string> socket_path(std::string& error) {
    const std::string address = from_environment("SPEECHD_ADDRESS");
    if (!address.empty()) {
        if (address.starts_with(UNIX_PREFIX)) return address.substr(UNIX_PREFIX.size());
        error = "SPEECHD_ADDRESS \"" + address + "\" is not unix_socket:PATH";
        return std::nullopt;
    }
    const std::string runtime = from_environment("XDG_RUNTIME_DIR");
    if (runtime.empty()) {
        error = "neither SPEECHD_ADDRESS nor XDG_RUNTIME_DIR is set";
        return std::nullopt;
    }
    return runtime + "/speech-dispatcher/speechd.sock";
}

std::string data_block(std::string_view text) {
    std::string block;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.starts_with('.')) block += '.';
        block += line;
        block += "\r\n";
        start = end + 1;
    }
    return block + ".\r\n";
}

std::optional<Connection> Connection::open(const std::string& path, std::string& error) {
    sockaddr_un address{};
    if (path.size() >= sizeof address.sun_path) {
        error = "the socket path " + path + " is too long";
        return std::nullopt;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    const timeval limit{ANSWER_SECONDS, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        error = "cannot connect to " + path + ": " + std::strerror(errno);
        ::close(fd);
        return std::nullopt;
    }
    Connection connection(fd);
    if (connection.command("SET SELF CLIENT_NAME user:quillet:main") / 100 != 2) {
        error = "speech-dispatcher at " + path + " did not answer";
        return std::nullopt;
    }
    return connection;
}

Connection::Connection(Connection&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), pending_(std::move(other.pending_)) {}

Connection::~Connection() {
    if (fd_ >= 0) ::close(fd_);
}

bool Connection::speak(std::string_view text) {
    if (command("SPEAK") != 230) return false;
    return send(data_block(text)) && answer() == 225;
}

bool Connection::cancel() {
    return command("CANCEL SELF") / 100 == 2;
}

void Connection::quit() {
    command("QUIT");
}

void Connection::abort() {
    ::shutdown(fd_, SHUT_RDWR);
}

int Connection::command(std::string_view line) {
    if (!send(std::string(line) + "\r\n")) return 0;
    return answer();
}

bool Connection::send(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        bytes.remove_prefix(std::size_t(sent));
    }
    return true;
}

// Answer lines are "NNN-..." and a last "NNN ...".
int Connection::answer() {
    for (;;) {
        const std::size_t end = pending_.find("\r\n");
        if (end != std::string::npos) {
            const std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 2);
            if (line.size() >= 4 && line[3] == '-') continue;
            if (line.size() < 3) return 0;
            return std::atoi(line.substr(0, 3).c_str());
        }
        char block[512];
        const ssize_t got = ::recv(fd_, block, sizeof block, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return 0;
        pending_.append(block, std::size_t(got));
    }
}

}  // namespace pc::ssip
