// Draw order: sorting canvases by (overlay, layer, order, farther first, tree order); inside one, the
// graphics in depth-first tree order. Raycasts walk the same order backwards.
#include "engine/ui/CanvasSystem.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <typeinfo>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneShape.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

uint64_t g_structureVersion = 1;

// Overlay canvases sort above everything a camera draws.
constexpr int kOverlayLayerBase = 1 << 24;

}  // namespace

// Walks a canvas tree in draw order, opening a batch at each override-sorting canvas and keeping the chain of
// canvas groups so graphics need not search their ancestors every frame.
struct CanvasWalker {
    std::vector<CanvasSystem::Batch>& batches;
    std::vector<CanvasSystem::GroupNode>& groups;
    std::vector<CanvasSystem::FilterNode>& filters;
    std::vector<CanvasSystem::Batch>& spares;

    // A new batch at the end, from the spares when there are any (their lists keep their room).
    void OpenBatch(Canvas* canvas) {
        if (spares.empty()) {
            batches.push_back({canvas, {}, {}, {}});
            return;
        }
        CanvasSystem::Batch& b = batches.emplace_back(std::move(spares.back()));
        spares.pop_back();
        b.canvas = canvas;
        b.graphics.clear();
        b.groupOf.clear();
        b.filterOf.clear();
    }

    int AddFilters(const GameObject& go, int parent) {
        for (const auto& c : go.Components()) {
            if (!c->IsActiveAndEnabled()) continue;
            if (const auto* f = dynamic_cast<const ICanvasRaycastFilter*>(c.get())) {
                filters.push_back({f, dynamic_cast<const RectMask2D*>(c.get()), parent});
                parent = static_cast<int>(filters.size()) - 1;
            }
        }
        return parent;
    }

    int AddGroups(const GameObject& go, int parentGroup) {
        const CanvasGroup* group = go.GetComponent<CanvasGroup>();
        if (!group || !group->IsActiveAndEnabled()) return parentGroup;
        groups.push_back({group, parentGroup});
        return static_cast<int>(groups.size()) - 1;
    }

    // The groups above a root canvas, outermost first.
    int GroupsAbove(const GameObject& go) { return go.Parent() ? GroupsFrom(*go.Parent()) : -1; }
    // The groups at and above g, the outermost added first.
    int GroupsFrom(const GameObject& g) { return AddGroups(g, g.Parent() ? GroupsFrom(*g.Parent()) : -1); }

    void Visit(GameObject& go, size_t batch, int group, int filter) {
        group = AddGroups(go, group);
        filter = AddFilters(go, filter);
        for (const auto& c : go.Components()) {
            if (!c->IsActiveAndEnabled()) continue;
            if (auto* canvas = dynamic_cast<Canvas*>(c.get());
                canvas && canvas->OverrideSorting() && batches[batch].canvas != canvas) {
                OpenBatch(canvas);
                batch = batches.size() - 1;
            }
        }
        for (const auto& c : go.Components()) {
            if (!c->IsActiveAndEnabled()) continue;
            if (auto* g = dynamic_cast<Graphic*>(c.get())) {
                batches[batch].graphics.push_back(g);
                batches[batch].groupOf.push_back(group);
                batches[batch].filterOf.push_back(filter);
            }
        }
        for (size_t i = 0, n = go.ChildCount(); i < n; ++i) {
            GameObject* child = go.Child(i);
            if (child->ActiveInHierarchy()) Visit(*child, batch, group, filter);
        }
    }
};

void CanvasSystem::MarkStructureChanged() {
    ++g_structureVersion;
}

bool CanvasSystem::PassesFilters(const Batch& batch, size_t index, Vector2 screenPoint,
                                 const Camera* camera) const {
    for (int i = index < batch.filterOf.size() ? batch.filterOf[index] : -1; i >= 0;
         i = filters_[static_cast<size_t>(i)].parent) {
        if (!filters_[static_cast<size_t>(i)].filter->IsRaycastLocationValid(screenPoint, camera))
            return false;
    }
    return true;
}

