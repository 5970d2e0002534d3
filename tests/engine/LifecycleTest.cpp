// The engine's component lifecycle, told as a small story: a component is created,
// started, updated, paused, disabled and destroyed, and each hook runs when promised.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/headless/HeadlessHost.h"
#include "support/TempDir.h"

namespace {

std::vector<std::string> journal;

class Probe : public engine::Component {
public:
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
    void SetUp() override { journal.clear(); }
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
    child->AddComponent<Probe>()->id = "c";
    EXPECT_TRUE(journal.empty());
    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
}

TEST_F(LifecycleTest, QuitEventReachesComponentsAndAsksTheLoopToStop) {
    scene().CreateObject("probe")->AddComponent<Probe>();
    host.QuitAt(host.nextTick());
    host.Tick();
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
    knife->transform.SetParent(&pivot->transform);
    engine::Vec3 p = knife->transform.position();
    EXPECT_NEAR(p.x, 0, 1e-5);
    EXPECT_NEAR(p.y, -0.5f, 1e-5);
    EXPECT_NEAR(knife->transform.rotation(), 0, 1e-4);
    EXPECT_NEAR(knife->transform.lossyScale().x, 1, 1e-5);

    pivot->transform.Rotate(90);  // the child turns with its parent, a quarter round about the pivot
    p = knife->transform.position();
    EXPECT_NEAR(p.x, 2.0f, 1e-4);
    EXPECT_NEAR(p.y, 1.5f, 1e-4);
    EXPECT_NEAR(pivot->transform.QuaternionZ(), std::sin(180 * engine::kDegToRad / 2), 1e-5);
}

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
    engine::Template effect{"Spark", [](engine::Engine& e) {
                                auto* root = e.scene().CreateObject("Spark");
                                e.scene().CreateObject("Glow", &root->transform);
                                return root;
                            }};
    engine::GameObject* spark = scene.Instantiate(effect, {1, 2, 0}, 30);
    EXPECT_NEAR(spark->transform.position().x, 1, 1e-6);
    EXPECT_NEAR(spark->transform.rotation(), 30, 1e-4);
    scene.Destroy(spark, 0.5);
    host.RunTicks(29);
    EXPECT_NE(scene.Find("Spark"), nullptr);
    host.Tick();
    EXPECT_EQ(scene.Find("Spark"), nullptr);
    EXPECT_EQ(scene.Find("Glow"), nullptr) << "children go with it";
}

}  // namespace
