// Demo scene content: the shared atlases under assets/UI (seat figures, hats, coins, trophies, game icons) in
// the world, and the widget screen assets/ui/DemoScreen.json over it.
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

constexpr const char* kCommon = "UI/Common/Atlas/Common.spriteatlas";
constexpr const char* kInGame = "UI/Common/Atlas/Common_InGame.spriteatlas";
constexpr const char* kHats = "UI/Common/Atlas/Common_Hats.spriteatlas";
constexpr const char* kHome = "UI/Home/Atlas/Home.spriteatlas";
constexpr const char* kShopItem = "UI/ShopItem/Atlas/ShopItem.spriteatlas";

// Position is local to `parent`; a root object's is its place in the world. The sprite is looked
// up under the library's root folder, so Build sets that root before its first call here. The
// renderer is handed back so that callers can go on to scale the object or add behaviours through
// it.
SpriteRenderer* AddSprite(const char* name, const char* atlas, const std::string& sprite, Vector3 position,
                          int order, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().SetLocalPosition(position);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->SetSprite(SpriteAtlasLibrary::Current().GetSpriteOrPlaceholder(atlas, sprite));
    sr->SetSortingOrder(order);
    return sr;
}

// A seat's figure standing with its feet at `feet`: legs, body, hands, head and a hat, bobbing on its own
// beat.
void AddFigure(const std::string& name, char seat, const std::string& hat, Vector3 feet, float beat) {
    GameObject* root = GameObject::Create(name);
    // The root sits at the feet and the parts hang above it as children, so scaling the root
    // stretches the figure upward from the ground rather than around its middle.
    root->transform().SetPosition(feet);
    Transform* t = &root->transform();
    // One-letter suffix of the seat's sprite names: 'b' gives "leg_b", "body_b" and so on.
    const std::string s(1, seat);
    AddSprite("LegL", kInGame, "leg_" + s, {-0.3f, 0.18f, 0.0f}, 40, t);
    // Both legs share one drawing, so the right one is mirrored. The part orders rise from legs
    // (40) to hat (44), which layers the figure from back to front.
    AddSprite("LegR", kInGame, "leg_" + s, {0.3f, 0.18f, 0.0f}, 40, t)->SetFlipX(true);
    AddSprite("Body", kInGame, "body_" + s, {0.0f, 0.78f, 0.0f}, 41, t);
    AddSprite("HandL", kInGame, "hand_" + s, {-0.6f, 0.72f, 0.0f}, 42, t);
    AddSprite("HandR", kInGame, "hand_" + s, {0.6f, 0.72f, 0.0f}, 42, t);
    AddSprite("Head", kInGame, "head_" + s, {0.0f, 1.62f, 0.0f}, 43, t);
    if (!hat.empty()) AddSprite("Hat", kHats, hat, {0.0f, 1.98f, 0.0f}, 44, t);
    // Endless back-and-forth between scale 1 and 1.06: the head at 1.62 rises to about 1.72 and
    // returns. The tween never completes, so the four figures stay in the running-tween count that
    // main prints for the demo.
    Tweens::DoScale(t, 1.06f, beat).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

}  // namespace

