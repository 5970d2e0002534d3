// Cost of one engine tick on a scene far busier than any stage: 300 active objects,
// 60 colliders (a few of them moving), 20 tweens and 20 timed sequences.
#include <benchmark/benchmark.h>

#include "backend/headless/HeadlessHost.h"
#include "engine/CircleCollider2D.h"
#include "engine/Rigidbody2D.h"
#include "support/TempDir.h"

namespace {

struct Spinner : engine::Component {
    float rate = 1.0f;
    void Update() override { transform().Rotate(rate); }
};

// Never finishes by itself: each round waits a quarter of a second, turns the object by 1 and
// yields one more frame. It holds a raw pointer, so the object must outlive every resumption.
engine::Sequence Looping(engine::GameObject* obj) {
    while (true) {
        co_await engine::WaitSeconds(0.25);
        obj->transform.Rotate(1);
        co_await engine::NextFrame();
    }
}

void BuildBusyScene(engine::Engine& e) {
    engine::Scene& scene = e.scene();
    for (int i = 0; i < 300; ++i) {
        auto* obj = scene.CreateObject("obj" + std::to_string(i));
        // Twenty to a row, 0.3 apart, in 15 rows 0.6 apart: object 45 is column 5 of row 2, at
        // (-1.5, -2.8).
        obj->transform.SetPosition({float(i % 20) * 0.3f - 3, float(i / 20) * 0.6f - 4});
        obj->AddComponent<Spinner>()->rate = 0.5f + float(i % 7);
        if (i < 60) {
            obj->AddComponent<engine::CircleCollider2D>()->radius = 0.2f;
            auto* body = obj->AddComponent<engine::Rigidbody2D>();
            body->bodyType = engine::RigidbodyType2D::Kinematic;
            // Objects 0, 10, 20, 30, 40 and 50 move, six of the 60 bodies.
            if (i % 10 == 0) body->velocity = {0, 6};
        }
        // One object in 15 gets a sequence, 300 / 15 = 20 in all.
        if (i % 15 == 0) e.sequences().Start(*obj, Looping(obj));
    }
}

void BM_EngineTick(benchmark::State& state) {
    testsupport::TempDir dir;
    backend::HeadlessHost host(dir.path(), 1);
    BuildBusyScene(host.engine());
    auto& objects = host.engine().scene().objects();
    int n = 0;
    for (auto _ : state) {
        // Keep 20 tweens running: restart one whenever one ends.
        while (host.engine().tweens().Active() < 20) {
            // With 300 objects, the stride of 7 shares no factor with the count, so the picks
            // reach each object once before repeating.
            auto& t = objects[(n++ * 7) % objects.size()]->transform;
            host.engine().tweens().Scale(t, {1.2f, 1.2f, 1}, 0.5f);
        }
        host.Tick();
    }
    state.SetLabel("time per iteration = one tick; a 60 Hz frame is 16667 us");
}
BENCHMARK(BM_EngineTick)->Unit(benchmark::kMicrosecond);

}  // namespace
