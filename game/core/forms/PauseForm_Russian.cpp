// Pause button and pause form.
#include "game/core/forms/PauseForm_Russian.h"

#include "appfw/base/BaseComponent.h"
#include "appfw/ui/UIComponent.h"
#include "engine/prefab/ComponentRegistry.h"
#include "engine/prefab/LogicRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVNotification.h"
#include "framework/ui/UIExtension.h"
#include "game/core/data/QVGameInfo.h"
#include "game/core/entry/GameEntry.h"
#include "game/core/entry/SoundSettings.h"
#include "game/core/platform/PlatformComponent.h"
#include "game/core/services/GameRuningTimeData_Russian.h"

namespace QV::Main {
namespace {

// Pausing the game and the three ways out of it. The button script stops the game, mutes the
// sound, opens one of two pause forms and announces "PauseGame" on the game channel. In the form,
// continue, again and home all end in Close, which resumes the game and restores the sound once
// per opening. Continue fades out first and closes when the fade completes, while again and home
// close at once and then push their notice on the main channel. The party query and the home hook
// sit in static slots shared by the whole process, empty until set.
constexpr int kGameChannel = 10002;
constexpr int kMainChannel = 10001;

// A function-local static exists from the first call, so installing the query does not depend on
// the order of static initialisation. Callers must test it, as calling an empty std::function
// throws.
std::function<bool()>& PartyQuery() {
    static std::function<bool()> query;
    return query;
}

std::function<void()>& HomeHook() {
    static std::function<void()> hook;
    return hook;
}

void ShowAd(AdsType type, const char* placeId) {
    if (PlatformComponent* platform = GameEntry::Platform()) platform->ShowADs(type, placeId, {});
}

void CloseAd(const char* placeId) {
    if (PlatformComponent* platform = GameEntry::Platform())
        platform->CloseConfigAd(AdsType::AT_Banner_Bottom, placeId);
}

}  // namespace

// Replaces any earlier query; an empty function brings back the plain pause form.
void PauseScript_Russian::SetPartyQuery(std::function<bool()> partyRunning) {
    PartyQuery() = std::move(partyRunning);
}

void PauseScript_Russian::Awake() {
    if (auto* button = gameObject().GetComponent<engine::Button>())
        button->onClick.Add([this] { OnBtnPauseClick(); });
}

void PauseScript_Russian::OnBtnPauseClick() {
    if (appfw::BaseComponent* base = GameEntryBase::Base()) base->PauseGame();
    SoundSettings::MuteForPause();
    if (appfw::UIComponent* ui = GameEntryBase::UI()) {
        // Without an installed query the left side is false and the ordinary pause form opens.
        const bool party = PartyQuery() && PartyQuery()();
        UIExtension::OpenUIForm(*ui, party ? UIFormId::QVPartyGamePauseForm : UIFormId::PauseForm);
    }
    QVNotification::Push(this, kGameChannel, "PauseGame");
}

void PauseForm_Russian::SetHomeHook(std::function<void()> hook) {
    HomeHook() = std::move(hook);
}

void PauseForm_Russian::OnInit(const std::any& userData) {
    KRXUGuiForm_Russian::OnInit(userData);
    // The listeners call virtual methods through this, so a derived form's overrides get the
    // clicks.
    m_BtnContinue = engine::Handle<engine::Button>(
        AddButtonListener("Center/ImgBg/BtnContinue", [this] { OnBtnContinueClick(); }));
    m_BtnHome = engine::Handle<engine::Button>(
        AddButtonListener("Center/ImgBg/BtnHome", [this] { OnBtnHomeClick(); }));
    m_BtnAgin =
        engine::Handle<engine::Button>(AddButtonListener("Center/ImgBg/BtnAgain", [this] { OnBtnAgain(); }));
    canvasGroup = engine::Handle<engine::CanvasGroup>(gameObject().GetOrAddComponent<engine::CanvasGroup>());
}

void PauseForm_Russian::OnOpen(const std::any& userData) {
    KRXUGuiForm_Russian::OnOpen(userData);
    // Arms Close again for this opening; left true, the form could not resume the game a second
    // time.
    closed_ = false;
    if (engine::Button* home = m_BtnHome.Get()) home->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    ShowAd(AdsType::AT_Banner_Bottom, "ba_005");
    // The game stands at speed 0: the fades run on unscaled time.
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        // Starts transparent and at 1.2 times the size, then reaches alpha 1 and scale 1 together
        // after 0.2 s.
        group->SetAlpha(0.0f);
        transform().SetLocalScale({1.2f, 1.2f, 1.0f});
        engine::Tweens::DoFade(group, 1.0f, kFadeTime).SetUpdate(true).SetLink(&gameObject());
        engine::Tweens::DoScale(&transform(), 1.0f, kFadeTime).SetUpdate(true).SetLink(&gameObject());
    }
}

