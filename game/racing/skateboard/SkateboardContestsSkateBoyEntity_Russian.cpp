// The skater and the course entities.
#include "game/core/match/SeatRoster.h"
#include "game/racing/skateboard/SkateboardContestsSkateBoyEntity_Russian.h"

#include <array>
#include <string>

#include "engine/core/Random.h"
#include "framework/core/SoundType.h"
#include "framework/ui/UIUtils.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/racing/skateboard/SkateboardContestsGameMgr_Russian.h"
#include "game/racing/skateboard/SkateboardContestsRules.h"

namespace QV::Main {

namespace {

// Moves one skater per seat and ties the course object to its record. A push, from a person's
// press or from the computer's PushLoop, sets nowForce; OnUpdate turns that force into movement
// along x and checks the finish line. Finish reports the crossing to the manager, whereas
// StopRacing halts a skater silently when the late clock expires. Both set isFinish, which blocks
// further pushes until the next OnShow.
constexpr std::string_view kAtlas = "GameSkateboardContests";
// Indexed by seat and appended to the sprite names: seat 2 gets "headG" and "body2G".
constexpr std::array<char, 4> kSeatLetter{'B', 'R', 'G', 'Y'};

}  // namespace

void SkateboardContestsSkateBoyEntity_Russian::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    anim = gameObject().GetComponent<engine::Animation>();
    skate = FindChild<engine::SpriteRenderer>(transform(), "SkateBoard");
    leg = FindChild<engine::SpriteRenderer>(transform(), "Boy/leg");
    body_1 = FindChild<engine::SpriteRenderer>(transform(), "Boy/body_1");
    body_2 = FindChild<engine::SpriteRenderer>(transform(), "Boy/body_2");
    head = FindChild<engine::SpriteRenderer>(transform(), "Boy/head");
}

void SkateboardContestsSkateBoyEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    // The cast gives null for a record of another type; the skater then stays idle, since the
    // other methods test data before using it.
    data = dynamic_cast<SkateboardContestsSkateBoyEntityData_Russian*>(GetEntityData());
    // State from an earlier showing is cleared here, before the early return, so a reused entity
    // does not begin as finished or with force left over.
    isFinish = false;
    nowForce = {};
    loopDelay = 0.0f;
    if (data == nullptr) return;
    // From here on the record's Entity() can find this skater, which PositionsX and the late clock
    // depend on.
    data->EntityObject = &gameObject();
    const int seat = data->playerid;
    if (seat >= 0 && seat < 4) {
        const std::string c(1, kSeatLetter[static_cast<size_t>(seat)]);
        UIUtils::ReplaceSpriteAtlasInModules(head.Get(), kAtlas, "head" + c, false);
        UIUtils::ReplaceSpriteAtlasInModules(skate.Get(), kAtlas, "skate" + c, false);
        UIUtils::ReplaceSpriteAtlasInModules(leg.Get(), kAtlas, "leg" + c, false);
        UIUtils::ReplaceSpriteAtlasInModules(body_1.Get(), kAtlas, "body" + c, false);
        UIUtils::ReplaceSpriteAtlasInModules(body_2.Get(), kAtlas, "body2" + c, false);
    }
    // The computer's pushes are the match's and end with the skater's hide or the match.
    SkateboardContestsGameMgr_Russian& mgr = SkateboardContestsGameMgr_Russian::Instance();
    if (mgr.Roster().DrivenByComputer(seat)) pushRoutine = mgr.Scope().Start(*this, PushLoop());
}

void SkateboardContestsSkateBoyEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    if (anim) anim->Stop();
    if (data != nullptr) data->EntityObject = {};
    // The manager may free the record once the entity is hidden, so the pointer must not outlive
    // this call.
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

engine::Routine SkateboardContestsSkateBoyEntity_Russian::PushLoop() {
    co_await engine::WaitSeconds(kFirstPushDelay);
    while (!isFinish) {
        // loopDelay is 0 on the first turn, so the first push follows kFirstPushDelay without an
        // added random wait.
        co_await engine::WaitSeconds(loopDelay);
        // The skater may have finished during the wait. Leaving here also avoids another draw from
        // the match's random stream, which is part of HashState.
        if (isFinish) break;
        Skate();
        loopDelay = SkateboardContestsGameMgr_Russian::Instance().Random().Range(kPushDelayMin, kPushDelayMax);
    }
}

void SkateboardContestsSkateBoyEntity_Russian::Skate() {
    if (isFinish || data == nullptr) return;
    // A push replaces the force instead of adding to it: at 2.2 it goes back to 3, so fast tapping
    // cannot build up speed beyond one full push. One push left to fade carries the skater about
    // 1.45 units of the 10.1 to the finish.
    nowForce = {data->skateForce.x, data->skateForce.y, 0.0f};
    // The sound goes with the start of the animation, so a push made while it still plays renews
    // the force without a second sound.
    if (anim && !anim->IsPlaying()) {
        PlayFrameSound(SoundType::Game_Skate_skate);
        anim->Play();
    }
}

void SkateboardContestsSkateBoyEntity_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Entity::OnUpdate(elapseSeconds, realElapseSeconds);
    SkateboardContestsGameMgr_Russian& mgr = SkateboardContestsGameMgr_Russian::Instance();
    // Before the start flag is set a push may already be stored, but it neither moves the skater
    // nor fades.
    if (data == nullptr || !mgr.HaveStartGame()) return;
    // A person's press pushes (the form ends the frame's edges once every skater has read them).
    if (mgr.Roster().DrivenByPerson(data->playerid) && mgr.Inputs().Of(data->playerid).pressed) Skate();
    const float moved = SkateboardContestsRules::Advance(nowForce.x, elapseSeconds);
    // Advance handles x alone, so the other components are cleared once x has run out.
    if (nowForce.x == 0.0f) nowForce = {};
    if (moved != 0.0f) {
        engine::Vector3 p = transform().Position();
        p.x += moved;
        transform().SetPosition(p);
    }
    // Tested every frame, even after the skater is home; the isFinish test in Finish makes the
    // repeats harmless.
    if (transform().Position().x >= SkateboardContestsRules::kFinishLine) Finish();
}

void SkateboardContestsSkateBoyEntity_Russian::Finish() {
    if (isFinish || data == nullptr) return;
    isFinish = true;
    nowForce = {};
    const int seat = data->playerid;
    pushRoutine.Stop();
    SkateboardContestsGameMgr_Russian& mgr = SkateboardContestsGameMgr_Russian::Instance();
    // True for the last skater home, which ends the race at once; after earlier crossings the late
    // clock runs for the others.
    if (mgr.ChackWinGame(seat)) mgr.WinGame();
}

// Does not call ChackWinGame, because the caller ends the race itself once every remaining skater
// is stopped.
void SkateboardContestsSkateBoyEntity_Russian::StopRacing() {
    if (isFinish) return;
    isFinish = true;
    nowForce = {};
    pushRoutine.Stop();
}

void SkateboardContestsSkateboardStageEntity_Russian::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    data = dynamic_cast<SkateboardContestsSkateboardStageEntityData_Russian*>(GetEntityData());
    if (data != nullptr) data->EntityObject = &gameObject();
}

void SkateboardContestsSkateboardStageEntity_Russian::OnHide(bool isShutdown, const std::any& userData) {
    // Emptied while data is still set, so the record does not keep pointing to a hidden course.
    if (data != nullptr) data->EntityObject = {};
    data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

}  // namespace QV::Main
