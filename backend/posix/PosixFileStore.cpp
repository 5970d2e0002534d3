#include "backend/posix/PosixFileStore.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/Log.h"

namespace backend {
namespace {

std::string Reason(int errorNumber) { return std::generic_category().message(errorNumber); }

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// "cannot write /a/b (fsync): Input/output error"
bool Fail(std::string* error, const std::string& verb, const std::string& path, const char* step,
          int errorNumber) {
    std::string text = "cannot " + verb + " " + path;
    if (step) text += std::string(" (") + step + ")";
    SetError(error, text + ": " + Reason(errorNumber));
    return false;
}

std::string FolderOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

int OpenRetrying(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do {
        fd = ::open(path, flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

int FsyncRetrying(int fd) {
    int result;
    do {
        result = ::fsync(fd);
    } while (result < 0 && errno == EINTR);
    return result;
}

// Writes every byte, going on after short writes and interrupted calls.
// Returns 0, or the errno of the write that failed.
int WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        // NOTE: a zero-byte write for a non-empty buffer would loop for ever; treat it as
        // the disk being full, which is the only way it happens in practice.
        if (written == 0) return ENOSPC;
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// Makes a finished rename durable. Some file systems cannot sync a folder at all
// (EINVAL); for those the rename is as durable as it gets.
void SyncFolder(const std::string& folder) {
    int fd = OpenRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        engine::Log::Warning("cannot open folder " + folder + " to sync it: " + Reason(errno));
        return;
    }
    if (FsyncRetrying(fd) < 0 && errno != EINVAL && errno != ENOTSUP) {
        engine::Log::Warning("cannot sync folder " + folder + ": " + Reason(errno));
    }
    ::close(fd);
}

// In the browser the data folder lives in memory over the page's IndexedDB; a change is
// kept only once the page copies it there (web/pre.js, one transaction per copy, so a
// save lands whole or not at all). Elsewhere the file system already holds it.
void Persist() {
#ifdef __EMSCRIPTEN__
    EM_ASM({
        if (Module.whirlwoodPersist) Module.whirlwoodPersist();
    });
#endif
}

}  // namespace

bool PosixFileStore::Exists(const std::string& path) const {
    struct stat info;
    if (::stat(path.c_str(), &info) == 0) return true;
    // NOTE: a folder the game may not look into (chmod 000) hides its files, it does not
    // remove them: "there may be something" makes the loader read, fail and say why,
    // where "nothing" would start from scratch and later write over the player's files.
    return errno == EACCES || errno == EPERM || errno == EIO;
}

engine::FileStore::Entry PosixFileStore::KindOf(const std::string& path) const {
    struct stat info;
    if (::stat(path.c_str(), &info) != 0) return Entry::Missing;
    if (S_ISREG(info.st_mode)) return Entry::File;
    return S_ISDIR(info.st_mode) ? Entry::Folder : Entry::Other;
}

bool PosixFileStore::Delete(const std::string& path, std::string* error) {
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) {
        Persist();
        return true;
    }
    return Fail(error, "delete", path, nullptr, errno);
}

std::optional<std::string> PosixFileStore::Read(const std::string& path, std::string* error) const {
    // NOTE: O_NONBLOCK so that a FIFO in place of the file cannot block the open (a FIFO
    // without a writer would wait for ever); the type is then checked on the open file.
    int fd = OpenRetrying(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        Fail(error, "read", path, nullptr, errno);
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const bool isDirectory = S_ISDIR(info.st_mode);
        ::close(fd);
        SetError(error, "cannot read " + path + ": " + (isDirectory ? "is a directory" : "not a regular file"));
        return std::nullopt;
    }
    std::string content;
    char buffer[64 * 1024];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            int readError = errno;
            ::close(fd);
            Fail(error, "read", path, nullptr, readError);
            return std::nullopt;
        }
        if (got == 0) break;
        content.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return content;
}

bool PosixFileStore::WriteAtomic(const std::string& path, std::string_view data, std::string* error) {
    const std::string folder = FolderOf(path);
    // Hidden, and marked with the process id, so a leftover from a crash is recognisable
    // and never collides with the temporary file of another running copy.
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = folder + "/." + NameOf(path) + ".tmp-" + std::to_string(::getpid()) + "-" +
               std::to_string(tempCounter_++);
        fd = OpenRetrying(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return Fail(error, "write", path, "create temporary file", errno);

    // Keep the permissions of the file being replaced.
    struct stat old;
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);

    const char* step = nullptr;
    int failure = WriteAll(fd, data);
    if (failure) step = "write";
    if (!failure && FsyncRetrying(fd) < 0) {
        failure = errno;
        step = "fsync";
    }
    // NOTE: on Linux the descriptor is released even when close reports EINTR, so only a
    // real error (a late write error on a network file system) counts.
    if (::close(fd) < 0 && !failure && errno != EINTR) {
        failure = errno;
        step = "close";
    }
    if (!failure && ::rename(temp.c_str(), path.c_str()) < 0) {
        failure = errno;
        step = "rename";
    }
    if (failure) {
        ::unlink(temp.c_str());
        return Fail(error, "write", path, step, failure);
    }
    SyncFolder(folder);
    Persist();
    return true;
}

bool PosixFileStore::Rename(const std::string& from, const std::string& to, std::string* error) {
    if (::rename(from.c_str(), to.c_str()) == 0) {
        Persist();
        return true;
    }
    return Fail(error, "rename", from, ("to " + to).c_str(), errno);
}

bool PosixFileStore::CreateDirectories(const std::string& path, std::string* error) {
    std::error_code code;
    std::filesystem::create_directories(path, code);
    if (!code && !std::filesystem::is_directory(path, code) && !code) {
        code = std::make_error_code(std::errc::not_a_directory);
    }
    if (!code) return true;
    SetError(error, "cannot create folder " + path + ": " + code.message());
    return false;
}

std::vector<std::string> PosixFileStore::List(const std::string& dir) const {
    std::vector<std::string> names;
    std::error_code code;
    for (std::filesystem::directory_iterator it(dir, code), end; !code && it != end; it.increment(code)) {
        names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace backend
