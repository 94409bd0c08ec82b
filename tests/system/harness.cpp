/*
 * Runs a program without a display in a temporary folder of its own and gathers what it leaves
 * behind. run_program writes the script there, points the child's environment at that folder,
 * spawns it, drains both output pipes and then reaps it. The RunResult readers open snapshots and
 * other files from the same folder later, by name, so the folder lives as long as a result still
 * shares it. Failure to make the folder, the pipes or the process is reported as text in err.
 */
#include "harness.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

extern char** environ;

namespace harness {

namespace fs = std::filesystem;

namespace {

std::shared_ptr<const fs::path> make_run_folder() {
    std::string pattern = (fs::temp_directory_path() / "quillet-run-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so the pattern has to be a writable string, and
    // it then holds the real path.
    if (!mkdtemp(pattern.data())) return nullptr;
    bool keep = std::getenv("QUILLET_KEEP_TEST_RUNS") != nullptr;
    // The last owner removes the folder. The error_code overload keeps a failed removal from
    // throwing while a result is being destroyed.
    return std::shared_ptr<const fs::path>(new fs::path(pattern), [keep](const fs::path* path) {
        std::error_code ignored;
        if (!keep) fs::remove_all(*path, ignored);
        delete path;
    });
}

void write_text(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> environment_for(const fs::path& dir, const Options& options) {
    std::vector<std::string> env;
    for (char** entry = environ; *entry; ++entry) {
        // Settings inherited from the developer's shell are dropped, so a run depends only on
        // those given below.
        if (!std::string_view(*entry).starts_with("QUILLET_")) env.emplace_back(*entry);
    }
    std::vector<std::pair<std::string, std::string>> settings = {
        {"QUILLET_VIDEO", "headless"},
        {"QUILLET_SCRIPT", (dir / "script.txt").string()},
        {"QUILLET_SNAPSHOTS", dir.string()},
        {"QUILLET_TRACE", (dir / "trace.txt").string()},
    };
    // Added last so that a caller's value replaces a default of the same name.
    settings.insert(settings.end(), options.env.begin(), options.env.end());
    for (const auto& [name, value] : settings) {
        // The "=" keeps a setting for HOME from also erasing HOMEPAGE. Old entries go first, since
        // a duplicate name would leave it open which value the child reads.
        const std::string prefix = name + "=";
        std::erase_if(env, [&](const std::string& e) { return e.starts_with(prefix); });
        env.push_back(prefix + value);
    }
    return env;
}

// The pointers borrow from the strings, which must outlive the spawn unchanged. The closing null
// marks the end of the list for posix_spawn.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (std::string& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

void close_open(pollfd (&fds)[2]) {
    for (pollfd& p : fds) {
        if (p.fd >= 0) close(p.fd);
        p.fd = -1;
    }
}

// Reads both pipes to their ends and closes them; false when the deadline passed first.
bool collect(int out_fd, int err_fd, std::string& out, std::string& err, int timeout_seconds) {
    // One deadline covers the whole run, so steady output does not extend it.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout_seconds);
    pollfd fds[2] = {{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}};
    std::string* sinks[2] = {&out, &err};
    int open_pipes = 2;
    // Both pipes are watched together: a child blocked on a full error pipe would never finish if
    // only its output were being read.
    while (open_pipes > 0) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || (poll(fds, 2, int(left.count())) < 0 && errno != EINTR)) {
            close_open(fds);
            return false;
        }
        for (int i = 0; i < 2; ++i) {
            // A closed pipe with nothing left may report only POLLHUP; it must still be read so
            // that the 0 result closes it here.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char buffer[4096];
            ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                sinks[i]->append(buffer, std::size_t(got));
            } else if (got == 0 || errno != EINTR) {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open_pipes;
            }
        }
    }
    return true;
}

int exit_code_of(int status) {
    // Follows the shell convention: a child ended by signal 11 gives 139.
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

}  // namespace

std::vector<std::string> split_lines(const std::string& text) {
    // A final newline adds no empty line, and empty text gives an empty list.
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

std::string program_path(const std::string& program) {
    if (program.find('/') != std::string::npos) return program;
    return std::string(QUILLET_DIST_DIR) + "/" + program;
}

const fs::path& RunResult::dir() const {
    return *dir_;
}

bool RunResult::has_file(const std::string& name) const {
    return fs::exists(dir() / name);
}

std::string RunResult::file(const std::string& name) const {
    // A file that cannot be opened reads as empty text, so has_file is the way to tell missing
    // from empty.
    std::ifstream in(dir() / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> RunResult::screen_text(const std::string& snapshot) const {
    return split_lines(file(snapshot + ".txt"));
}

std::vector<std::string> RunResult::screen_attributes(const std::string& snapshot) const {
    return split_lines(file(snapshot + ".attr"));
}

pc::RgbImage RunResult::image(const std::string& snapshot) const {
    // A missing or undecodable snapshot becomes a default image, so check its size before reading
    // pixels.
    return pc::decode_png(file(snapshot + ".png")).value_or(pc::RgbImage());
}

std::vector<std::string> RunResult::trace_starting(const std::string& prefix) const {
    std::vector<std::string> lines;
    for (const std::string& line : trace) {
        if (line.starts_with(prefix)) lines.push_back(line);
    }
    return lines;
}

RunResult run_program(const std::string& program, const std::string& script,
                      const Options& options) {
    RunResult run;
    run.dir_ = make_run_folder();
    if (!run.dir_) {
        run.err = "cannot make a folder for the run";
        return run;
    }
    const fs::path& dir = run.dir();
    write_text(dir / "script.txt", script);
    // Runs after the script is written and before the child starts, so it can add files or replace
    // the script.
    if (options.prepare) options.prepare(dir);

    std::vector<std::string> argv_strings = {program_path(program)};
    argv_strings.insert(argv_strings.end(), options.args.begin(), options.args.end());
    std::vector<std::string> env_strings = environment_for(dir, options);
    std::vector<char*> argv = pointers(argv_strings), envp = pointers(env_strings);

    int out_pipe[2], err_pipe[2];
    // Close-on-exec leaves the child just the copies made on descriptors 1 and 2.
    if (pipe2(out_pipe, O_CLOEXEC) != 0 || pipe2(err_pipe, O_CLOEXEC) != 0) {
        run.err = "cannot make pipes";
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err_pipe[1], 2);
    // Files the program writes under relative names land in the run's folder, where file() finds
    // them.
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    pid_t pid = 0;
    int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its write ends, or collect would never see the pipes end.
    close(out_pipe[1]);
    close(err_pipe[1]);
    if (failed) {
        close(out_pipe[0]);
        close(err_pipe[0]);
        run.err = std::string("cannot start ") + argv[0] + ": " + std::strerror(failed);
        return run;
    }
    bool finished = collect(out_pipe[0], err_pipe[0], run.out, run.err, options.timeout_seconds);
    // The kill comes before waitpid, which would otherwise wait for a child that is still running.
    if (!finished) kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    run.exit_code = finished ? exit_code_of(status) : -1;
    if (!finished) run.err += "[killed after " + std::to_string(options.timeout_seconds) + " s]";
    // Read only after the child has ended, when nothing more can be added to the trace.
    run.trace = split_lines(run.file("trace.txt"));
    return run;
}

}  // namespace harness
