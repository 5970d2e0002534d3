/*
 * Holds one process-wide problem text behind a mutex, with a counter that moves when the text
 * changes. Writers go through Failed and Succeeded; readers can poll Version and copy the text
 * only after a change.
 */
#include "engine/SaveStatus.h"

#include <atomic>
#include <mutex>

namespace engine {
namespace {

// A function-local static is built on first use, so reports work even during static
// initialisation.
std::mutex& Guard() {
    static std::mutex mutex;
    return mutex;
}

std::string& Latest() {
    static std::string problem;
    return problem;
}

std::atomic<unsigned long long> version{0};

bool Mentions(const std::string& text, const char* what) { return text.find(what) != std::string::npos; }

}  // namespace

void SaveStatus::Failed(const std::string& reason) {
    std::lock_guard<std::mutex> lock(Guard());
    // A repeated reason leaves the counter still, so pollers see no false change.
    if (Latest() == reason) return;
    Latest() = reason.empty() ? "a write error" : reason;
    ++version;
}

void SaveStatus::Succeeded() {
    std::lock_guard<std::mutex> lock(Guard());
    if (Latest().empty()) return;
    Latest().clear();
    ++version;
}

std::string SaveStatus::Problem() {
    std::lock_guard<std::mutex> lock(Guard());
    return Latest();
}

std::string SaveStatus::Notice() {
    // One copy serves both the test and the text, so another thread cannot change it in between.
    std::string problem = Problem();
    return problem.empty() ? problem : "Progress can't be saved: " + problem;
}

unsigned long long SaveStatus::Version() { return version.load(); }

std::string SaveStatus::ReasonOf(const std::string& error) {
    // NOTE: the stores' error lines end with the system's own text for the errno.
    if (Mentions(error, "No space left") || Mentions(error, "quota")) return "disk full";
    if (Mentions(error, "Read-only")) return "the disk is read-only";
    if (Mentions(error, "Permission denied") || Mentions(error, "not permitted")) return "no permission";
    if (Mentions(error, "No such file or directory")) return "the data folder is missing";
    return "a write error";
}

// An I/O error counts here although ReasonOf gives it only the general words.
bool SaveStatus::IsAccessError(const std::string& error) {
    for (const char* reason : {"Permission denied", "Operation not permitted", "Input/output error"})
        if (Mentions(error, reason)) return true;
    return false;
}

}  // namespace engine
