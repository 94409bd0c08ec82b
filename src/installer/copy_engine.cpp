#include "installer/copy_engine.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <string>

#include "installer/dos_names.h"
#include "installer/error_tables.h"
#include "platform/dos/dos.h"

namespace installer {

bool replace_all = false;

namespace {

std::optional<pc::HostPath> pending_temporary;
std::optional<CopyFailure> failure;

// The ending signals' view of pending_temporary: its path is only read while armed.
constexpr std::array<int, 3> CLEANUP_SIGNALS = {SIGTERM, SIGINT, SIGHUP};
std::array<struct sigaction, CLEANUP_SIGNALS.size()> previous_actions{};
std::string signal_temporary;
volatile sig_atomic_t signal_temporary_armed = 0;

void on_cleanup_signal(int signal_number) {
    if (signal_temporary_armed) unlink(signal_temporary.c_str());
    for (std::size_t i = 0; i < CLEANUP_SIGNALS.size(); ++i)
        if (CLEANUP_SIGNALS[i] == signal_number)
            sigaction(signal_number, &previous_actions[i], nullptr);
    raise(signal_number);  // on to the terminal's handler, then the default end
}

void catch_cleanup_signals() {
    static bool caught = false;
    if (caught) return;
    caught = true;
    struct sigaction action {};
    action.sa_handler = on_cleanup_signal;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < CLEANUP_SIGNALS.size(); ++i)
        sigaction(CLEANUP_SIGNALS[i], &action, &previous_actions[i]);
}

void set_pending_temporary(const pc::HostPath& temporary) {
    catch_cleanup_signals();
    signal_temporary_armed = 0;
    signal_temporary = temporary.path;
    pending_temporary = temporary;
    signal_temporary_armed = 1;
}

void clear_pending_temporary() {
    signal_temporary_armed = 0;
    pending_temporary.reset();
}

// Records what a failure was about and passes its result on.
CopyResult failed(CopyResult result, const std::string& host_path, std::string reason) {
    failure = CopyFailure{host_path, std::move(reason)};
    return result;
}

// The same with the reason of the DOS call that failed.
CopyResult failed(CopyResult result, const std::string& host_path) {
    int host_error = pc::dos_host_error();
    return failed(result, host_path,
                  host_error ? std::strerror(host_error)
                             : std::string(extended_error_text(pc::dos_extended_error().code)));
}

CopyResult failed(CopyResult result, const std::optional<pc::HostPath>& path,
                  std::string_view dos_path) {
    return failed(result, path ? path->path : std::string(dos_path));
}

struct Target {
    std::string dos;  // absolute DOS path of the file to write
    CopyResult result = COPY_DONE;
    bool delete_old_first = false;  // the drive has room for the new file only without it
};

std::string name_and_extension(std::string_view path) {
    PathParts parts = split_path(path);
    return parts.name + parts.extension;
}

std::string without_trailing_separator(std::string_view path) {
    std::string text(path);
    while (text.size() > 1 && (text.back() == '\\' || text.back() == '/') &&
           !is_drive_root(split_path(text)))
        text.pop_back();
    return text;
}

std::optional<pc::DosFileInfo> info_of(std::string_view dos_path) {
    std::optional<pc::HostPath> host = pc::dos_resolve(dos_path);
    if (!host) return std::nullopt;
    if (!host->exists) {
        pc::set_host_error(ENOENT);
        return std::nullopt;
    }
    return pc::dos_file_info(*host);
}

// Where a file goes: the destination itself, or a file in it when it names a
// directory or a drive.
Target decide_target(std::string_view source, std::string_view destination, bool kind_settled) {
    PathParts parts = split_path(destination);
    std::string file_name = name_and_extension(source);
    if (!parts.extension.empty()) return {std::string(destination)};
    if (is_bare_drive(parts)) {
        std::string directory = pc::dos_current_directory(parts.drive[0]).value_or("\\");
        if (directory != "\\") directory += "\\";
        return {parts.drive + directory + file_name};
    }
    if (is_drive_root(parts)) return {parts.drive + parts.directory + file_name};
    std::optional<pc::DosFileInfo> found = info_of(destination);
    if (found) {
        if (found->directory) return {std::string(destination) + "\\" + file_name};
        return {std::string(destination)};
    }
    if (!kind_settled) return {"", COPY_KIND_UNSETTLED};
    return {std::string(destination)};
}

// A write to the copy failed: the user knows the file by its target's name, not by
// the hidden one it is written under.
CopyResult failed_write_result(const pc::HostPath& target) {
    bool full = pc::dos_extended_error().code == pc::DOS_DISK_FULL;
    return failed(full ? COPY_NO_SPACE : COPY_CANNOT_CREATE, target.path);
}

// Why an entry that is there is no file to copy.
std::string not_a_file(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder, not a file";
    if (S_ISFIFO(mode)) return "a pipe, not a file";
    if (S_ISSOCK(mode)) return "a socket, not a file";
    return "a device, not a file";
}

// The open files of one copy; whatever is still open or unfinished goes away with it.
class CopyJob {
  public:
    ~CopyJob() {
        if (source_ >= 0) pc::dos_close(source_);
        if (copy_ >= 0) pc::dos_close(copy_);
        discard_partial_copy();
    }
    bool open_source(const pc::HostPath& path) { return (source_ = pc::dos_open_read(path)) >= 0; }
    bool create_copy(const pc::HostPath& target) {
        pc::dos_discard_stale_beside(target);
        pc::HostPath temporary;
        copy_ = pc::dos_create_beside(target, temporary);
        if (copy_ < 0) return false;
        set_pending_temporary(temporary);
        return true;
    }
    CopyResult run(CopyScreen& screen, char* buffer, const pc::DosFileInfo& source_info,
                   const pc::HostPath& target);
    CopyResult finish(const pc::DosFileInfo& source_info, const pc::HostPath& target);

