// The engine's component lifecycle, told as a small story: a component is created,
// started, updated, paused, disabled and destroyed, and each hook runs when promised.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/headless/HeadlessHost.h"
#include "support/TempDir.h"

namespace {

// Records component hooks as text lines in one shared journal and compares them with the exact
// order expected. Probe writes a line from each hook; its subclasses add work inside Start, while
// other small components look at state from within their hooks. Tests change the scene, run ticks
// on a headless host and read the journal, often clearing it first so that only the step under
// test is compared. The remaining tests check transforms, a component that allows one instance,
// scene changes and delayed destruction through the scene itself.
std::vector<std::string> journal;

class Probe : public engine::Component {
public:
    Probe() = default;
    explicit Probe(std::string name) : id(std::move(name)) {}
    // On a live object, Awake has already written its line when AddComponent returns, so an id set
    // afterwards shows only in later lines. The constructor taking a name avoids this.
    std::string id = "p";
    void Awake() override { journal.push_back(id + ".Awake"); }
    void Start() override { journal.push_back(id + ".Start"); }
    void OnEnable() override { journal.push_back(id + ".OnEnable"); }
    void OnDisable() override { journal.push_back(id + ".OnDisable"); }
    void Update() override { journal.push_back(id + ".Update"); }
    void OnApplicationPause(bool paused) override { journal.push_back(id + (paused ? ".Pause" : ".Resume")); }
    void OnApplicationQuit() override { journal.push_back(id + ".Quit"); }
    void OnDestroy() override { journal.push_back(id + ".OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    // The journal is global and would otherwise carry lines over from the test before.
    void SetUp() override { journal.clear(); }
    // Declared before host, which is built from its path and must be destroyed first.
    testsupport::TempDir dir;
    backend::HeadlessHost host{dir.path(), 1};
    engine::Scene& scene() { return host.engine().scene(); }
};

TEST_F(LifecycleTest, HooksRunInTheirPromisedOrder) {
    auto* obj = scene().CreateObject("probe");
    obj->AddComponent<Probe>();
    EXPECT_EQ(journal, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));

    host.Tick();  // Start comes before the first Update, in the same tick
    EXPECT_EQ(journal, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update"}));

    journal.clear();
    // The pause falls on the first of the two ticks and the resume on the second. Each is heard
    // before that tick's Update, and the paused tick still updates.
    host.PauseAt(host.nextTick());
    host.ResumeAt(host.nextTick() + 1);
    host.RunTicks(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"p.Pause", "p.Update", "p.Resume", "p.Update"}));

    journal.clear();
    obj->SetActive(false);
    host.Tick();  // no Update while inactive
    obj->SetActive(true);
    host.Tick();  // no second Start
    EXPECT_EQ(journal, (std::vector<std::string>{"p.OnDisable", "p.OnEnable", "p.Update"}));

    journal.clear();
    // Destroy only queues the object: it gets one more Update in the coming tick before OnDisable
    // and OnDestroy.
    scene().Destroy(obj);
    EXPECT_TRUE(journal.empty()) << "destruction waits for the end of the tick";
    host.Tick();
    EXPECT_EQ(journal, (std::vector<std::string>{"p.Update", "p.OnDisable", "p.OnDestroy"}));
    EXPECT_EQ(scene().Find("probe"), nullptr);
}

TEST_F(LifecycleTest, BatchDefersAwakeUntilSceneValuesAreSet) {
    std::string seenInAwake;
    struct Reader : engine::Component {
        std::string value;
        std::string* seen = nullptr;
        void Awake() override { *seen = value; }
    };
    {
        // Holds Awake back until the end of this block. Without it Awake would run inside
        // AddComponent, while seen is still null, and write through that null pointer.
        engine::Scene::Batch batch(scene());
        auto* r = scene().CreateObject("r")->AddComponent<Reader>();
        r->seen = &seenInAwake;
        r->value = "configured";
    }
    EXPECT_EQ(seenInAwake, "configured");
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnFirstActivation) {
    auto* parent = scene().CreateObject("parent");
    parent->SetActive(false);
    auto* child = scene().CreateObject("child", &parent->transform);
    // Under an inactive parent no hook has run yet, so the id can still be set before Awake writes
    // it.
    child->AddComponent<Probe>()->id = "c";
    EXPECT_TRUE(journal.empty());
    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
}

// Starts wait for whatever makes a component live (its object switched on, the component
// enabled), however many quiet ticks pass first; Updates keep creation order whatever
// order the components started in; one created during a Start waits for the next tick.
TEST_F(LifecycleTest, LateStartsRunOnceLiveAndUpdatesKeepCreationOrder) {
    struct Spawner : Probe {
        using Probe::Probe;
        void Start() override {
            Probe::Start();
            // Adds n in the middle of the start walk: its Awake and OnEnable run at once, but its
            // Start and first Update belong to the next tick.
            gameObject().AddComponent<Probe>("n");
        }
    };
    auto* holder = scene().CreateObject("holder");
    holder->SetActive(false);
    scene().CreateObject("a", &holder->transform)->AddComponent<Probe>("a");
    scene().CreateObject("b")->AddComponent<Probe>("b");
    auto* c = scene().CreateObject("c")->AddComponent<Probe>("c");
    c->SetEnabled(false);
    // Never started, then gone: later walks must not reach it.
    auto* doomed = scene().CreateObject("doomed");
    doomed->SetActive(false);
    doomed->AddComponent<Probe>("d");
    scene().Destroy(doomed);
    // b starts and updates during these ticks; clearing the journal afterwards is why b.Start is
    // missing from the expected list. a and c are still waiting.
    host.RunTicks(5);
    journal.clear();

    c->SetEnabled(true);
    host.Tick();
    holder->SetActive(true);
    scene().CreateObject("s")->AddComponent<Spawner>("s");
    host.Tick();
    host.Tick();
    // The first tick ends at the first c.Update. Switching on holder and making s then write four
    // lines before the second tick, which runs from a.Start to s.Update without updating n. The
    // third tick begins at n.Start. a updates before b although it started later.
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "c.OnEnable", "c.Start", "b.Update", "c.Update",          //
                           "a.Awake", "a.OnEnable", "s.Awake", "s.OnEnable",        //
                           "a.Start", "s.Start", "n.Awake", "n.OnEnable",           //
                           "a.Update", "b.Update", "c.Update", "s.Update",          //
                           "n.Start", "a.Update", "b.Update", "c.Update", "s.Update", "n.Update"}));
}

