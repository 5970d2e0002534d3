/*
 * Puts a switchable failure in front of a wrapped file store. Each call that changes files asks
 * Refuse first, and the short-circuit keeps a refused call from reaching the inner store. Read has
 * its own switch, independent of the write failure.
 */
#include "support/FailingFileStore.h"

namespace testsupport {

bool FailingFileStore::Refuse(const std::string& verb, const std::string& path, std::string* error) const {
    // Leaves `error` untouched, so the inner store's own message is what the caller sees.
    if (writeFailure_ == Failure::None) return false;
    const char* reason = writeFailure_ == Failure::DiskFull ? "No space left on device" : "Permission denied";
    if (error) *error = "cannot " + verb + " " + path + ": " + reason;
    return true;
}

bool FailingFileStore::Delete(const std::string& path, std::string* error) {
    return !Refuse("delete", path, error) && inner_.Delete(path, error);
}

std::optional<std::string> FailingFileStore::Read(const std::string& path, std::string* error) const {
    if (failReads_) {
        if (error) *error = "cannot read " + path + ": Input/output error";
        return std::nullopt;
    }
    return inner_.Read(path, error);
}

bool FailingFileStore::WriteAtomic(const std::string& path, std::string_view data, std::string* error) {
    ++writeAttempts_;
    return !Refuse("write", path, error) && inner_.WriteAtomic(path, data, error);
}

bool FailingFileStore::Rename(const std::string& from, const std::string& to, std::string* error) {
    // A refused rename names the source path alone in its error, not the destination.
    return !Refuse("rename", from, error) && inner_.Rename(from, to, error);
}

bool FailingFileStore::CreateDirectories(const std::string& path, std::string* error) {
    return !Refuse("create folder", path, error) && inner_.CreateDirectories(path, error);
}

}  // namespace testsupport
