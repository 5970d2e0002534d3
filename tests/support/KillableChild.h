#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <string>

namespace testsupport {

// A second process that does one job (writing a file, saving) until it is killed without
// warning, for the tests that a kill at any instant leaves whole files behind. It can tell
// the test what it is about to do over a pipe: `Tell` in the child, `Hear` in the test.
//
// NOTE: POSIX forks and runs `job` in the child. Windows cannot fork: it starts this test
// program again with only `windowsTest` (a DISABLED_ test that reads `environment` and runs
// the same job), which is why everything the job needs must travel in `environment`.
class KillableChild {
public:
    struct Plan {
        std::function<void()> job;  // runs until killed; a return ends the child with 3
        std::string windowsTest;    // "Suite.DISABLED_Name"
        std::map<std::string, std::string> environment;
        bool pipe = false;
    };

    explicit KillableChild(const Plan& plan);
    KillableChild(const KillableChild&) = delete;
    KillableChild& operator=(const KillableChild&) = delete;
    ~KillableChild();

    bool started() const { return started_; }
    // The next `size` bytes the child told; false once it is gone and all it said is read.
    bool Hear(void* data, std::size_t size);
    // Kills the child where it is; true when it was still at its job until then.
    bool Kill();

    // In the child: sends `size` bytes to the test; false when the test is gone.
    static bool Tell(const void* data, std::size_t size);

private:
    void Start(const Plan& plan);

    bool started_ = false;
#ifdef _WIN32
    void* read_ = nullptr;
    void* process_ = nullptr;
    void* thread_ = nullptr;
#else
    int read_ = -1;
    int child_ = -1;
#endif
};

}  // namespace testsupport
