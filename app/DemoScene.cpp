// Demo scene content. Sprite names come from assets/atlases/demo.json; "ghost" is deliberately missing from it
// and shows the labelled placeholder.
#include "app/DemoScene.h"

#include <functional>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefab/PrefabLibrary.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteAtlasLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "framework/ui/UIToolkitPrefabTypes.h"

namespace demo {
namespace {

using namespace engine;

constexpr const char* kAtlas = "atlases/demo.json";

SpriteRenderer* AddSprite(const char* name, const char* sprite, Vector3 position, int order, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().SetPosition(position);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->SetSprite(SpriteAtlasLibrary::Current().GetSpriteOrPlaceholder(kAtlas, sprite));
    sr->SetSortingOrder(order);
    return sr;
}

}  // namespace

void DemoMover::Update() {
    Transform& t = transform();
    Vector3 p = t.Position() + velocity * Time::DeltaTime();
    if (Mathf::Abs(p.x) > limit.x) {
        velocity.x = -velocity.x;
        p.x = Mathf::Clamp(p.x, -limit.x, limit.x);
    }
    if (Mathf::Abs(p.y) > limit.y) {
        velocity.y = -velocity.y;
        p.y = Mathf::Clamp(p.y, -limit.y, limit.y);
    }
    t.SetPosition(p);
    if (spinDegreesPerSecond != 0.0f) t.Rotate({0.0f, 0.0f, spinDegreesPerSecond * Time::DeltaTime()});
}

void DemoTether::LateUpdate() {
    GameObject* a = GameObject::Find(from);
    GameObject* b = GameObject::Find(to);
    auto* line = GetComponent<LineRenderer>();
    if (!a || !b || !line) return;
    line->SetPositionCount(2);
    line->SetPosition(0, a->transform().Position());
    line->SetPosition(1, b->transform().Position());
}

void DemoSpawner::Update() {
    const Camera* cam = Camera::Main();
    if (!cam) return;
    for (const Touch& touch : Input::Current().Touches()) {
        if (touch.phase != TouchPhase::Began) continue;
        lastSpawn = cam->ScreenToWorldOnZ0(touch.position);
        ++spawned;
        const std::string name = "Spawned " + std::to_string(spawned);
        AddSprite(name.c_str(), "flag", lastSpawn, 20, &transform());
        GameObject* burst = GameObject::Create(name + " sparks", &transform());
        burst->transform().SetPosition(lastSpawn);
        auto* ps = burst->AddComponent<ParticleSystem>();
        ps->SetLoop(false);
        ps->SetDuration(0.2f);
        ps->SetStartLifetime(0.6f);
        ps->SetStartSpeed(3.0f);
        ps->SetStartSize(0.15f);
        ps->SetEmissionRate(0.0f);
        ps->SetBurstCount(16);
        ps->SetStartColor(Color(1.0f, 0.88f, 0.3f, 1.0f));
        ps->SetSortingOrder(30);
        // Gone once finished: the stopped hook cleans up.
        ps->onStopped.Add([burst] { GameObject::Destroy(burst); });
    }
}

void DemoSpawner::LateUpdate() {
    // Pushed events land at the next frame's input phase.
    const int frame = Time::FrameCount();
    if (frame == kScriptedFrame - 1) Input::Current().PushDown(0, kScriptedPixel);
    if (frame == kScriptedFrame) Input::Current().PushUp(0, kScriptedPixel);
}

void DemoPatrol::Start() {
    transform().SetPosition(a);
    StartRoutine(Walk(), "Walk");
}

Routine DemoPatrol::Walk() {
    for (;;) {
        const Vector3 target = legs % 2 == 0 ? b : a;
        Tweens::DoMove(&transform(), target, legSeconds).SetEase(Ease::InOutSine).SetLink(&gameObject());
        co_await WaitSeconds(legSeconds + 0.3f);
        ++legs;
    }
}

void DemoScene::Build(Application&, const std::string& assetRoot) {
    SpriteAtlasLibrary::Current().SetRoot(assetRoot);
    Camera* cam = Camera::CreateMain();
    cam->SetBackgroundColor(Color(0.11f, 0.14f, 0.22f, 1.0f));

    SpriteRenderer* title = AddSprite("Title", "panel", {0.0f, 2.7f, 0.0f}, 0);
    Tweens::DoScale(&title->transform(), 1.08f, 0.8f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);

    SpriteRenderer* ball = AddSprite("Ball", "ball", {-4.0f, 0.5f, 0.0f}, 10);
    auto* ballMove = ball->gameObject().AddComponent<DemoMover>();
    ballMove->velocity = {3.2f, 1.7f, 0.0f};
    ballMove->limit = {5.8f, 2.0f};
    auto* trail = ball->gameObject().AddComponent<TrailRenderer>();
    trail->SetTime(0.4f);
    trail->SetStartWidth(0.3f);
    trail->SetStartColor(Color(1.0f, 0.53f, 0.0f, 0.8f));
    trail->SetEndColor(Color(1.0f, 0.53f, 0.0f, 0.0f));
    trail->SetSortingOrder(5);

    SpriteRenderer* crate = AddSprite("Crate", "crate", {2.5f, -1.0f, 0.0f}, 10);
    auto* crateMove = crate->gameObject().AddComponent<DemoMover>();
    crateMove->velocity = {-1.2f, 0.0f, 0.0f};
    crateMove->spinDegreesPerSecond = 45.0f;

    SpriteRenderer* flag = AddSprite("Flag", "flag", {-2.0f, -2.6f, 0.0f}, 10);
    auto* patrol = flag->gameObject().AddComponent<DemoPatrol>();
    patrol->a = {-2.0f, -2.6f, 0.0f};
    patrol->b = {1.5f, -2.6f, 0.0f};
    SpriteRenderer* ghost = AddSprite("Ghost", "ghost", {4.5f, 1.4f, 0.0f}, 10);
    ghost->gameObject().AddComponent<DemoMover>()->velocity = {0.0f, -0.8f, 0.0f};

    GameObject* tether = GameObject::Create("Tether");
    auto* line = tether->AddComponent<LineRenderer>();
    line->SetWidth(0.05f);
    line->SetColor(Color(1.0f, 1.0f, 1.0f, 0.5f));
    line->SetSortingOrder(1);
    auto* link = tether->AddComponent<DemoTether>();
    link->from = "Ball";
    link->to = "Crate";

    GameObject* fountain = GameObject::Create("Fountain");
    fountain->transform().SetPosition({-5.5f, -3.0f, 0.0f});
    auto* sparks = fountain->AddComponent<ParticleSystem>();
    sparks->SetStartLifetime(1.2f);
    sparks->SetStartSpeed(1.5f);
    sparks->SetStartSize(0.12f);
    sparks->SetEmissionRate(20.0f);
    sparks->SetStartColor(Color(0.55f, 0.85f, 1.0f, 1.0f));
    sparks->SetSortingOrder(30);

    GameObject::Create("Spawner")->AddComponent<DemoSpawner>();

    // The widget demo screen over the world, drawn by the UI camera its canvas names; the engine's widgets and the
    // form toolkit's components are known to prefabs by name.
    QV::RegisterUIToolkitPrefabTypes();
    Camera::CreateUI();
    if (auto screen = PrefabLibrary(assetRoot).Load("ui/DemoScreen")) screen->Instantiate()->SetName("DemoScreen");
}

int DemoScene::ObjectCount(Application& app) {
    int count = 0;
    std::function<void(const Transform&)> visit = [&](const Transform& t) {
        ++count;
        for (const Transform* child : t.Children()) visit(*child);
    };
    for (GameObject* root : app.Scenes().ActiveScene().Roots()) visit(root->transform());
    return count;
}

int DemoScene::PatrolLegs() {
    GameObject* go = GameObject::Find("Flag");
    auto* patrol = go ? go->GetComponent<DemoPatrol>() : nullptr;
    return patrol ? patrol->legs : 0;
}

int DemoScene::SpawnedCount() {
    GameObject* go = GameObject::Find("Spawner");
    auto* spawner = go ? go->GetComponent<DemoSpawner>() : nullptr;
    return spawner ? spawner->spawned : 0;
}

}  // namespace demo