void DemoMover::Update() {
    Transform& t = transform();
    // The step is scaled by the frame's time, so the speed does not depend on the frame rate. Only
    // x and y are bounded below; a z velocity would carry the object on without end.
    Vector3 p = t.Position() + velocity * Time::DeltaTime();
    // With limit 3.4 and velocity 2.6, a step from 3.3 to 3.5 turns the velocity to -2.6 and puts
    // the object back at 3.4. The clamp matters: left outside, a shorter next step might not bring
    // it back in, and the velocity would flip outward again. Exactly on the limit does not count
    // as past it.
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

// Works in the late pass, so the ends are read after DemoMover has moved them in Update. The
// objects are found by name each frame instead of held as pointers, so one that is gone is simply
// not found, and the line then keeps its last points.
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
    // Without a main camera there is no way to map pixels to the world, so that frame's touches
    // spawn nothing.
    const Camera* cam = Camera::Main();
    if (!cam) return;
    for (const Touch& touch : Input::Current().Touches()) {
        // A finger that stays down or moves is still listed on later frames; only its first one
        // spawns.
        if (touch.phase != TouchPhase::Began) continue;
        lastSpawn = cam->ScreenToWorldOnZ0(touch.position);
        // Raised before the name is built, so the first star is "Spawned 1" and the number in a
        // name equals the count at that moment.
        ++spawned;
        const std::string name = "Spawned " + std::to_string(spawned);
        // AddSprite sets a local position while lastSpawn is a world point. The two agree because
        // Build leaves the spawner at the origin, unscaled; moving the spawner would shift the
        // stars but not the sparks, which are placed in world space below.
        AddSprite(name.c_str(), kCommon, "star", lastSpawn, 20, &transform());
        GameObject* burst = GameObject::Create(name + " sparks", &transform());
        burst->transform().SetPosition(lastSpawn);
        auto* ps = burst->AddComponent<ParticleSystem>();
        // Looping off and a zero emission rate leave just the burst of 16 particles, so the system
        // comes to a stop and its stopped hook can fire.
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
    // The press is pushed one frame early: sent in frame 29, Update sees it as Began in frame 30.
    // The release sent in frame 30 is seen in 31, so the scripted finger does not stay down.
    if (frame == kScriptedFrame - 1) Input::Current().PushDown(0, kScriptedPixel);
    if (frame == kScriptedFrame) Input::Current().PushUp(0, kScriptedPixel);
}

void DemoPatrol::Start() {
    // Placed at `a` before the routine starts, because the first leg heads for `b`.
    transform().SetPosition(a);
    StartRoutine(Walk(), "Walk");
}

Routine DemoPatrol::Walk() {
    for (;;) {
        // The parity of the count picks the end: 0, 2, 4 walk to `b`, and 1, 3, 5 walk back to
        // `a`.
        const Vector3 target = legs % 2 == 0 ? b : a;
        // The link ties the tween to the object's life, so it does not go on moving a destroyed
        // transform.
        Tweens::DoMove(&transform(), target, legSeconds).SetEase(Ease::InOutSine).SetLink(&gameObject());
        // The wait outlasts the move by 0.3 s, which makes the pause at the end and keeps two move
        // tweens from overlapping. At the default 1.2 s a leg takes 1.5 s.
        co_await WaitSeconds(legSeconds + 0.3f);
        // Counted after the pause, so a leg under way is not included: 10 s of demo gives six.
        ++legs;
    }
}

void DemoScene::Build(Application&, const std::string& assetRoot) {
    // Has to come before the first AddSprite, which reads the atlases from this root.
    SpriteAtlasLibrary::Current().SetRoot(assetRoot);
    Camera* cam = Camera::CreateMain();
    cam->SetBackgroundColor(Color(0.5f, 0.75f, 1.0f, 1.0f));

    // The sky fills the view (10 units high at the default size): the 480x270 picture grown to 17.8 x 10.
    SpriteRenderer* sky = AddSprite("Sky", kHome, "bg_home", {0.0f, 0.0f, 0.0f}, -100);
    // 3.71 follows from 100 pixels to a unit: 4.8 x 3.71 is about 17.8 and 2.7 x 3.71 about 10.
    sky->transform().SetLocalScale({3.71f, 3.71f, 1.0f});

    // The four seats, each in its colour and hat.
    AddFigure("Blue", 'b', "hat_cap", {-2.85f, -4.3f, 0.0f}, 0.55f);
    // The seats stand 1.9 units apart, symmetric about x = 0. Their beats differ so that the
    // figures drift out of step.
    AddFigure("Red", 'r', "hat_party", {-0.95f, -4.3f, 0.0f}, 0.62f);
    AddFigure("Green", 'g', "hat_tophat", {0.95f, -4.3f, 0.0f}, 0.5f);
    AddFigure("Yellow", 'y', "hat_crown", {2.85f, -4.3f, 0.0f}, 0.58f);

    SpriteRenderer* ball = AddSprite("Ball", kShopItem, "icon_ball_soccer", {-2.0f, 0.2f, 0.0f}, 10);
    ball->transform().SetLocalScale({0.8f, 0.8f, 1.0f});
    auto* ballMove = ball->gameObject().AddComponent<DemoMover>();
    ballMove->velocity = {2.6f, 1.4f, 0.0f};
    // The bounds are centred on the world origin, not on the starting point: the ball ranges over
    // x from -3.4 to 3.4 and y from -0.9 to 0.9.
    ballMove->limit = {3.4f, 0.9f};
    ballMove->spinDegreesPerSecond = -120.0f;
    auto* trail = ball->gameObject().AddComponent<TrailRenderer>();
    trail->SetTime(0.35f);
    trail->SetStartWidth(0.35f);
    trail->SetStartColor(Color(1.0f, 1.0f, 1.0f, 0.7f));
    trail->SetEndColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
    // Orders from back to front: sky -100, tether 1, trail 5, moving objects 10, spawned stars 20,
    // sparks 30, figures 40 to 44.
    trail->SetSortingOrder(5);

    SpriteRenderer* gift = AddSprite("Gift", kCommon, "gift", {2.5f, -0.2f, 0.0f}, 10);
    gift->transform().SetLocalScale({0.8f, 0.8f, 1.0f});
    auto* giftMove = gift->gameObject().AddComponent<DemoMover>();
    giftMove->velocity = {-1.0f, 0.0f, 0.0f};
    giftMove->limit = {3.3f, 1.0f};
    giftMove->spinDegreesPerSecond = 40.0f;

    // PatrolLegs finds this object by the name "Walker", so the two have to change together.
    SpriteRenderer* walker = AddSprite("Walker", kCommon, "coin_stack", {-2.6f, -0.45f, 0.0f}, 10);
    walker->transform().SetLocalScale({0.6f, 0.6f, 1.0f});
    auto* patrol = walker->gameObject().AddComponent<DemoPatrol>();
    patrol->a = {-2.6f, -0.45f, 0.0f};
    patrol->b = {2.6f, -0.45f, 0.0f};

    GameObject* tether = GameObject::Create("Tether");
    auto* line = tether->AddComponent<LineRenderer>();
    line->SetWidth(0.04f);
    line->SetColor(Color(1.0f, 1.0f, 1.0f, 0.45f));
    line->SetSortingOrder(1);
    auto* link = tether->AddComponent<DemoTether>();
    // These must equal the names given to the ball and the gift above, or the line is never
    // stretched.
    link->from = "Ball";
    link->to = "Gift";

    GameObject* fountain = GameObject::Create("Fountain");
    fountain->transform().SetPosition({0.0f, -4.9f, 0.0f});
    auto* sparks = fountain->AddComponent<ParticleSystem>();
    sparks->SetStartLifetime(1.4f);
    sparks->SetStartSpeed(1.6f);
    sparks->SetStartSize(0.1f);
    // 18 a second, living 1.4 s each, keeps about 25 sparks in the air.
    sparks->SetEmissionRate(18.0f);
    sparks->SetStartColor(Color(1.0f, 0.92f, 0.55f, 1.0f));
    sparks->SetSortingOrder(30);

    // SpawnedCount looks this object up by its name.
    GameObject::Create("Spawner")->AddComponent<DemoSpawner>();

    // The widget demo screen over the world, drawn by the UI camera its canvas names; the engine's widgets
    // and the form toolkit's components are known to prefabs by name.
    QV::RegisterUIToolkitPrefabTypes();
    Camera::CreateUI();
    // A screen that does not load is passed over, and the demo runs with the world content alone.
    if (auto screen = PrefabLibrary(assetRoot).Load("ui/DemoScreen"))
        screen->Instantiate()->SetName("DemoScreen");
}

int DemoScene::ObjectCount(Application& app) {
    int count = 0;
    // Held in a std::function so that the lambda can call itself through the captured name.
    std::function<void(const Transform&)> visit = [&](const Transform& t) {
        ++count;
        for (const Transform* child : t.Children()) visit(*child);
    };
    for (GameObject* root : app.Scenes().ActiveScene().Roots()) visit(root->transform());
    return count;
}

// Gives 0 when the walker or its patrol is absent, so the closing report can be printed whatever
// the scene holds.
int DemoScene::PatrolLegs() {
    GameObject* go = GameObject::Find("Walker");
    auto* patrol = go ? go->GetComponent<DemoPatrol>() : nullptr;
    return patrol ? patrol->legs : 0;
}

int DemoScene::SpawnedCount() {
    GameObject* go = GameObject::Find("Spawner");
    auto* spawner = go ? go->GetComponent<DemoSpawner>() : nullptr;
    return spawner ? spawner->spawned : 0;
}

}  // namespace demo
