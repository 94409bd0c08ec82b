#include "platform/speech/speech.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/machine/machine.h"
#include "platform/machine/machine_private.h"
#include "platform/shown/shown_text.h"
#include "platform/speech/ssip.h"

namespace pc {

namespace {

constexpr uint16_t KEY_SAY_AGAIN = 0x4300;  // F9
constexpr uint16_t KEY_STOP = 0x4400;       // F10
// More than this waiting means the service is far behind: the oldest goes.
constexpr std::size_t QUEUE_LIMIT = 256;
// How long the end of the program waits for what is still queued.
constexpr auto DRAIN_TIME = std::chrono::seconds(2);

struct Request {
    bool cancel = false;  // else speak text
    std::string text;
};

// The thread that talks to speech-dispatcher, and its queue.
class Speaker {
  public:
    explicit Speaker(ssip::Connection connection)
        : connection_(std::move(connection)), thread_([this] { run(); }) {}

    // What is being said stops, and what follows is said instead; with drop, what
    // is still waiting goes too (the user asked for silence).
    void interrupt(bool drop = false) {
        std::lock_guard lock(mutex_);
        if (drop) queue_.clear();
        push({true, {}});
    }

    void say(std::string text) {
        std::lock_guard lock(mutex_);
        push({false, std::move(text)});
    }

    // A service that does not answer in time is cut off.
    void finish() {
        {
            std::unique_lock lock(mutex_);
            closing_ = true;
            deadline_ = std::chrono::steady_clock::now() + DRAIN_TIME;
            ready_.notify_one();
            if (!done_.wait_until(lock, deadline_, [this] { return finished_; }))
                connection_.abort();
        }
        thread_.join();
    }

  private:
    void push(Request request) {
        if (queue_.size() >= QUEUE_LIMIT) queue_.pop_front();
        queue_.push_back(std::move(request));
        ready_.notify_one();
    }

    void run() {
        talk();
        std::lock_guard lock(mutex_);
        finished_ = true;
        done_.notify_one();
    }

    void talk() {
        for (;;) {
            std::optional<Request> request = next();
            if (!request) break;
            const bool done =
                request->cancel ? connection_.cancel() : connection_.speak(request->text);
            if (!done) {
                if (!closing()) {
                    std::fprintf(stderr, "speech-dispatcher stopped answering: speech is off\n");
                }
                return;
            }
        }
        connection_.quit();
    }

    bool closing() {
        std::lock_guard lock(mutex_);
        return closing_;
    }

    // Nothing once the program ends and the queue is empty or its time is up.
    std::optional<Request> next() {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [this] { return closing_ || !queue_.empty(); });
        if (queue_.empty() || (closing_ && std::chrono::steady_clock::now() > deadline_))
            return std::nullopt;
        Request request = std::move(queue_.front());
        queue_.pop_front();
        return request;
    }

    ssip::Connection connection_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::condition_variable done_;
    std::deque<Request> queue_;
    bool closing_ = false;
    bool finished_ = false;  // the thread has nothing more to do
    std::chrono::steady_clock::time_point deadline_;
    std::thread thread_;  // last: it starts with everything above in place
};

struct SpeechState {
    std::unique_ptr<Speaker> speaker;
    std::vector<std::string> words;                 // said before what changes next
    std::map<int, std::vector<std::string>> heard;  // per source, what was said last
};

// Never destroyed: the exit hook that ends speech runs after static destructors.
SpeechState& speech() {
    static SpeechState& state = *new SpeechState;
    return state;
}

// The lines of now that were not there before (each counted once).
std::vector<std::string> new_lines(const std::vector<std::string>& now,
                                   std::vector<std::string> before) {
    std::vector<std::string> added;
    for (const std::string& line : now) {
        auto old = std::find(before.begin(), before.end(), line);
        if (old == before.end())
            added.push_back(line);
        else
            before.erase(old);
    }
    return added;
}

std::vector<std::string> changes_on_top() {
    const std::optional<TopText> top = top_shown_text();
    if (!top || top->spoken_on_request) return {};
    std::vector<std::string>& heard = speech().heard[top->id];
    if (top->spoken == heard) return {};
    std::vector<std::string> changes = top->box ? new_lines(top->spoken, heard) : top->spoken;
    heard = top->spoken;
    return changes;
}

void say_again() {
    const std::optional<TopText> top = top_shown_text();
    speech().speaker->interrupt();
    if (!top) return;
    for (const std::string& line : top->spoken) speech().speaker->say(line);
}

}  // namespace

void start_speech() {
    const std::string setting = environment("QUILLET_SPEECH");
    if (setting.empty() || setting == "0") return;
    if (setting != "1") fail_configuration("QUILLET_SPEECH: \"" + setting + "\" is not 0 or 1");
    std::string error;
    std::optional<std::string> path = ssip::socket_path(error);
    std::optional<ssip::Connection> connection =
        path ? ssip::Connection::open(*path, error) : std::nullopt;
    if (!connection) {
        std::fprintf(stderr, "No speech: speech-dispatcher is not running (%s)\n", error.c_str());
        return;
    }
    speech().speaker = std::make_unique<Speaker>(std::move(*connection));
    // What the screen shows at the start is news.
    speech().heard.clear();
}

bool speech_on() {
    return speech().speaker != nullptr;
}

void speak(const std::string& text) {
    if (speech_on() && !text.empty()) speech().words.push_back(text);
}

bool take_speech_key(uint16_t key_word) {
    if (!speech_on()) return false;
    if (key_word == KEY_STOP) {
        speech().words.clear();
        speech().speaker->interrupt(true);
        return true;
    }
    if (key_word == KEY_SAY_AGAIN) {
        say_again();
        return true;
    }
    return false;
}

void speech_idle() {
    if (!speech_on()) return;
    std::vector<std::string> batch = std::move(speech().words);
    speech().words.clear();
    for (std::string& line : changes_on_top()) batch.push_back(std::move(line));
    if (batch.empty()) return;
    speech().speaker->interrupt();
    for (std::string& line : batch) speech().speaker->say(std::move(line));
}

void end_speech() {
    if (!speech_on()) return;
    speech_idle();  // the last change before the end is heard too
    speech().speaker->finish();
    speech().speaker.reset();
}

}  // namespace pc
