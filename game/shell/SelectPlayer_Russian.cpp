// Player-mode screen and transition banner.
#include "game/shell/SelectPlayer_Russian.h"

#include "appfw/localization/LocalizationComponent.h"
#include "engine/core/Random.h"
#include "engine/render/Screen.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/core/Constant.h"
#include "framework/core/EnumNames.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVNotification.h"
#include "framework/core/QVZintraExtension.h"
#include "framework/ui/UIUtils.h"
#include "game/core/data/QVGameInfo.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/frame/GameRegistry.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/core/frame/forms/GameGuide_Russian.h"
#include "game/core/pieces/controls/AniHandle_Russian.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/core/services/MapMgr_Russian.h"
#include "game/core/services/PlayerFirstBehaviorData.h"
#include "game/shell/ShellOpen.h"

namespace QV::Main {

namespace {
// Shows one game with its mode buttons and starts it in the chosen mode, with a banner covering
// the change of screens. ShowGame sets the current game for both OnOpen and the change button,
// OnModeClick records the mode, and PlayGame opens the banner and hands over to DelayedStart half
// a second later. The start guard ties these together: once a start is claimed, mode, change and
// back clicks are refused until the next OnOpen resets it. The banner below runs on its own tweens
// and closes itself.
constexpr int kSpaceWar = 1025;

// The row's title is used as a localization key when such a key exists and as plain text
// otherwise. Each slash becomes a line break, so "A/B" shows on two lines.
std::string GameTitle(const QVGameInfo& row) {
    std::string text = row.GameTitle;
    if (appfw::LocalizationComponent* l = GameEntryBase::Localization()) {
        if (l->HasRawString(text)) text = l->GetString(text);
    }
    for (char& c : text) {
        if (c == '/') c = '\n';
    }
    return text;
}

void SetShown(engine::Button* button, bool shown) {
    if (button != nullptr) QVZintraExtension::TrySetActive(&button->gameObject(), shown);
}
}  // namespace

void SelectPlayer_Russian::OnInit(const std::any& userData) {
    KRXUGuiForm_Russian::OnInit(userData);
    engine::Transform& root = transform();
    m_BtnBack = AddButtonListener("BtnBack", [this] { OnBtnBackClick(); });
    m_GameImg = FindChild<engine::Image>(root, "Left/GameIcon/img_icon");
    m_GameNameTxt = FindChild<engine::Text>(root, "Left/GameIcon/txt_gameName");
    m_BtnChangeGame = AddButtonListener("Left/GameIcon/btn_change", [this] { OnBtnChangeGameClick(); });
    m_BtnToStarShips = AddButtonListener("Right/Top/NewStarShips", [this] { OnBtnStarShipsClick(); });
    playerSelectHolder = root.Find("Right/Center/Select");
    if (playerSelectHolder == nullptr) QVDebug::LogError("SelectPlayer: no child \"Right/Center/Select\"");
    m_BtnPlayer1 =
        AddButtonListener("Right/Center/Select/BtnRobot", [this] { OnModeClick(QVPlayerType::ROBOT); });
    m_BtnPlayer2 =
        AddButtonListener("Right/Center/Select/BtnPlayer", [this] { OnModeClick(QVPlayerType::PLAYER); });
    m_BtnPlayer3 = AddButtonListener("Right/Center/Select/BtnPlayer3",
                                     [this] { OnModeClick(QVPlayerType::PLAYERTHREE); });
    m_BtnPlayer4 = AddButtonListener("Right/Center/Select/BtnPlayer4",
                                     [this] { OnModeClick(QVPlayerType::PLAYERFOUR); });
    m_BtnTwoVS =
        AddButtonListener("Right/Center/Select/BtnTwoVS", [this] { OnModeClick(QVPlayerType::TWOPLAYERVS); });
    // The full scale that PopIn and the icon tween grow to.
    ScaleV = engine::Vector3::one();
    m_AdBG = FindChild<engine::RectTransform>(root, "Right/AdBG", false);
    if (playerSelectHolder != nullptr &&
        ShellRules::ModeButtonsShrink(engine::Screen::Width(), engine::Screen::Height())) {
        CtrlBtnsSize(*playerSelectHolder, 0.75f);
    }
}

// Resizes every descendant that has a RectTransform, but not the root itself. It changes the size
// rather than the scale because PopIn animates the buttons' scale and would overwrite it. Repeated
// calls multiply, two at 0.75 giving 0.5625, so it belongs in OnInit and not in OnOpen.
void SelectPlayer_Russian::CtrlBtnsSize(engine::Transform& root, float factor) {
    for (size_t i = 0; i < root.ChildCount(); ++i) {
        engine::Transform* child = root.GetChild(i);
        if (auto* rect = child->gameObject().GetComponent<engine::RectTransform>()) {
            rect->SetSizeDelta(rect->SizeDelta() * factor);
        }
        CtrlBtnsSize(*child, factor);
    }
}

void SelectPlayer_Russian::OnOpen(const std::any& userData) {
    KRXUGuiForm_Russian::OnOpen(userData);
    Shell::ShowAdvert(AdsType::AT_NativeBanner, "na_004");
    // The guard is still claimed from the last game started here, and a delayed start may still be
    // pending; without these two lines the buttons would stay dead or the old game could start.
    startGuard.Reset();
    if (delayed_) delayed_.Kill();
    const QVGameInfo* row = nullptr;
    // The pointer form of any_cast gives null on a mismatch instead of throwing. The type must
    // match exactly, so a row passed as a non-const pointer would not be recognised.
    if (const auto* given = std::any_cast<const QVGameInfo*>(&userData)) row = *given;
    if (row == nullptr) {
        QVDebug::LogError("SelectPlayer: opened without a game row");
        row = GameRuningTimeData_Russian::Instance().GetOneRandomGame();
    }
    // Comes before the first-game event below, which reports the m_curGame set in here. The
    // fallback row may be null too, which ShowGame accepts.
    ShowGame(row);
    auto& state = GameRuningTimeData_Russian::Instance();
    if (row != nullptr && state.IsFirstPlay && PlayerFirstBehaviorData::Instance().FirstChooseGame())
        Shell::DimensionName(Constant::Statistics::FirstGameOpen, EnumText(m_curGame));
    if (m_AdBG != nullptr) QVZintraExtension::TrySetActive(&m_AdBG->gameObject(), false);
}

void SelectPlayer_Russian::OnClose(bool isShutdown, const std::any& userData) {
    KRXUGuiForm_Russian::OnClose(isShutdown, userData);
    Shell::CloseAdvert(AdsType::AT_NativeBanner, "na_004");
    Shell::CloseAdvert(AdsType::AT_Native, "nt_002");
}

// A null row is stored but changes nothing on screen, and PlayGame then refuses to start. Any
// other row becomes the current game in the shared running data before the buttons are built.
void SelectPlayer_Russian::ShowGame(const QVGameInfo* row) {
    m_curGameInfo = row;
    if (row == nullptr) return;
    m_curGame = static_cast<QVGameType>(row->Id());
    auto& state = GameRuningTimeData_Russian::Instance();
    state.SetCurrentGame(m_curGame);
    state.SetCurrentGameInfo(row);
    // Games shown since the last home, wheel or shop screen.
    state.SetPlayGameCount();
    SetShown(m_BtnToStarShips, row->Id() == kSpaceWar);
    MapMgr_Russian& maps = MapMgr_Russian::Instance();
    // Games with selectable maps get a random map each time they are shown; a missing or empty
    // list leaves the selection as it was.
    if (maps.GameCanSelectMap(row->Id())) {
        if (const auto* list = maps.GetMapList(row->Id()); list != nullptr && !list->empty()) {
            maps.SelectNowMap(row->Id(), engine::Random::Range(0, static_cast<int>(list->size())));
        }
    }
    ShowButtons();
}

// Hides the button, or shows it growing from zero to ScaleV in 0.4 to 0.8 s. The tween goes into
// the caller's member so that the next ShowButtons can kill it.
void SelectPlayer_Russian::PopIn(engine::Button* button, engine::Tween& held, bool shown) {
    SetShown(button, shown);
    if (!shown || button == nullptr) return;
    engine::Transform& t = button->transform();
    t.SetLocalScale(engine::Vector3::zero());
    held = engine::Tweens::DoScale(&t, ScaleV, engine::Random::Cosmetic().Range(0.4f, 0.8f))
               .SetEase(engine::Ease::OutQuint);
}

void SelectPlayer_Russian::ShowButtons() {
    if (m_curGameInfo == nullptr) return;
    if (m_GameImg != nullptr) UIUtils::ReplaceImageInAtlas(m_GameImg, m_curGameInfo->IconSprite, false);
    if (m_GameNameTxt != nullptr) m_GameNameTxt->SetText(GameTitle(*m_curGameInfo));
    // Tweens from the previous game are killed first, since they would go on writing the same
    // scales as the new ones.
    for (engine::Tween* t : {&twn_btnPlayer1, &twn_btnPlayer2, &twn_btnPlayer3, &twn_btnPlayer4, &twn_imgGame,
                             &twn_txtGameName, &twn_btnTwoVS}) {
        if (*t) t->Kill();
    }
    const ShellRules::ModeButtons shown = ShellRules::ModeButtonsFor(*m_curGameInfo);
    PopIn(m_BtnPlayer1, twn_btnPlayer1, shown.robot);
    PopIn(m_BtnPlayer2, twn_btnPlayer2, shown.two);
    PopIn(m_BtnPlayer3, twn_btnPlayer3, shown.three);
    PopIn(m_BtnPlayer4, twn_btnPlayer4, shown.four);
    PopIn(m_BtnTwoVS, twn_btnTwoVS, shown.twoVs);
    if (m_GameImg != nullptr) {
        engine::Transform& t = m_GameImg->transform();
        t.SetLocalScale(engine::Vector3(0.0f, 1.0f, 0.0f));
        // The icon opens sideways, its height being full from the start, in 0.24 to 0.48 s (the
        // random time x 0.6).
        twn_imgGame = engine::Tweens::DoScale(&t, ScaleV, engine::Random::Cosmetic().Range(0.4f, 0.8f) * 0.6f);
    }
    if (m_GameNameTxt != nullptr) {
        engine::Transform& t = m_GameNameTxt->transform();
        t.SetLocalScale(engine::Vector3(0.0f, 1.0f, 0.0f));
        twn_txtGameName = engine::Tweens::DoScaleX(&t, 1.0f, engine::Random::Cosmetic().Range(0.4f, 0.8f));
    }
}

void SelectPlayer_Russian::OnModeClick(QVPlayerType mode) {
    // Checked before the mode is stored, because DelayedStart reads m_curPlayMode later and a
    // second click would change the mode of a game already starting.
    if (startGuard.Started()) return;
    m_curPlayMode = mode;
    PlayGame();
}

void SelectPlayer_Russian::PlayGame(std::function<void()> onDone) {
    if (m_curGameInfo == nullptr) return;
    // Nothing starts a game that is not built: the screen stays, under the message.
    if (!GameRegistry::IsBuilt(static_cast<QVGameType>(m_curGameInfo->Id()))) {
        Shell::Open(UIFormId::MsgDialog, GameRegistry::NotBuiltMessage());
        return;
    }
    // Claimed only after the built check, so a game that is not built leaves the guard free and
    // the player can choose another.
    if (!startGuard.TryStart()) return;
    GameRuningTimeData_Russian::Instance().CurrentPlayerType = m_curPlayMode;
    Shell::FunnelStep(Constant::Statistics::MainOpenShow(m_curGame));
    Shell::SendGameEvent(Constant::Statistics::PlayerNumInGame(m_curGame, static_cast<int>(m_curPlayMode)));
    Shell::SendGameEvent(Constant::Statistics::PlayerNum(static_cast<int>(m_curPlayMode)));
    Shell::Open(UIFormId::BannerForm);
    Shell::ShowAdvert(AdsType::AT_Banner_Bottom, "ba_001");
    // The half second matches the banner below, which settles for 0.2 s and holds for 0.3 s, so
    // the screens change while it is still opaque.
    delayed_ = engine::Tweens::DelayedCall(
        0.5f, [this, onDone = std::move(onDone)] { DelayedStart(onDone); }, true);
    QVNotification::Push(this, Constant::Notification::EID_PRO_MENU, Constant::Notification::STARTGAME,
                         m_curGame);
}

// The caller's onDone runs first, even when there is no row. The guide or game is started before
// this form closes.
void SelectPlayer_Russian::DelayedStart(std::function<void()> onDone) {
    if (onDone) onDone();
    if (m_curGameInfo == nullptr) return;
    GameGuide_Russian::StartOrShowGuide(this, m_curGameInfo, m_curPlayMode);
    Close(true);
}

void SelectPlayer_Russian::OnBtnChangeGameClick() {
    // A pending start reads m_curGameInfo when it fires, so the game must not change once the
    // guard is claimed.
    if (startGuard.Started()) return;
    const QVGameInfo* row = GameRuningTimeData_Russian::Instance().GetOneRandomGame();
    if (row == nullptr) return;
    ShowGame(row);
    PlayFrameSound(SoundType::Custom_Button);
}

void SelectPlayer_Russian::OnBtnBackClick() {
    if (startGuard.Started()) return;
    Close(true);
    Shell::Open(UIFormId::GameSelectForm);
}

// Passes the ship category to the shop as user data and leaves this screen open.
void SelectPlayer_Russian::OnBtnStarShipsClick() {
    Shell::FunnelStep(Constant::Statistics::GAME_SPACEWAR_SHOP_SHOW);
    Shell::Open(UIFormId::ShopForm, ItemType::StarShips);
    Shell::CloseAdvert(AdsType::AT_Native, "nt_002");
}

void QVBanner_Russian::OnOpen(const std::any& userData) {
    KRXUGuiForm_Russian::OnOpen(userData);
    // Tweens left from an earlier showing are stopped, as their closing callback would end this
    // one too soon.
    if (run_) run_.Kill();
    if (hold_) hold_.Kill();
    engine::CanvasGroup* group = m_CanvasGroup.Get();
    // Closing normally happens at the end of the fade, so without a canvas group to fade the
    // banner has to close here or it would stay up.
    if (group == nullptr) {
        Close(true);
        return;
    }
    // Cover at once, hold, then fade away and close; all on unscaled time so a paused game still ends it.
    run_ = AniHandle_Russian::Fade(group, 1.0f, 1.2f, 0.2f, 1.0f, 1.0f, [this] {
        hold_ = engine::Tweens::DelayedCall(
            0.3f,
            [this] {
                // The group is fetched again through its handle because it may have been destroyed
                // during the hold.
                engine::CanvasGroup* g = m_CanvasGroup.Get();
                if (g == nullptr) return;
                // Fades from the present alpha and scale, so there is no jump, and grows to 1.2
                // while vanishing.
                run_ = AniHandle_Russian::Fade(g, g->Alpha(), g->transform().LocalScale().x, 0.2f, 0.0f, 1.2f,
                                               [this] { Close(true); });
            },
            true);
    });
}

// Both tweens are killed because their callbacks capture this; whichever stage is running, nothing
// fires after the close.
void QVBanner_Russian::OnClose(bool isShutdown, const std::any& userData) {
    if (run_) run_.Kill();
    if (hold_) hold_.Kill();
    KRXUGuiForm_Russian::OnClose(isShutdown, userData);
}

}  // namespace QV::Main
