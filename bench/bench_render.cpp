// Per-frame cost of 1,000 sprites: building the headless draw list, and drawing it off-screen; and the
// software drawer alone on a list of shapes.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/HeadlessBackend.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlDrawer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

using namespace engine;

constexpr int kSprites = 1000;

// Needs a live Application, so both callers construct one first. The sprites form a grid of 40
// columns and 25 rows: i = 999 lands in column 39, row 24, at x = 5.7, y = 3.32.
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
        // Neighbouring sprites get different orders, 0 to 12, so creation order alone does not
        // give the sorted order.
        sr->SetSortingOrder(i % 13);
    }
}

void BM_HeadlessDrawList1000Sprites(benchmark::State& state) {
    Application app;
    BuildScene();
    app.GetSystem<RenderSystem>().SetBackend(std::make_unique<HeadlessBackend>());
    for (auto _ : state) {
        app.Tick(1.0f / 60.0f);
        // The list's storage is passed to the benchmark library so the compiler must treat the
        // result as used.
        benchmark::DoNotOptimize(app.GetSystem<RenderSystem>().CurrentDrawList().items.data());
    }
    state.counters["items"] = static_cast<double>(app.GetSystem<RenderSystem>().CurrentDrawList().items.size());
}
BENCHMARK(BM_HeadlessDrawList1000Sprites)->Unit(benchmark::kMillisecond);

void BM_Offscreen1000Sprites(benchmark::State& state) {
    Application app;
    BuildScene();
    app.GetSystem<RenderSystem>().SetBackend(std::make_unique<OffscreenBackend>());
    // No warm-up runs before this loop, so the first timed frame also carries any first-frame work
    // of the new scene.
    for (auto _ : state) app.Tick(1.0f / 60.0f);
}
BENCHMARK(BM_Offscreen1000Sprites)->Unit(benchmark::kMillisecond);

// The software drawer alone on one list of shape sprites (sizes from 12 to 200 px, a quarter of them turned,
// tints varying): Arg 1 draws shapes as copies of their rasterised masks, Arg 0 as triangle fans.
DrawList ShapeList() {
    // Everything below derives from the index alone, so both arguments of the benchmark draw an
    // identical list.
    DrawList list;
    list.width = 1280;
    list.height = 720;
    list.passes.push_back({});
    list.passes[0].background = Color(0.1f, 0.2f, 0.3f, 1.0f);
    const SpriteShape shapes[] = {SpriteShape::Rect, SpriteShape::Circle, SpriteShape::RoundRect,
                                  SpriteShape::Triangle};
    for (int i = 0; i < 400; ++i) {
        DrawItem item;
        item.shape = shapes[i % 4];
        item.color = Color(0.3f + 0.1f * static_cast<float>(i % 7), 0.5f, 0.8f, i % 5 == 0 ? 0.6f : 1.0f);
        // The remainder runs from 0 to 188, giving 12 to 200 px: i = 5 gives 185, so 197 px, and i
        // = 6 wraps to 33, so 45 px.
        const float size = 12.0f + static_cast<float>((i * 37) % 189);
        const Vector2 c(static_cast<float>((i * 97) % 1280), static_cast<float>((i * 53) % 720));
        // Only the triangles turn, by 0 to 3 radians; one whose index is a multiple of 11, such as
        // i = 11, stays upright.
        const float a = i % 4 == 3 ? 0.3f * static_cast<float>(i % 11) : 0.0f;
        const Vector2 right(std::cos(a) * size * 0.5f, std::sin(a) * size * 0.5f);
        // A quarter turn of `right` scaled by 0.7 keeps the quad rectangular at any angle: size
        // 100 gives 100 by 70.
        const Vector2 up(-right.y * 0.7f, right.x * 0.7f);
        // Corners go round the perimeter, not row by row. Centres may lie on the canvas edge, so
        // some quads reach outside it.
        item.quad = {c - right - up, c + right - up, c + right + up, c - right + up};
        list.items.push_back(item);
    }
    return list;
}

void BM_SoftwareDrawer400Shapes(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        // The inner scope destroys the drawer while the renderer it was given still exists.
        SdlDrawer drawer(renderer);
        drawer.SetShapeMasks(state.range(0) != 0);
        const DrawList list = ShapeList();
        for (auto _ : state) {
            drawer.Draw(list);
            // SDL may queue draw commands until a flush, so presenting inside the loop keeps the
            // actual rasterising in the measured time.
            SDL_RenderPresent(renderer);
        }
    }
    // The renderer draws into the surface's pixels, so it goes first.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_SoftwareDrawer400Shapes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
