// The target's changes, the per-frame cut test and the three outcomes of a cut.
#include "game/arcade/fruitduel/CutFruitFruitEntity_Russian.h"

#include "engine/core/Random.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/ColorUtils.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/SoundType.h"
#include "framework/ui/UIUtils.h"
#include "game/arcade/fruitduel/CutFruitBladeEntity_Russian.h"
#include "game/arcade/fruitduel/CutFruitGameMgr_Russian.h"
#include "game/arcade/fruitduel/CutFruitGame_Russian.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/core/services/EntityExtension.h"

namespace QV::Main {

namespace {
// Runs the target that both blades strike. A routine started on show changes it at random
// intervals, while the frame update looks for a blade touching it and sends the hit to one of
// three outcomes. Two flags hold these apart: isCuting closes the hit test until the next change,
// and isTwning holds back changes while the halves fly. Scoring goes through the blade to the
// manager; the look, sounds, effects and camera shake are handled here.
constexpr std::string_view kAtlas = "GameCutFruit";
// Both shakes use this strength and differ in length: 0.6 s for the bomb, 0.2 s for other targets
// that cannot be cut.
constexpr float kShakeStrength = 0.6f;
constexpr int kShakeVibrato = 30;
constexpr float kShakeRandomness = 90.0f;
}  // namespace

CutFruitFruitEntity_Russian* CutFruitFruitEntityData_Russian::Entity() const {
    engine::GameObject* object = EntityObject.Get();
    return object != nullptr ? object->GetComponent<CutFruitFruitEntity_Russian>() : nullptr;
}

void CutFruitFruitEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    if (engine::GameObject* spr = FindChildObject(transform(), "spr")) sprs = &spr->transform();
    pumpkin_candy = FindChild<engine::ParticleSystem>(transform(), "eff_pumpkin");
    sprUp = FindChild<engine::SpriteRenderer>(transform(), "spr/sprUp");
    sprDown = FindChild<engine::SpriteRenderer>(transform(), "spr/sprDown");
    sprShadow = FindChild<engine::SpriteRenderer>(transform(), "spr/shadow");
}

void CutFruitFruitEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<CutFruitFruitEntityData_Russian*>(GetEntityData());
    if (data != nullptr) data->EntityObject = &gameObject();
    // A hide during the flight can end the tween that clears this flag. Left set, it would block
    // all later changes.
    isTwning = false;
    // A reused target starts empty: nothing to cut until its first change.
    canCut = false;
    isBomb = false;
    isPumpkin = false;
    // Starting as already cut keeps the hit test closed until ChangeTarget opens it.
    isCuting = true;
    changes = 0;
    SetFacesActive(false);
    CutFruitGameMgr_Russian::Instance().Scope().Start(*this, RandomFruit());
}

void CutFruitFruitEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    // The target's routine and tweens are bound to it; the camera's shake is put back here.
    if (twn_shake.IsActive()) {
        // A killed shake leaves the camera wherever it was at that moment, hence the reset that
        // follows.
        twn_shake.Kill();
        ResetPos();
    }
    if (data != nullptr) data->EntityObject = {};
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

// Counts changes since the show, not visibility: it stays false after a bomb has hidden the faces.
bool CutFruitFruitEntity_Russian::IsEmpty() const {
    return changes == 0;
}

void CutFruitFruitEntity_Russian::SetFacesActive(bool active) {
    for (engine::SpriteRenderer* r : {sprUp.Get(), sprDown.Get(), sprShadow.Get()}) {
        if (r != nullptr) r->gameObject().SetActive(active);
    }
}

// Both must go: the growing tween starts the pulse when it completes, so stopping the pulse alone
// could let a new one begin.
void CutFruitFruitEntity_Russian::KillSprTweens() {
    twn_loopScale.Kill();
    twn_loopScale2.Kill();
}

