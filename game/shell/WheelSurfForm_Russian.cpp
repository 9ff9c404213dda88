// Prize wheel.
#include "game/shell/WheelSurfForm_Russian.h"

#include <algorithm>
#include <cmath>

#include "appfw/setting/SettingComponent.h"
#include "engine/core/Random.h"
#include "framework/core/Constant.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVNotification.h"
#include "framework/core/QVZintraExtension.h"
#include "framework/core/SettingObjectStore.h"
#include "game/core/award/GivenData.h"
#include "game/core/data/GameDataTables.h"
#include "game/core/data/QVWheelSurfInfo.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/core/pieces/controls/AniHandle_Russian.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/core/services/PlayerData.h"
#include "game/core/services/SignManager_Russian.h"
#include "game/shell/MetaRules.h"
#include "game/shell/ShellOpen.h"

namespace QV::Main {

namespace {
// Runs a prize wheel whose result is fixed before it turns. OnStartBtnClicked starts a free spin
// directly or a further one after a rewarded video; StartTurnWheel draws rollID and derives the
// stopping angle, and OnUpdate then moves the wheel through SpeedUp and SpeedDown. OnFinishRotate
// pays the sector belonging to rollID and stores the date, which decides whether the next spin is
// free. curState ties these together: any value but None blocks a new spin and the way back. The
// award list lives in GameRuningTimeData_Russian and is shared between instances of the form.
constexpr std::size_t kSectors = 8;
}

void WheelSurfForm_Russian::OnInit(const std::any& userData) {
    KRXUGuiForm_Russian::OnInit(userData);
    GameRuningTimeData_Russian::Instance().ClearPlayGameCount();
    m_BtnBack = AddButtonListener("Center/WhellBase/BackBtn", [this] { OnBackBtnClicked(); });
    m_BtnStart = AddButtonListener("Center/WhellBase/StartBtn", [this] { OnStartBtnClicked(); });
    engine::Transform& root = transform();
    img_free = FindChildObject(root, "Center/WhellBase/StartBtn/img_free");
    img_rv = FindChildObject(root, "Center/WhellBase/StartBtn/img_rv");
    m_CoinsCount = FindChild<engine::Text>(root, "Top/ImgCoin/TxtCoin");
    rotateWhell = FindChildTransform(root, "Center/WhellBase/WhellBody");
    // Item names run from AwardItem0 to AwardItem7. The count must stay equal to the size 8 of the
    // awardCount and awardIcon arrays in the header.
    for (std::size_t i = 0; i < kSectors; ++i) {
        const std::string item = "Center/WhellBase/WhellBody/AwardContent/AwardItem" + std::to_string(i);
        awardCount[i] = FindChild<engine::Text>(root, item + "/Num");
        awardIcon[i] = FindChild<engine::Image>(root, item + "/Icon");
    }
    LoadingWheelSurfData();
}

// Restores the date of the last spin and fills the shared award list, then writes the counts on
// the sectors.
void WheelSurfForm_Russian::LoadingWheelSurfData() {
    appfw::SettingComponent* setting = GameEntryBase::Setting();
    // With no settings component or no stored value, the wheel counts as never spun.
    rvSpinWheelDay = MetaRules::kWheelNeverSpun;
    if (setting != nullptr && setting->HasSetting(FreeWheelTimeKey)) {
        rvSpinWheelDay = setting->GetInt(FreeWheelTimeKey, 0);
        // The never-spun value is accepted as it is; any other value must be a valid date stamp.
        if (rvSpinWheelDay != MetaRules::kWheelNeverSpun && !MetaRules::WheelStampIsDate(rvSpinWheelDay)) {
            // Counts as a spin today; the next free one comes tomorrow.
            SettingObjectStore::KeepCopy(FreeWheelTimeKey, "is not a date; read as a spin today");
            rvSpinWheelDay = MetaRules::WheelDateStamp(SignManager_Russian::LocalNow());
            // The replacement is saved at once, so the next load finds a date and does not repeat
            // the repair.
            setting->SetInt(FreeWheelTimeKey, rvSpinWheelDay);
            setting->Save();
        }
    }
    auto& awards = GameRuningTimeData_Russian::Instance().WheelSurfAwards;
    // The list is filled once and reused by later forms. Filling it again would append eight more
    // entries.
    if (awards.empty()) {
        const auto rows = GameDataTables::Rows<QVWheelSurfInfo>();
        // With too few rows the list stays empty, and the size check in StartTurnWheel then
        // refuses every spin. Rows beyond the eighth are ignored.
        if (rows.size() < kSectors) {
            QVDebug::LogError("WheelSurfInfo has " + std::to_string(rows.size()) +
                              " rows; the wheel needs 8 and does not spin");
        } else {
            for (std::size_t i = 0; i < kSectors; ++i) {
                WheelSurfData_Russian sector;
                sector.Type = static_cast<AwardType>(rows[i]->AwardType);
                sector.AssetPath = rows[i]->AwardAssetPath;
                sector.Count = rows[i]->AwardCount;
                sector.AwardProbability = rows[i]->AwardProbability;
                awards.push_back(sector);
            }
        }
    }
    for (std::size_t i = 0; i < kSectors && i < awards.size(); ++i) {
        if (awardCount[i] != nullptr) awardCount[i]->SetText(std::to_string(awards[i].Count));
    }
}

void WheelSurfForm_Russian::OnOpen(const std::any& userData) {
    KRXUGuiForm_Russian::OnOpen(userData);
    if (fade_) fade_.Kill();
    if (engine::CanvasGroup* group = m_CanvasGroup.Get())
        fade_ = AniHandle_Russian::Fade(group, 0.0f, 1.2f, 0.2f, 1.0f, 1.0f, {});
    // Each opening starts at rest with the wheel upright, whatever angle the last spin left.
    rollID = 0;
    curState = RollState::None;
    if (rotateWhell != nullptr) rotateWhell->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    UpdateCoin();
    ShowFaces();
}

void WheelSurfForm_Russian::OnClose(bool isShutdown, const std::any& userData) {
    if (fade_) fade_.Kill();
    // Stops OnUpdate from advancing a spin in progress. Such a spin never reaches OnFinishRotate,
    // so it pays nothing and stores no date.
    curState = RollState::None;
    KRXUGuiForm_Russian::OnClose(isShutdown, userData);
    QVNotification::Push(this, Constant::Notification::EID_PRO_MAIN, Constant::Notification::AD_TRYNATIVE);
}

// Hides both faces before showing one, so the start button never carries the free and the video
// picture together. It also brings back the button that StartTurnWheel hid.
void WheelSurfForm_Russian::ShowFaces() {
    if (img_free != nullptr) QVZintraExtension::TrySetActive(img_free, false);
    if (img_rv != nullptr) QVZintraExtension::TrySetActive(img_rv, false);
    if (m_BtnBack != nullptr) QVZintraExtension::TrySetActive(&m_BtnBack->gameObject(), true);
    engine::GameObject* face = RvSpinWheel() ? img_rv : img_free;
    if (face != nullptr) QVZintraExtension::TrySetActive(face, true);
}

void WheelSurfForm_Russian::UpdateCoin() {
    const PlayerData* profile = GameRuningTimeData_Russian::Instance().PlayerData.get();
    // Shows 0 while there is no player profile.
    if (m_CoinsCount != nullptr)
        m_CoinsCount->SetText(std::to_string(profile != nullptr ? profile->Gold() : 0));
}

// The clock is read on each call, so a form left open past midnight can offer a free spin at the
// next press, even if the face still shows the video picture.
bool WheelSurfForm_Russian::RvSpinWheel() const {
    return !MetaRules::WheelSpinIsFree(rvSpinWheelDay, SignManager_Russian::LocalNow());
}

void WheelSurfForm_Russian::OnStartBtnClicked() {
    // A press during a spin is ignored, and so is one made offline.
    if (Shell::OfflineWithNotice() || curState != RollState::None) return;
    if (!RvSpinWheel()) {
        StartTurnWheel();
        return;
    }
    engine::Handle<WheelSurfForm_Russian> self(this);
    Shell::ShowRewardVideo([self](CallBackStatus status) {
        WheelSurfForm_Russian* form = self.Get();
        // The form can be destroyed while the video runs; the handle then yields null and the
        // result is dropped.
        if (form == nullptr) return;
        if (status == CallBackStatus::CALL_SUCCESS) {
            form->StartTurnWheel();
        } else {
            Shell::ShowAdNotReady();
        }
    });
}

void WheelSurfForm_Russian::StartTurnWheel() {
    // Checked again here because the video callback arrives later than the check made at the
    // button press.
    if (curState != RollState::None) return;
    if (GameRuningTimeData_Russian::Instance().WheelSurfAwards.size() < kSectors) return;
    if (m_BtnBack != nullptr) QVZintraExtension::TrySetActive(&m_BtnBack->gameObject(), false);
    PlayFrameSound(SoundType::Roll_Wheel);
    // allTime measures the whole spin and must restart at zero, or the next spin would skip its
    // speeding up.
    allTime = 0.0f;
    tempAngle = 0.0f;
    // The prize is settled here. The animation only has to end at the matching angle, and
    // OnFinishRotate reads this same rollID, not the angle of the wheel.
    rollID = GetRandomID();
    QVDebug::Log("rollID: " + std::to_string(rollID), QVDebug::Amber);
    endAngle = MetaRules::WheelEndAngle(rollID);
    // Set last, once the angles and the timer are ready for OnUpdate.
    curState = RollState::SpeedUp;
}

// Draws one value from the range that MetaRules defines and lets MetaRules map it to a roll id, so
// the odds are kept there and not in this form.
int WheelSurfForm_Russian::GetRandomID() const {
    return MetaRules::WheelRollId(engine::Random::Range(0, MetaRules::kWheelDrawValues));
}

void WheelSurfForm_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    KRXUGuiForm_Russian::OnUpdate(elapseSeconds, realElapseSeconds);
    if (curState == RollState::None || rotateWhell == nullptr) return;
    allTime += elapseSeconds;
    if (curState == RollState::SpeedUp) {
        // Speed grows in a straight line and is capped after accelerateTime. At 0.5 s factor is
        // 0.5, so the wheel turns at 500 degrees per second, or 10 degrees in a 0.02 s frame; from
        // 1 s on it turns at the full 1000.
        factor = std::min(allTime / accelerateTime, 1.0f);
        rotateWhell->Rotate(engine::Vector3{0.0f, 0.0f, -(factor * MaxSpeed * elapseSeconds)});
        // With the default fields the wheel runs at full speed from 1 s to 3 s, and the angle it
        // has reached by then becomes the starting point for slowing down.
        if (allTime >= speedUpTime) {
            curState = RollState::SpeedDown;
            tempAngle = MetaRules::WheelSlowDownStart(rotateWhell->LocalEulerAngles().z);
        }
    }
    // A separate check and not an else, so the frame that ends SpeedUp already takes the first
    // slowing step.
    if (curState == RollState::SpeedDown) {
        tempAngle = MetaRules::WheelSlowDownStep(tempAngle, endAngle, elapseSeconds, k);
        // The angle is set outright from tempAngle, not added, so the wheel follows the computed
        // path to endAngle.
        rotateWhell->SetLocalEulerAngles({0.0f, 0.0f, tempAngle});
        // Ending within one degree avoids waiting for an exact match of floating-point values. The
        // state goes back to None first, so this branch pays once per spin.
        if (std::abs(tempAngle - endAngle) <= 1.0f) {
            curState = RollState::None;
            OnFinishRotate();
        }
    }
}

