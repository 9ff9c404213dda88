// Race car: the drive shown, the throttle from its button or the computer, the exhaust and the skin.
#include "game/racing/singlerace/RaceCarEntity_Russian.h"

#include "engine/math/Quaternion.h"
#include "framework/core/QVDebug.h"
#include "framework/core/SoundType.h"
#include "framework/ui/UIUtils.h"
#include "game/core/data/QVShopInfo.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/core/match/SeatButton.h"
#include "game/core/services/MapMgr_Russian.h"
#include "game/racing/singlerace/RaceGameMgr_Russian.h"
#include "game/racing/singlerace/RacePath_Russian.h"

namespace QV::Main {

namespace {
// Puts a RaceCarDrive on screen: each update feeds it the button edges and the elapsed time,
// copies its pose to the transform and turns its events into sound, smoke and fire. A computer car
// drives through the same MoveCar and StopCar, called by timers instead of a button. The entity
// data carries the start rows, skin and lap count, and lets others find the shown car. OnShow must
// run first, as updates do nothing without that data.
constexpr std::string_view kAtlas = "GameRace";
constexpr const char* kDefaultSprites[4] = {"ui_danxiansaiche_2", "ui_danxiansaiche_4", "ui_danxiansaiche_3",
                                            "ui_danxiansaiche_1"};

// Falls back to map 0 when this game has no map choice.
int CurrentMap() {
    MapMgr_Russian& maps = MapMgr_Russian::Instance();
    constexpr int kGame = static_cast<int>(QVGameType::SINGLERACE);
    return maps.GameCanSelectMap(kGame) ? maps.GetNowMapID(kGame) : 0;
}
}  // namespace

// Null while the car isn't shown, since OnHide empties the handle, so callers have to check.
RaceCarEntity_Russian* RaceCarEntityData_Russian::RaceCarEntity() const {
    engine::GameObject* object = EntityObject.Get();
    return object != nullptr ? object->GetComponent<RaceCarEntity_Russian>() : nullptr;
}

void RaceCarEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    carSprite = FindChild<engine::SpriteRenderer>(transform(), "CarSprite");
    smoke = FindChild<engine::ParticleSystem>(transform(), "RotatePoint/RaceEffect/eff_saiche_yan/yan");
    fireEff = FindChildObject(transform(), "FireEff");
    for (int i = 0; i < 3; ++i) {
        tw[static_cast<size_t>(i)] =
            FindChild<engine::ParticleSystem>(transform(), "FireEff/tw_" + std::to_string(i + 1));
    }
}

void RaceCarEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<RaceCarEntityData_Russian*>(GetEntityData());
    if (data == nullptr) return;
    data->EntityObject = &gameObject();
    const int map = CurrentMap();
    data->StartIndex = RacePath_Russian::GetNowStartPoint(map);
    data->finishTurns = 0;
    // Tracks outside 0 to 3 are pulled to the nearest one, so the index stays within the four
    // start rows.
    m_StartIndex = data->StartIndex[static_cast<size_t>(std::clamp(data->RaceTrack, 0, 3))];
    // The drive keeps this address, so the way must be a lasting object and not a temporary.
    drive.Place(&RacePath_Russian::GetNowWay(map), m_StartIndex);
    drive.SetFinishTurns(0);
    // The button isn't read until TakeSeatButton is called.
    seatButton = false;
    ChangeRender();
    if (fireEff) fireEff->SetActive(false);
    ApplyPose();
}

// The computer's calls are bound to the car and die with its hide.
void RaceCarEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    StopSound();
    seatButton = false;
    if (data != nullptr) data->EntityObject = {};
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

void RaceCarEntity_Russian::ChangeRender() {
    if (data == nullptr || !carSprite) return;
    const int seat = data->PlayerID;
    // Both sprite tables have four entries; another seat keeps the sprite it has.
    if (seat < 0 || seat > 3) return;
    std::string sprite = kDefaultSprites[seat];
    if (data->ShopInfo != nullptr) {
        const QVShopInfo& s = *data->ShopInfo;
        const std::string* paths[4] = {&s.AssetPath, &s.Player2AssetPath, &s.Player3AssetPath,
                                       &s.Player4AssetPath};
        // A shop skin has its own path for each seat and replaces the default.
        sprite = *paths[seat];
    }
    UIUtils::ReplaceSpriteAtlasInModules(carSprite.Get(), kAtlas, sprite, false);
}

void RaceCarEntity_Russian::ApplyPose() {
    transform().SetPosition(drive.Position());
    transform().SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, drive.RotationZ()));
    // Speed and acceleration are mirrored into the data, so they can be read without reaching the
    // drive.
    if (data != nullptr) {
        data->CarSpeed = drive.Speed();
        data->Acceleration = drive.Acceleration();
    }
}