// A Start that switches on a component made after its own starts it in the same walk; one
// made before it waits for the next tick; one a Start switches off before its turn waits
// until it is switched on again.
TEST_F(LifecycleTest, AStartWakesLaterComponentsAtOnceAndEarlierOnesNextTick) {
    struct Waker : Probe {
        using Probe::Probe;
        std::vector<engine::Component*> on, off;
        void Start() override {
            Probe::Start();
            for (auto* c : on) c->SetEnabled(true);
            for (auto* c : off) c->SetEnabled(false);
        }
    };
    auto make = [&](const char* name) { return scene().CreateObject(name)->AddComponent<Probe>(name); };
    auto* early = make("early");
    early->SetEnabled(false);
    auto* waker = scene().CreateObject("w")->AddComponent<Waker>("w");
    auto* later = make("later");
    later->SetEnabled(false);
    auto* stopped = make("stopped");
    // Start reads these lists during the tick, so filling them after AddComponent is early enough.
    waker->on = {early, later};
    waker->off = {stopped};
    host.Tick();
    std::vector<std::string> starts;
    for (const std::string& line : journal)
        if (line.ends_with(".Start")) starts.push_back(line);
    EXPECT_EQ(starts, (std::vector<std::string>{"w.Start", "later.Start"}));
    journal.clear();
    host.Tick();
    // The first walk had already passed early when w enabled it, so its Start comes at the head of
    // this tick.
    EXPECT_EQ(journal.front(), "early.Start");
    journal.clear();
    stopped->SetEnabled(true);
    host.Tick();
    // Entry 0 is the OnEnable line written by SetEnabled; the Start follows as entry 1.
    EXPECT_EQ(journal[1], "stopped.Start");
}

// The hierarchy state is settled for the whole subtree before any hook runs, and follows
// re-parenting under an inactive object and back.
TEST_F(LifecycleTest, ActiveInHierarchyIsSettledBeforeHooksRun) {
    struct Watcher : engine::Component {
        engine::GameObject* watched = nullptr;
        std::vector<bool> seen;
        void OnEnable() override { Note(); }
        void OnDisable() override { Note(); }
        void Note() {
            // OnEnable first runs inside AddComponent, before watched is set. Skipping that call
            // leaves exactly two notes, one for switching off and one for switching on.
            if (watched) seen.push_back(watched->ActiveInHierarchy());
        }
    };
    auto* root = scene().CreateObject("root");
    auto* mid = scene().CreateObject("mid", &root->transform);
    auto* leaf = scene().CreateObject("leaf", &mid->transform);
    auto* watcher = root->AddComponent<Watcher>();
    watcher->watched = leaf;
    auto* shelf = scene().CreateObject("shelf");
    shelf->SetActive(false);

    root->SetActive(false);
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    root->SetActive(true);
    EXPECT_TRUE(leaf->ActiveInHierarchy());
    EXPECT_EQ(watcher->seen, (std::vector<bool>{false, true})) << "the root's hooks saw the leaf's new state";

    // Moving under the inactive shelf turns off the state in the hierarchy but leaves mid's own
    // flag alone.
    mid->transform.SetParent(&shelf->transform);
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    EXPECT_TRUE(mid->activeSelf());
    leaf->SetActive(false);
    shelf->SetActive(true);
    EXPECT_TRUE(mid->ActiveInHierarchy());
    EXPECT_FALSE(leaf->ActiveInHierarchy()) << "its own flag still holds it off";
    leaf->SetActive(true);
    shelf->SetActive(false);
    // leaf is active again as soon as mid returns to the active root, with no SetActive call on
    // either of them.
    mid->transform.SetParent(&root->transform);
    EXPECT_TRUE(leaf->ActiveInHierarchy());
}

