#include "ssip_server.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <optional>
#include <stdexcept>

namespace speech_test {

namespace {

// Reads CR LF lines from a connected socket.
class LineReader {
  public:
    explicit LineReader(int fd) : fd_(fd) {}
    std::optional<std::string> next() {
        for (;;) {
            const std::size_t end = buffer_.find("\r\n");
            if (end != std::string::npos) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 2);
                return line;
            }
            char block[1024];
            const ssize_t got = ::recv(fd_, block, sizeof block, 0);
            if (got <= 0) return std::nullopt;
            buffer_.append(block, std::size_t(got));
        }
    }

  private:
    int fd_;
    std::string buffer_;
};

void answer(int fd, const std::string& text) {
    const std::string line = text + "\r\n";
    (void)!::send(fd, line.data(), line.size(), MSG_NOSIGNAL);
}

}  // namespace

SsipServer::SsipServer(const std::filesystem::path& folder, bool stuck)
    : path_(folder / "speechd.sock"), stuck_(stuck) {
    listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path_.c_str(), sizeof address.sun_path - 1);
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) ||
        ::listen(listener_, 4) || ::pipe2(wake_, O_CLOEXEC)) {
        throw std::runtime_error("the test SSIP server cannot listen at " + path_.string());
    }
    thread_ = std::thread([this] { serve(); });
}

SsipServer::~SsipServer() {
    (void)!::write(wake_[1], "x", 1);
    thread_.join();
    ::close(listener_);
    ::close(wake_[0]);
    ::close(wake_[1]);
}

std::string SsipServer::address() const {
    return "unix_socket:" + path_.string();
}

std::vector<std::string> SsipServer::messages() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (finished_ || std::chrono::steady_clock::now() > deadline) return messages_;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

std::vector<std::string> SsipServer::spoken() {
    std::vector<std::string> texts;
    for (const std::string& message : messages())
        if (message.starts_with("SPEAK ")) texts.push_back(message.substr(6));
    return texts;
}

// One client at a time, as the program opens one connection.
void SsipServer::serve() {
    for (;;) {
        pollfd fds[2] = {{listener_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) return;
        if (fds[1].revents) return;
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        talk(client);
        ::close(client);
        std::lock_guard lock(mutex_);
        finished_ = true;
    }
}

void SsipServer::talk(int client) {
    LineReader reader(client);
    while (std::optional<std::string> line = reader.next()) {
        {
            std::lock_guard lock(mutex_);
            if (stuck_ && !messages_.empty()) continue;  // reads on, answers nothing
        }
        if (*line != "SPEAK") {
            {
                std::lock_guard lock(mutex_);
                messages_.push_back(*line);
            }
            if (line->starts_with("SET SELF CLIENT_NAME"))
                answer(client, "208 OK CLIENT NAME SET");
            else if (line->starts_with("CANCEL") || line->starts_with("STOP"))
                answer(client, "210 OK CANCELED");
            else if (*line == "QUIT")
                return answer(client, "231 HAPPY HACKING");
            else
                answer(client, "300 ERR UNKNOWN COMMAND");
            continue;
        }
        answer(client, "230 OK RECEIVING DATA");
        std::string text;
        for (std::optional<std::string> data = reader.next(); data && *data != ".";
             data = reader.next()) {
            if (data->starts_with("..")) data->erase(0, 1);
            text += (text.empty() ? "" : "\n") + *data;
        }
        {
            std::lock_guard lock(mutex_);
            messages_.push_back("SPEAK " + text);
        }
        answer(client, "225-1");
        answer(client, "225 OK MESSAGE QUEUED");
    }
}

}  // namespace speech_test
