// A small speech-dispatcher stand-in for tests: it listens on a Unix socket of its
// own, answers SSIP as the service does and keeps what arrived, a message each.
#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace speech_test {

class SsipServer {
  public:
    // Listens at folder/speechd.sock until destroyed. A stuck server takes the
    // client's name and then never answers again.
    explicit SsipServer(const std::filesystem::path& folder, bool stuck = false);
    SsipServer(const SsipServer&) = delete;
    SsipServer& operator=(const SsipServer&) = delete;
    ~SsipServer();

    // "unix_socket:PATH", for SPEECHD_ADDRESS.
    std::string address() const;
    // Every command line as sent ("SET SELF CLIENT_NAME ...", "CANCEL SELF", "QUIT"),
    // a SPEAK as "SPEAK " and its text (lines joined by "\n", their doubled dots
    // undone). Waits for the client to have said QUIT or gone, for a few seconds.
    std::vector<std::string> messages();
    // Only the texts spoken, in order.
    std::vector<std::string> spoken();

  private:
    void serve();
    void talk(int client);

    std::filesystem::path path_;
    bool stuck_;
    int listener_ = -1;
    int wake_[2] = {-1, -1};  // written to end serve()
    std::mutex mutex_;
    std::vector<std::string> messages_;
    bool finished_ = false;  // the client said QUIT or went away
    std::thread thread_;
};

}  // namespace speech_test