bool CanvasSystem::MaskClip(const Batch& batch, size_t index, const Camera* camera, Vector2& min,
                            Vector2& max) const {
    bool masked = false;
    for (int i = index < batch.filterOf.size() ? batch.filterOf[index] : -1; i >= 0;
         i = filters_[static_cast<size_t>(i)].parent) {
        const RectMask2D* mask = filters_[static_cast<size_t>(i)].mask;
        if (!mask) continue;
        Vector2 lo, hi;
        mask->ScreenBounds(camera, lo, hi);
        min = masked ? Vector2::Max(min, lo) : lo;
        max = masked ? Vector2::Min(max, hi) : hi;
        masked = true;
    }
    return masked;
}

bool CanvasSystem::EffectsKeepable(const Graphic& g, Graphic::KeptItems& kept) {
    if (!g.HasOwner()) return false;
    if (g.RefreshEffects() || kept.effectStamps.size() != kept.effects.size()) {
        // Components came or went.
        kept.valid = false;
        kept.effectStamps.assign(kept.effects.size(), 0);
    }
    for (size_t i = 0; i < kept.effects.size(); ++i) {
        const BaseMeshEffect* effect = kept.effects[i];
        uint64_t stamp = 0;
        if (effect->IsActiveAndEnabled()) {
            if (!effect->MeshStamp(stamp)) return false;
            stamp = stamp * 2 + 1;
        }
        if (stamp != kept.effectStamps[i]) {
            kept.effectStamps[i] = stamp;
            kept.valid = false;
        }
    }
    return true;
}

const CanvasSystem::NodeClip& CanvasSystem::ClipOf(int node, const Camera* camera) {
    static const NodeClip none{true, false, {}, {}};
    if (node < 0) return none;
    NodeClip& clip = clips_[static_cast<size_t>(node)];
    if (clip.known) return clip;
    const FilterNode& f = filters_[static_cast<size_t>(node)];
    const NodeClip above = ClipOf(f.parent, camera);
    NodeClip own = above;
    if (f.mask) {
        Vector2 lo, hi;
        f.mask->ScreenBounds(camera, lo, hi);
        own.min = above.masked ? Vector2::Max(above.min, lo) : lo;
        own.max = above.masked ? Vector2::Min(above.max, hi) : hi;
        own.masked = true;
    }
    own.known = true;
    clip = own;
    return clip;
}

CanvasGroup::State CanvasSystem::GroupState(const Batch& batch, size_t index) const {
    CanvasGroup::State state;
    for (int i = index < batch.groupOf.size() ? batch.groupOf[index] : -1; i >= 0;
         i = groups_[static_cast<size_t>(i)].parent) {
        const CanvasGroup* g = groups_[static_cast<size_t>(i)].group;
        state.alpha *= g->Alpha();
        state.interactable = state.interactable && g->Interactable();
        state.blocksRaycasts = state.blocksRaycasts && g->BlocksRaycasts();
        if (g->IgnoreParentGroups()) break;
    }
    return state;
}

CanvasSystem::CanvasSystem(Application& app) : render_(&app.GetSystem<RenderSystem>()) {
    render_->AddDrawSource(this);
}

CanvasSystem::~CanvasSystem() {
    render_->RemoveDrawSource(this);
}

CanvasSystem& CanvasSystem::Current() {
    return Application::Current()->GetSystem<CanvasSystem>();
}

void CanvasSystem::RunPhase(FramePhase) {}

void CanvasSystem::AddCanvas(Canvas* canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), canvas) != canvases_.end()) return;
    auto pos =
        std::upper_bound(canvases_.begin(), canvases_.end(), canvas,
                         [](const Canvas* a, const Canvas* b) { return a->InstanceId() < b->InstanceId(); });
    canvases_.insert(pos, canvas);
    MarkStructureChanged();
}

void CanvasSystem::RemoveCanvas(Canvas* canvas) {
    std::erase(canvases_, canvas);
    MarkStructureChanged();
}