void PauseForm_Russian::Close(bool ignoreFade) {
    if (closed_) return;
    // Set before the base call, so a nested Close would stop at the check above.
    closed_ = true;
    KRXUGuiForm_Russian::Close(ignoreFade);
    if (appfw::BaseComponent* base = GameEntryBase::Base()) base->ResumeGame();
    // Back to the player's own mute choice; the pause saved nothing.
    SoundSettings::RestoreAfterPause();
    CloseAd("ba_005");
}

void PauseForm_Russian::OnBtnContinueClick() {
    SoundSettings::RestoreAfterPause();
    engine::CanvasGroup* group = canvasGroup.Get();
    // With no group to fade there is no completion to wait for, so the notice and the close follow
    // at once.
    if (group == nullptr) {
        QVNotification::Push(this, kGameChannel, "ContinueGame");
        Close(true);
        return;
    }
    // Mirrors the opening. The game stays paused during these 0.2 s, since ResumeGame is called in
    // Close.
    engine::Tweens::DoScale(&transform(), 1.2f, kFadeTime).SetUpdate(true).SetLink(&gameObject());
    engine::Tweens::DoFade(group, 0.0f, kFadeTime).SetUpdate(true).SetLink(&gameObject()).OnComplete([this] {
        QVNotification::Push(this, kGameChannel, "ContinueGame");
        ShowAd(AdsType::AT_Banner_Bottom, "ba_001");
        Close(true);
    });
}

void PauseForm_Russian::OnBtnAgain() {
    Close(true);
    ShowAd(AdsType::AT_Banner_Bottom, "ba_001");
    QVNotification::Push(this, kMainChannel, "restartGame");
    // "cp_004" on the 2nd, 5th, 8th ... restart from here.
    const QVGameInfo* row = GameRuningTimeData_Russian::Instance().CurrentGameInfo;
    if (row != nullptr && !row->ShowBanner) CloseAd("ba_005");
    int& count = GameRuningTimeData_Russian::Instance().PauseAgainClickCount;
    // From 0, two clicks count up to 1 and 2 and the third shows the advertisement and resets;
    // from 1 it is the second click. The counter lives in the shared game data, so it outlasts the
    // form.
    if (count < 2) {
        ++count;
    } else {
        ShowAd(AdsType::AT_Interstitial, "cp_004");
        count = 0;
    }
}

void PauseForm_Russian::OnBtnHomeClick() {
    Close(true);
    // Recorded before the hook and the notice below, so that both can already read how the game
    // ended.
    GameRuningTimeData_Russian::Instance().endGameState = EndGameState::MidQuit;
    if (HomeHook()) HomeHook()();
    if (appfw::UIComponent* ui = GameEntryBase::UI()) {
        // Wrapped as std::string; a reader must any_cast to that type, not to const char*.
        UIExtension::OpenUIForm(*ui, UIFormId::BannerForm, std::any(std::string("cp_003")));
    }
    // The menu procedure reopens the home form once the game has ended.
    QVNotification::Push(this, kMainChannel, "Procedure");
    ShowAd(AdsType::AT_Interstitial, "cp_003");
}

void RegisterPauseTypes() {
    engine::LogicRegistry::Register<PauseForm_Russian>(PauseForm_Russian::kLogicName);
    engine::ComponentRegistry::Register<PauseScript_Russian>(
        "PauseScript_Russian", [](PauseScript_Russian&, const engine::PropertyReader&) {});
}

}  // namespace QV::Main