void RaceCarEntity_Russian::Apply(const RaceCarDrive::Events& e) {
    // Endings are handled before the start below because one Advance may report both, with their
    // order lost. When a spin ends under a held button, the smoke stops and then fire and sound
    // come on.
    if (e.stopped || e.spun) {
        StopSound();
        if (fireEff) fireEff->SetActive(false);
    }
    if (e.stopped) QVDebug::Log("走这里了", QVDebug::Amber);
    if (e.spun) {
        PlayFrameSound(SoundType::Game_RaceCar_Overheating);
        if (smoke) smoke->Play();
    }
    if (e.spinEnded && smoke) smoke->Stop();
    if (e.moved) {
        // Stops the running sound before its ID is overwritten, or nothing could stop it later.
        StopSound();
        if (fireEff) fireEff->SetActive(true);
        speedUpSoundID = PlayFrameSound(SoundType::Game_RaceCar_SpeedUp);
    }
    if (e.finished) StopSound();
    // Stored before the score calls below, so whatever they set off finds the new count in the
    // data.
    if (e.laps > 0 && data != nullptr) data->finishTurns = drive.FinishTurns();
    // One call for each lap, even if a long frame brought in several.
    for (int i = 0; i < e.laps; ++i) RaceGameMgr_Russian::Instance().UpdateScoce();
}

void RaceCarEntity_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Entity::OnUpdate(elapseSeconds, realElapseSeconds);
    if (data == nullptr) return;
    // The form ends the frame's edges after every car has read them.
    if (seatButton)
        seatbutton::ApplyEdges(RaceGameMgr_Russian::Instance().Inputs().Of(data->PlayerID), [this] { MoveCar(); },
                               [this] { StopCar(); });
    // Runs after the button edges, so a press acts in the same frame.
    const RaceCarDrive::Events e = drive.Advance(elapseSeconds);
    ApplyPose();
    Apply(e);
    ChangePtc();
}

void RaceCarEntity_Russian::ChangePtc() {
    // From the fifth lap on the exhaust is shut off, whatever speed the drive still reports.
    if (drive.FinishTurns() > 4) {
        for (auto& p : tw) {
            if (p && p->IsPlaying()) p->Stop();
        }
        return;
    }
    const float speed = drive.Speed();
    // At a standstill the three effects are left as they are; Apply has switched off their parent.
    if (speed <= 0.0f) return;
    // One effect for each speed band: 16 still gives the first, 26 the second, and anything above
    // the third.
    const int on = speed <= 16.0f ? 0 : speed <= 26.0f ? 1 : 2;
    for (int i = 0; i < 3; ++i) {
        engine::ParticleSystem* p = tw[static_cast<size_t>(i)].Get();
        if (p == nullptr) continue;
        if (i == on) {
            // Checked first, so a playing effect isn't started again each frame.
            if (!p->IsPlaying()) p->Play();
        } else if (p->IsPlaying()) {
            p->Stop();
        }
    }
}

void RaceCarEntity_Russian::MoveCar() {
    Apply(drive.Press());
}

void RaceCarEntity_Russian::StopCar() {
    Apply(drive.Release());
}

void RaceCarEntity_Russian::StopSound() {
    StopFrameSound(speedUpSoundID);
}

void RaceCarEntity_Russian::TakeSeatButton() {
    // Without data there is no seat whose inputs could be read, so the button stays off.
    seatButton = data != nullptr;
}

void RaceCarEntity_Russian::ResetEntity() {
    if (data == nullptr) return;
    m_StartIndex = data->StartIndex[static_cast<size_t>(std::clamp(data->RaceTrack, 0, 3))];
    // A person's button drives again only after the new countdown, as at the first start.
    seatButton = false;
    if (smoke) smoke->Stop();
    // Read before Place, which puts the state back to Stop.
    const bool wasMoving = drive.State() != CarState::Stop;
    drive.Place(&RacePath_Russian::GetNowWay(CurrentMap()), m_StartIndex);
    drive.SetFinishTurns(data->finishTurns);
    // Place reports no events, so a moving car's stop is applied by hand to end its sound and
    // fire.
    if (wasMoving) Apply({.stopped = true});
    if (fireEff) fireEff->SetActive(false);
    ApplyPose();
    StopCar();
}

void RaceCarEntity_Russian::AICtrl() {
    // A pending call from an earlier start would otherwise run a second chain of bursts beside the
    // new one.
    aiCall.Kill();
    AICarRunning();
}

// Holds the throttle for a random burst and then hands over to AICarStop, which rests for kRest
// and comes back here. aiCall holds the one pending call of this loop, so killing it ends the
// loop.
void RaceCarEntity_Russian::AICarRunning() {
    MoveCar();
    RaceGameMgr_Russian& mgr = RaceGameMgr_Russian::Instance();
    const float burst = static_cast<float>(mgr.Rng().Range(mgr.m_Min, mgr.m_Max));
    // Timed in game time and tied to this object, as is the call after the rest.
    aiCall = mgr.Scope().After(burst, [this] { AICarStop(); }, MatchTime::Game, &gameObject());
}

void RaceCarEntity_Russian::AICarStop() {
    StopCar();
    aiCall = RaceGameMgr_Russian::Instance().Scope().After(
        RaceGameMgr_Russian::kRest, [this] { AICarRunning(); }, MatchTime::Game, &gameObject());
}

// Ends the race for this car where it stands. The timer goes first, so the computer doesn't press
// again.
void RaceCarEntity_Russian::StopRacing() {
    aiCall.Kill();
    drive.Halt();
    // Halt returns no events, so sound and fire are switched off here rather than through Apply.
    StopSound();
    if (fireEff) fireEff->SetActive(false);
    ApplyPose();
}

}  // namespace QV::Main
