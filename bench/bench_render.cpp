// Per-frame cost of 1,000 sprites: building the headless draw list, and drawing it off-screen.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/HeadlessBackend.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

using namespace engine;

constexpr int kSprites = 1000;

void BuildScene() {
    Camera::CreateMain();
    const SpriteShape shapes[] = {SpriteShape::Rect, SpriteShape::Circle, SpriteShape::RoundRect, SpriteShape::Triangle};
    for (int i = 0; i < kSprites; ++i) {
        // Appended rather than concatenated: GCC 12 warns falsely (-Wrestrict) on "literal" + string at -O3.
        std::string name = "s";
        name += std::to_string(i);
        std::string shapeName = "shape";
        shapeName += std::to_string(i % 4);
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition({static_cast<float>(i % 40) * 0.3f - 6.0f, static_cast<float>(i / 40) * 0.28f - 3.4f, 0.0f});
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->SetSprite(Sprite::CreateShape(shapeName, {24, 24}, shapes[i % 4],
                                          Color(0.3f + 0.1f * static_cast<float>(i % 7), 0.5f, 0.8f, 1.0f)));
        sr->SetSortingOrder(i % 13);
    }
}

void BM_HeadlessDrawList1000Sprites(benchmark::State& state) {
    Application app;
    BuildScene();
    app.GetSystem<RenderSystem>().SetBackend(std::make_unique<HeadlessBackend>());
    for (auto _ : state) {
        app.Tick(1.0f / 60.0f);
        benchmark::DoNotOptimize(app.GetSystem<RenderSystem>().CurrentDrawList().items.data());
    }
    state.counters["items"] = static_cast<double>(app.GetSystem<RenderSystem>().CurrentDrawList().items.size());
}
BENCHMARK(BM_HeadlessDrawList1000Sprites)->Unit(benchmark::kMillisecond);

void BM_Offscreen1000Sprites(benchmark::State& state) {
    Application app;
    BuildScene();
    app.GetSystem<RenderSystem>().SetBackend(std::make_unique<OffscreenBackend>());
    for (auto _ : state) app.Tick(1.0f / 60.0f);
}
BENCHMARK(BM_Offscreen1000Sprites)->Unit(benchmark::kMillisecond);

}  // namespace