engine::Routine CutFruitFruitEntity_Russian::RandomFruit() {
    // Minus one stands for no earlier pick.
    lastFruit = -1;
    lastUnfruit = -1;
    co_await engine::WaitSeconds(CutFruitRules::kFirstChange);
    // The countdown may outlast the first wait: wait for the start, unless the match is already over.
    co_await engine::WaitUntil([] {
        const CutFruitGameMgr_Russian& mgr = CutFruitGameMgr_Russian::Instance();
        return mgr.HaveStartGame() || mgr.MatchEnded();
    });
    CutFruitGameMgr_Russian& mgr = CutFruitGameMgr_Russian::Instance();
    // If the match ended before it ever started, the loop is skipped and the routine finishes.
    while (mgr.HaveStartGame()) {
        const float wait = mgr.Rng().Range(CutFruitRules::kMinChange, CutFruitRules::kMaxChange);
        // A change that falls due during a flight is dropped, not queued: the full wait passes
        // before the next try.
        if (!isTwning) ChangeTarget();
        co_await engine::WaitSeconds(wait);
    }
}

// Restores the halves, lets the target pop in, then draws what it becomes. Clearing isCuting opens
// the hit test at once, so a target can be struck while it is still growing.
void CutFruitFruitEntity_Russian::ChangeTarget() {
    CutFruitGameMgr_Russian& mgr = CutFruitGameMgr_Russian::Instance();
    ++changes;
    SetFacesActive(true);
    isCuting = false;
    for (engine::SpriteRenderer* r : {sprUp.Get(), sprDown.Get()}) {
        if (r == nullptr) continue;
        // The last flight left the halves moved and turned, so they are put back together at the
        // centre.
        r->transform().SetPosition({0.0f, 0.0f, 0.0f});
        r->transform().SetRotation(engine::Quaternion::Identity());
        r->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    KillSprTweens();
    if (engine::Transform* s = sprs.Get()) {
        // The tilt uses the cosmetic stream, so it takes no draws from the match stream that picks
        // targets and waits.
        const float tilt = static_cast<float>(engine::Random::Cosmetic().Range(-10, 10));
        s->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, tilt));
        s->SetLocalScale({0.0f, 0.0f, 1.0f});
        MatchScope& scope = mgr.Scope();
        // Two stages: the target grows from 0 to full size in 0.2 s, then pulses between 1 and
        // 1.2, taking 0.8 s each way, until killed. The links end both tweens with the object,
        // which matters because the callback holds raw pointers.
        twn_loopScale2 = scope.Keep(engine::Tweens::DoScale(s, 1.0f, 0.2f).SetLink(&gameObject()).OnComplete([this, s] {
            twn_loopScale = CutFruitGameMgr_Russian::Instance().Scope().Keep(engine::Tweens::DoScale(s, 1.2f, 0.8f)
                                                                               .SetLoops(-1, engine::LoopType::Yoyo)
                                                                               .SetEase(engine::Ease::Linear)
                                                                               .SetLink(&gameObject()));
        }));
    }
    const float unfu = data != nullptr ? data->unfuPercent : CutFruitRules::kUnfruitPercent;
    // The comparison is strict: with 0.5, a draw of 0.49 gives a target that must not be cut and
    // 0.5 gives a fruit.
    if (mgr.Rng().Value() < unfu) {
        canCut = false;
        isPumpkin = false;
        // Fruits and unfruits each remember their own last index, so a change of kind in between
        // does not lose it.
        lastUnfruit = CutFruitRules::GetOneRandomIdx(static_cast<int>(mgr.unfruitimgPaths.size()),
                                                     lastUnfruit, mgr.Rng());
        // This has to come before the cast below, which would turn -1 into a huge index.
        if (lastUnfruit < 0) return;
        ChangeShape(mgr.unfruitimgPaths[static_cast<size_t>(lastUnfruit)]);
        // The bomb is known purely by its place in the manager's list, so reordering that list
        // means changing kBombIndex too. The pumpkin works the same way.
        isBomb = lastUnfruit == CutFruitRules::kBombIndex;
        mgr.onChangeUNFruit.Invoke();
    } else {
        canCut = true;
        isBomb = false;
        lastFruit =
            CutFruitRules::GetOneRandomIdx(static_cast<int>(mgr.fruitimgPaths.size()), lastFruit, mgr.Rng());
        if (lastFruit < 0) return;
        isPumpkin = lastFruit == CutFruitRules::kPumpkinIndex;
        ChangeShape(mgr.fruitimgPaths[static_cast<size_t>(lastFruit)]);
        mgr.onChangeFruit.Invoke();
    }
}