void CanvasSystem::AddGraphic(Graphic* graphic) {
    (void)graphic;
    MarkStructureChanged();
}

void CanvasSystem::RemoveGraphic(Graphic* graphic) {
    // A graphic leaving must never be reached through a stale batch.
    for (Batch& b : batches_) {
        for (size_t i = 0; i < b.graphics.size(); ++i) {
            if (b.graphics[i] == graphic) b.graphics[i] = nullptr;
        }
    }
    MarkStructureChanged();
}

void CanvasSystem::SyncCanvases() {
    for (Canvas* c : canvases_) {
        if (c->IsRootCanvas()) c->SyncWithScreen();
    }
}

const std::vector<CanvasSystem::Batch>& CanvasSystem::Batches() {
    SyncCanvases();
    if (structureStamp_ != g_structureVersion) Rebuild();
    return batches_;
}

void CanvasSystem::Rebuild() {
    for (Batch& b : batches_) {
        for (Graphic* g : b.graphics) {
            if (g) g->SetDepth(-1);
        }
    }
    for (Batch& b : batches_) spareBatches_.push_back(std::move(b));
    batches_.clear();
    groups_.clear();
    filters_.clear();
    CanvasWalker walker{batches_, groups_, filters_, spareBatches_};
    for (Canvas* canvas : canvases_) {
        if (!canvas->IsActiveAndEnabled() || !canvas->IsRootCanvas()) continue;
        walker.OpenBatch(canvas);
        walker.Visit(canvas->gameObject(), batches_.size() - 1, walker.GroupsAbove(canvas->gameObject()), -1);
    }
    auto key = [](const Batch& b) {
        Canvas& root = b.canvas->RootCanvas();
        const bool overlay = root.EventCamera() == nullptr;
        // Farther camera canvases draw first: compare the negated distance.
        return std::make_tuple(overlay ? 1 : 0, b.canvas->SortingLayerID(), b.canvas->SortingOrder(),
                               overlay ? 0.0f : -root.PlaneDistance());
    };
    std::stable_sort(batches_.begin(), batches_.end(),
                     [&](const Batch& a, const Batch& b) { return key(a) < key(b); });
    for (Batch& b : batches_) {
        for (size_t i = 0; i < b.graphics.size(); ++i) b.graphics[i]->SetDepth(static_cast<int>(i));
    }
    // The walk itself moves nothing, but syncing may have: read the stamp last.
    structureStamp_ = g_structureVersion;
}

