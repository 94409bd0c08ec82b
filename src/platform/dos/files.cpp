#include "platform/dos/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <map>

#include "platform/dos/disk.h"
#include "platform/dos/dos_call.h"

namespace pc {

namespace {

struct OpenFile {
    char drive = 0;
    std::optional<uint64_t> room;  // bytes a drive with a capacity still takes
};

std::map<int, OpenFile>& open_files() {
    static std::map<int, OpenFile> files;
    return files;
}

int register_handle(int fd, char drive, bool writing) {
    OpenFile file{drive, std::nullopt};
    const Drive* mapped = drive ? find_drive(drive) : nullptr;
    if (writing && mapped && mapped->capacity) file.room = dos_free_space(drive).value_or(0);
    open_files()[fd] = file;
    return fd;
}

OpenFile* file_of(int handle) {
    auto found = open_files().find(handle);
    return found == open_files().end() ? nullptr : &found->second;
}

std::string folder_of(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string name_of(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

// Where a host path really is: its deepest existing folder with every link resolved,
// then the names below that do not exist yet.
std::string real_location(const std::string& path) {
    std::string head = path, tail;
    while (true) {
        if (char* real = realpath(head.c_str(), nullptr)) {
            std::string resolved(real);
            std::free(real);
            if (tail.empty()) return resolved;
            return resolved == "/" ? "/" + tail : resolved + "/" + tail;
        }
        if (head == "/") return path;
        std::string name = name_of(head);
        tail = tail.empty() ? name : name + "/" + tail;
        head = folder_of(head);
    }
}

// Only what lies inside the folder of a mapped drive may be made, replaced or
// removed; the folder itself is the drive and stays. The folder an entry is made in
// counts with its links resolved: a link inside a drive does not lead out of it. The
// entry itself is not followed: replacing or removing a link changes the link.
bool inside_a_drive(const HostPath& path) {
    const Drive* drive = drive_of_host_path(path.path);
    if (!drive || path.path == drive->folder) {
        set_extended_error(DOS_ACCESS_DENIED);
        return false;
    }
    if (const Drive* reached = find_drive(path.drive)) drive = reached;
    const std::string real_drive = real_location(drive->folder);
    const std::string folder = real_location(folder_of(path.path));
    if (!host_path_within(folder, real_drive)) {
        set_extended_error(DOS_PATH_NOT_FOUND);
        return false;
    }
    return true;
}

std::string temporary_stem(const std::string& target_path) {
    return "." + name_of(target_path) + ".part-";
}

// A temporary file of a process that is gone.
bool stale_temporary(const std::string& name, const std::string& stem) {
    if (name.compare(0, stem.size(), stem) != 0) return false;
    long pid = std::strtol(name.c_str() + stem.size(), nullptr, 10);
    return pid > 0 && pid != getpid() && kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

// write(2) from done until all is written; done keeps what a retry need not repeat.
// A capacity's end is a full disk.
bool write_fully(int fd, OpenFile& file, const char* data, std::size_t count, std::size_t& done) {
    while (done < count) {
        std::size_t chunk = count - done;
        if (file.room) chunk = std::min<uint64_t>(chunk, *file.room);
        if (chunk == 0) {
            errno = ENOSPC;
            return false;
        }
        ssize_t written = write(fd, data + done, chunk);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += std::size_t(written);
        if (file.room) *file.room -= uint64_t(written);
    }
    return true;
}

}  // namespace

std::optional<DosFileInfo> dos_file_info(const HostPath& path) {
    struct stat info {};
    if (!dos_call(path.drive, Access::read, [&] { return stat(path.path.c_str(), &info) == 0; }))
        return std::nullopt;
    DosFileInfo found;
    found.directory = S_ISDIR(info.st_mode);
    found.size = uint64_t(info.st_size);
    found.mode = info.st_mode;
    found.modified = info.st_mtim;
    found.accessed = info.st_atim;
    found.device = info.st_dev;
    found.inode = info.st_ino;
    return found;
}

int open_regular_file(const std::string& host_path) {
    // Without O_NONBLOCK, opening a pipe waits for a writer that may never come.
    int fd = open(host_path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return -1;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        errno = S_ISDIR(info.st_mode) ? EISDIR : ENOENT;  // DOS denies a folder
        return -1;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

FILE* fopen_regular_file(const std::string& host_path) {
    int fd = open_regular_file(host_path);
    if (fd < 0) return nullptr;
    FILE* file = fdopen(fd, "rb");
    if (!file) close(fd);
    return file;
}

int dos_open_read(const HostPath& path) {
    int fd = -1;
    if (!dos_call(path.drive, Access::read, [&] {
            fd = open_regular_file(path.path);
            return fd >= 0;
        }))
        return -1;
    return register_handle(fd, path.drive, false);
}

int dos_create_beside(const HostPath& target, HostPath& temporary) {
    static unsigned counter = 0;
    if (!inside_a_drive(target)) return -1;
    std::string stem =
        folder_of(target.path) + "/" + temporary_stem(target.path) + std::to_string(getpid()) + "-";
    int fd = -1;
    bool created = dos_call(target.drive, Access::write, [&] {
        do {
            temporary = HostPath{stem + std::to_string(++counter), target.drive, true};
            fd = open(temporary.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        } while (fd < 0 && errno == EEXIST);
        return fd >= 0;
    });
    if (!created) return -1;
    return register_handle(fd, target.drive, true);
}

long dos_read(int handle, void* buffer, std::size_t count) {
    OpenFile* file = file_of(handle);
    if (!file) {
        set_extended_error(DOS_INVALID_HANDLE);
        return -1;
    }
    std::size_t total = 0;
    bool read_ok = dos_call(file->drive, Access::read, [&] {
        while (total < count) {
            ssize_t got = read(handle, static_cast<char*>(buffer) + total, count - total);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) return false;
            if (got == 0) break;
            total += std::size_t(got);
        }
        return true;
    });
    return read_ok ? long(total) : -1;
}

long dos_seek(int handle, long offset) {
    OpenFile* file = file_of(handle);
    if (!file) {
        set_extended_error(DOS_INVALID_HANDLE);
        return -1;
    }
    off_t position = -1;
    bool moved = dos_call(file->drive, Access::read, [&] {
        position = lseek(handle, offset, SEEK_SET);
        return position >= 0;
    });
    return moved ? long(position) : -1;
}

bool dos_write(int handle, const void* buffer, std::size_t count) {
    OpenFile* file = file_of(handle);
    if (!file) {
        set_extended_error(DOS_INVALID_HANDLE);
        return false;
    }
    const char* data = static_cast<const char*>(buffer);
    std::size_t done = 0;
    return dos_call(file->drive, Access::write,
                    [&] { return write_fully(handle, *file, data, count, done); });
}

bool dos_commit(int handle) {
    return dos_call(dos_handle_drive(handle), Access::write, [&] { return fsync(handle) == 0; });
}

bool dos_close(int handle) {
    open_files().erase(handle);
    if (close(handle) == 0) return true;
    set_host_error(errno);
    return false;
}

char dos_handle_drive(int handle) {
    OpenFile* file = file_of(handle);
    return file ? file->drive : char(0);
}

void dos_discard_stale_beside(const HostPath& target) {
    if (!inside_a_drive(target)) return;
    std::string folder = folder_of(target.path);
    std::string stem = temporary_stem(target.path);
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_type == DT_REG && stale_temporary(entry->d_name, stem))
            unlinkat(dirfd(dir), entry->d_name, 0);
    }
    closedir(dir);
}

bool dos_rename(const HostPath& from, const HostPath& to) {
    if (!inside_a_drive(to)) return false;
    return dos_call(to.drive, Access::write,
                    [&] { return rename(from.path.c_str(), to.path.c_str()) == 0; });
}

bool dos_remove(const HostPath& path) {
    if (!inside_a_drive(path)) return false;
    return dos_call(path.drive, Access::write, [&] { return unlink(path.path.c_str()) == 0; });
}

bool dos_mkdir(const HostPath& path) {
    if (!inside_a_drive(path)) return false;
    return dos_call(path.drive, Access::write, [&] { return mkdir(path.path.c_str(), 0777) == 0; });
}

void dos_discard(const HostPath& path) {
    unlink(path.path.c_str());
}

}  // namespace pc
