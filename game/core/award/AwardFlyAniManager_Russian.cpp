// Forwarding to the overlay, crediting coins even while it is not there.
#include "game/core/award/AwardFlyAniManager_Russian.h"

#include "engine/core/Log.h"
#include "engine/prefab/LogicRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/core/award/QVAwardFlyingForm_Russian.h"
#include "game/core/services/GameRuningTimeData_Russian.h"

namespace QV::Main {
namespace {

// Stands between game code and the award overlay, which may or may not be open. A single static
// pointer, set by the form when its set-up succeeds and cleared when it closes, decides where each
// call goes. Calls are forwarded while the pointer is set; otherwise those that carry a result
// still deliver it, by crediting coins or running the callback. The pointer does not own the form.
QVAwardFlyingForm_Russian*& Slot() {
    static QVAwardFlyingForm_Russian* form = nullptr;
    return form;
}

QVAwardFlyingForm_Russian* Require(const char* operation) {
    // Used where a missing overlay is worth an error. HoldCoinCounter and the delayed hide read
    // the slot directly, since for them a closed overlay is expected.
    QVAwardFlyingForm_Russian* form = Slot();
    if (form == nullptr) engine::Log::Error(std::string(operation) + ": the award overlay is not open");
    return form;
}

}  // namespace

QVAwardFlyingForm_Russian* AwardFlyAniManager_Russian::Form() {
    return Slot();
}
void AwardFlyAniManager_Russian::SetForm(QVAwardFlyingForm_Russian* form) {
    Slot() = form;
}

void AwardFlyAniManager_Russian::RegisterForm() {
    engine::LogicRegistry::Register<QVAwardFlyingForm_Russian>(
        std::string(QVAwardFlyingForm_Russian::LogicName));
}

void AwardFlyAniManager_Russian::CoinFly(engine::Vector2 startPos, int num,
                                         std::function<void()> finishCallback, bool autoshow) {
    QVAwardFlyingForm_Russian* form = Require("CoinFly");
    if (form == nullptr) {
        // Credits here because no form will: with the overlay open, FlyAwardToTargetPos adds the
        // same amount, so each gain must go through exactly one of the two branches.
        if (auto& profile = GameRuningTimeData_Russian::Instance().PlayerData) profile->PlusGold(num);
        if (finishCallback) finishCallback();
        return;
    }
    // Comes before the credit, so unless a flight is already running the counter slides in with
    // the old balance: 100 coins plus a gain of 50 shows 100 first.
    if (autoshow) form->CoinShowOut(true);
    // Ten coins fly whatever num is. Creating them takes 10 * 0.05 = 0.5 s and the closing wait
    // 0.7 + 0.6 = 1.3 s, so the callback runs after about 1.8 s, ahead of the hide at 2 s.
    form->FlyAwardToTargetPos(startPos, num, 0.7f, 0.05f, 10, {}, std::move(finishCallback));
    if (autoshow) {
        engine::Tweens::DelayedCall(
            2.0f,
            [] {
                // The slot is read again because the overlay may have closed during the two
                // seconds; a captured form pointer could dangle.
                if (QVAwardFlyingForm_Russian* still = Slot()) still->CoinShowOut(false);
            },
            true);
    }
}

void AwardFlyAniManager_Russian::ActiveCoinHoler(bool show) {
    if (auto* form = Require("ActiveCoinHoler")) form->CoinShowOut(show);
}
void AwardFlyAniManager_Russian::ActiveAddCoinHoler(bool show) {
    if (auto* form = Require("ActiveAddCoinHoler")) form->CoinShowAddOut(show);
}
void AwardFlyAniManager_Russian::ActiveAddBtn(bool show) {
    if (auto* form = Require("ActiveAddBtn")) form->ShowAdd(show);
}
void AwardFlyAniManager_Russian::HoldCoinCounter(const void* screen, bool hold, bool withAdd) {
    // Called from screens' open and close: without the overlay (a shut-down) there is nothing to hold.
    if (QVAwardFlyingForm_Russian* form = Slot()) form->HoldCounter(screen, hold, withAdd);
}
void AwardFlyAniManager_Russian::ShowCoin() {
    if (auto* form = Require("ShowCoin")) form->ShowPlayerCoinCount();
}
void AwardFlyAniManager_Russian::StarsFly(engine::Vector2 startPos, engine::Vector3 endPos, float dur,
                                          int itemNum, bool isWtoS, std::function<void()> finishCallback) {
    QVAwardFlyingForm_Russian* form = Require("StarsFly");
    if (form == nullptr) {
        // No stars can fly, but the caller's next step may hang on this callback, so it runs at
        // once.
        if (finishCallback) finishCallback();
        return;
    }
    form->ChessPartyFlyStarsPos(startPos, endPos, dur, itemNum, isWtoS, std::move(finishCallback));
}
void AwardFlyAniManager_Russian::ReleaseAllStars() {
    if (auto* form = Require("ReleaseAllStars")) form->ReleaseAllStars();
}

}  // namespace QV::Main
