#include "backend/win32/Win32FileStore.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include <windows.h>

namespace backend {
namespace {

// NOTE: the texts are those the POSIX store gives (the C library's text of the nearest
// errno), so that logs, messages and tests read the same on every system.
int ErrnoOf(DWORD code) {
    switch (code) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME: return ENOENT;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION: return EACCES;
        case ERROR_WRITE_PROTECT: return EROFS;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL: return ENOSPC;
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS: return EEXIST;
        case ERROR_DIRECTORY: return ENOTDIR;
        case ERROR_DIR_NOT_EMPTY: return ENOTEMPTY;
        case ERROR_FILENAME_EXCED_RANGE: return ENAMETOOLONG;
        case ERROR_INVALID_NAME:
        case ERROR_INVALID_PARAMETER: return EINVAL;
        case ERROR_NOT_ENOUGH_MEMORY:
        case ERROR_OUTOFMEMORY: return ENOMEM;
        case ERROR_TOO_MANY_OPEN_FILES: return EMFILE;
        case ERROR_NOT_SAME_DEVICE: return EXDEV;
        default: return EIO;
    }
}

std::string Reason(int errorNumber) { return std::generic_category().message(errorNumber); }

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// "cannot write C:/a/b (fsync): Input/output error"
bool Fail(std::string* error, const std::string& verb, const std::string& path, const char* step,
          DWORD code) {
    std::string text = "cannot " + verb + " " + path;
    if (step) text += std::string(" (") + step + ")";
    SetError(error, text + ": " + Reason(ErrnoOf(code)));
    return false;
}

std::wstring Wide(const std::string& text) {
    if (text.empty()) return {};
    int size = ::MultiByteToWideChar(CP_ACP, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring wide(std::size_t(size), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, text.data(), int(text.size()), wide.data(), size);
    return wide;
}

std::string Narrow(const wchar_t* text) {
    int size = ::WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) return {};
    std::string narrow(std::size_t(size - 1), '\0');
    ::WideCharToMultiByte(CP_ACP, 0, text, -1, narrow.data(), size, nullptr, nullptr);
    return narrow;
}

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

std::string FolderOf(const std::string& path) {
    std::size_t slash = path.find_last_of("/\\");
    if (slash == std::string::npos) return ".";
    if (slash == 0) return path.substr(0, 1);
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Writes every byte, going on after short writes. Returns 0 or the error of the write
// that failed.
DWORD WriteAll(HANDLE file, std::string_view data) {
    constexpr std::size_t kChunkBytes = std::size_t(1) << 30;
    while (!data.empty()) {
        DWORD chunk = DWORD(std::min(data.size(), kChunkBytes));
        DWORD written = 0;
        if (!::WriteFile(file, data.data(), chunk, &written, nullptr)) return ::GetLastError();
        // NOTE: as on POSIX, nothing written for a non-empty buffer is a full disk.
        if (written == 0) return ERROR_DISK_FULL;
        data.remove_prefix(written);
    }
    return 0;
}

// Moves `from` over `to`. NOTE: Windows refuses to replace a file that another process
// has open at that moment (a reader, a virus scanner, a backup or search indexer), where
// POSIX would replace it; such holds last milliseconds, so the move is tried again for up
// to a second before the error counts. Returns 0 or the error.
DWORD MoveReplacing(const std::string& from, const std::string& to) {
    constexpr int kAttempts = 100;
    constexpr DWORD kPauseMilliseconds = 10;
    const std::wstring wideFrom = Wide(from), wideTo = Wide(to);
    for (int attempt = 1;; ++attempt) {
        if (::MoveFileExW(wideFrom.c_str(), wideTo.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return 0;
        DWORD code = ::GetLastError();
        const bool held = code == ERROR_ACCESS_DENIED || code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION;
        // A folder in the way is refused the same way, and for good.
        const DWORD target = ::GetFileAttributesW(wideTo.c_str());
        const bool folder = target != INVALID_FILE_ATTRIBUTES && (target & FILE_ATTRIBUTE_DIRECTORY);
        if (!held || folder || attempt == kAttempts) return code;
        ::Sleep(kPauseMilliseconds);
    }
}

}  // namespace

bool Win32FileStore::Exists(const std::string& path) const {
    if (::GetFileAttributesW(Wide(path).c_str()) != INVALID_FILE_ATTRIBUTES) return true;
    // NOTE: a folder the game may not look into hides its files, it does not remove them:
    // "there may be something" makes the loader read, fail and say why, where "nothing"
    // would start from scratch and later write over the player's files.
    const int reason = ErrnoOf(::GetLastError());
    return reason == EACCES || reason == EIO;
}

engine::FileStore::Entry Win32FileStore::KindOf(const std::string& path) const {
    const DWORD attributes = ::GetFileAttributesW(Wide(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return Entry::Missing;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return Entry::Folder;
    return (attributes & FILE_ATTRIBUTE_DEVICE) ? Entry::Other : Entry::File;
}

bool Win32FileStore::Delete(const std::string& path, std::string* error) {
    if (::DeleteFileW(Wide(path).c_str())) return true;
    DWORD code = ::GetLastError();
    if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) return true;
    return Fail(error, "delete", path, nullptr, code);
}

std::optional<std::string> Win32FileStore::Read(const std::string& path, std::string* error) const {
    const std::wstring wide = Wide(path);
    DWORD attributes = ::GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        SetError(error, "cannot read " + path + ": is a directory");
        return std::nullopt;
    }
    HANDLE file = ::CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        Fail(error, "read", path, nullptr, ::GetLastError());
        return std::nullopt;
    }
    // A pipe or a device in place of the file could block or never end.
    if (::GetFileType(file) != FILE_TYPE_DISK) {
        ::CloseHandle(file);
        SetError(error, "cannot read " + path + ": not a regular file");
        return std::nullopt;
    }
    std::string content;
    char buffer[64 * 1024];
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(file, buffer, sizeof buffer, &got, nullptr)) {
            DWORD code = ::GetLastError();
            ::CloseHandle(file);
            Fail(error, "read", path, nullptr, code);
            return std::nullopt;
        }
        if (got == 0) break;
        content.append(buffer, got);
    }
    ::CloseHandle(file);
    return content;
}