    std::string source_path_;

  private:
    int source_ = -1;
    int copy_ = -1;
};

CopyResult CopyJob::run(CopyScreen& screen, char* buffer, const pc::DosFileInfo& source_info,
                        const pc::HostPath& target) {
    uint64_t copied = 0;
    while (true) {
        screen.show_action("Reading");
        long got = pc::dos_read(source_, buffer, COPY_BLOCK);
        if (got < 0) return failed(COPY_SOURCE_MISSING, source_path_);
        if (got == 0) break;
        screen.show_action("Writing");
        if (!pc::dos_write(copy_, buffer, std::size_t(got))) return failed_write_result(target);
        copied += uint64_t(got);
        screen.show_progress(copied, source_info.size);
    }
    screen.show_complete(copied == 0 || copied % 2 == 1);
    screen.show_action("Done     ");
    return COPY_DONE;
}

// The copy takes the target's place only once its data, time stamps and mode are on
// the disk.
CopyResult CopyJob::finish(const pc::DosFileInfo& source_info, const pc::HostPath& target) {
    if (!pc::dos_set_file_time(copy_, source_info.modified, source_info.accessed) ||
        !pc::dos_set_mode(copy_, source_info.mode))
        return failed(COPY_ATTRIBUTES, target.path);
    if (!pc::dos_commit(copy_)) return failed_write_result(target);
    int copy = copy_;
    copy_ = -1;
    if (!pc::dos_close(copy)) return failed_write_result(target);
    if (!pc::dos_rename(*pending_temporary, target)) return failed(COPY_CANNOT_CREATE, target.path);
    clear_pending_temporary();
    return COPY_DONE;
}

// The space the copy may use: the drive's free space, and the old file's that it
// replaces. No free space when the drive cannot tell.
struct Room {
    std::optional<uint64_t> free;
    uint64_t old_file = 0;
};

Room room_for(CopyScreen& screen, const pc::HostPath& target) {
    Room room{pc::dos_free_space(target.drive)};
    if (!room.free) return room;
    screen.show_free_space(*room.free);
    if (!target.exists) return room;
    std::optional<pc::DosFileInfo> old = pc::dos_file_info(target);
    if (old && !old->directory) room.old_file = old->size;
    return room;
}

bool target_exists(const std::string& target) {
    std::optional<pc::DosFileInfo> found = info_of(target);
    return found && !found->directory;
}

bool same_file(const std::string& source, const std::string& target) {
    if (pc::dos_same_name(source, target)) return true;
    std::optional<pc::DosFileInfo> a = info_of(source);
    std::optional<pc::DosFileInfo> b = info_of(target);
    return a && b && a->same_file(*b);
}

// Steps up to the opened files: the target decided, the questions asked, the space
// checked. Returns the result, or COPY_DONE with source and target resolved.
CopyResult prepare(CopyScreen& screen, std::string_view source, std::string_view destination,
                   bool overwrite, bool kind_settled, Target& target) {
    while (true) {
        std::string s = absolute_path(source);
        std::string d = without_trailing_separator(absolute_path(destination));
        target = decide_target(s, d, kind_settled);
        if (target.result != COPY_DONE) return target.result;
        if (same_file(s, target.dos)) return COPY_ONTO_ITSELF;
        if (!overwrite && !replace_all && target_exists(target.dos)) return COPY_EXISTS;
        std::optional<pc::DosFileInfo> source_info = info_of(s);
        if (!source_info) return failed(COPY_SOURCE_MISSING, pc::dos_resolve(s), s);
        std::optional<pc::HostPath> host = pc::dos_resolve(target.dos);
        if (!host) return failed(COPY_CANNOT_CREATE, host, target.dos);
        Room room = room_for(screen, *host);
        if (!room.free || source_info->size <= *room.free) return COPY_DONE;
        target.delete_old_first = source_info->size <= *room.free + room.old_file;
        if (target.delete_old_first) return COPY_DONE;
        screen.show_action("Waiting");
        if (!screen.ask_next_disk()) return COPY_NO_SPACE;
    }
}

// A source that is there only as a regular file (a folder, a pipe or a device is not
// one): COPY_DONE, or the failure with its reason.
CopyResult check_source(const std::string& source) {
    std::optional<pc::DosFileInfo> found = info_of(source);
    if (!found) return failed(COPY_SOURCE_MISSING, pc::dos_resolve(source), source);
    if (S_ISREG(found->mode)) return COPY_DONE;
    return failed(COPY_SOURCE_MISSING, pc::dos_resolve(source)->path, not_a_file(found->mode));
}

// One listed file, with the overwrite question and the destination made when missing.
CopyResult copy_listed_file(CopyScreen& screen, const std::string& source,
                            std::string_view destination) {
    while (true) {
        screen.show_action("Wait...");
        screen.show_source(source);
        CopyResult result = copy_one_file(screen, source, destination, false, false);
        if (result == COPY_SOURCE_MISSING) return result;
        if (result == COPY_EXISTS) {
            screen.show_action("Waiting");
            char answer = screen.ask_overwrite();
            if (answer == 'S') {
                screen.show_action("Skipped");
                return COPY_DONE;
            }
            if (answer == 'A') {
                replace_all = true;
                continue;
            }
            result = copy_one_file(screen, source, destination, true, false);
        }
        if (result == COPY_KIND_UNSETTLED) {
            if (std::optional<pc::HostPath> folder = pc::dos_resolve(destination))
                pc::dos_mkdir(*folder);
            result = copy_one_file(screen, source, destination, true, true);
        }
        return result;
    }
}

CopyResult copy_resolved(CopyScreen& screen, char* buffer, const std::string& source,
                         const Target& target) {
    std::optional<pc::HostPath> source_path = pc::dos_resolve(source);
    std::optional<pc::DosFileInfo> source_info;
    if (source_path) source_info = pc::dos_file_info(*source_path);
    if (source_info && !S_ISREG(source_info->mode))
        return failed(COPY_SOURCE_MISSING, source_path->path, not_a_file(source_info->mode));
    CopyJob job;
    if (!source_info || !job.open_source(*source_path))
        return failed(COPY_SOURCE_MISSING, source_path, source);
    job.source_path_ = source_path->path;
    std::optional<pc::HostPath> target_path = pc::dos_resolve(target.dos);
    if (target_path && target.delete_old_first) pc::dos_remove(*target_path);
    if (!target_path || !job.create_copy(*target_path))
        return failed(COPY_CANNOT_CREATE, target_path, target.dos);
    screen.show_start();
    screen.show_source(pc::dos_upper(source));
    screen.show_destination(pc::dos_upper(target.dos));
    CopyResult result = job.run(screen, buffer, *source_info, *target_path);
    return result == COPY_DONE ? job.finish(*source_info, *target_path) : result;
}

}  // namespace

