// The space shooter's HUD.
#include "game/shooting/spacewar/QVSpeaceWarGameForm_Russian.h"

#include <string>

#include "appfw/base/BaseComponent.h"
#include "engine/core/Time.h"
#include "framework/core/Constant.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVEventArgs.h"
#include "framework/core/QVZintraExtension.h"
#include "game/core/entry/GameEntry.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/core/pieces/controls/AniHandle_Russian.h"
#include "game/core/platform/AnalyticsExtension.h"
#include "game/core/platform/PlatformComponent.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/core/services/ShellForms.h"
#include "game/shooting/spacewar/SpeaceWarGameMgr_Russian.h"
#include "game/shooting/spacewar/SpeaceWarPlayerShipEntity_Russian.h"

namespace QV::Main {

namespace {

// Runs the space shooter's HUD: widgets are found by path at init, reset by InitLogic, and then
// changed by messages about health, weapons, rounds and panels. Two panels ask the player
// something: an offer, which pauses the game once it has faded in, and the revive panel. Their
// fades and advertisements finish later, so offerSession and the match scope's generation tell a
// stale callback from a current one. Each update passes the sticks to the manager's inputs and,
// when no seat is driven by a person, answers an open panel after a short wait.
constexpr std::array<const char*, 2> kAdBtnTxts{"GAME.GET", "GAME.GO"};

SpeaceWarGameMgr_Russian& Mgr() {
    return SpeaceWarGameMgr_Russian::Instance();
}

void SetShown(engine::GameObject* go, bool shown) {
    if (go != nullptr) go->SetActive(shown);
}

void Event(std::string_view name) {
    if (AnalyticsBase* analytics = GameEntry::Analytics()) AnalyticsExtension::SendGameEvent(*analytics, name);
}

// Hiding sets alpha to 0 but showing does not restore it, so whoever shows a group must also fade
// it in; otherwise it would take touches while invisible.
void ShowGroup(engine::CanvasGroup* group, bool shown) {
    if (group == nullptr) return;
    group->gameObject().SetActive(shown);
    group->SetInteractable(shown);
    group->SetBlocksRaycasts(shown);
    if (!shown) group->SetAlpha(0.0f);
}

}  // namespace

void QVSpeaceWarGameForm_Russian::OnInit(const std::any& userData) {
    ZQBaseQVGameForm_Russian::OnInit(userData);
    engine::Transform& t = transform();
    for (int i = 0; i < 4; ++i) {
        // Names in the prefab count from 1 and the arrays from 0, so index 2 holds JoyStickFLW3
        // and P3Hud.
        const std::string n = std::to_string(i + 1);
        m_Joysticks[static_cast<size_t>(i)] = FindChild<JoyStickFLW_Russian>(t, "BgImage/PlayerJoySticks/JoyStickFLW" + n);
        PlayerUI& ui = m_HUD_players[static_cast<size_t>(i)];
        const std::string hud = "BgImage/PlayerHUDs/P" + n + "Hud";
        ui.HPbar = FindChild<engine::Slider>(t, hud + "/hpbar_player" + n);
        // This is the seat's whole HUD root, not just the bar, so hiding it also hides the healing
        // and hit marks beneath it.
        ui.HPbarRT = FindChildTransform(t, hud);
        ui.Healing = FindChildObject(t, hud + "/hpUp");
        ui.Hited = FindChildObject(t, hud + "/hited");
        const std::string wp = "BgImage/WeapenHUDs/P" + n + "WPHud";
        ui.WPUIObj = FindChildObject(t, wp);
        for (int k = 0; k < 4; ++k) {
            const std::string icon = wp + "/WPs/WP" + std::to_string(k + 1);
            ui.WeaponUI[static_cast<size_t>(k)] = FindChildObject(t, icon);
            ui.WeaponLvTxt[static_cast<size_t>(k)] = FindChild<engine::Text>(t, icon + "/wpLv");
        }
        m_Ships[static_cast<size_t>(i)] = FindChildObject(t, "BgImage/ShipHolder/ship" + n);
        hpBars.Bind(i, ui.HPbar.Get());
    }
    hpBars.SetRestPosition(dftHUDPos);
    m_LvTxt = FindChild<engine::Text>(t, "BgImage/Round/RoundCountUp/BaseText/RoundNum");
    m_CountDownTxt = FindChild<engine::Text>(t, "BgImage/Round/RoundCountUp/CountDown");
    m_RoundWinTxt = FindChild<engine::Text>(t, "BgImage/Round/RoundWin");
    m_ReviveUI = FindChild<engine::CanvasGroup>(t, "BgImage/GameoverUI");
    m_ScoreTxt = FindChild<engine::Text>(t, "BgImage/GameoverUI/Panel/ScoreTxt/Txt");
    m_BestScoreTxt = FindChild<engine::Text>(t, "BgImage/GameoverUI/Panel/BestScoreTxt/Txt");
    m_ADGetitemsUI = FindChild<engine::CanvasGroup>(t, "BgImage/AdGetWpitemsUI");
    m_BtnitemGetTxt = FindChild<engine::Text>(t, "BgImage/AdGetWpitemsUI/Btns/BtnGet/Txt");
    m_WPPanel = FindChildObject(t, "BgImage/AdGetWpitemsUI/PanelWP");
    m_REPanel = FindChildObject(t, "BgImage/AdGetWpitemsUI/PanelRevive");
    m_ShipHolder = FindChild<engine::CanvasGroup>(t, "BgImage/ShipHolder");
    // Each button acts only while its panel is open.
    AddButtonListener("BgImage/GameoverUI/Btns/BtnRevive", [this] { WatchAdRevive(); });
    AddButtonListener("BgImage/GameoverUI/Btns/BtnCancel", [this] { NotRevive(); });
    AddButtonListener("BgImage/AdGetWpitemsUI/Btns/BtnGet", [this] { WatchAdGetitems(); });
    AddButtonListener("BgImage/AdGetWpitemsUI/Btns/BtnCancel", [this] { NotGetitems(); });
}

JoyStickFLW_Russian* QVSpeaceWarGameForm_Russian::Joystick(int seat) const {
    return seat >= 0 && seat < 4 ? m_Joysticks[static_cast<size_t>(seat)].Get() : nullptr;
}

// The seat is not checked here; callers must pass 0 to 3.
void QVSpeaceWarGameForm_Russian::ShowSeatHUD(int seat, bool shown) {
    PlayerUI& ui = m_HUD_players[static_cast<size_t>(seat)];
    SetShown(ui.WPUIObj.Get(), shown);
    if (ui.HPbarRT) SetShown(&ui.HPbarRT->gameObject(), shown);
}

void QVSpeaceWarGameForm_Russian::InitLogic() {
    SpeaceWarGameMgr_Russian& mgr = Mgr();
    if (m_CountDownTxt) m_CountDownTxt->SetText(std::string());
    if (m_LvTxt) m_LvTxt->SetText("1");
    m_CurLvCountDown = 0;
    // Both timers are stopped before the labels are reused, so a tick or a banner hide left from
    // the last match cannot touch the new one.
    m_CountDownTimer.Cancel();
    bannerOff.Kill();
    if (m_RoundWinTxt) SetShown(&m_RoundWinTxt->gameObject(), false);
    ShowGroup(m_ReviveUI.Get(), false);
    ShowGroup(m_ADGetitemsUI.Get(), false);
    ShowGroup(m_ShipHolder.Get(), false);
    reviveOpen = reviveWaiting = false;
    // A new number makes the end of an offer's fade from the last match fail its test, so it
    // cannot pause this match.
    ++offerSession;
    autoWait = 0.0f;
    hpBars.Reset(mgr.Roster());
    for (int seat = 0; seat < 4; ++seat) {
        PlayerUI& ui = m_HUD_players[static_cast<size_t>(seat)];
        // A seat must be both within the player count and present in the roster; any other has its
        // HUD, stick and ship icon switched off and the rest of the reset skipped.
        const bool inGame = seat < mgr.PlayerNum() && mgr.Roster().Present(seat);
        ShowSeatHUD(seat, inGame);
        JoyStickFLW_Russian* stick = Joystick(seat);
        if (stick != nullptr) {
            QVZintraExtension::TrySetActive(&stick->gameObject(), inGame);
            stick->ActiveJoy(inGame);
        }
        SetShown(m_Ships[static_cast<size_t>(seat)].Get(), inGame);
        if (!inGame) continue;
        for (size_t k = 0; k < 4; ++k) {
            SetShown(ui.WeaponUI[k].Get(), false);
            if (ui.WeaponLvTxt[k]) ui.WeaponLvTxt[k]->SetText("0");
        }
        if (ui.HPbar) ui.HPbar->SetValue(1.0f);
        SetShown(ui.Healing.Get(), false);
        SetShown(ui.Hited.Get(), false);
        // Seats 1 and 3 have their HUD turned upside down, seats 0 and 2 upright.
        if (ui.HPbarRT) ui.HPbarRT->SetLocalEulerAngles({0.0f, 0.0f, seat % 2 == 1 ? 180.0f : 0.0f});
    }
}

void QVSpeaceWarGameForm_Russian::CloseLogic() {
    // Only the timers are stopped here; open panels are hidden by the next InitLogic.
    m_CountDownTimer.Cancel();
    bannerOff.Kill();
}

void QVSpeaceWarGameForm_Russian::MessageListener(const void* sender, appfw::GameEventArgs& e) {
    ZQBaseQVGameForm_Russian::MessageListener(sender, e);
    const QVEventArgs* args = QVEventArgs::From(e);
    if (args == nullptr) return;
    const std::string& type = args->EventType;
    if (type == Constant::Notification::INITGAMESTATE) {
        BindPlayerHUD();
    } else if (type == "UPDATETIMER") {
        // The pointer form of any_cast gives null for a payload of another type instead of
        // throwing. The timer then starts from 0, while the weapon, health and revive offer
        // messages below are ignored.
        const float* seconds = std::any_cast<float>(&args->UserData);
        StartTimer(seconds != nullptr ? *seconds : 0.0f);
    } else if (type == "UPDATEWPLV_SW") {
        if (const int* seat = std::any_cast<int>(&args->UserData)) OnUpdateWeapon(*seat);
    } else if (type == "UPDATEHP_SW") {
        if (const auto* record = std::any_cast<PlayerHPData>(&args->UserData)) UpdateShipsHP(*record);
    } else if (type == "ACTIVE_ADITEMESUI_SW") {
        // The weapon offer goes to seat 0, while the revive offer takes its seat from the message.
        SetOnAdItems(0, 1);
    } else if (type == "ACTIVE_ADREVIVEUI_SW") {
        if (const int* seat = std::any_cast<int>(&args->UserData)) SetOnAdItems(*seat, 2);
    } else if (type == "ACTIVE_REVIVEUI_SW") {
        SetOnReviveUI();
    } else if (type == "REVIVEUI_SW") {
        Revive();
    } else if (type == "GAMEOVER_SW") {
        m_CountDownTimer.Cancel();
    }
}

void QVSpeaceWarGameForm_Russian::BindPlayerHUD() {
    SpeaceWarGameMgr_Russian& mgr = Mgr();
    const int ships = mgr.PlayerNum();
    for (SpeaceWarPlayerShipEntityData_Russian* data : mgr.PlayerShips()) {
        // A lone ship reports its position, which is used directly. With several ships the
        // position is ignored, and any move refreshes the HUD of each living ship from its data.
        if (ships == 1) {
            data->OnMoving = [this](engine::Vector3 p) { OnSingalPlayerMoving(p); };
        } else {
            data->OnMoving = [this](engine::Vector3) { OnPlayerMoving(); };
        }
    }
    // No ship has reported a move yet, so the bars are first placed at the start poses.
    for (int seat = 0; seat < ships; ++seat)
        OnUpdatePlayerHUD(seat, SpaceWarRules::kStartPoses[static_cast<size_t>(seat)]);
}

void QVSpeaceWarGameForm_Russian::OnUpdatePlayerHUD(int seat, engine::Vector3 world) {
    if (seat < 0 || seat >= 4) return;
    hpBars.Follow(seat, world);
}

void QVSpeaceWarGameForm_Russian::OnPlayerMoving() {
    SpeaceWarGameMgr_Russian& mgr = Mgr();
    // A ship without health has its HUD hidden by UpdateShipsHP, so its bar is not moved.
    for (const SpeaceWarPlayerShipEntityData_Russian* data : mgr.PlayerShips())
        if (data->HP > 0.0f) OnUpdatePlayerHUD(data->PlayerID, data->CurPos);
    mgr.OnPlayerMove();
}

void QVSpeaceWarGameForm_Russian::OnSingalPlayerMoving(engine::Vector3 position) {
    Mgr().OnSinglePlayerMove(position);
    OnUpdatePlayerHUD(0, position);
}

void QVSpeaceWarGameForm_Russian::FixedUpdate() {
    SpeaceWarGameMgr_Russian& mgr = Mgr();
    // The bars follow here only in steps where the manager reports a glide, since those changes of
    // position are handled apart from the OnMoving callbacks.
    if (!mgr.GlideStep(engine::Time::FixedDeltaTime())) return;
    for (const SpeaceWarPlayerShipEntityData_Russian* data : mgr.PlayerShips())
        if (data->HP > 0.0f) OnUpdatePlayerHUD(data->PlayerID, data->CurPos);
}

void QVSpeaceWarGameForm_Russian::OnUpdateWeapon(int seat) {
    if (seat < 0 || seat >= 4) return;
    const SpeaceWarPlayerShipEntity_Russian* ship = Mgr().Ship(seat);
    // The seat may have no ship or no data yet; the icons then stay as they are.
    if (ship == nullptr || ship->Data() == nullptr) return;
    PlayerUI& ui = m_HUD_players[static_cast<size_t>(seat)];
    for (size_t k = 0; k < 4; ++k) {
        const int level = ship->Data()->WPLevels[k];
        // Level 0 hides the weapon's icon and leaves its text alone, as nobody sees it.
        SetShown(ui.WeaponUI[k].Get(), level != 0);
        if (level != 0 && ui.WeaponLvTxt[k]) ui.WeaponLvTxt[k]->SetText(std::to_string(level));
    }
}

void QVSpeaceWarGameForm_Russian::UpdateShipsHP(const PlayerHPData& record) {
    const int seat = record.ID;
    if (seat < 0 || seat >= 4) return;
    PlayerUI& ui = m_HUD_players[static_cast<size_t>(seat)];
    // A ship at zero health loses its HUD and stick and gets no mark or timer. Its slider keeps
    // the last value until Revive or InitLogic fills it again.
    if (record.HP <= 0.0f) {
        ShowSeatHUD(seat, false);
        if (JoyStickFLW_Russian* stick = Joystick(seat)) stick->ActiveJoy(false);
        return;
    }
    // The marks of all seats are cleared first, so only the latest change of health is marked.
    for (int s = 0; s < Mgr().PlayerNum(); ++s) {
        SetShown(m_HUD_players[static_cast<size_t>(s)].Healing.Get(), false);
        SetShown(m_HUD_players[static_cast<size_t>(s)].Hited.Get(), false);
    }
    // A negative Hit shows the hit mark; zero or more shows the healing mark.
    SetShown(record.Hit < 0 ? ui.Hited.Get() : ui.Healing.Get(), true);
    if (ui.HPbar) ui.HPbar->SetValue(record.HP / SpaceWarRules::kPlayerMaxHP);
    // The timer holds copies of the two handles rather than the form, and tests each before use.
    // It switches both off, whichever one was shown.
    engine::Handle<engine::GameObject> healing = ui.Healing;
    engine::Handle<engine::GameObject> hited = ui.Hited;
    Mgr().Scope().After(
        0.2f,
        [healing, hited] {
            if (healing) healing->SetActive(false);
            if (hited) hited->SetActive(false);
        },
        MatchTime::Real, &gameObject());
}

void QVSpeaceWarGameForm_Russian::StartTimer(float seconds) {
    SpeaceWarGameMgr_Russian& mgr = Mgr();
    if (m_LvTxt) m_LvTxt->SetText(std::to_string(mgr.CurLv()));
    // The banner names the round just won: when round 3 starts it says 2. Round 1 has none before
    // it, so it shows no banner.
    if (mgr.CurLv() > 1 && m_RoundWinTxt) {
        m_RoundWinTxt->SetText(SpeaceWarGameMgr_Russian::Localized("GAME.INTERSTELLARROUND") +
                               std::to_string(mgr.CurLv() - 1) + " " +
                               SpeaceWarGameMgr_Russian::Localized("GAME.INTERSTELLARWIN") + "!");
        SetShown(&m_RoundWinTxt->gameObject(), true);
        engine::Handle<engine::Text> banner = m_RoundWinTxt;
        // An earlier hide still pending would cut the new banner short.
        bannerOff.Kill();
        bannerOff = mgr.Scope().After(
            2.0f,
            [banner] {
                if (banner) banner->gameObject().SetActive(false);
            },
            MatchTime::Real, &gameObject());
    }
    // Without this a second countdown would run beside the first and the number would drop twice a
    // second.
    m_CountDownTimer.Cancel();
    // Fractions are cut off, so 12.7 seconds count from 12.
    m_CurLvCountDown = static_cast<int>(seconds);
    m_CountDownTimer = mgr.Scope().Every(1.0f, [this] { CountDown(); }, MatchTime::Game, &gameObject());
}

void QVSpeaceWarGameForm_Russian::CountDown() {
    // The number is shown before it is lowered: starting from 12, the first tick writes 12 and
    // leaves 11 for the next.
    if (m_CountDownTxt) m_CountDownTxt->SetText(std::to_string(m_CurLvCountDown));
    --m_CurLvCountDown;
}

bool QVSpeaceWarGameForm_Russian::ReviveShown() const {
    return m_ReviveUI && m_ReviveUI->gameObject().ActiveSelf();
}

bool QVSpeaceWarGameForm_Russian::OfferShown() const {
    return m_ADGetitemsUI && m_ADGetitemsUI->gameObject().ActiveSelf();
}

bool QVSpeaceWarGameForm_Russian::OfferPanelShown(bool revivePanel) const {
    const engine::Handle<engine::GameObject>& panel = revivePanel ? m_REPanel : m_WPPanel;
    // ActiveSelf ignores the parents, so a panel can still be marked active inside a closed offer;
    // both must be tested.
    return OfferShown() && panel && panel->ActiveSelf();
}

void QVSpeaceWarGameForm_Russian::SetOnAdItems(int seat, int offer) {
    SpeaceWarGameMgr_Russian& mgr = Mgr();
    // A nonzero type means an offer is already open, so a second one is refused rather than
    // replacing it. This check also limits offer to 1 (weapons) or 2 (revive), which keeps the
    // text index below at 0 or 1.
    if (mgr.CurAdUIType() != 0 || (offer != 1 && offer != 2) || !mgr.HaveStartGame()) return;
    mgr.SetCurAdUIType(offer);
    SetShown(m_WPPanel.Get(), offer == 1);
    SetShown(m_REPanel.Get(), offer == 2);
    if (m_BtnitemGetTxt)
        m_BtnitemGetTxt->SetText(SpeaceWarGameMgr_Russian::Localized(kAdBtnTxts[static_cast<size_t>(offer - 1)]));
    if (offer == 1) {
        Event("GAME_SPACEWAR_UP_SHOW");
    } else {
        Event("GAME_SPACEWAR_R_SHOW");
        // Only the revive offer shows the ship icons, to tell whose ships are down.
        ShowGroup(m_ShipHolder.Get(), true);
        AniHandle_Russian::Fade(m_ShipHolder.Get(), 0.0f, 1.4f, 0.2f, 1.0f, 1.0f, {});
        ShowLeftShips();
    }
    ShowGroup(m_ADGetitemsUI.Get(), true);
    const std::uint32_t session = ++offerSession;
    // The fade may outlast the form, so the callback holds a handle that can be tested, not a bare
    // pointer.
    engine::Handle<QVSpeaceWarGameForm_Russian> self(this);
    // The game pauses when the fade ends, only if the panel is still the one open.
    AniHandle_Russian::Fade(m_ADGetitemsUI.Get(), 0.0f, 1.4f, 0.2f, 1.0f, 1.0f, [self, session] {
        // An answer given during the fade raises offerSession. Without this test the game would
        // pause after CloseGetitemsUI had already resumed it, with no panel left to resume it
        // again.
        if (!self || self->offerSession != session || !self->OfferShown()) return;
        if (appfw::BaseComponent* base = GameEntryBase::Base()) base->PauseGame();
    });
    // Kept for WatchAdGetitems, which passes this seat to the manager when the offer is accepted.
    tmpplayerid = seat;
    autoWait = 0.0f;
}

void QVSpeaceWarGameForm_Russian::ShowLeftShips() {
    SpeaceWarGameMgr_Russian& mgr = Mgr();
    for (int seat = 0; seat < 4; ++seat) {
        bool shown = false;
        if (mgr.PlayerNum() == 1) {
            // With a single player the only ship is always shown, whatever its health.
            shown = seat == 0;
        } else if (seat < mgr.PlayerNum()) {
            const SpeaceWarPlayerShipEntity_Russian* ship = mgr.Ship(seat);
            // With more players, the icons stand for ships that are missing or out of health;
            // survivors are hidden.
            shown = ship == nullptr || ship->HP() <= 0.0f;
        }
        SetShown(m_Ships[static_cast<size_t>(seat)].Get(), shown);
    }
}

void QVSpeaceWarGameForm_Russian::WatchAdGetitems() {
    SpeaceWarGameMgr_Russian& mgr = Mgr();
    // The type is set back to 0 as soon as the offer is accepted, so a second press stops here
    // even while the panel is still visible.
    if (!OfferShown() || mgr.CurAdUIType() == 0) return;
    Event(mgr.CurAdUIType() == 1 ? "GAME_SPACEWAR_UP_GET" : "GAME_SPACEWAR_R_GO");
    if (m_ADGetitemsUI) m_ADGetitemsUI->SetInteractable(false);
    // Stops a fade still in progress from pausing the game while the advertisement is handled.
    ++offerSession;
    engine::Handle<QVSpeaceWarGameForm_Russian> self(this);
    auto close = [self] {
        if (self) self->CloseGetitemsUI();
    };
    // The same callback serves both outcomes, so the panel closes and the game resumes either way.
    mgr.OnPlayerPickUpAD(tmpplayerid, close, close);
    // The panel may stay visible until the callback runs; type 0 also keeps AutoAnswer from
    // accepting it again meanwhile.
    mgr.SetCurAdUIType(0);
}

void QVSpeaceWarGameForm_Russian::NotGetitems() {
    SpeaceWarGameMgr_Russian& mgr = Mgr();
    if (!OfferShown()) return;
    if (m_ADGetitemsUI) m_ADGetitemsUI->SetInteractable(false);
    if (mgr.CurAdUIType() == 1) Event("GAME_SPACEWAR_UP_NO");
    CloseGetitemsUI();
    mgr.SetCurAdUIType(0);
}

void QVSpeaceWarGameForm_Russian::CloseGetitemsUI() {
    // Raised along with the resume below, so no fade that ends later can pause the game again.
    ++offerSession;
    ShowGroup(m_ADGetitemsUI.Get(), false);
    ShowGroup(m_ShipHolder.Get(), false);
    if (appfw::BaseComponent* base = GameEntryBase::Base()) base->ResumeGame();
    Mgr().SetCurAdUIType(0);
}

void QVSpeaceWarGameForm_Russian::SetOnReviveUI() {
    SpeaceWarGameMgr_Russian& mgr = Mgr();
    ShowGroup(m_ReviveUI.Get(), true);
    AniHandle_Russian::Fade(m_ReviveUI.Get(), 0.0f, 1.4f, 0.5f, 1.0f, 1.0f, {});
    ShowGroup(m_ShipHolder.Get(), true);
    AniHandle_Russian::Fade(m_ShipHolder.Get(), 0.0f, 1.4f, 0.5f, 1.0f, 1.0f, {});
    ShowLeftShips();
    PlayerData* player = GameRuningTimeData_Russian::Instance().PlayerData.get();
    // Recorded before the labels are filled, so the best round read below already takes this one
    // into account. Without player data the current round is shown as the best.
    if (player != nullptr) player->SetSWBestRound(mgr.CurLv());
    if (m_ScoreTxt) m_ScoreTxt->SetText(std::to_string(mgr.CurLv()));
    if (m_BestScoreTxt) m_BestScoreTxt->SetText(std::to_string(player != nullptr ? player->SpaceWarBestRound() : mgr.CurLv()));
    // The round's countdown would otherwise keep changing its label behind the panel.
    m_CountDownTimer.Cancel();
    reviveOpen = true;
    reviveWaiting = false;
    autoWait = 0.0f;
    Event("GAME_SPACEWAR_R_SHOW");
}

void QVSpeaceWarGameForm_Russian::WatchAdRevive() {
    // reviveWaiting is true from the request until its answer, so repeated presses cannot ask for
    // a second advertisement.
    if (!reviveOpen || reviveWaiting) return;
    // This and the platform test come before any state changes, so the panel stays open and can
    // still be answered.
    if (GameEntry::CheckOfflinePopup(true)) return;
    PlatformComponent* platform = GameEntry::Platform();
    if (platform == nullptr) return;
    Event("GAME_SPACEWAR_R_GO");
    if (m_ReviveUI) m_ReviveUI->SetInteractable(false);
    reviveWaiting = true;
    engine::Handle<QVSpeaceWarGameForm_Russian> self(this);
    // The match's generation is remembered because the advertisement may be answered after a new
    // match has begun.
    const std::uint32_t match = Mgr().Scope().Generation();
    platform->ShowADs(AdsType::AT_RewardVideo, Constant::ADConstant::SpaceRevive, [self, match](const QVModelBase* result) {
        QVSpeaceWarGameForm_Russian* form = self.Get();
        // An answer counts only if the form exists, the panel is still open and the match is the
        // same; otherwise nothing is touched, not even reviveWaiting, which may belong to a newer
        // request.
        if (form == nullptr || !form->reviveOpen || Mgr().Scope().Generation() != match) return;
        form->reviveWaiting = false;
        const auto* ad = dynamic_cast<const QVAdData*>(result);
        // A null result or one of another type is treated like a failed advertisement: a message
        // opens and the buttons work again, so the player can retry or decline.
        if (ad == nullptr || ad->mStatus != CallBackStatus::CALL_SUCCESS) {
            ShellForms::OpenMsgDialog(SpeaceWarGameMgr_Russian::Localized("SHOP.ADLOADING"));
            if (form->m_ReviveUI) form->m_ReviveUI->SetInteractable(true);
            return;
        }
        Mgr().ReviveAllPlayer(true);
        form->CloseReviveUI();
        Event("GAME_SPACEWAR_R_SUCCESS");
    });
}

void QVSpeaceWarGameForm_Russian::NotRevive() {
    // Declining is blocked while an advertisement is pending, so the match cannot be ended and
    // revived by the same panel.
    if (!reviveOpen || reviveWaiting) return;
    if (m_ReviveUI) m_ReviveUI->SetInteractable(false);
    CloseReviveUI();
    SpeaceWarGameMgr_Russian& mgr = Mgr();
    // A negative LastPlayerID means none is recorded, and seat 0 is then named the winner.
    mgr.WinGame(mgr.LastPlayerID() >= 0 ? mgr.LastPlayerID() : 0);
}

void QVSpeaceWarGameForm_Russian::CloseReviveUI() {
    reviveOpen = false;
    reviveWaiting = false;
    ShowGroup(m_ReviveUI.Get(), false);
    ShowGroup(m_ShipHolder.Get(), false);
}

void QVSpeaceWarGameForm_Russian::Revive() {
    SpeaceWarGameMgr_Russian& mgr = Mgr();
    for (int seat = 0; seat < mgr.PlayerNum() && seat < 4; ++seat) {
        PlayerUI& ui = m_HUD_players[static_cast<size_t>(seat)];
        if (ui.HPbar) ui.HPbar->SetValue(1.0f);
        // Undoes what UpdateShipsHP did when the ship ran out of health: the HUD comes back and
        // the stick works again.
        ShowSeatHUD(seat, true);
        if (JoyStickFLW_Russian* stick = Joystick(seat)) stick->ActiveJoy(true);
    }
    // Health is not tested here, unlike on a move, so the bars of all ships are placed again,
    // including those that were not followed while down.
    for (const SpeaceWarPlayerShipEntityData_Russian* data : mgr.PlayerShips())
        OnUpdatePlayerHUD(data->PlayerID, data->CurPos);
}

void QVSpeaceWarGameForm_Russian::AutoAnswer(float realElapse) {
    SpeaceWarGameMgr_Russian& mgr = Mgr();
    // One seat driven by a person is enough to leave the panels to the players.
    for (int seat = 0; seat < mgr.PlayerNum(); ++seat)
        if (mgr.Roster().DrivenByPerson(seat)) return;
    // The wait restarts whenever there is nothing to answer, so each panel gets its full second. A
    // revive waiting for its advertisement does not count as open.
    if (!(reviveOpen && !reviveWaiting) && !(OfferShown() && mgr.CurAdUIType() != 0)) {
        autoWait = 0.0f;
        return;
    }
    // Real time is used because an open offer pauses the game.
    autoWait += realElapse;
    if (autoWait < 1.0f) return;
    autoWait = 0.0f;
    // Without a platform to show the advertisement (a bare test harness) the pilot declines.
    const bool ads = GameEntry::Platform() != nullptr;
    // When both panels are open, the revive panel is answered first.
    if (reviveOpen) {
        if (ads) {
            WatchAdRevive();
        } else {
            NotRevive();
        }
    } else if (ads) {
        WatchAdGetitems();
    } else {
        NotGetitems();
    }
}

void QVSpeaceWarGameForm_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    ZQBaseQVGameForm_Russian::OnUpdate(elapseSeconds, realElapseSeconds);
    SpeaceWarGameMgr_Russian& mgr = Mgr();
    for (int seat = 0; seat < mgr.PlayerNum() && seat < 4; ++seat) {
        JoyStickFLW_Russian* stick = Joystick(seat);
        // Only sticks of seats driven by a person are written, so the HUD never overwrites the
        // input of a computer seat.
        if (stick != nullptr && mgr.Roster().DrivenByPerson(seat)) mgr.Inputs().SetStick(seat, stick->Value());
    }
    if (mgr.HaveStartGame()) AutoAnswer(realElapseSeconds);
}

}  // namespace QV::Main
