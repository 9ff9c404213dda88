// Billiards HUD: touch entries bound to the manager, the power slider, banners and the computer's pull.
#include "game/party/billiards/QVBilliardsGameForm_Russian.h"

#include <algorithm>
#include <string>

#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/Constant.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVEventArgs.h"
#include "framework/core/QVZintraExtension.h"
#include "framework/ui/UIUtils.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/party/billiards/BilliardsGameMgr_Russian.h"
#include "game/party/billiards/BilliardsRules.h"

namespace QV::Main {

namespace {
// Connects the billiards HUD to the manager singleton in both directions. Touches on the table go
// straight to the manager, while the power slider moves the cue as it is dragged and strikes when
// it is released. In return, notifications make the form change the side on turn, pull the slider
// for the computer or swap the handle images. OnInit finds the widgets and adds the handlers, and
// InitLogic then puts the HUD in its state before the first turn. The slider stays hidden until
// the first change of player.
constexpr std::string_view kAtlas = "GameBilliards";

// Returns null for a null object as well as for one without a RectTransform, so callers need one
// test only.
engine::RectTransform* RectOf(engine::GameObject* object) {
    return object != nullptr ? object->GetComponent<engine::RectTransform>() : nullptr;
}
}  // namespace

void QVBilliardsGameForm_Russian::OnInit(const std::any& userData) {
    // The base form is initialised before this form looks up its own widgets.
    ZQ2PlayerGameForm_Russian::OnInit(userData);
    mEventTrigger = FindChild<engine::EventTrigger>(transform(), "TouchEvent");
    sld_power = FindChild<engine::Slider>(transform(), "sld_power");
    sld_rt = FindChild<engine::RectTransform>(transform(), "sld_power");
    eTrigger_sld = FindChild<engine::EventTrigger>(transform(), "sld_power");
    img_b = FindChild<engine::Image>(transform(), "sld_power/HandleArea/Handle/img_b");
    img_r = FindChild<engine::Image>(transform(), "sld_power/HandleArea/Handle/img_r");
    redTeamTurn = FindChildObject(transform(), "Content/RedTeamTurn");
    blueTeamTurn = FindChildObject(transform(), "Content/BlueTeamTurn");
    // Needs the handles found above. It adds handlers rather than replacing them, so it belongs
    // here and not in InitLogic, where a repeated call would make each touch count twice.
    SetTouchEvent();
}

void QVBilliardsGameForm_Russian::SetTouchEvent() {
    using Mgr = BilliardsGameMgr_Russian;
    if (engine::EventTrigger* trigger = mEventTrigger.Get()) {
        trigger->Add(engine::EventTriggerType::PointerDown,
                     [](engine::PointerEventData& e) { Mgr::Instance().OnPointDown(e); });
        trigger->Add(engine::EventTriggerType::Drag,
                     [](engine::PointerEventData& e) { Mgr::Instance().OnDrag(e); });
        trigger->Add(engine::EventTriggerType::PointerUp,
                     [](engine::PointerEventData& e) { Mgr::Instance().OnPointUp(e); });
    }
    // The release is taken from the slider's own event trigger, because onValueChanged reports
    // values but not the moment the finger lifts.
    if (engine::EventTrigger* trigger = eTrigger_sld.Get()) {
        trigger->Add(engine::EventTriggerType::PointerUp,
                     [this](engine::PointerEventData& e) { OnSliderPointUp(e); });
    }
    if (engine::Slider* slider = sld_power.Get())
        slider->onValueChanged.Add([this](float v) { OnSliderMove(v); });
}

void QVBilliardsGameForm_Russian::InitLogic() {
    ZQ2PlayerGameForm_Russian::InitLogic();
    if (m_Text1) m_Text1->SetText("0");
    if (m_Text2) m_Text2->SetText("0");
    // Each banner waits where its slide starts: red at -420, blue at 420.
    if (engine::RectTransform* red = RectOf(redTeamTurn.Get())) red->SetAnchoredPositionX(-kBannerX);
    if (engine::RectTransform* blue = RectOf(blueTeamTurn.Get())) blue->SetAnchoredPositionX(kBannerX);
    QVZintraExtension::TrySetActive(redTeamTurn.Get(), false);
    QVZintraExtension::TrySetActive(blueTeamTurn.Get(), false);
    QVZintraExtension::TrySetActive(sld_power ? &sld_power->gameObject() : nullptr, false);
}

void QVBilliardsGameForm_Russian::CloseLogic() {
    if (sld_power) sld_power->SetValue(0.0f);
}

void QVBilliardsGameForm_Russian::PlayerFinGame() {
    ZQ2PlayerGameForm_Russian::PlayerFinGame();
    BilliardsGameMgr_Russian::Instance().PlayerFinGame();
}

void QVBilliardsGameForm_Russian::OnSliderMove(float value) {
    BilliardsGameMgr_Russian& mgr = BilliardsGameMgr_Russian::Instance();
    // Slider changes move the cue only while the manager accepts input; the computer's pull moves
    // it through its own OnUpdate instead.
    if (mgr.CanOperation()) mgr.SetCuePos(value);
}

void QVBilliardsGameForm_Russian::OnSliderPointUp(engine::PointerEventData& /*eventData*/) {
    engine::Slider* slider = sld_power.Get();
    if (slider == nullptr) return;
    // Read before the slider goes back to zero at the end, or the shot would have no power.
    const float value = slider->Value();
    QVDebug::Log("Billiards: slider released at " + std::to_string(value));
    BilliardsGameMgr_Russian& mgr = BilliardsGameMgr_Russian::Instance();
    if (mgr.CanOperation()) {
        // A release at 0.03 yields no power: nothing is struck and the slider stays usable for
        // another try. At 0.5 the shot gets 23.
        if (const std::optional<float> power = BilliardsRules::ShotPower(value)) {
            mgr.OnPowerSelectUp(*power);
            // Locks the slider after the strike; the next CHANGEPLAYERSTATE decides whether it
            // opens again.
            slider->SetInteractable(false);
        }
    }
    slider->SetValue(0.0f);
}

void QVBilliardsGameForm_Russian::UpdateTextPlayerScore() {
    const BilliardsGameMgr_Russian& mgr = BilliardsGameMgr_Russian::Instance();
    // Text 1 is blue's score and text 2 is red's, the same pairing as players 1 and 2 in the
    // rules.
    if (m_Text1) m_Text1->SetText(std::to_string(BilliardsRules::ShownScore(mgr.BlueScore())));
    if (m_Text2) m_Text2->SetText(std::to_string(BilliardsRules::ShownScore(mgr.RedScore())));
}

void QVBilliardsGameForm_Russian::MessageListener(const void* sender, appfw::GameEventArgs& e) {
    ZQ2PlayerGameForm_Russian::MessageListener(sender, e);
    const QVEventArgs* args = QVEventArgs::From(e);
    if (args == nullptr) return;
    const std::string& message = args->EventType;
    using N = Constant::Notification;
    if (message == N::CHANGEPLAYERSTATE) {
        ChangePlayer();
        // Never interactable on the computer's turn, however the last shot was struck.
        if (sld_power) sld_power->SetInteractable(!BilliardsGameMgr_Russian::Instance().IsComputerTurn());
    } else if (message == N::UPDATEUI) {
        // The pointer form of any_cast gives null unless the data is exactly a float, so an
        // UPDATEUI with an int, a double or nothing starts no pull.
        if (const float* value = std::any_cast<float>(&args->UserData)) PullForComputer(*value);
    } else if (message == N::INITGAMESTATE) {
        ChangeBallarm();
    }
}

void QVBilliardsGameForm_Russian::PullForComputer(float value) {
    engine::Slider* slider = sld_power.Get();
    if (slider == nullptr) return;
    // A pull still running is ended first, so that two of them cannot both reach OnComplete and
    // strike twice.
    twn_aiPullCue.Kill();
    using Mgr = BilliardsGameMgr_Russian;
    // The match's: Again or Exit during the pull strikes nothing on the next table.
    twn_aiPullCue = Mgr::Instance().Scope().Keep(
        engine::Tweens::To(
            slider, [slider] { return slider->Value(); }, [slider](float v) { slider->SetValue(v); }, value,
            BilliardsRules::kAiPullTime)
            .OnUpdate([slider] { Mgr::Instance().SetCuePos(slider->Value()); })
            .OnComplete([slider] {
                // The tweened value is scaled directly, without ShotPower's gate and cap: a pull
                // to 0.5 strikes with 23. The slider must be read here, before the next line
                // clears it.
                Mgr::Instance().OnPowerSelectUp(slider->Value() * BilliardsRules::kShotMaxPower);
                slider->SetValue(0.0f);
            }));
}

void QVBilliardsGameForm_Russian::ShowBanner(engine::GameObject* banner, float fromX) {
    engine::RectTransform* rect = RectOf(banner);
    if (rect == nullptr) return;
    // The banner is activated and set to its start position before the tween, which then slides it
    // to x 0 in 0.4 seconds.
    banner->SetActive(true);
    rect->SetAnchoredPositionX(fromX);
    twn_banner = BilliardsGameMgr_Russian::Instance().Scope().Keep(engine::Tweens::DoAnchorPosX(rect, 0.0f, kBannerTime));
}

void QVBilliardsGameForm_Russian::ChangePlayer() {
    // Ends the previous turn's slide and hides both banners and both handle images, so that only
    // the side on turn is switched on below.
    twn_banner.Kill();
    QVZintraExtension::TrySetActive(redTeamTurn.Get(), false);
    QVZintraExtension::TrySetActive(blueTeamTurn.Get(), false);
    QVZintraExtension::TrySetActive(sld_power ? &sld_power->gameObject() : nullptr, true);
    QVZintraExtension::TrySetActive(img_b ? &img_b->gameObject() : nullptr, false);
    QVZintraExtension::TrySetActive(img_r ? &img_r->gameObject() : nullptr, false);
    const int player = BilliardsGameMgr_Russian::Instance().playerId;
    engine::RectTransform* rect = sld_rt.Get();
    // Player 2 gets the slider at the right edge, 124 units inwards and turned by 180 degrees,
    // with the red banner coming from the left. Player 1 gets the mirror of this: left edge, no
    // turn, blue banner from the right. Any other id shows neither banner nor handle image.
    if (player == 2) {
        ShowBanner(redTeamTurn.Get(), -kBannerX);
        if (rect != nullptr) {
            // Both anchors move to the same edge point before the position is set, since an
            // anchored position is measured from the anchors.
            rect->SetAnchorMin({1.0f, 0.5f});
            rect->SetAnchorMax({1.0f, 0.5f});
            rect->SetAnchoredPosition({-kSliderX, 0.0f});
            rect->SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
        }
        QVZintraExtension::TrySetActive(img_r ? &img_r->gameObject() : nullptr, true);
    } else if (player == 1) {
        ShowBanner(blueTeamTurn.Get(), kBannerX);
        if (rect != nullptr) {
            rect->SetAnchorMin({0.0f, 0.5f});
            rect->SetAnchorMax({0.0f, 0.5f});
            rect->SetAnchoredPosition({kSliderX, 0.0f});
            rect->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        }
        QVZintraExtension::TrySetActive(img_b ? &img_b->gameObject() : nullptr, true);
    }
}

void QVBilliardsGameForm_Russian::ChangeBallarm() {
    const auto& skins = BilliardsGameMgr_Russian::Instance().m_BallarmsPath;
    // Entry 0 of the manager's paths is the blue handle and entry 1 the red one, so the array must
    // hold at least two.
    if (img_b) UIUtils::ReplaceImageAtlasInModules(img_b.Get(), kAtlas, skins[0], true);
    if (img_r) UIUtils::ReplaceImageAtlasInModules(img_r.Get(), kAtlas, skins[1], true);
}

}  // namespace QV::Main
