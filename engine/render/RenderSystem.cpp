// Render phase. Hooks fired here (particle stopped, became visible) may enable or disable renderers: the renderer
// list is walked by index and removals only null their slot until the pass ends.
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawSource.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

RenderSystem::RenderSystem(Application& app) { app.RegisterPhase(FramePhase::Render, this); }

RenderSystem::~RenderSystem() = default;

RenderSystem& RenderSystem::Current() { return Application::Current()->GetSystem<RenderSystem>(); }

template <class T>
void RenderSystem::Insert(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) != list.end()) return;
    // Keep creation order: instance ids only grow.
    auto pos = std::upper_bound(list.begin(), list.end(), item, [](const T* a, const T* b) {
        return b && a->InstanceId() < b->InstanceId();
    });
    list.insert(pos, item);
}

void RenderSystem::AddCamera(Camera* camera) { Insert(cameras_, camera); }

void RenderSystem::RemoveCamera(Camera* camera) { std::erase(cameras_, camera); }

void RenderSystem::AddRenderer(Renderer* renderer) {
    if (iterating_ > 0) {
        // Joins at the end for this pass; the next pass sees it in creation order.
        if (std::find(renderers_.begin(), renderers_.end(), renderer) == renderers_.end()) {
            renderers_.push_back(renderer);
            dirty_ = true;
        }
        return;
    }
    Insert(renderers_, renderer);
}

void RenderSystem::RemoveRenderer(Renderer* renderer) {
    auto it = std::find(renderers_.begin(), renderers_.end(), renderer);
    if (it == renderers_.end()) return;
    if (iterating_ > 0) {
        *it = nullptr;
        dirty_ = true;
    } else {
        renderers_.erase(it);
    }
}

void RenderSystem::Compact() {
    if (iterating_ > 0 || !dirty_) return;
    std::erase(renderers_, nullptr);
    std::stable_sort(renderers_.begin(), renderers_.end(),
                     [](const Renderer* a, const Renderer* b) { return a->InstanceId() < b->InstanceId(); });
    dirty_ = false;
}

size_t RenderSystem::RendererCount() const {
    return static_cast<size_t>(std::count_if(renderers_.begin(), renderers_.end(), [](const Renderer* r) { return r; }));
}

void RenderSystem::AddDrawSource(DrawSource* source) {
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void RenderSystem::RemoveDrawSource(DrawSource* source) { std::erase(sources_, source); }

void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) { backend_ = std::move(backend); }

namespace {

void OrderCameras(const std::vector<Camera*>& cameras, std::vector<Camera*>& out) {
    out.clear();
    for (Camera* c : cameras) {
        if (c->IsActiveAndEnabled()) out.push_back(c);
    }
    // The cameras are kept in creation order: the instance id breaks ties, so no merge buffer is needed.
    std::sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        const bool ta = a->TargetTexture() != nullptr, tb = b->TargetTexture() != nullptr;
        if (ta != tb) return ta;
        if (a->Depth() != b->Depth()) return a->Depth() < b->Depth();
        return a->InstanceId() < b->InstanceId();
    });
}

}  // namespace

std::vector<Camera*> RenderSystem::CamerasInDrawOrder() const {
    std::vector<Camera*> out;
    OrderCameras(cameras_, out);
    return out;
}

const std::vector<Camera*>& RenderSystem::FrameCameras() {
    if (!building_) OrderCameras(cameras_, frameCameras_);
    return frameCameras_;
}

void RenderSystem::RunPhase(FramePhase phase) {
    if (phase == FramePhase::Render) RenderNow();
}

void RenderSystem::RenderNow() {
    Simulate();
    UpdateVisibility();
    if (!drawing_) {
        list_.items.clear();
        return;
    }
    Build();
    if (backend_) backend_->Present(list_);
}

void RenderSystem::Simulate() {
    const float dt = Time::DeltaTime();
    ++iterating_;
    for (size_t i = 0; i < renderers_.size(); ++i) {
        if (Renderer* r = renderers_[i]) r->Simulate(dt);
    }
    --iterating_;
    Compact();
}

void RenderSystem::UpdateVisibility() {
    const Camera* main = Camera::Main();
    // Test everything first, then fire: a hook that moves the camera or a renderer cannot skew the others.
    std::vector<char>& seen = mainSeen_;
    seen.assign(renderers_.size(), 0);
    mainSeenBy_ = main;
    mainSeenValid_ = main != nullptr;
    if (main) {
        main->BeginProjectionBatch();
        for (size_t i = 0; i < renderers_.size(); ++i) {
            const Renderer* r = renderers_[i];
            seen[i] = r && main->Culls(r->gameObject().Layer()) && main->SeesBounds(r->GetBounds());
        }
        main->EndProjectionBatch();
    }
    ++iterating_;
    for (size_t i = 0; i < seen.size() && i < renderers_.size(); ++i) {
        Renderer* r = renderers_[i];
        if (!r) continue;
        const bool was = r->IsVisible();
        r->SetVisibleFromRender(seen[i] != 0);
        // A hook ran and may have moved anything: the build tests again.
        if (r->IsVisible() != was) mainSeenValid_ = false;
    }
    --iterating_;
    if (dirty_) mainSeenValid_ = false;
    Compact();
}

