#include "installer/copy_engine.h"

#include <algorithm>
#include <memory>
#include <new>
#include <optional>
#include <string>

#include "installer/dos_names.h"
#include "platform/dos/dos.h"

namespace installer {

bool replace_all = false;

namespace {

std::optional<pc::HostPath> pending_temporary;

struct Target {
    std::string dos;  // absolute DOS path of the file to write
    CopyResult result = COPY_DONE;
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
    if (!host || !host->exists) return std::nullopt;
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

CopyResult failed_write_result() {
    return pc::dos_extended_error().code == pc::DOS_DISK_FULL ? COPY_NO_SPACE : COPY_CANNOT_CREATE;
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
        pc::HostPath temporary;
        copy_ = pc::dos_create_beside(target, temporary);
        if (copy_ < 0) return false;
        pending_temporary = temporary;
        return true;
    }
    CopyResult run(CopyScreen& screen, char* buffer, const pc::DosFileInfo& source_info);
    CopyResult finish(const pc::DosFileInfo& source_info, const pc::HostPath& target);

  private:
    int source_ = -1;
    int copy_ = -1;
};

CopyResult CopyJob::run(CopyScreen& screen, char* buffer, const pc::DosFileInfo& source_info) {
    uint64_t copied = 0;
    while (true) {
        screen.show_action("Reading");
        long got = pc::dos_read(source_, buffer, COPY_BLOCK);
        if (got < 0) return COPY_SOURCE_MISSING;
        if (got == 0) break;
        screen.show_action("Writing");
        if (!pc::dos_write(copy_, buffer, std::size_t(got))) return failed_write_result();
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
        return COPY_ATTRIBUTES;
    if (!pc::dos_commit(copy_)) return failed_write_result();
    int copy = copy_;
    copy_ = -1;
    if (!pc::dos_close(copy)) return failed_write_result();
    if (!pc::dos_rename(*pending_temporary, target)) return COPY_CANNOT_CREATE;
    pending_temporary.reset();
    return COPY_DONE;
}

// The free space the copy may use: the drive's, and the old file's that it replaces.
// Nothing when the drive cannot tell.
std::optional<uint64_t> room_for(CopyScreen& screen, const pc::HostPath& target) {
    std::optional<uint64_t> free = pc::dos_free_space(target.drive);
    if (!free) return std::nullopt;
    screen.show_free_space(*free);
    if (!target.exists) return free;
    std::optional<pc::DosFileInfo> old = pc::dos_file_info(target);
    return old && !old->directory ? *free + old->size : *free;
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
        if (!source_info) return COPY_SOURCE_MISSING;
        std::optional<pc::HostPath> host = pc::dos_resolve(target.dos);
        if (!host) return COPY_CANNOT_CREATE;
        std::optional<uint64_t> room = room_for(screen, *host);
        if (!room || source_info->size <= *room) return COPY_DONE;
        screen.show_action("Waiting");
        if (!screen.ask_next_disk()) return COPY_NO_SPACE;
    }
}

// A listed file in the source folder (a file, not a directory).
bool listed_file_found(const std::string& source) {
    std::optional<pc::DosFileInfo> found = info_of(source);
    return found && !found->directory;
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
                         const std::string& target) {
    std::optional<pc::HostPath> source_path = pc::dos_resolve(source);
    std::optional<pc::DosFileInfo> source_info;
    if (source_path) source_info = pc::dos_file_info(*source_path);
    CopyJob job;
    if (!source_info || !job.open_source(*source_path)) return COPY_SOURCE_MISSING;
    std::optional<pc::HostPath> target_path = pc::dos_resolve(target);
    if (!target_path || !job.create_copy(*target_path)) return COPY_CANNOT_CREATE;
    screen.show_start();
    screen.show_source(pc::dos_upper(source));
    screen.show_destination(pc::dos_upper(target));
    CopyResult result = job.run(screen, buffer, *source_info);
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
        if (!listed_file_found(source)) return COPY_SOURCE_MISSING;
        CopyResult result = copy_listed_file(screen, source, destination);
        if (result != COPY_DONE) return result;
    }
    screen.show_cursor(true);
    return COPY_DONE;
}

void discard_partial_copy() {
    if (pending_temporary) pc::dos_discard(*pending_temporary);
    pending_temporary.reset();
}

CopyResult copy_one_file(CopyScreen& screen, std::string_view source, std::string_view destination,
                         bool overwrite, bool kind_settled) {
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[COPY_BLOCK]);
    if (!buffer) return COPY_NO_BUFFER;
    screen.show_cursor(false);
    Target target;
    CopyResult result = prepare(screen, source, destination, overwrite, kind_settled, target);
    if (result == COPY_DONE)
        result = copy_resolved(screen, buffer.get(), absolute_path(source), target.dos);
    screen.show_cursor(true);
    return result;
}

}  // namespace installer