int64_t progress_percent(uint64_t copied, uint64_t size) {
    if (size == 0) return 100;
    return int64_t(copied / size * 100 + copied % size * 100 / size);
}

int progress_cells(int64_t percent) {
    return int(std::clamp<int64_t>(percent, 0, 100) * BAR_CELLS / 100);
}

CopyResult copy_file_list(CopyScreen& screen, std::span<const std::string_view> names,
                          std::string_view destination) {
    if (names.empty()) return COPY_DONE;
    PathParts first = split_path(names.front());
    std::string prefix = first.drive + first.directory;
    screen.draw_window();
    screen.show_destination(pc::dos_upper(destination));
    for (std::string_view name : names) {
        std::string source =
            prefix + pc::dos_upper(split_path(name).name + split_path(name).extension);
        CopyResult result = check_source(source);
        if (result == COPY_DONE) result = copy_listed_file(screen, source, destination);
        if (result != COPY_DONE) return result;
    }
    screen.show_cursor(true);
    return COPY_DONE;
}

void discard_partial_copy() {
    if (pending_temporary) pc::dos_discard(*pending_temporary);
    clear_pending_temporary();
}

const std::optional<CopyFailure>& last_copy_failure() {
    return failure;
}

CopyResult copy_one_file(CopyScreen& screen, std::string_view source, std::string_view destination,
                         bool overwrite, bool kind_settled) {
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[COPY_BLOCK]);
    if (!buffer) return COPY_NO_BUFFER;
    screen.show_cursor(false);
    Target target;
    CopyResult result = prepare(screen, source, destination, overwrite, kind_settled, target);
    if (result == COPY_DONE)
        result = copy_resolved(screen, buffer.get(), absolute_path(source), target);
    screen.show_cursor(true);
    return result;
}

}  // namespace installer