bool Win32FileStore::WriteAtomic(const std::string& path, std::string_view data, std::string* error) {
    const std::string folder = FolderOf(path);
    // Marked with the process id, so a leftover from a crash is recognisable and never
    // collides with the temporary file of another running copy.
    std::string temp;
    HANDLE file = INVALID_HANDLE_VALUE;
    DWORD code = 0;
    for (int attempt = 0; attempt < 100 && file == INVALID_HANDLE_VALUE; ++attempt) {
        temp = folder + "/." + NameOf(path) + ".tmp-" + std::to_string(::GetCurrentProcessId()) + "-" +
               std::to_string(tempCounter_++);
        file = ::CreateFileW(Wide(temp).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                             nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            code = ::GetLastError();
            if (code != ERROR_FILE_EXISTS && code != ERROR_ALREADY_EXISTS) break;
        }
    }
    if (file == INVALID_HANDLE_VALUE) return Fail(error, "write", path, "create temporary file", code);

    const char* step = nullptr;
    DWORD failure = WriteAll(file, data);
    if (failure) step = "write";
    if (!failure && !::FlushFileBuffers(file)) {
        failure = ::GetLastError();
        step = "fsync";
    }
    if (!::CloseHandle(file) && !failure) {
        failure = ::GetLastError();
        step = "close";
    }
    // NOTE: WRITE_THROUGH makes the move return only once it is on the disk, which is
    // what syncing the folder does on POSIX.
    if (!failure && (failure = MoveReplacing(temp, path))) step = "rename";
    if (failure) {
        ::DeleteFileW(Wide(temp).c_str());
        return Fail(error, "write", path, step, failure);
    }
    return true;
}

bool Win32FileStore::Rename(const std::string& from, const std::string& to, std::string* error) {
    DWORD code = MoveReplacing(from, to);
    return code ? Fail(error, "rename", from, ("to " + to).c_str(), code) : true;
}

bool Win32FileStore::CreateDirectories(const std::string& path, std::string* error) {
    // Each prefix that ends before a separator, then the whole path; a drive ("C:") or the
    // root is never created.
    for (std::size_t end = 0; end <= path.size(); ++end) {
        if (end < path.size() && !IsSeparator(path[end])) continue;
        const std::string prefix = path.substr(0, end);
        if (prefix.empty() || IsSeparator(prefix.back()) || (prefix.size() == 2 && prefix[1] == ':')) continue;
        const std::wstring wide = Wide(prefix);
        if (::CreateDirectoryW(wide.c_str(), nullptr)) continue;
        DWORD code = ::GetLastError();
        DWORD attributes = ::GetFileAttributesW(wide.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) continue;
        if (attributes != INVALID_FILE_ATTRIBUTES) code = ERROR_DIRECTORY;
        SetError(error, "cannot create folder " + path + ": " + Reason(ErrnoOf(code)));
        return false;
    }
    return true;
}

std::vector<std::string> Win32FileStore::List(const std::string& dir) const {
    std::vector<std::string> names;
    WIN32_FIND_DATAW found;
    HANDLE search = ::FindFirstFileW(Wide(dir + "/*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..") names.push_back(Narrow(found.cFileName));
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace backend