// Pays the drawn sector, then stores today's date. Tickets go straight to the profile, coins are
// handed to the GetGold form, and another award type pays nothing.
void WheelSurfForm_Russian::OnFinishRotate() {
    auto& awards = GameRuningTimeData_Russian::Instance().WheelSurfAwards;
    const int sector = MetaRules::WheelSector(rollID);
    if (sector >= 0 && static_cast<std::size_t>(sector) < awards.size()) {
        const WheelSurfData_Russian& award = awards[static_cast<std::size_t>(sector)];
        if (award.Type == AwardType::Ticket) {
            if (PlayerData* profile = GameRuningTimeData_Russian::Instance().PlayerData.get())
                profile->PlusTicket(award.Count);
        } else if (award.Type == AwardType::Coin) {
            QVDebug::Log("转到金币：" + std::to_string(award.Count));
            GivenData given;
            given.enterForm = EnterForm::WheelForm;
            given.goldNum = award.Count;
            Shell::Open(UIFormId::GetGold, given);
        }
    }
    // Free and video spins alike store the date, and it is saved only when a spin has finished.
    rvSpinWheelDay = MetaRules::WheelDateStamp(SignManager_Russian::LocalNow());
    if (appfw::SettingComponent* setting = GameEntryBase::Setting()) {
        setting->SetInt(FreeWheelTimeKey, rvSpinWheelDay);
        setting->Save();
    }
    // Every spin ends with the way out back and the face of the next spin.
    ShowFaces();
    UpdateCoin();
}

void WheelSurfForm_Russian::OnBackBtnClicked() {
    if (curState != RollState::None) return;
    engine::CanvasGroup* group = m_CanvasGroup.Get();
    if (group == nullptr) {
        Close(true);
        return;
    }
    if (fade_) fade_.Kill();
    // The fade starts from the current alpha and scale, so leaving during the opening fade does
    // not make the picture jump. The form closes when the fade completes; without a canvas group
    // it closes at once.
    fade_ = AniHandle_Russian::Fade(group, group->Alpha(), group->transform().LocalScale().x, 0.2f, 0.0f,
                                    1.2f, [this] { Close(true); });
}

}  // namespace QV::Main
