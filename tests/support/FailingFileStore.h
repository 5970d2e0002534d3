#pragma once
#include "engine/FileStore.h"

namespace testsupport {

// Wraps a real store and makes chosen operations fail the way a full disk or a folder
// without write permission would: the write is refused before anything on disk changes,
// with the error text the real store gives.
class FailingFileStore : public engine::FileStore {
public:
    enum class Failure { None, DiskFull, NoPermission };

    explicit FailingFileStore(engine::FileStore& inner) : inner_(inner) {}

    // Applies to WriteAtomic, Delete, Rename and CreateDirectories.
    void FailWrites(Failure failure) { writeFailure_ = failure; }
    void FailReads(bool fail) { failReads_ = fail; }

    // WriteAtomic calls made, failed ones included.
    int WriteAttempts() const { return writeAttempts_; }

    bool Exists(const std::string& path) const override { return inner_.Exists(path); }
    Entry KindOf(const std::string& path) const override { return inner_.KindOf(path); }
    bool Delete(const std::string& path, std::string* error) override;
    std::optional<std::string> Read(const std::string& path, std::string* error) const override;
    bool WriteAtomic(const std::string& path, std::string_view data, std::string* error) override;
    bool Rename(const std::string& from, const std::string& to, std::string* error) override;
    bool CreateDirectories(const std::string& path, std::string* error) override;
    std::vector<std::string> List(const std::string& dir) const override { return inner_.List(dir); }

private:
    // True (and sets `error`) when the current write failure applies.
    bool Refuse(const std::string& verb, const std::string& path, std::string* error) const;

    engine::FileStore& inner_;
    Failure writeFailure_ = Failure::None;
    bool failReads_ = false;
    int writeAttempts_ = 0;
};

}  // namespace testsupport
