// Race-mode party HUD: seat panels, dice, opening and turn rolls, bonus steps, banner, rank panels, guide
// and pause overlay.
#include "game/party/hud/QVChessPartyGameForm_Russian.h"

#include <cmath>

#include "appfw/ui/UIComponent.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/MeshEffects.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVNotification.h"
#include "framework/core/QVZintraExtension.h"
#include "framework/core/UIFormId.h"
#include "framework/platform/AdsType.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIUtils.h"
#include "game/core/entry/GameEntry.h"
#include "game/core/entry/SoundSettings.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/core/pieces/controls/AniControls_Russian.h"
#include "game/core/pieces/controls/AniHandle_Russian.h"
#include "game/core/services/EntityExtension.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/party/hud/PartyHudChannel.h"
#include "game/party/hud/PartyHudViews.h"
#include "game/party/party/ChessPartyGameMgr_Russian.h"

namespace QV::Main {

namespace {
// Runs the race mode's HUD from party messages. Opening resets the widgets and then subscribes to
// the channel; SetOrder rolls dice for every seat at once, and StartRound lets a single seat roll.
// Button presses and computer timers both end in RollFinish, which passes the result to the
// manager, while PlayerOneStep messages count the steps down. Seats share the one m_LeftStep
// counter, the dimmed background and the rolling sound. A mini-match leaves through the banner and
// comes back through an argument to OnOpen.
constexpr int SoundDiceRoll = 120;
constexpr int SoundPurchase = 108;
constexpr int SoundRoundStart = 54;
constexpr int SoundTurtleRoll = 116;
constexpr int SoundAwardFly = 98;

void SetActive(engine::GameObject* o, bool on) {
    QVZintraExtension::TrySetActive(o, on);
}
template <class T>
void SetActive(const engine::Handle<T>& h, bool on) {
    // Handles to widgets that were not found, or that have gone, are skipped.
    if (h) QVZintraExtension::TrySetActive(&h->gameObject(), on);
}
// A GameObject handle already names the object to switch, so it is passed on directly.
template <>
void SetActive(const engine::Handle<engine::GameObject>& h, bool on) {
    QVZintraExtension::TrySetActive(h.Get(), on);
}

// Brings the angle into 0 to 360: -90 becomes 270, since fmod keeps the sign. Callers test for
// less than 1 to tell an upright seat from one turned by 180 degrees.
float RotationZ(const engine::Transform& t) {
    float z = std::fmod(t.LocalEulerAngles().z, 360.0f);
    if (z < 0) z += 360.0f;
    return z;
}

void SetAnchored(engine::GameObject* o, engine::Vector2 p) {
    if (o == nullptr) return;
    // An object with a plain Transform has no anchored position and is left where it is.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&o->transform())) rect->SetAnchoredPosition(p);
}

// Can be null; the guide code then treats the player as new.
PlayerData* Profile() {
    return GameRuningTimeData_Russian::Instance().PlayerData.get();
}

// Copies the outline colour only, and only when both objects have an outline.
void CopyEffect(engine::GameObject* from, engine::GameObject* to) {
    if (from == nullptr || to == nullptr) return;
    auto* fo = from->GetComponent<engine::Outline>();
    auto* too = to->GetComponent<engine::Outline>();
    if (fo != nullptr && too != nullptr) too->SetEffectColor(fo->EffectColor());
}
}  // namespace

ChessPartyGameMgr_Russian& QVChessPartyGameForm_Russian::Mgr() {
    return ChessPartyGameMgr_Russian::Instance();
}

appfw::EventHandler QVChessPartyGameForm_Russian::ChannelHandler() {
    // Each call builds a new handler with the same owner and id, so that OnClose can name the
    // subscription made in OnOpen without storing it.
    return appfw::EventHandler(this, 0, [this](const void*, appfw::GameEventArgs& e) {
        PartyMessage m;
        if (PartyHudChannel::Read(e, m)) MessageListener(m);
    });
}

engine::Timer QVChessPartyGameForm_Russian::After(float delay, std::function<void()> fn) {
    // Scaled game time, bound to the form: held by the pause, ended when the form closes.
    return engine::Timers::Register(delay, std::move(fn), {}, false, false, engine::TimerOwner(this));
}

// Unlike After, this timer does not belong to the form and can outlive it, so a callback must not
// rely on the form still being there.
PartyTimers::Id QVChessPartyGameForm_Russian::PartyAfter(float delay, std::function<void()> fn) {
    // The party's game-time timers: held by the pause, ended by the manager's restart and leave.
    return Mgr().Timers().After(delay, std::move(fn));
}

// The pointer leads into playerUIs and is valid only until that vector is rebuilt. Delayed
// callbacks therefore keep the seat number and ask again.
QVChessPartyGameForm_Russian::ChessPartyPlayerUI* QVChessPartyGameForm_Russian::UI(int seat) {
    if (seat < 0 || seat >= static_cast<int>(playerUIs.size())) return nullptr;
    return &playerUIs[static_cast<std::size_t>(seat)];
}

bool QVChessPartyGameForm_Russian::BGOn() const {
    return m_BG && m_BG->gameObject().ActiveSelf();
}

bool QVChessPartyGameForm_Russian::DiceRolling(int seat) const {
    // The seat is checked before it is used as an index; a seat outside 0 to 3 counts as not
    // rolling.
    return seat >= 0 && seat < 4 && !RollDiceTimers[static_cast<std::size_t>(seat)].IsDone();
}

bool QVChessPartyGameForm_Russian::BannerShown() const {
    return m_MiniMatch && m_MiniMatch->ActiveSelf();
}

bool QVChessPartyGameForm_Russian::PauseShown() const {
    return pauseCanvas && pauseCanvas->gameObject().ActiveSelf();
}

bool QVChessPartyGameForm_Russian::GuideShown() const {
    return m_Guide && m_Guide->ActiveSelf();
}

PartyPlayerRank_Russian* QVChessPartyGameForm_Russian::RankPanel(int seat) const {
    return seat >= 0 && seat < 4 ? m_PlayersRank[static_cast<std::size_t>(seat)].Get() : nullptr;
}

// ---- lifecycle

void QVChessPartyGameForm_Russian::OnInit(const std::any& userData) {
    KRXUGuiForm_Russian::OnInit(userData);
    playerUIs.clear();
    // All four seats are bound whatever the number of players, so the vector index is always the
    // seat.
    for (int s = 0; s < 4; ++s) {
        ChessPartyPlayerUI ui;
        ui.ID = s;
        const std::string root = "BgImage/PlayerUIHolder/PartyPlayerUI_" + std::to_string(s);
        ui.PlayerUI = FindChildObject(transform(), root);
        ui.Btn_Roll = FindChild<AniButton_Russian>(transform(), root + "/btn");
        ui.Image_Dice = FindChild<engine::Image>(transform(), root + "/btn/img_DICE");
        ui.Btn_Big = FindChildObject(transform(), root + "/btn/btnair");
        ui.Image_Player = FindChildObject(transform(), root + "/player");
        ui.PlayerNameTxt = FindChild<engine::Text>(transform(), root + "/player/PlayerTxt");
        ui.PlayerHat = FindChild<engine::Image>(transform(), root + "/player/img_player/hat");
        ui.LeftStepTxt = FindChild<engine::Text>(transform(), root + "/BaseText");
        ui.AddStepTxt = FindChild<engine::Text>(transform(), root + "/BaseText/AddText");
        ui.TxtPtc = FindChildObject(transform(), root + "/Ptc");
        // The resting place is remembered because each turn moves the button next to the avatar;
        // ResetUI puts it back from here.
        if (ui.Btn_Roll)
            m_BtnStartPoses[static_cast<std::size_t>(s)] = ui.Btn_Roll->transform().LocalPosition();
        if (ui.LeftStepTxt && ui.AddStepTxt)
            CopyEffect(&ui.LeftStepTxt->gameObject(), &ui.AddStepTxt->gameObject());
        playerUIs.push_back(std::move(ui));
    }
    RollAnimSprites.clear();
    // Dice frames are taken from the children in their order, and a child without an Image adds
    // none. With no frames at all the dice image simply does not change.
    if (engine::Transform* frames = transform().Find("BgImage/RollFrames")) {
        for (std::size_t i = 0; i < frames->ChildCount(); ++i) {
            if (auto* img = frames->GetChild(i)->gameObject().GetComponent<engine::Image>())
                RollAnimSprites.push_back(img->GetSprite());
        }
    }
    m_PlayerRankHolder = FindChild<engine::CanvasGroup>(transform(), "PlayerRankHolder");
    m_PlayersRank = {};
    if (m_PlayerRankHolder) {
        auto ranks = m_PlayerRankHolder->gameObject().GetComponentsInChildren<PartyPlayerRank_Russian>(true);
        // Panels are given to seats in the order they are found, hidden ones included, so the
        // first is seat 0. Changing their order in the prefab changes which seat a result appears
        // on.
        for (std::size_t i = 0; i < ranks.size() && i < 4; ++i) {
            ranks[i]->Bind();
            m_PlayersRank[i] = engine::Handle<PartyPlayerRank_Russian>(ranks[i]);
        }
    }
    m_BG = FindChild<engine::Image>(transform(), "BgImage/bg");
    m_MiniMatch = FindChildObject(transform(), "MIniMatch");
    m_GameTxt = FindChild<engine::Text>(transform(), "MIniMatch/Image/GameTxt");
    m_GameImg = FindChild<engine::Image>(transform(), "MIniMatch/Guang/GameImg");
    pauseCanvas = FindChild<engine::CanvasGroup>(transform(), "PauseForm");
    m_Guide = FindChildObject(transform(), "Guide");
    m_PauseBtn = AddButtonListener("BgImage/BtnPause", [this] { OnGamePause(); });
    m_BtnContinue = AddButtonListener("PauseForm/Center/ImgBg/BtnContinue", [this] { OnBtnContinueClick(); });
    m_BtnHome = AddButtonListener("PauseForm/Center/ImgBg/BtnHome", [this] { OnBtnHomeClick(); });
    m_BtnAgin = AddButtonListener("PauseForm/Center/ImgBg/BtnAgain", [this] { OnBtnAgain(); });
    m_OKBtn = AddButtonListener("Guide/BtnOk", [this] { OnBtnOKClick(); });
    SetActGuide();
    const PlayerData* profile = Profile();
    // Logged only when neither guide has been completed, or when there is no profile.
    if (profile == nullptr || (profile->ChessPartyGuide() == 0 && profile->ChessPrizeCupGuide() == 0)) {
        Mgr().ChessStatistic("Adventure_first_new");
    }
}

void QVChessPartyGameForm_Russian::OnOpen(const std::any& userData) {
    KRXUGuiForm_Russian::OnOpen(userData);
    // The reset comes before the subscription, and the delayed result show comes last, so neither
    // is wiped by the reset.
    ResetUI();
    QVNotification::AddNotification(PartyHudChannel::Channel, ChannelHandler());
    if (IsMiniGameOverArg(userData)) After(MiniGameOverDelay, [this] { OnMiniMatchOver(); });
}

bool QVChessPartyGameForm_Russian::IsMiniGameOverArg(const std::any& userData) {
    // std::any matches exact types, so a std::string and a C string need separate tests. The C
    // string is wrapped in a std::string to compare text instead of addresses; a null pointer
    // gives false.
    if (const auto* text = std::any_cast<std::string>(&userData))
        return *text == PartyMessages::MiniGameOverArg;
    if (const auto* chars = std::any_cast<const char*>(&userData))
        return *chars != nullptr && std::string(*chars) == PartyMessages::MiniGameOverArg;
    return false;
}

void QVChessPartyGameForm_Russian::OnClose(bool isShutdown, const std::any& userData) {
    // At shutdown the event component may already be gone.
    if (GameEntryBase::Event() != nullptr)
        QVNotification::RemoveNotification(PartyHudChannel::Channel, ChannelHandler());
    for (int s = 0; s < Mgr().PlayerNum && s < static_cast<int>(playerUIs.size()); ++s) {
        // The press handlers hold this form, so they are dropped with it.
        if (auto* btn = playerUIs[static_cast<std::size_t>(s)].Btn_Roll.Get()) btn->OnPointDown = {};
    }
    // The dice timers have no owner that would end them when the form closes.
    for (auto& t : RollDiceTimers) t.Cancel();
    StopRollingSound();
    KRXUGuiForm_Russian::OnClose(isShutdown, userData);
}

// ---- messages

void QVChessPartyGameForm_Russian::MessageListener(const PartyMessage& message) {
    const std::string& name = message.Name;
    if (name == PartyMessages::SetOrder) {
        Roll4PlayerDice();
    } else if (name == PartyMessages::StartRound) {
        // Without a seat there is no round to start, so the panels stay as they are.
        if (!message.HasValue) return;
        // All panels go off before the one on turn comes on, which leaves a single seat visible.
        SetAllPlayerUIOff();
        if (ChessPartyPlayerUI* ui = UI(message.Value)) SetActive(ui->PlayerUI, true);
        StartPlayerRound(message.Value);
    } else if (name == PartyMessages::PlayerOneStep) {
        // One is taken off for each step walked: after a total of 6 the first message shows 5.
        // SetLeftTxt hides the counter at 0.
        m_LeftStep -= 1;
        SetLeftTxt(Mgr().GetNowPlayerID());
    } else if (name == PartyMessages::StartMiniGame) {
        ShowMiniMatch();
    } else if (name == PartyMessages::PlayerWin) {
        SetAllPlayerUIOff();
    } else if (name == PartyMessages::ReStart) {
        ResetUI();
    }
}

// ---- reset and seats

void QVChessPartyGameForm_Russian::ResetUI() {
    ChessPartyGameMgr_Russian& mgr = Mgr();
    for (auto& t : RollDiceTimers) t.Cancel();
    // -1 means that no seat has rolled in this turn.
    rolledSeat_ = -1;
    for (int s = 0; s < static_cast<int>(playerUIs.size()); ++s) {
        ChessPartyPlayerUI& ui = playerUIs[static_cast<std::size_t>(s)];
        if (PartyPlayerRank_Russian* rank = RankPanel(s)) rank->SetOff();
        SetActive(ui.AddStepTxt, false);
        SetActive(ui.PlayerUI, false);
        if (ui.Btn_Roll)
            ui.Btn_Roll->transform().SetLocalPosition(m_BtnStartPoses[static_cast<std::size_t>(s)]);
        // Seats below HumanPlayerNum get a usable button and a player name, the others a locked
        // button and a computer name. With two people among four seats, 0 and 1 are people and 2
        // and 3 are not.
        ActPlayerUI(ui, s, s < mgr.HumanPlayerNum);
        if (s < mgr.PlayerNum) {
            PartyHudViews::ChangeHat(ui.PlayerHat.Get(), s);
            if (PartyPlayerRank_Russian* rank = RankPanel(s)) PartyHudViews::ChangeHat(rank->Hat.Get(), s);
        }
    }
    // Seats from PlayerNum on stay hidden and get no press handler here.
    for (int s = 0; s < mgr.PlayerNum && s < static_cast<int>(playerUIs.size()); ++s) {
        ChessPartyPlayerUI& ui = playerUIs[static_cast<std::size_t>(s)];
        const bool bot = mgr.PlayWithBot && s >= mgr.HumanPlayerNum;
        if (bot) SetAnchored(ui.Image_Player.Get(), {0.0f, BotAvatarY});
        // Must come before the rotation is read below, since it sets the avatar's angle that the
        // counter and the button copy.
        SetPlayerUIDri(s, bot);
        if (ui.Btn_Roll) ui.Btn_Roll->OnPointDown = [this, s] { RollFinish(s); };
        SetActive(ui.Image_Player, false);
        SetActive(ui.LeftStepTxt, false);
        if (ui.Image_Player) {
            const engine::Vector3 rot = ui.Image_Player->transform().LocalEulerAngles();
            if (ui.LeftStepTxt) ui.LeftStepTxt->transform().SetLocalEulerAngles(rot);
            if (ui.Btn_Roll) ui.Btn_Roll->transform().SetLocalEulerAngles(rot);
        }
        SetActive(ui.PlayerUI, false);
    }
    // Each tween is ended before its target is reset, or its next step would overwrite the values
    // set here.
    bgTwn_.Kill();
    if (m_BG) {
        m_BG->SetAlpha(0.0f);
        SetActive(m_BG, false);
    }
    bannerTwn_.Kill();
    SetActive(m_MiniMatch, false);
    pauseSeq_.Kill();
    // ClosePause normally clears this flag when its fade ends. The fade was just killed, so
    // leaving the flag set would block every later attempt to close the pause.
    pausing_ = false;
    SetActive(pauseCanvas, false);
    rankSeq_.Kill();
    rankFade_.Kill();
    SetActive(m_PlayerRankHolder, false);
}

// Sets the name on the seat panel and on the rank panel together, so the two always agree. The id
// must be a valid index into the name tables.
void QVChessPartyGameForm_Russian::ActPlayerUI(ChessPartyPlayerUI& ui, int id, bool b) {
    if (ui.Btn_Roll) ui.Btn_Roll->SetInteractable(b);
    const std::string name = PartyHudViews::Localized(b ? playerstrs[id] : botstrs[id]);
    if (ui.PlayerNameTxt) ui.PlayerNameTxt->SetText(name);
    if (PartyPlayerRank_Russian* rank = RankPanel(id)) rank->SetName(name);
}

void QVChessPartyGameForm_Russian::SetPlayerUIDri(int id, bool isbot) {
    ChessPartyPlayerUI* ui = UI(id);
    if (ui == nullptr) return;
    // People in seats 1 and 3 get their avatar and rank panel turned by 180 degrees; computer
    // players stay upright in any seat.
    const bool farSide = !isbot && (id == 1 || id == 3);
    const engine::Vector3 rot{0.0f, 0.0f, farSide ? 180.0f : 0.0f};
    SetAnchored(ui->Image_Player.Get(), {0.0f, farSide ? 0.0f : BotAvatarY});
    if (ui->Image_Player) ui->Image_Player->transform().SetLocalEulerAngles(rot);
    if (PartyPlayerRank_Russian* rank = RankPanel(id)) rank->transform().SetLocalEulerAngles(rot);
}

void QVChessPartyGameForm_Russian::SetAllPlayerUIOff() {
    for (int s = 0; s < Mgr().PlayerNum && s < static_cast<int>(playerUIs.size()); ++s) {
        ChessPartyPlayerUI& ui = playerUIs[static_cast<std::size_t>(s)];
        SetActive(ui.PlayerUI, false);
        // The counter and button are switched off on their own too, so that showing the panel
        // again for the next turn does not bring back the last roll.
        SetActive(ui.LeftStepTxt, false);
        SetActive(ui.Btn_Roll, false);
    }
}

// ---- dimming

void QVChessPartyGameForm_Russian::SetBGAct(bool b, std::function<void()> cbk) {
    // A fade still running ends first, so a callback waiting on it is never dropped.
    bgTwn_.Kill(true);
    // When the background is already in the wanted state the callback runs at once, inside this
    // call. Callers must be ready for both an immediate and a delayed callback.
    if (!m_BG || m_BG->gameObject().ActiveSelf() == b) {
        if (cbk) cbk();
        return;
    }
    // Switched on before fading in so that the fade can be seen; when fading out, it is switched
    // off only at the end.
    if (b) SetActive(m_BG, true);
    // Scaled game time, linked to the form.
    bgTwn_ = engine::Tweens::DoFade(m_BG.Get(), b ? BGAlpha : 0.0f, BGFadeTime)
                 .SetLink(&gameObject())
                 .OnComplete([this, b, cbk = std::move(cbk)] {
                     SetActive(m_BG, b);
                     if (cbk) cbk();
                 });
}

// ---- dice

void QVChessPartyGameForm_Russian::RollDice(int seat) {
    ChessPartyPlayerUI* ui = UI(seat);
    if (ui == nullptr) return;
    SetActive(ui->PlayerUI, true);
    SetActive(ui->Btn_Roll, true);
    // A restart replaces the seat's running dice, so that two timers never write to the same
    // image.
    RollDiceTimers[static_cast<std::size_t>(seat)].Cancel();
    // The counters are shared pointers because the callback goes on using them after this function
    // has returned.
    auto frame = std::make_shared<int>(0);
    auto index = std::make_shared<int>(0);
    // Scaled game time and not bound to the form, as the dice run until the roll; RollFinish, the reset and
    // the form's close cancel it.
    RollDiceTimers[static_cast<std::size_t>(seat)] = engine::Timers::Register(
        DiceLoop, {},
        [this, seat, frame, index](float) {
            ChessPartyPlayerUI* u = UI(seat);
            if (u == nullptr || RollAnimSprites.empty()) return;
            // The index moves on with every update but the image changes only on every
            // DiceFrameEvery-th one. An interval of 3 would show sprites 0, 3, 6 and so on,
            // wrapping at the end of the list.
            if (*frame % DiceFrameEvery == 0 && u->Image_Dice)
                u->Image_Dice->SetSprite(RollAnimSprites[static_cast<std::size_t>(*index)]);
            *frame += 1;
            *index = (*index + 1) % static_cast<int>(RollAnimSprites.size());
        },
        true, false);
}

void QVChessPartyGameForm_Russian::StopRollingSound() {
    // Dropping the stored sound as well keeps a second stop from acting on one that has already
    // ended.
    StopFrameSound(rollingsound);
    rollingsound.reset();
}

void QVChessPartyGameForm_Russian::Roll4PlayerDice() {
    ChessPartyGameMgr_Russian& mgr = Mgr();
    // The old sound is stopped before the variable is overwritten, after which nothing here could
    // stop it. One sound serves all the seats.
    StopRollingSound();
    rollingsound = PlayFrameSound(SoundDiceRoll);
    SetBGAct(true);
    for (int s = 0; s < mgr.PlayerNum && s < static_cast<int>(playerUIs.size()); ++s) {
        SetActive(playerUIs[static_cast<std::size_t>(s)].Btn_Big, false);
        RollDice(s);
        // Computer seats stop after random delays; people stop theirs by pressing.
        if (mgr.IsAI(s)) {
            After(mgr.Random().Range(OpeningBotMin, OpeningBotMax), [this, s] { RollFinish(s); });
        }
    }
    mgr.FirstStatistic("Adventure_first_dice");
}

void QVChessPartyGameForm_Russian::PopCounter(ChessPartyPlayerUI& ui, float from, float time) {
    // Ends the seat's previous pop so that two tweens do not fight over the scale. A start of 0
    // makes the number grow in, a start of 1.4 makes it shrink back to 1.
    ui.TxtTwn.Kill();
    if (!ui.LeftStepTxt) return;
    engine::Transform& t = ui.LeftStepTxt->transform();
    t.SetLocalScale(engine::Vector3::one() * from);
    ui.TxtTwn = engine::Tweens::DoScale(&t, 1.0f, time).SetEase(engine::Ease::OutBack).SetLink(&gameObject());
}

void QVChessPartyGameForm_Russian::PlayParticle(ChessPartyPlayerUI& ui) {
    if (!ui.TxtPtc) return;
    ui.PtcTwn.Kill();
    engine::GameObject* fx = ui.TxtPtc.Get();
    // The effect plays where the button stands now, as that place changes from turn to turn.
    if (ui.Btn_Roll) fx->transform().SetLocalPosition(ui.Btn_Roll->transform().LocalPosition());
    SetActive(fx, true);
    fx->transform().SetLocalScale(engine::Vector3::one() * 0.4f);
    ui.PtcTwn = engine::Tweens::DoScale(&fx->transform(), 1.4f, 0.4f)
                    .SetLink(&gameObject())
                    .OnComplete([fx = engine::Handle<engine::GameObject>(fx)] { SetActive(fx, false); });
}

// Ends a seat's roll, whether by press or by timer. During SetOrder it stores the seat's opening
// value, and the last seat to roll starts the match. During Chessing it takes the turn's roll,
// adds the bonus and hands the total to the manager once the background has cleared. Calls may
// come twice or late, so each branch first checks that the seat may still roll.
void QVChessPartyGameForm_Russian::RollFinish(int seat) {
    ChessPartyGameMgr_Russian& mgr = Mgr();
    ChessPartyPlayerUI* ui = UI(seat);
    if (ui == nullptr || seat >= mgr.PlayerNum) return;
    RollDiceTimers[static_cast<std::size_t>(seat)].Cancel();
    // Captures the raw panel pointer, so it may only be called within this function and not from a
    // timer.
    auto placeCounter = [ui] {
        if (ui->LeftStepTxt && ui->Btn_Roll)
            ui->LeftStepTxt->transform().SetLocalPosition(ui->Btn_Roll->transform().LocalPosition());
    };
    if (mgr.NowGameProcess == PartyProcess::SetOrder) {
        // One opening value per seat: a second press (or a late computer timer) rolls nothing.
        if (mgr.NowPlayersOrder[static_cast<std::size_t>(seat)] != 0) return;
        const int value = mgr.GetRollDiceNumUNSame(mgr.NormalDiceNums, mgr.NowPlayersOrder);
        mgr.NowPlayersOrder[static_cast<std::size_t>(seat)] = value;
        m_LeftStep = value;
        SetLeftTxt(seat);
        // SetLeftTxt has just started its own pop from 1.4; this call replaces it with one that
        // grows from nothing.
        PopCounter(*ui, 0.0f, PopTime);
        placeCounter();
        // Only the roll that completes the set gets here, since repeated ones have returned above.
        // That way the order is set once.
        if (mgr.ChackAllPlayerSetOrderDice()) {
            StopRollingSound();
            After(SetOrderDelay, [this] {
                // The background and panels are cleared before the order is set, so that switching
                // them off cannot hide what the manager shows next.
                SetBGAct(false);
                SetAllPlayerUIOff();
                Mgr().SetPlayerOrder();
            });
        }
        PlayFrameSound(SoundPurchase);
    } else if (mgr.NowGameProcess == PartyProcess::Chessing) {
        // Only the current seat rolls, once per turn.
        if (seat != mgr.GetNowPlayerID() || rolledSeat_ == seat) return;
        rolledSeat_ = seat;
        // In EndPoint mode, the player for whom GetIsNowLastPlayer holds draws from CheatDiceNums;
        // every other roll uses NormalDiceNums.
        const bool cheat = mgr.CurMode == ChassGameMode::EndPoint && mgr.GetIsNowLastPlayer();
        int num = mgr.GetRollDiceNum(cheat ? mgr.CheatDiceNums : mgr.NormalDiceNums);
        const int bonus = mgr.GetExtAddDiceNum();
        const ChessPlayerEntityData_Russian* data = mgr.GetPlayerData(seat);
        if (data != nullptr && data->HaveTurtle) {
            // The turtle replaces the roll with 1 but leaves the bonus alone: with a bonus of 2
            // the seat still moves 3.
            num = 1;
            PartyHudChannel::Notify(PartyMessages::ActTurtleUI, seat);
            PlayFrameSound(SoundTurtleRoll);
        } else {
            PlayFrameSound(SoundPurchase);
        }
        placeCounter();
        // Shows the bare roll first. With a roll of 4 and a bonus of 2, the counter reads 4 beside
        // "+2" and changes to 6 after BonusShowTime.
        m_LeftStep = num;
        SetLeftTxt(seat);
        PopCounter(*ui, 0.0f, PopTime);
        float wait = HandOverWait;
        const int total = num + bonus;
        if (bonus != 0) {
            if (ui->AddStepTxt) {
                ui->AddStepTxt->SetText("+" + std::to_string(bonus));
                SetActive(ui->AddStepTxt, true);
            }
            After(BonusShowTime, [this, seat, total] {
                if (ChessPartyPlayerUI* u = UI(seat)) SetActive(u->AddStepTxt, false);
                m_LeftStep = total;
                SetLeftTxt(seat);
            });
            // A roll with a bonus waits for a different time, which must be longer than
            // BonusShowTime for the total to be seen before the counter slides away.
            wait = HandOverWaitBonus;
        }
        // The manager gets the full total at once, although the counter may still show the roll
        // without the bonus.
        mgr.NowDiceNum = total;
        StopRollingSound();
        SetActive(ui->Btn_Roll, false);
        PlayParticle(*ui);
        After(wait, [this, seat, total] {
            ChessPartyPlayerUI* u = UI(seat);
            if (u == nullptr) return;
            SetActive(u->Image_Player, false);
            if (u->LeftStepTxt) {
                engine::Transform& t = u->LeftStepTxt->transform();
                // Upright seats slide the counter up and turned seats slide it down, so both see
                // it move the same way from where they sit.
                const float dy = RotationZ(t) < 1.0f ? CounterSlide : -CounterSlide;
                engine::Tweens::DoLocalMoveY(&t, t.LocalPosition().y + dy, CounterSlideTime)
                    .SetLink(&gameObject());
            }
            // -1 stands in place of a seat number, so the message names no seat.
            if (Mgr().ChackPlayerTurtle(seat)) PartyHudChannel::Notify(PartyMessages::ActTurtleUI, -1);
            // The walk starts only once the background has faded, because RollDiceFin is called
            // from the fade's callback.
            SetBGAct(false, [this, total] {
                Mgr().RollDiceFin(
                    total, [this, total] { m_LeftStep = total; }, WalkDelay);
            });
        });
        // This branch has already hidden the button and played its effect, so it leaves before the
        // shared ending below does both again.
        return;
    }
    SetActive(ui->Btn_Roll, false);
    PlayParticle(*ui);
}

void QVChessPartyGameForm_Russian::StartPlayerRound(int seat) {
    ChessPartyGameMgr_Russian& mgr = Mgr();
    ChessPartyPlayerUI* ui = UI(seat);
    if (ui == nullptr) return;
    // Lets the seat roll again, which matters when the same seat plays two turns in a row.
    rolledSeat_ = -1;
    SetActive(ui->Image_Player, true);
    SetActive(ui->Btn_Big, true);
    SetBGAct(true);
    PlayFrameSound(SoundRoundStart);
    // The panel's turn-start clip: a short pop of the avatar.
    ui->Anim_RoundStart.Kill();
    if (ui->Image_Player) {
        engine::Transform& t = ui->Image_Player->transform();
        t.SetLocalScale(engine::Vector3::one() * 0.6f);
        ui->Anim_RoundStart = engine::Tweens::DoScale(&t, 1.0f, RoundStartClip)
                                  .SetEase(engine::Ease::OutBack)
                                  .SetLink(&gameObject());
    }
    // The dice appear only after the avatar's pop. The panel is looked up again because the
    // callback runs later.
    After(RoundStartClip, [this, seat] {
        ChessPartyPlayerUI* u = UI(seat);
        if (u == nullptr) return;
        if (u->Btn_Roll && u->Image_Player) {
            const engine::Transform& avatar = u->Image_Player->transform();
            // The button goes above an upright avatar and below a turned one, which is above it as
            // seen from that seat.
            const float up = RotationZ(avatar) < 1.0f ? RollButtonLift : -RollButtonLift;
            engine::Vector3 p = avatar.LocalPosition();
            p.y += up;
            u->Btn_Roll->transform().SetLocalPosition(p);
        }
        StopRollingSound();
        rollingsound = PlayFrameSound(SoundDiceRoll);
        // Also switches the roll button on, so it must come after the button has been moved into
        // place.
        RollDice(seat);
        const ChessPlayerEntityData_Russian* data = Mgr().GetPlayerData(seat);
        if (data != nullptr && data->HaveTurtle) PartyHudChannel::Notify(PartyMessages::ActTurtleUI, seat);
    });
    if (mgr.IsAI(seat)) {
        // This delay runs from the start of the turn and not from the end of the clip. Its lower
        // bound must stay above RoundStartClip, or the roll would finish before the dice begin.
        After(mgr.Random().Range(TurnBotMin, TurnBotMax), [this, seat] { RollFinish(seat); });
    }
}

// Shows the shared step count on one seat. It switches the seat's panel on as a side effect, even
// when the count is 0 and the counter itself is hidden.
void QVChessPartyGameForm_Russian::SetLeftTxt(int seat) {
    ChessPartyPlayerUI* ui = UI(seat);
    if (ui == nullptr) return;
    SetActive(ui->PlayerUI, true);
    if (!ui->LeftStepTxt) return;
    ui->LeftStepTxt->SetText(std::to_string(m_LeftStep));
    SetActive(ui->LeftStepTxt, m_LeftStep > 0);
    PopCounter(*ui, 1.4f, StepPopTime);
}

// ---- banner and ranks

void QVChessPartyGameForm_Russian::ShowMiniMatch() {
    ChessPartyGameMgr_Russian& mgr = Mgr();
    SetActive(m_MiniMatch, true);
    const auto& dic = GameRuningTimeData_Russian::Instance().GameInfoDic;
    // A mini-game without a table row keeps the previous picture and title, and the banner still
    // leads on to the match.
    const auto it = dic.find(mgr.NowMiniGame);
    const QVGameInfo* row = it != dic.end() ? it->second : nullptr;
    if (m_GameImg) {
        if (row != nullptr) UIUtils::ReplaceImageInAtlas(m_GameImg.Get(), row->IconSprite, false);
        // Starts at zero so that the picture pops up to full size; it is set before the tween,
        // which takes it as the starting point.
        m_GameImg->transform().SetLocalScale(engine::Vector3::zero());
        bannerTwn_.Kill();
        bannerTwn_ = engine::Tweens::DoScale(&m_GameImg->transform(), 1.0f, PopTime)
                         .SetEase(engine::Ease::OutBack)
                         .SetLink(&gameObject());
    }
    if (m_GameTxt && row != nullptr) {
        m_GameTxt->SetText(GameEntry::FormtGameTitle2(PartyHudViews::Localized(row->GameTitle)));
    }
    if (PlatformComponentBase* platform = GameEntryBase::Platform())
        platform->CloseConfigAd(AdsType::AT_Banner_Bottom, "ba_007");
    After(BannerTime, [this] {
        SetActive(m_MiniMatch, false);
        // The mode is read when the banner ends and decides which of the manager's two starts is
        // used.
        if (Mgr().CurMode == ChassGameMode::PrizeCup) {
            Mgr().StartPCMiniGame();
        } else {
            Mgr().StartEPMiniGame();
        }
    });
}

void QVChessPartyGameForm_Russian::OnMiniMatchOver() {
    ChessPartyGameMgr_Russian& mgr = Mgr();
    if (m_PlayerRankHolder) {
        SetActive(m_PlayerRankHolder, true);
        // The last fade left the holder at alpha 0, so it has to be made opaque again.
        m_PlayerRankHolder->SetAlpha(1.0f);
    }
    SetBGAct(true);
    rankSeq_.Kill();
    rankSeq_ = engine::Tweens::CreateSequence();
    for (int i = 0; i < mgr.PlayerNum && i < 4; ++i) {
        // Here i is the place and PlayerRank[i] the seat that took it. With an order of 2, 0, 1,
        // 3, seat 2 appears at once with the first-place image, and seat 0 follows one RankStep
        // later.
        rankSeq_.InsertCallback(RankStep * static_cast<float>(i), [this, i] {
            ChessPartyGameMgr_Russian& m = Mgr();
            const int seat = m.PlayerRank[static_cast<std::size_t>(i)];
            // Bonuses are indexed by seat, not by place; without a score table each panel shows
            // "+0".
            const int add = m.AddScore ? (*m.AddScore)[static_cast<std::size_t>(seat)] : 0;
            if (PartyPlayerRank_Russian* rank = RankPanel(seat)) rank->SetRank(add, i);
        });
    }
    rankSeq_.SetLink(&gameObject());
    PlayFrameSound(SoundAwardFly);
    if (PlatformComponentBase* platform = GameEntryBase::Platform())
        platform->ShowAd(AdsType::AT_Banner_Bottom, "ba_007", {});
    After(RankShowTime, [this] {
        // The next turn begins while the results are still fading out, so the fade does not hold
        // up the game.
        Mgr().StartPlayerRound(Mgr().GetNowPlayerID());
        if (!m_PlayerRankHolder) return;
        rankFade_.Kill();
        rankFade_ = engine::Tweens::DoFade(m_PlayerRankHolder.Get(), 0.0f, RankFadeTime)
                        .SetLink(&gameObject())
                        .OnComplete([this] {
                            // The panels go off only after the fade, or they would vanish at its
                            // start; the next show then opens them one by one.
                            for (int s = 0; s < 4; ++s)
                                if (PartyPlayerRank_Russian* rank = RankPanel(s)) rank->SetOff();
                            SetActive(m_PlayerRankHolder, false);
                        });
    });
}

// ---- pause

void QVChessPartyGameForm_Russian::OnGamePause() {
    // A second press while the overlay is open must not mute the sound again or restart the fade.
    if (!pauseCanvas || PauseShown()) return;
    SoundSettings::MuteForPause();
    SetActive(pauseCanvas, true);
    pauseSeq_.Kill();
    // The overlay's own fade is the one thing on unscaled time; the match stops with the time scale and
    // the party's timers stop with it.
    pauseSeq_ = AniHandle_Russian::Fade(pauseCanvas.Get(), 0.0f, 1.2f, PauseFadeTime, 1.0f, 1.0f, {});
    // Zero time scale holds the form's own timers and tweens; the party's timers are paused
    // separately on the next line.
    engine::Time::SetTimeScale(0.0f);
    Mgr().Timers().SetPaused(true);
}

void QVChessPartyGameForm_Russian::ClosePause(std::function<void()> then) {
    // pausing_ stays set for the whole closing fade, so pressing two buttons quickly runs just the
    // first one's follow-up.
    if (!pauseCanvas || !PauseShown() || pausing_) return;
    pausing_ = true;
    SoundSettings::RestoreAfterPause();
    pauseSeq_.Kill();
    // The fade starts from the current scale and alpha, so closing during the opening fade does
    // not jump.
    const float scale = pauseCanvas->transform().LocalScale().x;
    pauseSeq_ = AniHandle_Russian::Fade(pauseCanvas.Get(), pauseCanvas->Alpha(), scale, PauseFadeTime, 0.0f,
                                        1.2f, [this, then = std::move(then)] {
                                            pausing_ = false;
                                            // Time and the party's timers run again before the
                                            // follow-up is called, so whatever it starts is not
                                            // left frozen. The match stays stopped until the fade
                                            // has ended.
                                            engine::Time::SetTimeScale(1.0f);
                                            Mgr().Timers().SetPaused(false);
                                            SetActive(pauseCanvas, false);
                                            if (then) then();
                                        });
}

void QVChessPartyGameForm_Russian::OnBtnContinueClick() {
    ClosePause({});
}

void QVChessPartyGameForm_Russian::OnBtnHomeClick() {
    // The same guard as in ClosePause is needed here, because the statistic is sent before that
    // call and would otherwise be counted twice.
    if (!PauseShown() || pausing_) return;
    Mgr().QuitGameStatistics("Adventure_run");
    ClosePause([this] {
        // The manager leaves the match first, then this form closes and the home screen opens.
        // Loaded entities are hidden last.
        Mgr().BackHome();
        Close(true);
        if (appfw::UIComponent* ui = GameEntryBase::UI()) {
            UIExtension::OpenUIForm(*ui, UIFormId::BannerForm, std::string("cp_001"));
            UIExtension::OpenUIForm(*ui, UIFormId::HomeForm);
        }
        if (appfw::EntityComponent* entities = GameEntryBase::Entity())
            EntityExtension::HideAllLoadedEntitiesNew(*entities);
    });
}

void QVChessPartyGameForm_Russian::OnBtnAgain() {
    ClosePause([this] {
        // Each mode has its own restart in the manager. It runs after the closing fade, when time
        // is moving again, and this form then closes.
        if (Mgr().CurMode == ChassGameMode::PrizeCup) {
            Mgr().ReStartPC();
        } else {
            Mgr().ReStartEP();
        }
        Close(true);
        if (appfw::UIComponent* ui = GameEntryBase::UI()) UIExtension::OpenUIForm(*ui, UIFormId::BannerForm);
    });
}

// ---- guide

void QVChessPartyGameForm_Russian::SetActGuide() {
    const PlayerData* profile = Profile();
    // The guide is shown until its flag is stored, and also when there is no profile to read it
    // from.
    SetActive(m_Guide, profile == nullptr || profile->ChessPartyGuide() == 0);
}

void QVChessPartyGameForm_Russian::OnBtnOKClick() {
    SetActive(m_Guide, false);
    PlayerData* profile = Profile();
    // The board waited for the guide: the opening show starts now.
    if (profile == nullptr || profile->ChessPartyGuide() == 0) Mgr().CamStartShow();
    if (profile != nullptr) profile->SetChessPartyGuide(1);
}

}  // namespace QV::Main
