#include "platform/dos/exec.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/machine/backend.h"
#include "platform/machine/machine.h"
#include "platform/machine/trace.h"

extern char** environ;

namespace pc {

namespace {

void trace_exec(const std::vector<std::string>& args) {
    std::string line = "exec";
    for (const std::string& arg : args) line += " " + trace_quote(arg);
    trace(line);
}

// The child's exit code, or -1 with errno set when it cannot be waited for.
int wait_for(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

}  // namespace

int dos_exec(const std::string& host_program, const std::vector<std::string>& args,
             std::string& error_message) {
    trace_exec(args);
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    Machine& m = machine();
    std::fflush(stdout);  // what the parent printed comes before the child's output
    backend().suspend(m);
    pid_t child = 0;
    int failed = posix_spawnp(&child, host_program.c_str(), nullptr, nullptr, argv.data(), environ);
    int code = failed ? -1 : wait_for(child);
    if (code < 0) error_message = std::strerror(failed ? failed : errno);
    backend().resume(m);
    return code;
}

}  // namespace pc
