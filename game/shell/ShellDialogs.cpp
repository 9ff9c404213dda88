// Feedback, rating, invitation and message dialogs.
#include "game/shell/ShellDialogs.h"

#include <string_view>

#include "engine/tween/Tweens.h"
#include "framework/core/Constant.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVNotification.h"
#include "framework/core/QVZintraExtension.h"
#include "framework/platform/PlatformComponentBase.h"
#include "game/core/entry/GameEntry.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/core/pieces/controls/AniHandle_Russian.h"
#include "game/core/platform/AnalyticsExtension.h"
#include "game/core/platform/PlatformComponent.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/core/services/PlayerData.h"
#include "game/shell/MetaRules.h"
#include "game/shell/ShellOpen.h"

namespace QV::Main {

namespace {

// Drives four dialogs that hook their controls in OnInit, take their state in OnOpen and leave
// through Close(true). Feedback turns ticked options and typed text into one analytics message,
// rating holds its thanks on screen before closing, the invitation opens a link, and the message
// dialog prints what its opener passed. The first three fade in through this helper, which kills
// the running sequence and returns the new one, or an empty one without a canvas group. The caller
// stores the result in its own fade_, which its OnClose kills.
engine::Sequence FadeIn(engine::Handle<engine::CanvasGroup>& group, engine::Sequence& running) {
    if (running) running.Kill();
    if (engine::CanvasGroup* g = group.Get())
        return AniHandle_Russian::Fade(g, 0.0f, 1.2f, 0.2f, 1.0f, 1.0f, {});
    return {};
}

void PushTryNative(const void* sender) {
    QVNotification::Push(sender, Constant::Notification::EID_PRO_MAIN, Constant::Notification::AD_TRYNATIVE);
}

}  // namespace

// --- feedback ---

void SuggestForm_Russian::OnInit(const std::any& userData) {
    KRXUGuiForm_Russian::OnInit(userData);
    engine::Transform& root = transform();
    // Rows are named Suggest0 to Suggest3, and the same index ties together the row's label, its
    // toggle, its slot in m_Sugs and its text key.
    for (int i = 0; i < 4; ++i) {
        const std::string row = "Center/ItemBg/SugsHolder/Suggest" + std::to_string(i);
        m_SuggestItems[i].Txt = FindChild<engine::Text>(root, row + "/Txt");
        // The index is captured by value, so each toggle keeps writing its own slot after the loop
        // has ended.
        m_SuggestItems[i].Tog = AddToggleListener(row + "/Toggle", [this, i](bool on) { m_Sugs[i] = on; });
    }
    m_BtnSend = AddButtonListener("Center/ItemBg/BtnSend", [this] { OnBtnSendClick(); });
    m_BtnEsc = AddButtonListener("Center/ItemBg/BtnEsc", [this] { OnBtnEscClick(); });
    m_InputField = FindChild<engine::InputField>(root, "Center/ItemBg/InputField");
    LocalizeLabels();
}

void SuggestForm_Russian::OnOpen(const std::any& userData) {
    KRXUGuiForm_Russian::OnOpen(userData);
    fade_ = FadeIn(m_CanvasGroup, fade_);
    if (m_InputField != nullptr) m_InputField->SetText("");
    // Each opening starts with nothing ticked. The slot is cleared directly as well, so the result
    // does not depend on the toggle being present or on its listener firing.
    for (int i = 0; i < 4; ++i) {
        if (m_SuggestItems[i].Tog != nullptr) m_SuggestItems[i].Tog->SetIsOn(false);
        m_Sugs[i] = false;
    }
    LocalizeLabels();
}

void SuggestForm_Russian::OnClose(bool isShutdown, const std::any& userData) {
    if (fade_) fade_.Kill();
    KRXUGuiForm_Russian::OnClose(isShutdown, userData);
    sendStr.clear();
    PushTryNative(this);
}

// The label's present text is its own fallback, so a key the dictionary lacks leaves the label as
// it was. OnOpen repeats this after OnInit, so the labels follow the dictionary in use at that
// opening.
void SuggestForm_Russian::LocalizeLabels() {
    for (int i = 0; i < 4; ++i) {
        engine::Text* label = m_SuggestItems[i].Txt;
        if (label != nullptr) Shell::KeyTextOr(label, m_SuggestStrKeys[i], label->GetText());
    }
}

void SuggestForm_Russian::OnBtnSendClick() {
    const std::string typed = m_InputField != nullptr ? m_InputField->GetText() : std::string();
    sendStr = MetaRules::FeedbackMessage(m_Sugs, typed);
    PlayerData* profile = GameRuningTimeData_Russian::Instance().PlayerData.get();
    const PlatformComponentBase* platform = GameEntryBase::Platform();
    // A missing platform component counts as offline.
    const bool online = platform != nullptr && platform->GetNetWorkIsOpen();
    // An empty message, a missing profile, a feedback flag already set or no network skips the
    // sending and leaves the flag alone. The player sees the same thanks either way.
    if (!sendStr.empty() && profile != nullptr && profile->HasFeedBack() == 0 && online) {
        if (AnalyticsBase* analytics = GameEntry::Analytics())
            AnalyticsExtension::FeedBack(*analytics, sendStr);
        // The log keeps the options and the length only: the typed text is the player's own.
        QVDebug::Log("feedback sent: " + MetaRules::FeedbackMessage(m_Sugs, {}) + " text of " +
                     std::to_string(typed.size()) + " bytes");
        profile->SetHasFeedBack(1);
    }
    // The thanks share the one-dialog-at-a-time group with this form: it leaves first.
    Close(true);
    Shell::Open(UIFormId::MsgDialog, Shell::Localized("HOME.Thanksfeedback"));
}

void SuggestForm_Russian::OnBtnEscClick() {
    Close(true);
}

// --- rating ---

void QVRateForm_Russian::OnInit(const std::any& userData) {
    KRXUGuiForm_Russian::OnInit(userData);
    escBtn = AddButtonListener("Content/Btn_Back", [this] { Close(true); });
    engine::Transform& root = transform();
    thanksTxt = FindChildObject(root, "Content/ThanksTxt");
    starBtns.clear();
    if (engine::Transform* holder = FindChildTransform(root, "Content/StarHolder")) {
        // Children without a Button are skipped, so a star's number follows its place among the
        // buttons, not among the children: if the second child has none, the third child becomes
        // star 2.
        for (std::size_t i = 0; i < holder->ChildCount(); ++i) {
            auto* button = holder->GetChild(i)->gameObject().GetComponent<engine::Button>();
            if (button != nullptr) starBtns.push_back(button);
        }
    }
    // Only logged; the form goes on with the stars it found.
    if (starBtns.size() < 5) QVDebug::LogError("QVRateForm: fewer than five star buttons");
    // Listeners go to the first five buttons at most, and index 0 rates as 1, so Rate receives 1
    // to 5 from here.
    for (std::size_t i = 0; i < starBtns.size() && i < 5; ++i) {
        const int k = static_cast<int>(i) + 1;
        starBtns[i]->onClick.Add([this, k] { Rate(k); });
    }
}

void QVRateForm_Russian::OnOpen(const std::any& userData) {
    KRXUGuiForm_Russian::OnOpen(userData);
    // Undoes what Rate did in an earlier opening, where it hid the back button and showed the
    // thanks.
    if (escBtn != nullptr) QVZintraExtension::TrySetActive(&escBtn->gameObject(), true);
    if (thanksTxt != nullptr) QVZintraExtension::TrySetActive(thanksTxt, false);
    fade_ = FadeIn(m_CanvasGroup, fade_);
    // The value of stars is kept between openings, so the last rating is lit again; before the
    // first rating it is 0 and no star is lit.
    ShowStars();
    Shell::SendGameEvent("Main_Open_RATE_show");
}

void QVRateForm_Russian::OnClose(bool isShutdown, const std::any& userData) {
    if (fade_) fade_.Kill();
    // A delay still pending would call Close(true) on a form that is already closing.
    if (closeDelay_) closeDelay_.Kill();
    KRXUGuiForm_Russian::OnClose(isShutdown, userData);
}

// With stars at 3, indexes 0, 1 and 2 are lit and the rest are dark. A button without a "Star"
// child is passed over.
void QVRateForm_Russian::ShowStars() {
    for (std::size_t i = 0; i < starBtns.size(); ++i) {
        if (engine::Transform* lit = starBtns[i]->transform().Find("Star"))
            QVZintraExtension::TrySetActive(&lit->gameObject(), static_cast<int>(i) < stars);
    }
}

void QVRateForm_Russian::Rate(int k) {
    // One rating per opening: the thanks are already showing.
    if (closeDelay_) return;
    stars = k;
    ShowStars();
    // From the star buttons only 5 gets here; ratings 1 to 4 skip the review page but are still
    // reported to analytics.
    if (k > 4) {
        if (PlatformComponentBase* platform = GameEntryBase::Platform()) platform->GotoReview(k);
    }
    if (AnalyticsBase* analytics = GameEntry::Analytics())
        AnalyticsExtension::OnRateEvent(*analytics, std::to_string(k));
    // With the back button hidden, the delay below is what closes the form.
    if (escBtn != nullptr) QVZintraExtension::TrySetActive(&escBtn->gameObject(), false);
    if (thanksTxt != nullptr) QVZintraExtension::TrySetActive(thanksTxt, true);
    // The handle is kept because it is also the guard tested at the top of Rate: while it is live,
    // further star clicks are ignored.
    closeDelay_ = engine::Tweens::DelayedCall(
        kThanksSeconds, [this] { Close(true); }, true);
}

// --- invitation ---

void JoinDCForm_Russian::OnInit(const std::any& userData) {
    KRXUGuiForm_Russian::OnInit(userData);
    m_BtnGo = AddButtonListener("Center/ItemBg/BtnGo", [this] { OnBtnGoClick(); });
    m_BtnEsc = AddButtonListener("Center/ItemBg/BtnEsc", [this] { OnBtnEscClick(); });
}

void JoinDCForm_Russian::OnOpen(const std::any& userData) {
    KRXUGuiForm_Russian::OnOpen(userData);
    fade_ = FadeIn(m_CanvasGroup, fade_);
}

void JoinDCForm_Russian::OnClose(bool isShutdown, const std::any& userData) {
    if (fade_) fade_.Kill();
    KRXUGuiForm_Russian::OnClose(isShutdown, userData);
}

void JoinDCForm_Russian::OnBtnGoClick() {
    // An empty link is logged as a warning, and a missing platform skips the opening silently. In
    // each case the click event is still sent and the dialog closes.
    const std::string& link = Constant::DCLink();
    if (link.empty()) {
        QVDebug::LogWarning("No invitation link is configured");
    } else if (PlatformComponent* platform = GameEntry::Platform()) {
        platform->OpenWebLink(link);
    }
    Shell::SendGameEvent("Main_Open_discordGO_click");
    Close(true);
}

void JoinDCForm_Russian::OnBtnEscClick() {
    Close(true);
}

// --- message ---

void MsgDialogForm_Russian::OnInit(const std::any& userData) {
    KRXUGuiForm_Russian::OnInit(userData);
    mMessageTxt = FindChild<engine::Text>(transform(), "Image/MessageTxt");
    // The asset's close controls: the button on the panel and a tap on the dimmed screen.
    AddButtonListener("Image/BtnOk", [this] { OnMsgDialogEvent(); });
    AddButtonListener("Mask", [this] { OnMsgDialogEvent(); });
}

void MsgDialogForm_Russian::OnOpen(const std::any& userData) {
    KRXUGuiForm_Russian::OnOpen(userData);
    // Without a payload the text stays as it was, and so it does for a type not tried below.
    if (mMessageTxt == nullptr || !userData.has_value()) return;
    // The pointer form of any_cast returns null on a mismatch instead of throwing, and it matches
    // the exact type only. A literal put into std::any is held as const char*, so it needs its own
    // branch; an int of 7 is shown as "7".
    if (const auto* s = std::any_cast<std::string>(&userData)) {
        mMessageTxt->SetText(*s);
    } else if (const auto* c = std::any_cast<const char*>(&userData)) {
        // Building a std::string from a null pointer is undefined, so null becomes empty text.
        mMessageTxt->SetText(*c != nullptr ? std::string(*c) : std::string());
    } else if (const auto* v = std::any_cast<std::string_view>(&userData)) {
        mMessageTxt->SetText(std::string(*v));
    } else if (const auto* n = std::any_cast<int>(&userData)) {
        mMessageTxt->SetText(std::to_string(*n));
    }
}

void MsgDialogForm_Russian::OnMsgDialogEvent() {
    Close(true);
}

}  // namespace QV::Main
