/*
 * Starts a second process, carries bytes from it to the test over a one-way pipe and ends it
 * abruptly on request. Both platform halves keep the same rules: `started_` is set only when a
 * child exists, and Kill clears it so that the child is waited for once. After Start the test
 * holds just the read end, so Hear fails instead of waiting forever once the child is gone.
 */
#include "support/KillableChild.h"

#include <cstdint>
#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace testsupport {

namespace {

// Where the child's `Tell` writes: set after the fork, or handed to a Windows child by name.
constexpr const char* kPipeVariable = "WHIRLWOOD_TEST_CHILD_PIPE";
#ifdef _WIN32
// Kill compares the exit code with this one: a child that ended by itself earlier keeps its own
// code.
constexpr DWORD kKilledCode = 99;
#else
int tellFd = -1;
#endif

}  // namespace

KillableChild::KillableChild(const Plan& plan) { Start(plan); }

KillableChild::~KillableChild() {
    Kill();
#ifdef _WIN32
    if (read_) ::CloseHandle(read_);
#else
    if (read_ >= 0) ::close(read_);
#endif
}

#ifdef _WIN32

void KillableChild::Start(const Plan& plan) {
    HANDLE write = nullptr;
    if (plan.pipe) {
        // Both ends are created inheritable; the read end is then taken out, so the child gets
        // only the write end.
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        HANDLE read = nullptr;
        if (!::CreatePipe(&read, &write, &inherit, 0)) return;
        ::SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
        read_ = read;
        ::SetEnvironmentVariableA(kPipeVariable, std::to_string(reinterpret_cast<std::uintptr_t>(write)).c_str());
    }
    // CreateProcessA is given no environment block, so the child copies this process's variables;
    // they are removed again below.
    for (const auto& [name, value] : plan.environment) ::SetEnvironmentVariableA(name.c_str(), value.c_str());
    char self[MAX_PATH];
    ::GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string command =
        std::string("\"") + self + "\" --gtest_filter=" + plan.windowsTest + " --gtest_also_run_disabled_tests";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    started_ = ::CreateProcessA(nullptr, command.data(), nullptr, nullptr, plan.pipe, CREATE_NO_WINDOW, nullptr,
                                nullptr, &startup, &process);
    process_ = process.hProcess;
    thread_ = process.hThread;
    // Only the child's copy of the write end is left: the pipe ends when the child does.
    if (write) ::CloseHandle(write);
    ::SetEnvironmentVariableA(kPipeVariable, nullptr);
    for (const auto& entry : plan.environment) ::SetEnvironmentVariableA(entry.first.c_str(), nullptr);
}

bool KillableChild::Hear(void* data, std::size_t size) {
    DWORD got = 0;
    return read_ && ::ReadFile(read_, data, DWORD(size), &got, nullptr) && got == size;
}

bool KillableChild::Kill() {
    if (!started_) return false;
    started_ = false;
    ::TerminateProcess(process_, kKilledCode);
    ::WaitForSingleObject(process_, INFINITE);
    DWORD code = 0;
    ::GetExitCodeProcess(process_, &code);
    ::CloseHandle(process_);
    ::CloseHandle(thread_);
    return code == kKilledCode;
}

bool KillableChild::Tell(const void* data, std::size_t size) {
    const char* pipe = std::getenv(kPipeVariable);
    if (!pipe) return false;
    HANDLE out = reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(std::strtoull(pipe, nullptr, 10)));
    DWORD written = 0;
    return ::WriteFile(out, data, DWORD(size), &written, nullptr) && written == size;
}

#else

void KillableChild::Start(const Plan& plan) {
    int ends[2] = {-1, -1};
    if (plan.pipe && ::pipe(ends) != 0) return;
    child_ = ::fork();
    if (child_ == 0) {
        // Otherwise the child would itself count as a reader and could not notice that the test is
        // gone.
        if (plan.pipe) ::close(ends[0]);
        tellFd = ends[1];
        plan.job();
        // Ends the child here, so it neither returns into the test runner nor runs its exit
        // handlers.
        std::_Exit(3);
    }
    // With this copy left open, Hear would block after the child's death instead of seeing the end
    // of the pipe.
    if (plan.pipe) ::close(ends[1]);
    read_ = ends[0];
    // A failed fork leaves -1 in `child_`, which must never reach `kill`: there it means every
    // process that may be signalled.
    started_ = child_ > 0;
}

bool KillableChild::Hear(void* data, std::size_t size) {
    return read_ >= 0 && ::read(read_, data, size) == ssize_t(size);
}

bool KillableChild::Kill() {
    if (!started_) return false;
    started_ = false;
    ::kill(child_, SIGKILL);
    int status = 0;
    ::waitpid(child_, &status, 0);
    // False for a child whose job had returned before the signal: it exited with 3.
    return WIFSIGNALED(status);
}

bool KillableChild::Tell(const void* data, std::size_t size) {
    return tellFd >= 0 && ::write(tellFd, data, size) == ssize_t(size);
}

#endif

}  // namespace testsupport
