// Scripted input on a virtual clock; nothing is shown, snapshots are written on
// request and when the program ends.
#include "platform/backend/headless/headless_backend.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>

#include "platform/backend/headless/script.h"
#include "platform/backend/headless/snapshot.h"
#include "platform/machine/machine.h"
#include "platform/machine/machine_private.h"

namespace pc {

namespace {

// The next event (or snapshot) comes only after this many idle polls in a row since
// the last one: a program that polls several things per pass of its loop has then
// finished with what came before, and not merely looked at it.
constexpr int SETTLE_IDLES = 8;
// After this many idle polls in a row the next event comes even though the program
// has not taken the last one, so that no script can hang.
constexpr int SAFETY_IDLES = 200;

// The script's descriptor: inherited from the parent program (QUILLET_SCRIPT_FD), or
// QUILLET_SCRIPT opened here and handed on to children through the environment.
std::optional<int> script_descriptor() {
    std::string inherited = environment("QUILLET_SCRIPT_FD");
    if (!inherited.empty()) {
        std::string error;
        const std::optional<int> fd = parse_script_fd(inherited, error);
        if (!fd) fail_configuration(error);
        return fd;
    }
    std::string path = environment("QUILLET_SCRIPT");
    if (path.empty()) return std::nullopt;
    int fd = ::open(path.c_str(), O_RDONLY);  // no close-on-exec: children read on
    if (fd < 0) {
        fail_configuration("QUILLET_SCRIPT: cannot open " + path + ": " + std::strerror(errno));
    }
    struct stat info;
    if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        fail_configuration("QUILLET_SCRIPT: " + path + " is a folder, not a script");
    }
    setenv("QUILLET_SCRIPT_FD", std::to_string(fd).c_str(), 1);
    return fd;
}

// Chosen on purpose (not as the last fallback): only then are exit snapshots written.
bool automated_run() {
    return environment("QUILLET_VIDEO") == "headless" || !environment("QUILLET_SCRIPT").empty() ||
           !environment("QUILLET_SCRIPT_FD").empty();
}

class HeadlessBackend : public Backend {
  public:
    explicit HeadlessBackend(std::string program_name)
        : program_name_(std::move(program_name)), automated_(automated_run()) {
        if (auto fd = script_descriptor()) script_.emplace(*fd);
        snapshot_directory_ = environment("QUILLET_SNAPSHOTS");
        struct stat info;
        if (!snapshot_directory_.empty() &&
            (stat(snapshot_directory_.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))) {
            fail_configuration("QUILLET_SNAPSHOTS: " + snapshot_directory_ + " is not a folder");
        }
    }

    void present(Machine&) override {}
    void poll_input(Machine&) override {}

    void wait_events(Machine& m, int) override {
        ++blocked_idles_;
        if (blocked_idles_ < SETTLE_IDLES) return;
        if (!program_took_input(m) && blocked_idles_ < SAFETY_IDLES) return;
        blocked_idles_ = 0;
        // The keys of the last step are let go only now: the program has taken its key
        // with them held, as a typist still holds them.
        m.keyboard.shift_flags = 0;
        for (;;) {
            if (pending_.empty() && !read_line()) script_ended();
            ScriptStep step = std::move(pending_.front());
            pending_.pop_front();
            if (auto* snap = std::get_if<SnapStep>(&step)) {
                snapshot(m, snap->name);
                continue;
            }
            perform(step);
            return;
        }
    }

    void sleep(Machine&, int ms) override { clock_ms_ += uint64_t(ms); }
    void tone(Machine&, int, int ms) override { clock_ms_ += uint64_t(ms); }
    uint64_t now_ms() override { return clock_ms_; }
    void suspend(Machine&) override {}
    void resume(Machine&) override {}

    // The clipboard of a headless run is the file QUILLET_CLIPBOARD names (so a test
    // can fill it and read it back), else held in memory.
    void set_clipboard(const std::string& text) override {
        clipboard_ = text;
        if (clipboard_file_.empty()) return;
        std::FILE* file = std::fopen(clipboard_file_.c_str(), "wb");
        if (!file) {
            return fail_configuration("QUILLET_CLIPBOARD: cannot write " + clipboard_file_ + ": " +
                                      std::strerror(errno));
        }
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }

    std::string clipboard() override {
        if (clipboard_file_.empty()) return clipboard_;
        std::string text;
        if (std::FILE* file = std::fopen(clipboard_file_.c_str(), "rb")) {
            char block[4096];
            for (std::size_t n; (n = std::fread(block, 1, sizeof block, file)) > 0;)
                text.append(block, n);
            std::fclose(file);
        }
        return text;
    }

    void shutdown(Machine& m) override {
        std::string error;
        if (automated_ && !snapshot_directory_.empty() &&
            !write_snapshot(m, snapshot_directory_, program_name_ + "-exit", error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
        }
    }

  private:
    // The keyboard is empty and every button change has been looked at.
    static bool program_took_input(const Machine& m) {
        return m.keyboard.buffer.empty() && !m.mouse.change_unseen[0] && !m.mouse.change_unseen[1];
    }

    // Loads the steps of the next line that has any; false at the end of the script.
    bool read_line() {
        while (script_ && pending_.empty()) {
            std::optional<std::string> line = script_->next_line();
            if (!line) return false;
            ParsedLine parsed = parse_script_line(*line);
            if (!parsed.error.empty()) {
                fail_configuration("QUILLET_SCRIPT line " + std::to_string(script_->line_number()) +
                                   ": " + parsed.error);
            }
            pending_.insert(pending_.end(), parsed.steps.begin(), parsed.steps.end());
        }
        return !pending_.empty();
    }

    [[noreturn]] static void script_ended() {
        std::fprintf(stderr, "script ended\n");
        terminate(125);
    }

    // Without QUILLET_SNAPSHOTS a run writes no files.
    void snapshot(const Machine& m, const std::string& name) {
        if (snapshot_directory_.empty()) return;
        std::string error;
        if (!write_snapshot(m, snapshot_directory_, name, error)) fail_configuration(error);
    }

    void perform(const ScriptStep& step) {
        if (auto* key = std::get_if<KeyStep>(&step)) {
            post_key(key->stroke);
        } else if (auto* move = std::get_if<MoveStep>(&step)) {
            post_mouse_move(move->x, move->y);
        } else if (auto* button = std::get_if<ButtonStep>(&step)) {
            post_mouse_button(button->button, button->down);
        } else if (auto* wait = std::get_if<WaitStep>(&step)) {
            clock_ms_ += uint64_t(wait->ms);
        }
    }

    std::string program_name_;
    bool automated_;
    std::optional<ScriptReader> script_;
    std::deque<ScriptStep> pending_;
    std::string snapshot_directory_;  // empty: no snapshots
    std::string clipboard_file_ = environment("QUILLET_CLIPBOARD");
    std::string clipboard_;
    uint64_t clock_ms_ = 0;
    int blocked_idles_ = 0;
};

}  // namespace

std::optional<int> parse_script_fd(std::string_view text, std::string& error) {
    int fd = -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), fd);
    if (ec == std::errc() && end == text.data() + text.size() && fd >= 0 && fcntl(fd, F_GETFD) >= 0)
        return fd;
    error = "QUILLET_SCRIPT_FD: \"" + std::string(text) + "\" is not an open file";
    return std::nullopt;
}

std::unique_ptr<Backend> make_headless_backend(const std::string& program_name) {
    return std::make_unique<HeadlessBackend>(program_name);
}

}  // namespace pc
