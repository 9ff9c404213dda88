// End form and party result form: entrance, reward, payment on leaving, advertisements and the ways on.
#include "game/core/frame/forms/QVPartyGameEndForm_Russian.h"

#include <cmath>
#include <string>

#include "appfw/localization/LocalizationComponent.h"
#include "appfw/ui/UIComponent.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/frame/PartyHandBack.h"
#include "game/core/match/MatchResult.h"
#include "game/core/match/SeatRoster.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UILocalization.h"
#include "framework/core/Constant.h"
#include "framework/core/EnumNames.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/PartyProcess.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVNotification.h"
#include "framework/core/QVZintraExtension.h"
#include "framework/platform/AdRecords.h"
#include "framework/platform/AnalyticsBase.h"
#include "framework/platform/CallBackStatus.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/ui/UIExtension.h"
#include "game/core/award/AwardFlyAniManager_Russian.h"
#include "game/core/entry/GameEntry.h"
#include "game/core/frame/EndFormRules.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/core/platform/AnalyticsExtension.h"
#include "game/core/platform/PlatformComponent.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/core/services/PlayerFirstBehaviorData.h"
#include "game/core/services/TimeStampManager.h"

namespace QV::Main {

namespace {

// Shows who won a match, draws a coin reward and pays it as the player leaves. OnOpen turns the
// payload into zero-based winner seats, shows their figures and, after 1.5 seconds, lets DelayShow
// bring in the buttons. The exits go through Leave, which runs once per opening and calls the
// chosen action after the coin flight. Advertisement answers carry the serial of their opening, so
// late ones are dropped. The derived end form reuses this flow, adds buttons for another round or
// a different game, and has no automatic exit.
constexpr const char* kAppear[4] = {"appear_blue", "appear_red", "appear_green", "appear_yellow"};
// Both tables are indexed by zero-based seat and must keep the colour order of kSeatWins in
// WinnerKey.
constexpr const char* kIdle[4] = {"idle_blue", "idle_red", "idle_green", "idle_yellow"};

// Falls back to the key itself when there is no localization component or no entry, so a label is
// never left without text.
std::string Localized(std::string_view key) {
    appfw::LocalizationComponent* localization = GameEntryBase::Localization();
    if (localization != nullptr && localization->HasRawString(key)) return localization->GetString(key);
    return std::string(key);
}

void OpenForm(UIFormId id, std::any userData = {}) {
    if (appfw::UIComponent* ui = GameEntryBase::UI()) UIExtension::OpenUIForm(*ui, id, std::move(userData));
}

// A missing node gives the zero vector instead of failing, so a coin flight would then start from
// the origin.
engine::Vector3 WorldOf(engine::Transform& root, std::string_view path) {
    engine::Transform* t = root.Find(path);
    return t != nullptr ? t->Position() : engine::Vector3::zero();
}

// Shared by all instances of both forms: each opening takes the next number, and an advertisement
// request remembers the number it was made under.
int g_openSerial = 0;

}  // namespace

void QVPartyGameEndForm_Russian::ShowInterstitial(const char* placeId) {
    if (PlatformComponentBase* platform = GameEntryBase::Platform()) {
        platform->ShowAd(AdsType::AT_Interstitial, placeId, {});
    }
}

// BindBtn is virtual, so this one initialiser binds the buttons of whichever form is being
// created.
void QVPartyGameEndForm_Russian::OnInit(const std::any& userData) {
    KRXUGuiForm_Russian::OnInit(userData);
    BindBtn();
    winSpines.clear();
    for (int seat = 0; seat < kSeats; ++seat) {
        engine::Transform* holder = transform().Find("WinSpinesHolder");
        engine::Transform* child = holder != nullptr ? holder->GetChild(static_cast<size_t>(seat)) : nullptr;
        // A missing figure is stored as a null entry rather than skipped, which keeps the vector
        // index equal to the seat number.
        winSpines.emplace_back(child != nullptr ? child->gameObject().GetComponent<engine::SkeletonGraphic>()
                                                : nullptr);
    }
    BgImage = FindChildObject(transform(), "BgImage");
    BtnBg = FindChildObject(transform(), "BtnBg");
    panleGroup = BtnBg ? BtnBg->GetComponent<engine::CanvasGroup>() : nullptr;
    formGroup = gameObject().GetComponent<engine::CanvasGroup>();
    m_CoinNum = FindChild<engine::Text>(transform(), "BtnBg/RewardNode/RewardNum");
    // World positions are read here, before OnOpen scales BtnBg to zero; after that its children
    // would all report the panel's own pivot.
    rewardGoldPos = WorldOf(transform(), "BtnBg/RewardNode/GoldImg");
    adGoldPos = WorldOf(transform(), "BtnBg/AdNode/Gold");
}

void QVPartyGameEndForm_Russian::BindBtn() {
    m_BtnExit = AddButtonListener("BtnBg/BtnExit", [this] { OnBtnExitClick(); });
    if (m_BtnExit) m_ExitTxt = m_BtnExit->gameObject().GetComponentInChildren<engine::Text>(true);
    m_BtnX3 = AddButtonListener("BtnBg/AdNode", [this] { OnBtnX3Click(); });
    m_BtnShop = AddButtonListener("BtnShop", [this] { OnBtnShopClick(); });
}

// Gives null both for a seat out of range and for a figure that was not found, so callers need a
// single test.
engine::SkeletonGraphic* QVPartyGameEndForm_Russian::WinSpine(int seat) const {
    return seat >= 0 && seat < static_cast<int>(winSpines.size()) ? winSpines[static_cast<size_t>(seat)].Get()
                                                                  : nullptr;
}

void QVPartyGameEndForm_Russian::SetPanelsUsable(bool usable) {
    if (panleGroup) panleGroup->SetInteractable(usable);
    if (formGroup) formGroup->SetInteractable(usable);
}

// Resets what the previous opening left behind, then decodes the winner, draws the reward and arms
// the timers. The end form must update the reward multiplier before calling this, because
// SetCoinNum reads it here.
void QVPartyGameEndForm_Russian::OnOpen(const std::any& userData) {
    KRXUGuiForm_Russian::OnOpen(userData);
    leaving_ = false;
    openSerial_ = ++g_openSerial;
    auto& state = GameRuningTimeData_Russian::Instance();
    if (state.CurrentGameInfo != nullptr && state.CurrentGameInfo->ShowBanner) {
        if (PlatformComponentBase* platform = GameEntryBase::Platform()) {
            platform->ShowAd(AdsType::AT_Banner_Bottom, "ba_004", {});
        }
    }
    QVZintraExtension::TrySetActive(BgImage.Get(), false);
    QVZintraExtension::TrySetActive(BtnBg.Get(), false);
    exitTxt = Localized("LUDO.Thanks");
    for (int seat = 0; seat < kSeats; ++seat) {
        if (engine::SkeletonGraphic* spine = WinSpine(seat))
            QVZintraExtension::TrySetActive(&spine->gameObject(), false);
    }
    // The panel stays locked until OnPanelDelayShow, so its buttons cannot be pressed while they
    // grow. The form group is unlocked again because Leave locks both groups and does not restore
    // them.
    if (panleGroup) panleGroup->SetInteractable(false);
    if (formGroup) formGroup->SetInteractable(true);
    // DelayShow scales these from zero up to 1; without the reset a reopened form would show them
    // at full size at once.
    if (BtnBg) BtnBg->transform().SetLocalScale(engine::Vector3::zero());
    if (m_BtnExit) m_BtnExit->transform().SetLocalScale(engine::Vector3::zero());
    PlayFrameSound(SoundType::Victory);

    // The payload may be a MatchResult, whose seats are already zero-based, or a bare PlayerId,
    // int or vector of ints, which count from one. PlayerId 3 therefore gives winID 2. The
    // any_cast matches the exact type, so callers must pass one of these four; a vector leaves
    // winID at -1.
    winID = -1;
    winnerSeats.clear();
    const auto* typed = std::any_cast<MatchResult>(&userData);
    if (typed != nullptr) {
        winID = typed->winnerSeat.value_or(-1);
    } else if (const auto* single = std::any_cast<PlayerId>(&userData)) {
        winID = static_cast<int>(*single) - 1;
    } else if (const auto* value = std::any_cast<int>(&userData)) {
        winID = *value - 1;
    }
    // A MatchResult without a winner matches none of the branches below and ends in the error,
    // with winnerSeats empty.
    if (typed != nullptr && typed->HasWinner()) {
        winnerSeats = typed->winnerSeats;
        // Results are keyed by how many are already stored, and the winner is stored counting from
        // one: with two results present, a win for seat 2 becomes key 2, value 3. A team win is
        // not recorded.
        if (state.IsInTournament && !typed->winnerTeam) {
            const int key = static_cast<int>(state.TournamentData.size());
            state.TournamentData[key] = winID + 1;
        }
    } else if (const auto* many = std::any_cast<std::vector<int>>(&userData)) {
        for (int v : *many) winnerSeats.push_back(v - 1);
    } else if (userData.has_value() &&
               (std::any_cast<PlayerId>(&userData) || std::any_cast<int>(&userData))) {
        winnerSeats.push_back(winID);
        if (state.IsInTournament) {
            const int key = static_cast<int>(state.TournamentData.size());
            state.TournamentData[key] = winID + 1;
        }
    } else {
        QVDebug::LogError("End form opened without a winner");
    }
    ShowWinners();
    SetCoinNum();
    AnalyticsBase* analytics = GameEntry::Analytics();
    if (state.IsFirstPlay && PlayerFirstBehaviorData::Instance().FirstCompleteGame() && analytics != nullptr)
        analytics->DimensionName("first_game_end", EnumText(state.CurrentGame()));
    // The pause lets the winner's figure be seen before the panel covers the scene. DelayShow is
    // virtual, so the end form's longer sequence runs from the same call.
    delayShowTwn.Kill();
    delayShowTwn = engine::Tweens::DelayedCall(
        1.5f, [this] { DelayShow(); }, true);
    // This test must come before DelayExit, which moves the party phase on to Chessing.
    if (PartyStateQuery::Get().NowGameProcess == PartyProcess::MiniMatch) {
        // The typed result's order; a game that opened the form with a bare winner leaves it to the ranking.
        winIDs = typed != nullptr && !typed->order.empty() ? typed->order : state.GetPlayerRank();
    }
    DelayExit();
    if (IsFrameMusicPlaying()) StopFrameMusic();
    // The shop button sits outside BtnBg, so hiding the panel does not hide it; ShowEnd brings
    // both back.
    if (m_BtnShop) QVZintraExtension::TrySetActive(&m_BtnShop->gameObject(), false);
}

// Places the winners in a row centred on x = 0. With a spacing of 460, one winner stands at 0, two
// at -230 and 230, and three at -460, 0 and 460.
void QVPartyGameEndForm_Russian::ShowWinners() {
    // Seats named as the HUDs name them, a computer seat as the computer; a team's members side by side.
    const SeatRoster roster =
        SeatRoster::ForMatch(GameRuningTimeData_Russian::Instance().CurrentPlayerType, SeatRoster::kMaxSeats);
    const float count = static_cast<float>(winnerSeats.size());
    for (size_t i = 0; i < winnerSeats.size(); ++i) {
        const int seat = winnerSeats[i];
        // A seat that cannot be shown leaves its gap in the row. Past this test WinSpine is known
        // to be non-null, which the next line relies on.
        if (!ShowWinner(seat)) continue;
        engine::GameObject& figure = WinSpine(seat)->gameObject();
        if (auto* rect = figure.GetComponent<engine::RectTransform>())
            rect->SetAnchoredPositionX((static_cast<float>(i) - (count - 1.0f) * 0.5f) * kWinnerSpacing);
        if (engine::Transform* label = figure.transform().Find("Banner/Label")) {
            if (auto* text = label->gameObject().GetComponent<UILocalization>()) {
                text->SetKey(WinnerKey(seat, roster.ComputerSeat(seat)));
                text->SetText();
            }
        }
    }
}

// A computer seat is named as the computer whatever its colour. A seat out of range falls back to
// blue, so the result is never null.
const char* QVPartyGameEndForm_Russian::WinnerKey(int seat, bool computer) {
    constexpr const char* kSeatWins[kSeats] = {"SEAT.BlueWins", "SEAT.RedWins", "SEAT.GreenWins",
                                               "SEAT.YellowWins"};
    if (computer) return "SEAT.ComputerWins";
    return seat >= 0 && seat < kSeats ? kSeatWins[seat] : "SEAT.BlueWins";
}

bool QVPartyGameEndForm_Russian::ShowWinner(int seat) {
    engine::SkeletonGraphic* spine = WinSpine(seat);
    // The range is tested before the seat indexes kAppear and kIdle, which hold four entries.
    if (seat < 0 || seat >= kSeats || spine == nullptr) {
        QVDebug::LogError("End form: no winner animation for seat " + std::to_string(seat));
        return false;
    }
    QVZintraExtension::TrySetActive(&spine->gameObject(), true);
    spine->State().SetAnimation(0, kAppear[seat], false);
    // Queued on the same track, so the looping idle follows once the appear animation has played
    // through.
    spine->State().AddAnimation(0, kIdle[seat], true, 0.0f);
    return true;
}

// The amount is drawn once per opening and kept in coinCount. Every exit pays from that field, so
// the sum paid agrees with the sum shown.
void QVPartyGameEndForm_Russian::SetCoinNum() {
    coinCount = EndFormRules::DrawReward(GameRuningTimeData_Russian::Instance().multiNum);
    if (m_CoinNum) m_CoinNum->SetText("+" + std::to_string(coinCount));
}

// Starts the automatic exit: the label counts down from closeTime, and when the timer ends it
// takes the same path as a press on the exit button. The end form overrides this with an empty
// body, so there neither the timer nor the phase change happens.
void QVPartyGameEndForm_Russian::DelayExit() {
    i = 0;
    if (m_ExitTxt) m_ExitTxt->SetText(exitTxt + "(" + std::to_string(closeTime) + ")");
    exitTimer.Cancel();
    exitTimer = engine::Timers::Register(
        static_cast<float>(closeTime), [this] { OnBtnExitClick(); },
        [this](float elapsed) { OnExitTimerUpdate(elapsed); });
    PartyStateQuery::SetPhase(PartyProcess::Chessing);
}

// Shows the whole seconds left: at 2.4 seconds elapsed i becomes 2 and the label reads 7 - 2 = 5.
// The early return keeps the number from going back up.
void QVPartyGameEndForm_Russian::OnExitTimerUpdate(float elapsed) {
    if (elapsed <= static_cast<float>(i)) return;
    i = static_cast<int>(std::floor(elapsed));
    if (m_ExitTxt) m_ExitTxt->SetText(exitTxt + "(" + std::to_string(closeTime - i) + ")");
}

void QVPartyGameEndForm_Russian::ShowEnd() {
    QVZintraExtension::TrySetActive(BgImage.Get(), true);
    QVZintraExtension::TrySetActive(BtnBg.Get(), true);
    if (m_BtnShop) QVZintraExtension::TrySetActive(&m_BtnShop->gameObject(), true);
}

// Grows the panel, then the exit button, 0.3 seconds each, and unlocks the panel last. Counting
// the 1.5 second pause, the buttons work after about 2.1 of the 7 seconds before the automatic
// exit.
void QVPartyGameEndForm_Russian::DelayShow() {
    ShowEnd();
    seq_BtnAnim.Kill();
    seq_BtnAnim = engine::Tweens::CreateSequence();
    if (BtnBg) seq_BtnAnim.Append(engine::Tweens::DoScale(&BtnBg->transform(), 1.0f, 0.3f));
    seq_BtnAnim.AppendCallback([] { PlayFrameSound(SoundType::Custom_Button); });
    if (m_BtnExit) seq_BtnAnim.Append(engine::Tweens::DoScale(&m_BtnExit->transform(), 1.0f, 0.3f));
    // Appended whether or not the nodes above were found, so a missing node cannot leave the panel
    // locked.
    seq_BtnAnim.AppendCallback([this] { OnPanelDelayShow(); });
    seq_BtnAnim.SetUpdate(true);
}

void QVPartyGameEndForm_Russian::OnPanelDelayShow() {
    if (panleGroup) panleGroup->SetInteractable(true);
}

void QVPartyGameEndForm_Russian::OnBtnShopClick() {
    // Stops the automatic exit so the form does not leave while the player is in the shop. Nothing
    // restarts it in this opening, so the label drops its number too.
    exitTimer.Cancel();
    if (m_ExitTxt) m_ExitTxt->SetText(exitTxt);
    OpenForm(UIFormId::AdsToReceiveForm);
}

// The single way out for exit, again, next and the tripled reward. The first caller wins: a press
// in the same moment as the timer finds leaving_ set and returns, so the reward is paid once.
// leaving_ is cleared by the next OnOpen.
void QVPartyGameEndForm_Russian::Leave(int amount, std::function<void()> action, bool checkOffline) {
    if (leaving_) return;
    leaving_ = true;
    exitTimer.Cancel();
    // A pending unlock from OnBtnX3Click must not give the panel back while the form is leaving.
    delayTwn.Kill();
    SetPanelsUsable(false);
    // When the offline popup reports true, the action runs at once and no coins are paid.
    if (checkOffline && GameEntry::CheckOfflinePopup(true)) {
        action();
        return;
    }
    // The actions passed in capture a raw this, and the flight may end after the form is
    // destroyed; the handle is tested before the action runs.
    engine::Handle<QVPartyGameEndForm_Russian> self(this);
    engine::Vector2 from(rewardGoldPos.x, rewardGoldPos.y);
    AwardFlyAniManager_Russian::CoinFly(from, amount, [self, action = std::move(action)] {
        if (self) action();
    });
}

// Reached from the button and from the end of exitTimer; Leave sorts out which of them counts.
void QVPartyGameEndForm_Russian::OnBtnExitClick() {
    Leave(
        coinCount, [this] { ExitGame(); }, true);
}

// Asks for a rewarded advertisement and locks the form meanwhile. Nothing is paid here: the reward
// depends on OnRewardedAnswer, which every outcome of the request is sent to.
void QVPartyGameEndForm_Russian::OnBtnX3Click() {
    if (leaving_) return;
    if (GameEntry::CheckOfflinePopup(true)) return;
    SetPanelsUsable(false);
    delayTwn.Kill();
    engine::Handle<QVPartyGameEndForm_Russian> self(this);
    delayTwn = engine::Tweens::DelayedCall(
        delayTime,
        [self] {
            if (self && self->gameObject().ActiveInHierarchy() && !self->leaving_ && self->panleGroup) {
                self->panleGroup->SetInteractable(true);
            }
        },
        true);
    if (AnalyticsBase* analytics = GameEntry::Analytics())
        AnalyticsExtension::SendFirstEvent(*analytics, Constant::Statistics::play_open_COINBUY_click);
    // Copied now, because openSerial_ will have changed by the time an answer arrives for a form
    // that was closed or reopened.
    const int serial = openSerial_;
    PlatformComponentBase* platform = GameEntryBase::Platform();
    // Without a platform no answer would ever come, so the failure path is taken directly to
    // unlock the form.
    if (platform == nullptr) {
        OnRewardedAnswer(false, serial);
        return;
    }
    platform->ShowAd(AdsType::AT_RewardVideo, "sp_001", [self, serial](const QVModelBase* answer) {
        // A null answer or one of another type makes the cast null and counts as a failure.
        const auto* ad = dynamic_cast<const QVAdData*>(answer);
        if (self)
            self->OnRewardedAnswer(ad != nullptr && ad->mStatus == CallBackStatus::CALL_SUCCESS, serial);
    });
}

void QVPartyGameEndForm_Russian::OnRewardedAnswer(bool success, int openSerial) {
    // An answer for an earlier opening, or after the player already left, pays nothing and leaves nothing.
    if (openSerial != openSerial_ || leaving_) {
        QVDebug::LogWarning("End form: advertisement answer after leaving is ignored");
        return;
    }
    if (success) {
        if (AnalyticsBase* analytics = GameEntry::Analytics())
            AnalyticsExtension::SendFirstEvent(*analytics, Constant::Statistics::play_open_COINREWARD_click);
        // The triple replaces the plain reward rather than adding to it: a draw of 20 pays 60 in
        // all. The offline check is skipped because the advertisement has already been watched.
        Leave(
            coinCount * 3, [this] { ExitGame(); }, false);
        return;
    }
    OpenForm(UIFormId::MsgDialog, Localized("SHOP.ADLOADING"));
    // After a failure the player may try again or leave with the plain reward, so leaving_ stays
    // false and the delayed unlock is no longer needed.
    SetPanelsUsable(true);
    delayTwn.Kill();
}

void QVPartyGameEndForm_Russian::ExitGame() {
    // Set before the close message goes out, so whoever handles it finds the game marked as
    // finished.
    GameRuningTimeData_Russian::Instance().endGameState = EndGameState::FinishGame;
    QVNotification::Push(this, Constant::Notification::EID_PRO_MAIN, Constant::Notification::CLOS_PRO);
    Close(true);
    ShowInterstitial("cp_009");
    // The party routes the order by its mode (race: bonus steps, prize cup: stars).
    if (!PartyHandBack::MiniGameOver(winIDs)) {
        QVDebug::LogWarning("Party result: no party listens; the finishing order is dropped");
    }
}

void QVPartyGameEndForm_Russian::OnClose(bool isShutdown, const std::any& userData) {
    KRXUGuiForm_Russian::OnClose(isShutdown, userData);
    // exitTimer and delayShowTwn call straight into this form, so neither may fire once it has
    // closed.
    exitTimer.Cancel();
    delayTwn.Kill();
    delayShowTwn.Kill();
    // Makes requests still under way stale: one made under serial 5 finds 6 here and is ignored,
    // even if the player never pressed an exit.
    ++openSerial_;
    if (PlatformComponentBase* platform = GameEntryBase::Platform()) {
        platform->CloseConfigAd(AdsType::AT_Banner_Bottom, "ba_004");
    }
}

// Replaces the base binding completely, so shared buttons must be bound again here. m_ExitTxt is
// left unset, which suits a form whose exit label has no countdown.
void QVEndForm_Russian::BindBtn() {
    m_BtnExit = AddButtonListener("BtnBg/BtnExit", [this] { OnBtnExitClick(); });
    m_BtnAgain = AddButtonListener("BtnBg/BtnAgain", [this] { OnBtnAgainClick(); });
    m_BtnNextGame = AddButtonListener("BtnBg/BtnNext", [this] { OnBtnNextClick(); });
    m_BtnX3 = AddButtonListener("BtnBg/AdNode", [this] { OnBtnX3Click(); });
    m_BtnShop = AddButtonListener("BtnShop", [this] { OnBtnShopClick(); });
}

void QVEndForm_Russian::OnOpen(const std::any& userData) {
    // Must come first: it may change multiNum, from which the base OnOpen draws the reward.
    CheckCompleteStatistics();
    QVPartyGameEndForm_Russian::OnOpen(userData);
    if (m_BtnAgain) m_BtnAgain->transform().SetLocalScale(engine::Vector3::zero());
    if (m_BtnNextGame) m_BtnNextGame->transform().SetLocalScale(engine::Vector3::zero());
    ++GameRuningTimeData_Russian::Instance().PlayGamesCount;
}

// Reports the end of the game and, if the countdown's start stamp is found, the play time, which
// also sets the reward multiplier. The key holds the player type, so a type changed during play
// would find no stamp; the multiplier then keeps its value.
void QVEndForm_Russian::CheckCompleteStatistics() {
    auto& state = GameRuningTimeData_Russian::Instance();
    AnalyticsBase* analytics = GameEntry::Analytics();
    const std::string levelEnd = Constant::Statistics::PlayEnd(state.CurrentGame());
    if (analytics != nullptr) analytics->LevelEnd(levelEnd);
    const std::string stamp = Constant::TimeStamp::StartGameTimeStamp(
        state.CurrentGame(), static_cast<int>(state.CurrentPlayerType));
    int seconds = 0;
    if (TimeStampManager::Instance().TryGetIntervalTime(stamp, seconds)) {
        if (analytics != nullptr) analytics->DimensionTime(levelEnd, std::to_string(seconds));
        QVDebug::Log("Play time " + std::to_string(seconds) + " s since " + stamp);
        state.multiNum = EndFormRules::MultiplierFor(seconds, state.multiNum);
    }
}

// Grows the panel and three buttons one after another, 4 x 0.3 = 1.2 seconds in all, before
// unlocking them. Missing parts are skipped, and a sound follows each of the first three steps.
void QVEndForm_Russian::DelayShow() {
    ShowEnd();
    seq_BtnAnim.Kill();
    seq_BtnAnim = engine::Tweens::CreateSequence();
    engine::Transform* parts[4] = {BtnBg ? &BtnBg->transform() : nullptr,
                                   m_BtnExit ? &m_BtnExit->transform() : nullptr,
                                   m_BtnAgain ? &m_BtnAgain->transform() : nullptr,
                                   m_BtnNextGame ? &m_BtnNextGame->transform() : nullptr};
    for (int k = 0; k < 4; ++k) {
        if (parts[k] != nullptr) seq_BtnAnim.Append(engine::Tweens::DoScale(parts[k], 1.0f, 0.3f));
        if (k < 3) seq_BtnAnim.AppendCallback([] { PlayFrameSound(SoundType::Custom_Button); });
    }
    seq_BtnAnim.AppendCallback([this] { OnPanelDelayShow(); });
    seq_BtnAnim.SetUpdate(true);
}

void QVEndForm_Russian::OnPanelDelayShow() {
    if (panleGroup) panleGroup->SetInteractable(true);
    auto& state = GameRuningTimeData_Russian::Instance();
    if (state.CanShowRateForm() && state.PlayerData != nullptr) {
        OpenForm(UIFormId::RateForm);
        // Marked as soon as the form is requested, whether or not the player goes on to rate.
        state.PlayerData->SetHasRate(1);
    }
}

void QVEndForm_Russian::OnBtnShopClick() {
    // No automatic exit runs in this form, so unlike the base there is no timer to stop.
    OpenForm(UIFormId::AdsToReceiveForm);
}

void QVEndForm_Russian::OnBtnAgainClick() {
    Leave(
        coinCount, [this] { PlayeAgainGame(); }, true);
}

void QVEndForm_Russian::OnBtnNextClick() {
    Leave(
        coinCount, [this] { PlayeNextGame(); }, true);
}

// Runs after the coin flight. The result form is closed before RESTART is pushed, so it is not
// left over the new round.
void QVEndForm_Russian::PlayeAgainGame() {
    Close(true);
    // Through the game side, which shows it only where the game's row allows banners.
    if (PlatformComponent* platform = GameEntry::Platform()) {
        platform->ShowADs(AdsType::AT_Banner_Bottom, "ba_001", {});
    }
    QVNotification::Push(this, Constant::Notification::EID_PRO_MAIN, Constant::Notification::RESTART);
    if (EndFormRules::AgainShowsInterstitial(GameRuningTimeData_Russian::Instance().EndAgainClickCount)) {
        ShowInterstitial("cp_002");
    }
    if (AnalyticsBase* analytics = GameEntry::Analytics()) {
        const QVGameType game = GameRuningTimeData_Russian::Instance().CurrentGame();
        AnalyticsExtension::OneStepNew(*analytics, Constant::Statistics::PlayAgain(game));
        AnalyticsExtension::SendGameEvent(*analytics, Constant::Statistics::MainOpenShow(game));
    }
}

// Closes the finished game and offers a random one for player selection. If none is available no
// form opens, but the interstitial rule is still applied.
void QVEndForm_Russian::PlayeNextGame() {
    Close(true);
    // Logged before the close message and before a new game is picked, so the step is counted for
    // the game just finished.
    if (AnalyticsBase* analytics = GameEntry::Analytics())
        AnalyticsExtension::OneStepNew(
            *analytics, Constant::Statistics::PlayNext(GameRuningTimeData_Russian::Instance().CurrentGame()));
    QVNotification::Push(this, Constant::Notification::EID_PRO_MAIN, Constant::Notification::CLOS_PRO);
    auto& state = GameRuningTimeData_Russian::Instance();
    // The any holds a const QVGameInfo*, and the receiving form must cast to exactly that type.
    if (const QVGameInfo* next = state.GetOneRandomGame()) OpenForm(UIFormId::SelectPlayerForm, next);
    if (EndFormRules::NextShowsInterstitial(state.NextGameClickCount)) ShowInterstitial("cp_008");
}

// Returns to the game list instead of handing an order to a party, as the base version does. It
// also withdraws the pause advertisements that the countdown form allowed at the start of play.
void QVEndForm_Russian::ExitGame() {
    // Wrapped in std::string because a bare literal would be stored in the any as a const char*
    // and miss a cast to string.
    OpenForm(UIFormId::BannerForm, std::string("cp_001"));
    auto& state = GameRuningTimeData_Russian::Instance();
    state.SetCanPlayPauseAds(false);
    state.endGameState = EndGameState::FinishGame;
    QVNotification::Push(this, Constant::Notification::EID_PRO_MAIN, Constant::Notification::CLOS_PRO);
    Close(true);
    OpenForm(UIFormId::GameSelectForm);
    if (PlatformComponentBase* platform = GameEntryBase::Platform()) {
        platform->CloseConfigAd(AdsType::AT_Banner_Bottom, "ba_001");
    }
    ShowInterstitial("cp_001");
}

void QVEndForm_Russian::OnClose(bool isShutdown, const std::any& userData) {
    QVPartyGameEndForm_Russian::OnClose(isShutdown, userData);
    // The sequence captures this, and its last callback could open the rating form after the
    // close.
    seq_BtnAnim.Kill();
}

}  // namespace QV::Main