void CutFruitFruitEntity_Russian::ChangeShape(const DoubleFaceFruit& faceFruit) {
    if (sprUp) UIUtils::ReplaceSpriteAtlasInModules(sprUp.Get(), kAtlas, faceFruit.upImgPath, false);
    if (sprDown) UIUtils::ReplaceSpriteAtlasInModules(sprDown.Get(), kAtlas, faceFruit.downImgPath, false);
    // Stored for later: CutedFeuit reads it from the data when it creates the splash.
    if (data != nullptr) data->warterColor = faceFruit.warterColor;
    if (sprDown) sprDown->gameObject().SetActive(true);
    transform().SetRotation(engine::Quaternion::Identity());
}

void CutFruitFruitEntity_Russian::ChangeShape(const std::string& up) {
    if (sprUp) UIUtils::ReplaceSpriteAtlasInModules(sprUp.Get(), kAtlas, up, false);
    // An unfruit is one whole picture on the upper renderer, so the lower half is hidden; the
    // fruit overload shows it again.
    if (sprDown) sprDown->gameObject().SetActive(false);
    transform().SetRotation(engine::Quaternion::Identity());
}

void CutFruitFruitEntity_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Entity::OnUpdate(elapseSeconds, realElapseSeconds);
    // Keeping isCuting set during the flight means that the test stays closed after landing too,
    // until the next change. Otherwise a blade still in place could cut the same fruit again.
    if (isTwning) {
        isCuting = true;
        return;
    }
    if (isCuting) return;
    // Cuts count only while the match runs.
    if (!CutFruitGameMgr_Russian::Instance().HaveStartGame()) return;
    const engine::Vector3 p = transform().Position();
    const int blade1 = engine::Layers::NameToLayer("blade1");
    const int blade2 = engine::Layers::NameToLayer("blade2");
    // The layer number becomes a one-bit mask, so layer 8 gives 256. Player 1's layer is tested
    // first and wins if both blades touch in the same frame.
    if (blade1 >= 0 && engine::Physics2D::OverlapCircle({p.x, p.y}, kCutRadius, 1 << blade1) != nullptr) {
        Cuted(1);
    } else if (blade2 >= 0 &&
               engine::Physics2D::OverlapCircle({p.x, p.y}, kCutRadius, 1 << blade2) != nullptr) {
        Cuted(2);
    }
}

// The id is 1 or 2, from the layer that was hit, and selects the cutter's data, the flight
// direction and the spark angle. Stopping the pulse and resetting the scale gives the outcome a
// target of normal size.
void CutFruitFruitEntity_Russian::Cuted(int id) {
    KillSprTweens();
    if (engine::Transform* s = sprs.Get()) s->SetLocalScale({1.0f, 1.0f, 1.0f});
    CutFruitGameMgr_Russian& mgr = CutFruitGameMgr_Russian::Instance();
    CutFruitBladeEntityData_Russian* cutter = id == 1 ? mgr.player1Blade.get() : mgr.player2Blade.get();
    const engine::Vector3 flyPoint =
        id == 1 ? engine::Vector3{1.75f, 4.0f, 0.0f} : engine::Vector3{-1.75f, -4.0f, 0.0f};
    const float sparkAngle = id == 1 ? -90.0f : 90.0f;
    CutFruitBladeEntity_Russian* blade = cutter != nullptr ? cutter->Entity() : nullptr;
    if (canCut) {
        if (isPumpkin) {
            if (pumpkin_candy) pumpkin_candy->Play();
            PlayFrameSound(SoundType::Game_CutFruit_NanGua);
        }
        CutedFeuit(cutter, flyPoint);
    } else if (isBomb) {
        if (blade != nullptr) blade->ReportBombCut();
        mgr.CreateBoom(transform().Position());
        SetFacesActive(false);
        // No flight follows a bomb, so the hit test is closed by hand here.
        isCuting = true;
        PlayFrameSound(SoundType::Game_CutFruit_ZhaDan);
        CutShake(0.6f);
    } else {
        if (blade != nullptr) blade->Shake();
        PlayFrameSound(SoundType::Game_CutFruit_Ting);
        if (appfw::EntityComponent* entities = GameEntryBase::Entity()) {
            EntityExtension::ShowFruitShakeEffect(
                *entities, CutFruitShakeEffEntityData_Russian::Create(
                               CutFruitShakeEffEntityData_Russian::kTypeId, {0.0f, 0.0f, sparkAngle}));
        }
        CutShake(0.2f);
    }
}