void RenderSystem::Build() {
    // Last frame's passes are kept aside so each new pass reuses a camera name's room.
    spentPasses_.swap(list_.passes);
    list_.Clear();
    size_t spent = 0;
    list_.frame = Time::FrameCount();
    list_.width = Screen::Width();
    list_.height = Screen::Height();
    OrderCameras(cameras_, frameCameras_);
    building_ = true;
    const std::vector<Camera*>& cameras = frameCameras_;
    const bool reuseMain = mainSeenValid_ && mainSeen_.size() == renderers_.size();
    for (size_t rank = 0; rank < cameras.size(); ++rank) {
        const Camera& cam = *cameras[rank];
        const int pass = static_cast<int>(list_.passes.size());
        CameraPass next = spent < spentPasses_.size() ? std::move(spentPasses_[spent++]) : CameraPass{};
        next.camera.assign(*cam.transform().SharedPath());
        next.clear = cam.ClearFlags();
        next.background = cam.BackgroundColor();
        next.toTexture = cam.TargetTexture() != nullptr;
        next.width = cam.PixelWidth();
        next.height = cam.PixelHeight();
        next.target = cam.TargetTexture();
        list_.passes.push_back(std::move(next));
        cam.BeginProjectionBatch();
        const bool reuse = reuseMain && &cam == mainSeenBy_;
        for (size_t i = 0; i < renderers_.size(); ++i) {
            Renderer* r = renderers_[i];
            if (!r) continue;
            if (reuse) {
                // The visibility pass already tested this renderer against this camera, and nothing moved.
                if (!mainSeen_[i]) continue;
            } else {
                if (!cam.Culls(r->gameObject().Layer())) continue;
                if (!cam.SeesBounds(r->GetBounds())) continue;
            }
            r->EmitDrawItems(cam, static_cast<int>(rank), pass, list_.items);
        }
        for (DrawSource* source : sources_) source->CollectDrawItems(cam, static_cast<int>(rank), pass, list_.items);
        cam.EndProjectionBatch();
    }
    building_ = false;
    spentPasses_.clear();
    mainSeenValid_ = false;
    // Sorts the keys, then reorders the list's references to the items (never the items themselves).
    // Ties keep insertion order (the index breaks them); a list already in order (the UI adds its items in
    // order) is left as it is, and the same keys as the last sort take its order again. Read-only access:
    // writing to a lent item would copy it.
    const DrawItems& items = list_.items;
    const size_t n = items.size();
    // One pass: the kept keys take this frame's where they differ.
    bool changed = sortedKeys_.size() != n;
    sortedKeys_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const SortKey& key = items[i].key;
        if (!(key == sortedKeys_[i])) {
            sortedKeys_[i] = key;
            changed = true;
        }
    }
    if (changed) {
        const std::vector<SortKey>& keys = sortedKeys_;
        sortedOrder_.resize(n);
        for (size_t i = 0; i < n; ++i) sortedOrder_[i] = static_cast<uint32_t>(i);
        sortedInOrder_ = true;
        // Cameras add their items in rank order, the rank being the key's first field: each camera's run
        // sorts on its own, and a run already in order (a camera drawing only UI) is left as it is.
        for (size_t start = 0; start < n;) {
            size_t end = start + 1;
            bool runInOrder = true;
            for (; end < n && keys[end].camera == keys[start].camera; ++end) {
                if (runInOrder) runInOrder = !(keys[end] < keys[end - 1]);
            }
            if (end < n && keys[end] < keys[end - 1]) {
                // Ranks out of order (items added by hand): one sort over everything.
                start = 0;
                end = n;
                runInOrder = false;
            }
            if (!runInOrder) {
                sortedInOrder_ = false;
                std::sort(sortedOrder_.begin() + static_cast<std::ptrdiff_t>(start),
                          sortedOrder_.begin() + static_cast<std::ptrdiff_t>(end),
                          [&keys](uint32_t a, uint32_t b) {
                              return keys[a] < keys[b] || (!(keys[b] < keys[a]) && a < b);
                          });
            }
            start = end;
        }
    }
    if (sortedInOrder_) return;
    list_.items.Permute(sortedOrder_);
}

}  // namespace engine
