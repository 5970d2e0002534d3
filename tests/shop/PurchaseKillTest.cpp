// A purchase killed at any write: the process dies (SIGKILL) before each disk write of a
// knife bought for apples, or of a random unlock, in turn; the next start finds the knife
// owned or the apples unpaid, never the price gone without the knife.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "backend/NativeFileStore.h"
#include "engine/WriteBehindFileStore.h"
#include "game/data/GameManager.h"
#include "game/data/SaveIventory.h"
#include "game/data/SaveKnife.h"
#include "game/data/SaveSystem.h"
#include "game/screens/UI.h"
#include "game/shop/UIShop.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

namespace {

using testsupport::GameHarness;
using testsupport::TempDir;

constexpr int kApples = 400;

// Dies before its `killAt`-th write once armed, as a power cut or a kill would land.
class KillingDisk : public backend::NativeFileStore {
public:
    int killAt = 0;  // 0: never
    bool WriteAtomic(const std::string& path, std::string_view data, std::string* error) override {
        if (killAt > 0 && --killAt == 0) ::raise(SIGKILL);
        return backend::NativeFileStore::WriteAtomic(path, data, error);
    }
};

// In a child: a game on `dir` with apples, the shop open; arms the kill at write `step`
// of `purchase` and exits 0 when the purchase was done and flushed before it.
[[noreturn]] void BuyInChild(const std::string& dir, int step, const std::function<void(GameHarness&)>& purchase) {
    // NOTE: the child never returns to the test runner; leaks at _exit are fine.
    auto* disk = new KillingDisk;
    auto* store = new engine::WriteBehindFileStore(*disk);
    auto* h = new GameHarness(1, dir, "", std::nullopt, true, [store](engine::EngineServices& s) { s.files = store; });
    h->Run(1);
    if (!h->Tap("btnShop")) ::_exit(2);
    h->RunSeconds(0.6);
    GameManager::ins->AddApple(kApples - GameManager::ins->countApple);
    GameManager::ins->SaveKnifes();  // a first start has no knife file yet
    store->Flush();
    disk->killAt = step;
    purchase(*h);
    store->Flush();
    ::_exit(0);
}

struct OnDisk {
    int apples = -1;
    int owned = 0;  // knives owned
};

OnDisk Read(const std::string& dir) {
    backend::NativeFileStore disk;
    SaveSystem saves(disk);
    OnDisk out;
    if (auto inventory = saves.LoadData<SaveIventory>(dir + "/iventory.fun")) out.apples = inventory->countApple;
    if (auto knives = saves.LoadData<SaveKnife>(dir + "/knife.fun"))
        for (bool owned : knives->unlock) out.owned += owned;
    return out;
}

struct Purchase {
    const char* name;
    int price;
    std::function<void(GameHarness&)> make;
};

TEST(PurchaseKillTest, AKillAtEveryWriteLeavesThePriceOrTheKnife) {
    const Purchase purchases[] = {
        {"a knife for apples", 100,
         [](GameHarness& h) {
             if (!h.Tap("btnKnife1") || !h.Tap("btnApple")) ::_exit(2);
         }},
        {"the random unlock", 150,
         [](GameHarness& h) {
             if (!h.Tap("btnUnlockRandom")) ::_exit(2);
             h.Run(3);  // the roll has begun; it ends seconds later
         }},
    };
    for (const Purchase& purchase : purchases) {
        SCOPED_TRACE(purchase.name);
        int owned = -1;
        bool finished = false;
        for (int step = 1; step < 30 && !finished; ++step) {
            SCOPED_TRACE("killed before write " + std::to_string(step));
            TempDir dir;
            pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) BuyInChild(dir.path(), step, purchase.make);
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            finished = WIFEXITED(status);
            ASSERT_TRUE(finished ? WEXITSTATUS(status) == 0 : WTERMSIG(status) == SIGKILL);
            OnDisk found = Read(dir.path());
            if (owned < 0) owned = found.owned;  // the first kill comes before anything of the purchase
            const bool paid = found.apples == kApples - purchase.price;
            const bool unpaid = found.apples == kApples;
            ASSERT_TRUE(paid || unpaid) << "apples " << found.apples;
            EXPECT_TRUE(unpaid || found.owned == owned + 1) << "paid without the knife";
            if (finished) {
                EXPECT_TRUE(paid);
                EXPECT_EQ(found.owned, owned + 1);
            }
        }
        EXPECT_TRUE(finished) << "the purchase completes once no kill comes";
    }
}

}  // namespace
