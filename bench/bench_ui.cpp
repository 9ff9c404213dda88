// Per-frame cost of a UI screen of 300 elements: layout plus draw-list build, and a touch dispatched through
// it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/BenchAlloc.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/HeadlessBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"

namespace {

using namespace engine;

constexpr int kRows = 30;
constexpr int kPerRow = 9;  // a row panel, a label and 8 icons: 300 graphics with the background

RectTransform* Rect(const std::string& name, Transform* parent, Vector2 aMin, Vector2 aMax, Vector2 pos,
                    Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    RectTransform& r = RectTransform::Of(*go);
    r.SetAnchorMin(aMin);
    r.SetAnchorMax(aMax);
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(pos);
    return &r;
}

// A scroll-list-like screen; returns the list so the benchmark can resize it.
RectTransform* BuildScreen() {
    GameObject* root = GameObject::Create("Canvas");
    RectTransform::Of(*root);
    auto* canvas = root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>();
    canvas->SetWorldCamera(Camera::CreateUI());
    RectTransform* list = Rect("List", &root->transform(), {0, 0}, {1, 1}, {}, {-40, -40});
    list->gameObject().AddComponent<Image>();  // the background, under everything
    auto sprite = Sprite::CreateShape("icon", {32, 32}, SpriteShape::RoundRect, Color::white());
    for (int row = 0; row < kRows; ++row) {
        std::string rowName = "Row";
        rowName += std::to_string(row);
        RectTransform* r =
            Rect(rowName, list, {0, 1}, {1, 1}, {0, -12.0f - 22.0f * static_cast<float>(row)}, {-20, 20});
        r->gameObject().AddComponent<Image>()->SetColor({0.2f, 0.2f, 0.3f, 1.0f});
        auto* text = Rect("Label", r, {0, 0}, {0.4f, 1}, {}, {})->gameObject().AddComponent<Text>();
        text->SetText("Entry " + std::to_string(row));
        text->SetFontSize(16);
        for (int i = 0; i < kPerRow - 1; ++i) {
            auto* icon = Rect("Icon", r, {0.45f + 0.06f * static_cast<float>(i), 0.5f},
                              {0.45f + 0.06f * static_cast<float>(i), 0.5f}, {}, {18, 18})
                             ->gameObject()
                             .AddComponent<Image>();
            icon->SetSprite(sprite);
        }
        r->gameObject().AddComponent<EventTrigger>();
    }
    return list;
}

void BM_UiLayoutAndDrawList300(benchmark::State& state) {
    Application app;
    RectTransform* list = BuildScreen();
    RenderSystem& render = app.GetSystem<RenderSystem>();
    render.SetBackend(std::make_unique<HeadlessBackend>());
    app.Tick(1.0f / 60.0f);
    bool wide = false;
    // Warm the reused buffers: graphics that change every frame stop keeping their items after a few frames
    // and draw from the list's own slots from then on.
    for (int i = 0; i < 8; ++i) {
        wide = !wide;
        list->SetSizeDelta(wide ? Vector2(-60, -40) : Vector2(-40, -40));
        render.RenderNow();
    }
    const long long before = benchalloc::Count();
    for (auto _ : state) {
        // Resizing the list's parent margin relays every row, label and icon.
        wide = !wide;
        list->SetSizeDelta(wide ? Vector2(-60, -40) : Vector2(-40, -40));
        render.RenderNow();
        benchmark::DoNotOptimize(render.CurrentDrawList().items.data());
    }
    state.counters["allocs/frame"] = benchalloc::PerIteration(before);
    state.counters["items"] = static_cast<double>(render.CurrentDrawList().items.size());
}
BENCHMARK(BM_UiLayoutAndDrawList300)->Unit(benchmark::kMicrosecond);

void BM_UiTouchDispatch300(benchmark::State& state) {
    Application app;
    BuildScreen();
    app.Tick(1.0f / 60.0f);
    EventSystem& events = app.GetSystem<EventSystem>();
    Input& input = app.GetInput();
    // Over the background only: the raycast tests every graphic above it first.
    const Vector2 point{30.0f, 30.0f};
    bool down = false;
    for (int warm = 0; warm < 4; ++warm) {
        down = !down;
        if (down) {
            input.PushDown(0, point);
        } else {
            input.PushUp(0, point);
        }
        input.BeginFrame();
        events.Process();
    }
    const long long before = benchalloc::Count();
    for (auto _ : state) {
        down = !down;
        if (down) {
            input.PushDown(0, point);
        } else {
            input.PushUp(0, point);
        }
        input.BeginFrame();
        events.Process();
    }
    state.counters["allocs/frame"] = benchalloc::PerIteration(before);
}
BENCHMARK(BM_UiTouchDispatch300)->Unit(benchmark::kMicrosecond);

// A finger dragging the 300-element list as a scroll view whose rows are buttons: dispatch plus scrolling.
void BM_UiScrollDrag300(benchmark::State& state) {
    Application app;
    RectTransform* list = BuildScreen();
    GameObject* root = list->gameObject().Parent();
    // Rows become buttons; their event triggers would take the drag themselves.
    for (size_t i = 0; i < list->ChildCount(); ++i) {
        GameObject* row = list->gameObject().Child(i);
        GameObject::Destroy(row->GetComponent<EventTrigger>());
        row->AddComponent<Button>();
    }
    auto* scroll = root->AddComponent<ScrollRect>();
    scroll->SetContent(list);
    scroll->SetHorizontal(false);
    scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
    app.Tick(1.0f / 60.0f);
    EventSystem& events = app.GetSystem<EventSystem>();
    Input& input = app.GetInput();
    input.PushDown(0, {640.0f, 360.0f});
    input.BeginFrame();
    events.Process();
    bool up = false;
    for (int warm = 0; warm < 4; ++warm) {
        up = !up;
        input.PushMove(0, {640.0f, up ? 400.0f : 360.0f});
        input.BeginFrame();
        events.Process();
        scroll->LateUpdate();
    }
    const long long before = benchalloc::Count();
    for (auto _ : state) {
        up = !up;
        input.PushMove(0, {640.0f, up ? 400.0f : 360.0f});
        input.BeginFrame();
        events.Process();
        scroll->LateUpdate();
    }
    state.counters["allocs/frame"] = benchalloc::PerIteration(before);
    state.counters["dragging"] = scroll->Dragging() ? 1.0 : 0.0;
}
BENCHMARK(BM_UiScrollDrag300)->Unit(benchmark::kMicrosecond);

}  // namespace