TEST_F(LifecycleTest, QuitEventReachesComponentsAndAsksTheLoopToStop) {
    scene().CreateObject("probe")->AddComponent<Probe>();
    host.QuitAt(host.nextTick());
    host.Tick();
    // The tick that receives the quit still runs its updates, so the Quit line comes before the
    // last entry.
    EXPECT_EQ(journal.back(), "p.Update");
    EXPECT_NE(std::find(journal.begin(), journal.end(), "p.Quit"), journal.end());
    EXPECT_TRUE(host.engine().quitRequested());
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPosition) {
    auto* pivot = scene().CreateObject("pivot");
    pivot->transform.SetPosition({0, 1.5f, 0});
    pivot->transform.SetRotation(90);
    pivot->transform.localScale = {0.5f, 0.5f, 0.5f};
    auto* knife = scene().CreateObject("knife");
    knife->transform.SetPosition({0, -0.5f, 0});
    // The world pose is kept, so the local values must cancel the pivot's quarter turn and half
    // scale. The knife stays 2 units below the pivot, with a world scale of 1.
    knife->transform.SetParent(&pivot->transform);
    engine::Vec3 p = knife->transform.position();
    EXPECT_NEAR(p.x, 0, 1e-5);
    EXPECT_NEAR(p.y, -0.5f, 1e-5);
    EXPECT_NEAR(knife->transform.rotation(), 0, 1e-4);
    EXPECT_NEAR(knife->transform.lossyScale().x, 1, 1e-5);

    // The offset (0, -2) turned a quarter round becomes (2, 0), which added to the pivot at (0,
    // 1.5) gives (2, 1.5). The pivot now stands at 180 degrees, so its quaternion z is the sine of
    // 90 degrees, 1.
    pivot->transform.Rotate(90);  // the child turns with its parent, a quarter round about the pivot
    p = knife->transform.position();
    EXPECT_NEAR(p.x, 2.0f, 1e-4);
    EXPECT_NEAR(p.y, 1.5f, 1e-4);
    EXPECT_NEAR(pivot->transform.QuaternionZ(), std::sin(180 * engine::kDegToRad / 2), 1e-5);
}

// The first instance to wake registers itself and asks to survive scene changes; a later one finds
// ins taken and queues its own object for destruction.
struct Single : engine::Component {
    static inline Single* ins = nullptr;
    void Awake() override {
        if (ins) {
            gameObject().scene().Destroy(&gameObject());
            return;
        }
        ins = this;
        gameObject().scene().DontDestroyOnLoad(&gameObject());
    }
    void OnDestroy() override {
        // A duplicate is destroyed too and must not clear the pointer to the first. The registered
        // one does clear it, so that no later test finds a dangling pointer in this static.
        if (ins == this) ins = nullptr;
    }
};

TEST_F(LifecycleTest, SecondSingletonDestroysItselfAndFirstSurvivesSceneChange) {
    auto* first = scene().CreateObject("first");
    first->AddComponent<Single>();
    scene().CreateObject("second")->AddComponent<Single>();
    scene().CreateObject("scenery");
    host.Tick();
    EXPECT_EQ(scene().Find("second"), nullptr);
    // The change removes scenery without a tick, while first keeps its address and stays
    // registered.
    scene().ChangeScene([](engine::Engine& e) { e.scene().CreateObject("next-scenery"); });
    EXPECT_EQ(scene().Find("first"), first);
    EXPECT_EQ(scene().Find("scenery"), nullptr);
    EXPECT_NE(scene().Find("next-scenery"), nullptr);
    EXPECT_EQ(Single::ins, first->GetComponent<Single>());
}

}  // namespace

namespace {

TEST(LifecycleDelays, InstantiatedTemplateIsDestroyedAfterItsDelay) {
    testsupport::TempDir dir;
    backend::HeadlessHost host(dir.path(), 1);
    engine::Scene& scene = host.engine().scene();
    // The builder returns the root, which Instantiate then places and turns; Glow hangs below it
    // and shares its fate.
    engine::Template effect{"Spark", [](engine::Engine& e) {
                                auto* root = e.scene().CreateObject("Spark");
                                e.scene().CreateObject("Glow", &root->transform);
                                return root;
                            }};
    engine::GameObject* spark = scene.Instantiate(effect, {1, 2, 0}, 30);
    EXPECT_NEAR(spark->transform.position().x, 1, 1e-6);
    EXPECT_NEAR(spark->transform.rotation(), 30, 1e-4);
    scene.Destroy(spark, 0.5);
    // Half a second is 30 ticks of a sixtieth each: the object is still there after 29 and gone
    // after one more.
    host.RunTicks(29);
    EXPECT_NE(scene.Find("Spark"), nullptr);
    host.Tick();
    EXPECT_EQ(scene.Find("Spark"), nullptr);
    EXPECT_EQ(scene.Find("Glow"), nullptr) << "children go with it";
}

}  // namespace