void CanvasSystem::CollectDrawItems(const Camera& camera, int cameraRank, int passIndex, DrawItems& out) {
    const std::vector<Batch>& batches = Batches();
    if (batches.empty()) return;
    // Overlay canvases go with the last camera that draws onto the screen.
    int lastScreenRank = -1;
    const std::vector<Camera*>& order = render_->FrameCameras();
    for (size_t i = 0; i < order.size(); ++i) {
        if (!order[i]->TargetTexture()) lastScreenRank = static_cast<int>(i);
    }
    VertexHelper& mesh = mesh_;
    const uint64_t shape = SceneShapeVersion();
    // Each mask's screen box once per collection, not once per graphic under it.
    clips_.assign(filters_.size(), NodeClip{});
    for (size_t b = 0; b < batches.size(); ++b) {
        const Batch& batch = batches[b];
        const Camera* cam = batch.canvas->RootCanvas().EventCamera();
        if (cam ? cam != &camera : cameraRank != lastScreenRank) continue;
        // What every graphic's kept items depend on besides the graphic itself, once per batch.
        Graphic::KeptKey shared;
        shared.all = Graphic::AllMeshesStamp();
        Graphic::KeptPlace sharedPlace;
        bool upright = true;  // the camera's axes are the world's (overlays draw world x and y as pixels)
        if (cam) {
            const Quaternion turn = cam->transform().Rotation();
            upright = turn.x == 0.0f && turn.y == 0.0f && turn.z == 0.0f && turn.w == 1.0f;
            sharedPlace.camera = cam->InstanceId();
            sharedPlace.cameraPose = cam->transform().Version();
            sharedPlace.orthographic = cam->Orthographic();
            sharedPlace.fieldOfView = cam->FieldOfView();
            sharedPlace.orthographicSize = cam->OrthographicSize();
            sharedPlace.width = cam->PixelWidth();
            sharedPlace.height = cam->PixelHeight();
        }
        shared.layer = (cam ? 0 : kOverlayLayerBase) + batch.canvas->SortingLayerID();
        shared.order = batch.canvas->SortingOrder();
        shared.group = static_cast<int64_t>(b) + 1;
        shared.cameraRank = cameraRank;
        shared.pass = passIndex;
        for (size_t gi = 0; gi < batch.graphics.size(); ++gi) {
            const Graphic* g = batch.graphics[gi];
            if (!g) continue;
            Graphic::KeptItems& kept = g->kept_;
            // Only a change of the scene's shape replaces an object's transform.
            if (kept.transformShape != shape) {
                kept.transform = &g->transform();
                kept.transformShape = shape;
            }
            const Transform& t = *kept.transform;
            const float groupAlpha = GroupState(batch, gi).alpha;
            const std::shared_ptr<const std::string>& path = t.SharedPath();
            const NodeClip& clip = ClipOf(gi < batch.filterOf.size() ? batch.filterOf[gi] : -1, cam);
            const bool clipped = clip.masked;
            const Vector2 clipMin = clip.min, clipMax = clip.max;
            // Wholly outside the masks: nothing to draw. Crossing an edge: the drawer cuts it.
            auto cut = [&](const std::array<Vector2, 4>& quad) {
                if (!clipped) return false;
                const Vector2 lo =
                    Vector2::Min(Vector2::Min(quad[0], quad[1]), Vector2::Min(quad[2], quad[3]));
                const Vector2 hi =
                    Vector2::Max(Vector2::Max(quad[0], quad[1]), Vector2::Max(quad[2], quad[3]));
                return hi.x <= clipMin.x || lo.x >= clipMax.x || hi.y <= clipMin.y || lo.y >= clipMax.y;
            };
            // The world pose once per graphic; each corner as TransformPoint maps it (an unturned pose skips
            // the rotation, which gives back the very vector it turns).
            const Vector3 position = t.Position();
            const Quaternion rotation = t.Rotation();
            const Vector3 scale = t.LossyScale();
            const bool unturned =
                rotation.x == 0.0f && rotation.y == 0.0f && rotation.z == 0.0f && rotation.w == 1.0f;
            auto toScreen = [&](const Vector3& local) {
                const Vector3 scaled = Vector3::Scale(scale, local);
                const Vector3 world = position + (unturned ? scaled : rotation * scaled);
                return cam ? Vector2(camera.WorldToScreenPoint(world)) : Vector2(world.x, world.y);
            };
            auto project = [&](const std::array<Vector3, 4>& local, std::array<Vector2, 4>& quad) {
                // Seen unturned by an upright camera, screen x follows local x alone and screen y local y
                // (at one depth): an axis-aligned quad's other two corners are the very values its opposite
                // corners give.
                if (unturned && upright && local[0].x == local[3].x && local[1].x == local[2].x &&
                    local[0].y == local[1].y && local[2].y == local[3].y && local[0].z == local[1].z &&
                    local[0].z == local[2].z && local[0].z == local[3].z) {
                    quad[0] = toScreen(local[0]);
                    quad[2] = toScreen(local[2]);
                    quad[1] = {quad[2].x, quad[0].y};
                    quad[3] = {quad[0].x, quad[2].y};
                    return;
                }
                for (size_t k = 0; k < 4; ++k) quad[k] = toScreen(local[k]);
            };

            // Unchanged since the items were built: they are the same items, at most somewhere else.
            const bool keep = g->RetainsMesh() && EffectsKeepable(*g, kept);
            Graphic::KeptKey key;
            Graphic::KeptPlace place;
            if (keep) {
                key = shared;
                key.mesh = g->MeshVersion();
                key.material = g->GetMaterial().get();
                key.materialVersion = key.material->Version();
                key.transform = t.InstanceId();
                // The class is final: a type check is exact.
                if (typeid(t) == typeid(RectTransform))
                    key.rect = static_cast<const RectTransform&>(t).ComputeRect();
                key.path = path.get();
                key.alpha = groupAlpha;
                key.depth = g->Depth();
                place = sharedPlace;
                place.pose = t.Version();
                place.clipped = clipped;
                if (clipped) {
                    place.clipMin = clipMin;
                    place.clipMax = clipMax;
                }
                if (kept.valid && kept.key == key) {
                    if (!(kept.place == place)) {
                        // Moved (or clipped or seen) differently: the same local corners projected again.
                        DrawItem* items = kept.items.Edit();
                        for (size_t k = 0; k < kept.items.size(); ++k) {
                            DrawItem& item = items[k];
                            project(kept.corners[k], item.quad);
                            item.clipped = clipped;
                            item.clipMin = place.clipMin;
                            item.clipMax = place.clipMax;
                        }
                        kept.place = place;
                    }
                    if (clipped) {
                        out.LendWhere(kept.items, [&](const DrawItem& item) { return !cut(item.quad); });
                    } else {
                        out.Lend(kept.items);
                    }
                    continue;
                }
            }
            // A graphic that changes frame after frame (a resized list, a label typing out) would copy its
            // items only to drop them: after two changed builds in a row its items are kept again once it
            // stays as it is for a frame. A move alone is no change: its kept items are projected again.
            const bool settled = keep && kept.hasKey && kept.key == key;
            const int changedBuilds = settled ? 0 : kept.changedBuilds + 1;
            const bool storing = keep && changedBuilds <= 2;
            kept.valid = false;
            mesh.Clear();
            if (keep) {
                // EffectsKeepable found the effects afresh.
                g->PopulateMesh(mesh);
                for (BaseMeshEffect* effect : kept.effects) {
                    if (effect->IsActiveAndEnabled()) effect->ModifyMesh(mesh);
                }
            } else {
                g->BuildMesh(mesh);
            }
            const size_t quads = mesh.vertices.size() / 4;
            DrawItem* keptItems = nullptr;
            if (storing) {
                kept.items.resize(quads);
                keptItems = kept.items.Edit();
                kept.corners.resize(quads);
            }
            for (size_t qi = 0; qi < quads; ++qi) {
                const size_t q = qi * 4;
                std::array<Vector3, 4> local;
                for (size_t k = 0; k < 4; ++k) local[k] = mesh.vertices[q + k].position;
                std::array<Vector2, 4> quad;
                project(local, quad);
                const bool hidden = cut(quad);
                if (hidden && !storing) continue;
                DrawItem* slot;
                if (storing) {
                    slot = &keptItems[qi];
                    slot->Reset();
                    kept.corners[qi] = local;
                } else {
                    slot = &out.Add();
                }
                DrawItem& item = *slot;
                g->FillItem(mesh.vertices[q].tag, item);
                item.quad = quad;
                if (clipped) {
                    item.clipped = true;
                    item.clipMin = clipMin;
                    item.clipMax = clipMax;
                }
                item.color = mesh.vertices[q].color * item.color;
                item.color.a *= groupAlpha;
                item.pass = passIndex;
                item.key.camera = cameraRank;
                item.key.layer = shared.layer;
                item.key.order = shared.order;
                item.key.group = shared.group;
                item.key.innerOrder = g->Depth();
                item.key.sub = static_cast<int>(qi);
                item.source = path;
            }
            if (storing) {
                if (clipped) {
                    out.LendWhere(kept.items, [&](const DrawItem& item) { return !cut(item.quad); });
                } else {
                    out.Lend(kept.items);
                }
            }
            if (keep) {
                kept.changedBuilds = changedBuilds;
                kept.key = key;
                kept.place = place;
                kept.hasKey = true;
                kept.valid = storing;
            }
        }
    }
}

}  // namespace engine
