// Per-frame cost of a screen of effect texts: outlined and flipped glyph-mode labels plus rich texts with a
// link and an inline image, laid out and turned into a draw list on the headless back end. Heap allocations
// are counted by replacing the global allocation functions of this program.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/BenchAlloc.h"
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/HeadlessBackend.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/Flip.h"
#include "framework/ui/LinkImageText.h"
#include "framework/ui/TextOutline.h"

namespace {

using namespace engine;

// Builds one screen of 270 labels (200 outlined, 50 flipped, 20 rich) and times a full render of
// it. BuildScreen lays the labels out under a stretched panel, and EffectTextFrame installs the
// headless back end, warms it with one tick and one render, then makes its change and renders
// again in the timed loop. The three benchmarks differ only in the Change value they pass. The
// order of creation matters, because the one-text case edits the panel's first child and expects
// the first outlined label there.
constexpr int kOutlined = 200;
constexpr int kFlipped = 50;
constexpr int kRich = 20;

// Both anchors sit on the parent's top left corner, so the size delta is the label's whole size
// and a negative y in pos moves it down.
RectTransform* Rect(const std::string& name, Transform* parent, Vector2 pos, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    RectTransform& r = RectTransform::Of(*go);
    r.SetAnchorMin({0, 1});
    r.SetAnchorMax({0, 1});
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(pos);
    return &r;
}

// A grid of labels; returns the panel holding them so the benchmark can move it.
RectTransform* BuildScreen() {
    GameObject* root = GameObject::Create("Canvas");
    RectTransform::Of(*root);
    auto* canvas = root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>();
    canvas->SetWorldCamera(Camera::CreateUI());
    GameObject* panelGo = GameObject::Create("Panel", &root->transform());
    RectTransform& panel = RectTransform::Of(*panelGo);
    // Anchors at opposite corners stretch the panel with the canvas, so its size delta is a
    // margin: 20 less than the canvas each way.
    panel.SetAnchorMin({0, 0});
    panel.SetAnchorMax({1, 1});
    panel.SetSizeDelta({-20, -20});

    // One material object is shared by all the outlines; width and colour are set per component
    // instead.
    const auto outlineMat = std::make_shared<Material>("Outline", Material::kOutline);
    int slot = 0;
    // Captures slot by reference, so the three loops below continue one grid of 54 rows. The
    // counter goes up before the name is made: slot 7 is column 2, row 1, placed at (510, -20) and
    // named with the suffix 8.
    auto next = [&slot](const std::string& name, Transform* parent) {
        const int column = slot % 5, row = slot / 5;
        ++slot;
        return Rect(name + std::to_string(slot), parent,
                    {10.0f + 250.0f * static_cast<float>(column), -8.0f - 12.0f * static_cast<float>(row)},
                    {240, 12});
    };
    for (int i = 0; i < kOutlined; ++i) {
        auto* text = next("Score", &panel)->gameObject().AddComponent<Text>();
        text->SetFontSize(10);
        text->SetText("Player " + std::to_string(i % 8) + " scored " + std::to_string(1000 + i));
        auto* outline = text->gameObject().AddComponent<QV::TextOutline>();
        outline->OutlineMat = outlineMat;
        // Even labels get a thin black outline and odd ones a wider red one, so neighbours differ
        // in style.
        outline->OutlineWidth = i % 2 == 0 ? 1 : 2;
        outline->ChangeColor(i % 2 == 0 ? Color::black() : Color::red());
    }
    for (int i = 0; i < kFlipped; ++i) {
        auto* text = next("Mirror", &panel)->gameObject().AddComponent<Text>();
        text->SetFontSize(10);
        text->SetGlyphMesh(true);
        text->SetText("Upside down label " + std::to_string(i % 10));
        text->gameObject().AddComponent<QV::Flip>()->SetFlipType(QV::Flip::EFlipType::Vertical);
    }
    for (int i = 0; i < kRich; ++i) {
        auto* text = next("Rich", &panel)->gameObject().AddComponent<QV::LinkImageText>();
        text->SetFontSize(10);
        text->SetText("Buy <quad name=coin size=10 width=1 /> at <a href=shop>the shop</a>");
    }
    return &panel;
}

enum class Change { None, OneText, Move };

// The same screen frame after frame: nothing changed, one label's text changed, or the whole panel moved.
void EffectTextFrame(benchmark::State& state, Change change) {
    // The benchmark library may call this function several times while it settles on an iteration
    // count, so the whole setup is repeated and stays outside the timed loop.
    Application app;
    RectTransform* panel = BuildScreen();
    RenderSystem& render = app.GetSystem<RenderSystem>();
    render.SetBackend(std::make_unique<HeadlessBackend>());
    // The first child is the label with i = 0, whose text equals texts[0].
    Text* label = panel->gameObject().Child(0)->GetComponent<Text>();
    app.Tick(1.0f / 60.0f);
    render.RenderNow();  // warm the reused buffers
    // Built before the loop so that making the strings is not measured. Frame 1 picks texts[1] and
    // frame 2 texts[0], so every SetText brings a text unlike the one before.
    const std::string texts[2] = {"Player 0 scored 1000", "Player 0 scored 1001"};
    int frame = 0;
    const long long before = benchalloc::Count();
    for (auto _ : state) {
        ++frame;
        if (change == Change::OneText) label->SetText(texts[frame % 2]);
        // Odd frames go to x = 4 and even ones back to 0, so the position differs from the
        // previous frame's each time.
        if (change == Change::Move) panel->SetAnchoredPosition(frame % 2 ? Vector2(4, 0) : Vector2(0, 0));
        render.RenderNow();
        benchmark::DoNotOptimize(render.CurrentDrawList().items.data());
    }
    state.counters["allocs/frame"] = benchalloc::PerIteration(before);
    // The item count of the last frame shows whether the screen really produced draw items.
    state.counters["items"] = static_cast<double>(render.CurrentDrawList().items.size());
}

void BM_UiEffectTextFrame(benchmark::State& state) {
    EffectTextFrame(state, Change::None);
}
void BM_UiEffectTextFrameOneTextChanges(benchmark::State& state) {
    EffectTextFrame(state, Change::OneText);
}
void BM_UiEffectTextFramePanelMoves(benchmark::State& state) {
    EffectTextFrame(state, Change::Move);
}
BENCHMARK(BM_UiEffectTextFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UiEffectTextFrameOneTextChanges)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UiEffectTextFramePanelMoves)->Unit(benchmark::kMicrosecond);

}  // namespace
