// Home screen: buttons, the sign button's visibility, the alternating background and the intro.
#include "game/shell/HomeForm_Russian.h"

#include "appfw/ui/UIComponent.h"
#include "engine/render/Screen.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/core/Constant.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDictionaryData.h"
#include "framework/core/QVEventArgs.h"
#include "framework/core/QVNotification.h"
#include "framework/core/QVZintraExtension.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIUtils.h"
#include "game/core/award/AwardFlyAniManager_Russian.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/core/procedure/UpdateResourceEventArgs.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/core/services/PlayerFirstBehaviorData.h"
#include "game/core/services/SignManager_Russian.h"
#include "game/shell/ShellOpen.h"
#include "game/shell/ShellRules.h"

namespace QV::Main {

namespace {
// Drives the home screen: OnInit finds the child widgets and wires the buttons, OnOpen picks a
// background, subscribes to the main channel and plays the intro, and OnClose takes the
// subscription, adverts and running tweens down again. The three large buttons close home as they
// lead on, while the small ones open their form without closing home and drop the native advert.
// Widgets that were not found stay null, so code after OnInit checks each pointer before use. The
// intro relies on layout positions being stored before anything is moved.
constexpr std::string_view kRefreshSign = "RefreshSign";
constexpr std::string_view kNativeBanner = "na_002";
constexpr std::string_view kNativeAdvert = "nt_001";
// The intro's offsets in canvas pixels (one world unit of the UI camera is 72 px on the 720 px canvas).
constexpr float kLogoRise = 6.0f * 72.0f;
// The logo starts 6 x 72 = 432 px above its place and the large buttons 14 x 72 = 1008 px to the
// right of theirs.
constexpr float kButtonShift = 14.0f * 72.0f;
}  // namespace

// OnOpen and OnClose both build their handler here, from the same method and object, so that the
// removal names the same subscription as the addition.
appfw::EventHandler HomeForm_Russian::Handler() {
    return appfw::EventHandler::Member<&HomeForm_Russian::OnChannel>(this);
}

void HomeForm_Russian::OnInit(const std::any& userData) {
    KRXUGuiForm_Russian::OnInit(userData);
    isFirstOpen = true;
    if (QVDictionaryData* store = QVDictionaryData::Instance()) store->SetValue("MaximumFPS", 60);

    engine::Transform& root = transform();
    m_ImgLogo = FindChild<engine::Image>(root, "BgImage/bg_right/Center/logo");
    m_ImgBG = FindChild<engine::Image>(root, "BgImage/Left/Image");
    m_Btns_A_Holder = FindChildObject(root, "BgImage/bg_right/Center/btns_A");
    m_BtnSign = AddButtonListener("BgImage/bg_right/Btns/BtnSign", [this] { OnBtnSignClick(); });
    m_BtnShop = AddButtonListener("BgImage/bg_right/Btns/BtnShop", [this] { OnBtnShopClick(); });
    m_BtnWheel = AddButtonListener("BgImage/bg_right/Btns/BtnWheel", [this] { OnBtnWheelClick(); });
    m_BtnSuggest = AddButtonListener("BgImage/bg_right/Btns/BtnSuggest", [this] { OnBtnSuggestClick(); });
    m_BtnDiscord = AddButtonListener("BgImage/bg_right/Btns/BtnDiscord", [this] { OnBtnDiscordClick(); });
    m_BtnSetting = AddButtonListener("BgImage/Left/BtnSetting", [this] { OnBtnSettingClick(); });
    // The three large buttons are looked up only when their holder exists. Without it their
    // pointers stay null, and the layout and intro code skips them.
    if (m_Btns_A_Holder != nullptr) {
        QVZintraExtension::TrySetActive(m_Btns_A_Holder, true);
        m_BtnGames =
            AddButtonListener("BgImage/bg_right/Center/btns_A/BtnGames", [this] { OnBtnGamesClick(); });
        m_BtnQuickGame = AddButtonListener("BgImage/bg_right/Center/btns_A/BtnTournament",
                                           [this] { OnBtnQuickGameClick(); });
        m_BtnChessParty = AddButtonListener("BgImage/bg_right/Center/btns_A/BtnPartyChess",
                                            [this] { OnBtnChessPartyClick(); });
    }
    // This sets only the starting visibility; OnChannel asks the sign manager again whenever a
    // RefreshSign event arrives.
    if (m_BtnSign != nullptr)
        QVZintraExtension::TrySetActive(&m_BtnSign->gameObject(),
                                        SignManager_Russian::Instance().CanDoSign());
    if (m_BtnDiscord != nullptr) QVZintraExtension::TrySetActive(&m_BtnDiscord->gameObject(), true);
    auto& state = GameRuningTimeData_Russian::Instance();
    state.ClearPlayGameCount();
    // FirstInHome is asked only during a first play, so a later session reports neither event.
    if (state.IsFirstPlay) {
        Shell::SendGameEvent(Constant::Statistics::LoadingComplete);
        if (PlayerFirstBehaviorData::Instance().FirstInHome()) Shell::SendGameEvent(Constant::Statistics::FirstOpen);
    }

    // On a narrow screen the parents of the sign button and logo are scaled, which shrinks their
    // siblings too. By its path the large buttons' holder lies under the logo's parent, so its own
    // 0.8 combines with the parent's to 0.64. Scaling parents also survives StartIntro, which
    // resets the logo's own scale to one.
    if (ShellRules::HomeIsNarrow(engine::Screen::Width(), engine::Screen::Height())) {
        const engine::Vector3 small(0.8f, 0.8f, 0.8f);
        if (m_Btns_A_Holder != nullptr) m_Btns_A_Holder->transform().SetLocalScale(small);
        if (m_BtnSign != nullptr && m_BtnSign->transform().Parent() != nullptr)
            m_BtnSign->transform().Parent()->SetLocalScale(small);
        if (m_ImgLogo != nullptr && m_ImgLogo->transform().Parent() != nullptr)
            m_ImgLogo->transform().Parent()->SetLocalScale(small);
    }
    m_AdBG = FindChild<engine::RectTransform>(root, "BgImage/bg_right/Center/AdBG", false);
}

// Runs on every opening, so whatever it acquires here (channel subscription, coin counter hold,
// banner advert, open flag) has its counterpart in OnClose.
void HomeForm_Russian::OnOpen(const std::any& userData) {
    KRXUGuiForm_Russian::OnOpen(userData);
    Shell::FunnelStep(Constant::Statistics::MainOpen);
    Shell::ShowAdvert(AdsType::AT_NativeBanner, kNativeBanner);
    GameRuningTimeData_Russian::Instance().HaveOpenHomeForm = true;
    // Music that is already playing is left alone, so coming back to home does not start the track
    // over.
    if (!IsFrameMusicPlaying()) PlayFrameSound(SoundType::Custom_Background);
    ChooseBackground();
    FireUpdateResourceEvent(this, UpdateResourceEventType::CloseLoading);
    QVNotification::AddNotification(Constant::Notification::EID_PRO_MAIN, Handler());
    AwardFlyAniManager_Russian::HoldCoinCounter(this, true);
    KeepGameListOnTop();
    StartIntro();
    // The sign form opens by itself only while a claim is possible and the game was not set to
    // open directly. The flag is cleared only inside this branch, so an opening that fails one of
    // the conditions leaves the chance to a later one.
    if (isFirstOpen && !GameRuningTimeData_Russian::Instance().OpensDirectly &&
        SignManager_Russian::Instance().CanDoSign() && Shell::Available(UIFormId::Sign)) {
        Shell::Open(UIFormId::Sign);
        isFirstOpen = false;
        Shell::CloseAdvert(AdsType::AT_Native, kNativeAdvert);
    }
    if (m_AdBG != nullptr) QVZintraExtension::TrySetActive(&m_AdBG->gameObject(), false);
}

// A game left by Exit returns to the game list: home reopens beneath it, never over it, so the list is
// never left open behind home (and later over a party board).
void HomeForm_Russian::KeepGameListOnTop() {
    appfw::UIComponent* ui = GameEntryBase::UI();
    if (ui == nullptr) return;
    if (UGuiForm* list = UIExtension::GetUIForm(*ui, static_cast<int>(UIFormId::GameSelectForm))) {
        // Nothing is refocused when the list form is not found or has no UI form behind it.
        if (list->GetUIForm() != nullptr) ui->RefocusUIForm(list->GetUIForm());
    }
}

// The balance shows while home is the screen on top.
void HomeForm_Russian::OnCover() {
    KRXUGuiForm_Russian::OnCover();
    AwardFlyAniManager_Russian::HoldCoinCounter(this, false);
}

// Pairs with OnCover: the hold taken in OnOpen is given up while another form covers home and
// taken again here.
void HomeForm_Russian::OnReveal() {
    KRXUGuiForm_Russian::OnReveal();
    AwardFlyAniManager_Russian::HoldCoinCounter(this, true);
}

// The intro is stopped before the base class closes the form, because its callbacks capture this
// and would go on moving the buttons of a closed screen.
void HomeForm_Russian::OnClose(bool isShutdown, const std::any& userData) {
    AwardFlyAniManager_Russian::HoldCoinCounter(this, false);
    StopIntro();
    KRXUGuiForm_Russian::OnClose(isShutdown, userData);
    GameRuningTimeData_Russian::Instance().HaveOpenHomeForm = false;
    QVNotification::RemoveNotification(Constant::Notification::EID_PRO_MAIN, Handler());
    Shell::CloseAdvert(AdsType::AT_NativeBanner, kNativeBanner);
    Shell::CloseAdvert(AdsType::AT_Native, kNativeAdvert);
}

void HomeForm_Russian::OnChannel(const void* /*sender*/, appfw::GameEventArgs& e) {
    const QVEventArgs* args = QVEventArgs::From(e);
    // The channel can carry other events, so anything that is not a QVEventArgs of type
    // RefreshSign is ignored, as is a refresh when there is no sign button.
    if (args == nullptr || args->EventType != kRefreshSign || m_BtnSign == nullptr) return;
    QVZintraExtension::TrySetActive(&m_BtnSign->gameObject(), SignManager_Russian::Instance().CanDoSign());
}

// The counter is used first and raised afterwards, so the first opening in a process uses 0 and
// the next uses 1. It rises even when the image is missing, and being static it carries on in a
// new form instance.
void HomeForm_Russian::ChooseBackground() {
    if (m_ImgBG != nullptr) {
        UIUtils::ReplaceImageInAtlas(m_ImgBG, "Home/" + ShellRules::HomeBackgroundSprite(idx), false);
    }
    ++idx;
}

// Must run before StartIntro moves anything: a position read during an intro would include the
// offset and become the resting place for good. The flag makes later calls do nothing. Index 0 is
// the party button, 1 quick play and 2 the game list, the order StartIntro uses as well.
void HomeForm_Russian::StoreLayout() {
    if (layoutStored_) return;
    layoutStored_ = true;
    if (m_ImgLogo != nullptr) logoPos_ = m_ImgLogo->transform().LocalPosition();
    engine::Button* buttons[3] = {m_BtnChessParty, m_BtnQuickGame, m_BtnGames};
    for (int i = 0; i < 3; ++i) {
        if (buttons[i] != nullptr) btnPos_[i] = buttons[i]->transform().LocalPosition();
    }
}

// Killing the sequence is not enough. The button moves are started from its callbacks as separate
// tweens that no member holds, so they have to be killed through their transforms.
void HomeForm_Russian::StopIntro() {
    if (intro_) intro_.Kill();
    if (twn_logoMove) twn_logoMove.Kill();
    engine::Button* buttons[3] = {m_BtnChessParty, m_BtnQuickGame, m_BtnGames};
    for (engine::Button* b : buttons) {
        if (b != nullptr) engine::Tweens::Kill(&b->transform());
    }
    if (m_ImgLogo != nullptr) engine::Tweens::Kill(&m_ImgLogo->transform());
}

// The logo drops in over 0.4 s while the buttons follow one after another at 0.1, 0.2 and 0.3 s,
// each also taking 0.4 s, so the whole intro lasts about 0.7 s.
void HomeForm_Russian::StartIntro() {
    StoreLayout();
    StopIntro();
    // Every move starts from and returns to the stored layout, so a cut-short intro leaves no offset.
    engine::Button* buttons[3] = {m_BtnChessParty, m_BtnQuickGame, m_BtnGames};
    if (m_ImgLogo != nullptr) {
        engine::Transform& logo = m_ImgLogo->transform();
        logo.SetLocalPosition(logoPos_ + engine::Vector3(0.0f, kLogoRise, 0.0f));
        logo.SetLocalScale(engine::Vector3::one());
        twn_logoMove = engine::Tweens::DoLocalMove(&logo, logoPos_, 0.4f).SetEase(engine::Ease::OutBack);
    }
    // All three buttons are moved aside before the sequence starts; otherwise the later ones would
    // stand in their final place until their turn came.
    for (int i = 0; i < 3; ++i) {
        if (buttons[i] != nullptr)
            buttons[i]->transform().SetLocalPosition(btnPos_[i] + engine::Vector3(kButtonShift, 0.0f, 0.0f));
    }
    intro_ = engine::Sequence::Create();
    intro_.AppendInterval(0.1f);
    for (int i = 0; i < 3; ++i) {
        // The index is captured by value because the callback runs after the loop has ended. The
        // button is picked again from the members, in the same order as btnPos_.
        intro_.AppendCallback([this, i] {
            engine::Button* b = i == 0 ? m_BtnChessParty : i == 1 ? m_BtnQuickGame : m_BtnGames;
            if (b != nullptr)
                engine::Tweens::DoLocalMove(&b->transform(), btnPos_[i], 0.4f).SetEase(engine::Ease::OutBack);
        });
        // The gap goes only between buttons, so nothing is waited for after the last one.
        if (i < 2) intro_.AppendInterval(0.1f);
    }
}

void HomeForm_Russian::OnBtnGamesClick() {
    Shell::Open(UIFormId::GameSelectForm);
    Close(true);
}

// The random row is handed over as the user data of the player-mode form, which then shows that
// game. Without a row that form is not opened.
void HomeForm_Russian::OnBtnQuickGameClick() {
    Shell::FunnelStep(Constant::Statistics::Quick_Play_show);
    Close(true);
    const QVGameInfo* row = GameRuningTimeData_Russian::Instance().GetOneRandomGame();
    if (row != nullptr) Shell::Open(UIFormId::SelectPlayerForm, row);
}

void HomeForm_Russian::OnBtnChessPartyClick() {
    Shell::SendGameEvent(Constant::Statistics::Adventure_click);
    Close(true);
    Shell::Open(UIFormId::QVPartyGameSelectForm);
}

// The click event is sent once per saved preferences: the first click stores the flag and later
// clicks find it set. The form opens either way.
void HomeForm_Russian::OnBtnWheelClick() {
    if (Shell::PrefInt("HaveClickWheelBtn") == 0) {
        Shell::SetPrefInt("HaveClickWheelBtn", 1);
        Shell::SendGameEvent(Constant::Statistics::MainOpenRotarytableclick);
    }
    Shell::Open(UIFormId::WheelSurfForm);
    Shell::CloseAdvert(AdsType::AT_Native, kNativeAdvert);
}

void HomeForm_Russian::OnBtnSuggestClick() {
    Shell::Open(UIFormId::SuggestForm);
    Shell::SendGameEvent(Constant::Statistics::Main_Open_suggest_click);
    Shell::CloseAdvert(AdsType::AT_Native, kNativeAdvert);
}

void HomeForm_Russian::OnBtnDiscordClick() {
    Shell::Open(UIFormId::JoinDCForm);
    Shell::SendGameEvent(Constant::Statistics::Main_Open_discord_click);
    Shell::CloseAdvert(AdsType::AT_Native, kNativeAdvert);
}

// Uses the same once-only scheme as the wheel button under its own key, so the two first clicks
// are reported independently.
void HomeForm_Russian::OnBtnSignClick() {
    if (Shell::PrefInt("HaveClickSignBtn") == 0) {
        Shell::SetPrefInt("HaveClickSignBtn", 1);
        Shell::SendGameEvent(Constant::Statistics::MainOpensignclick);
    }
    Shell::Open(UIFormId::Sign);
    Shell::CloseAdvert(AdsType::AT_Native, kNativeAdvert);
}

void HomeForm_Russian::OnBtnShopClick() {
    Shell::FunnelStep(Constant::Statistics::MainOpenShopShow);
    Shell::Open(UIFormId::ShopForm);
    Shell::CloseAdvert(AdsType::AT_Native, kNativeAdvert);
}

void HomeForm_Russian::OnBtnSettingClick() {
    Shell::SendGameEvent(Constant::Statistics::MainOpenSettingClick);
    Shell::Open(UIFormId::SettingForm);
    Shell::CloseAdvert(AdsType::AT_Native, kNativeAdvert);
}

}  // namespace QV::Main