void CutFruitFruitEntity_Russian::CutedFeuit(CutFruitBladeEntityData_Russian* blade, engine::Vector3 pos) {
    isTwning = true;
    engine::RandomStream& cosmetic = engine::Random::Cosmetic();
    if (engine::SpriteRenderer* up = sprUp.Get()) {
        const engine::Vector2 d = cosmetic.InsideUnitCircle();
        // The end of this move releases isTwning and with it the next change; the other tweens
        // have no say in it.
        twn_fruitfly = CutFruitGameMgr_Russian::Instance().Scope().Keep(
            engine::Tweens::DoMove(&up->transform(), {pos.x + d.x, pos.y + d.y, 0.0f}, kFlyTime)
                .SetLink(&gameObject())
                .OnComplete([this] { isTwning = false; }));
        engine::Tweens::DoRotate(&up->transform(), {0.0f, 0.0f, 360.0f}, 0.6f,
                                 engine::RotateMode::WorldAxisAdd)
            .SetLink(&gameObject());
        // Two loops of 0.3 s swell the half to 1.3 and bring it back, as long as the 0.6 s turn.
        engine::Tweens::DoScale(&up->transform(), 1.3f, 0.3f)
            .SetLoops(2, engine::LoopType::Yoyo)
            .SetLink(&gameObject());
    } else {
        // Without an upper half no tween would clear the flag, and the target would never change
        // again.
        isTwning = false;
    }
    if (engine::SpriteRenderer* down = sprDown.Get()) {
        const engine::Vector2 d = cosmetic.InsideUnitCircle();
        // The lower half goes a shorter way in the opposite direction: for player 1, (1.75, 4)
        // becomes (-0.525, -1.2), plus a random offset of at most one unit.
        engine::Tweens::DoMove(&down->transform(), {d.x - 0.3f * pos.x, d.y - 0.3f * pos.y, 0.0f}, kFlyTime)
            .SetLink(&gameObject());
    }
    PlayFrameSound(SoundType::Game_CutFruit_OK);
    // The flight and sound need no cutter; the score and the splash below do.
    if (blade == nullptr) return;
    if (CutFruitBladeEntity_Russian* view = blade->Entity()) view->ReportFruitCut();
    if (blade->m_PlayerId != PlayerId::Player1 && blade->m_PlayerId != PlayerId::Player2) return;
    const engine::Color light =
        ColorUtils::TryParseHtmlString(blade->m_PlayerId == PlayerId::Player1 ? "#70D8FF" : "#FF7270");
    if (appfw::EntityComponent* entities = GameEntryBase::Entity()) {
        EntityExtension::ShowFruitWarterEffect(
            *entities, CutFruitWoarterEffEntityData_Russian::Create(
                           CutFruitWoarterEffEntityData_Russian::kTypeId, {0.0f, 0.0f, 0.0f},
                           data != nullptr ? data->warterColor : engine::Color::white(), light));
    }
}

void CutFruitFruitEntity_Russian::CutShake(float t) {
    engine::Camera* camera = GameEntryBase::MainCamera();
    if (camera == nullptr) return;
    // A new shake starts from the rest position, so overlapping shakes never leave the camera off.
    twn_shake.Kill();
    ResetPos();
    // Unlike the other tweens, this one is not linked to the target's object, and its callback
    // uses this entity. That is why OnHide has to kill it.
    twn_shake =
        engine::Tweens::DoShakePosition(&camera->transform(), t, kShakeStrength, kShakeVibrato,
                                        kShakeRandomness, false, true, engine::ShakeRandomnessMode::Full)
            .OnComplete([this] { ResetPos(); });
}

// Sets a fixed position instead of restoring a saved one, so any other camera movement is
// overwritten as well.
void CutFruitFruitEntity_Russian::ResetPos() {
    if (engine::Camera* camera = GameEntryBase::MainCamera())
        camera->transform().SetPosition(CutFruitGame_Russian::kCamDftPos);
}

}  // namespace QV::Main
