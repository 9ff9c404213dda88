// Prize-cup party HUD: star panels and bubbles, star flights, the turtle marker and the item-card flow.
#include "game/party/hud/QVPrizeCupGameForm_Russian.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVZintraExtension.h"
#include "framework/platform/AdsType.h"
#include "framework/platform/PlatformComponentBase.h"
#include "game/core/award/AwardFlyAniManager_Russian.h"
#include "game/core/frame/FrameSound.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/core/pieces/ZintraExtension.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/party/hud/PartyHudChannel.h"
#include "game/party/party/ChessPartyGameMgr_Russian.h"
#include "game/party/party/PartyBots.h"

namespace QV::Main {

namespace {
constexpr int SoundItemStar = 75;
constexpr int SoundCardShow = 88;
constexpr int SoundAwardFly = 98;

// Component handles are switched through their game object, and an empty handle is skipped, so a
// missing child in the layout does not stop the flow.
template <class T>
void SetActive(const engine::Handle<T>& h, bool on) {
    if (h) QVZintraExtension::TrySetActive(&h->gameObject(), on);
}
template <>
void SetActive(const engine::Handle<engine::GameObject>& h, bool on) {
    QVZintraExtension::TrySetActive(h.Get(), on);
}
bool ActiveOf(const engine::GameObject* o) {
    return o != nullptr && o->ActiveSelf();
}
PlayerData* Profile() {
    return GameRuningTimeData_Russian::Instance().PlayerData.get();
}
// Without a profile a card counts as unused and MarkUsed stores nothing, so its instructions
// appear at each use.
bool UsedBefore(ItemCardType type) {
    const PlayerData* p = Profile();
    return p != nullptr && p->GetUseditemCard(type);
}
void MarkUsed(ItemCardType type) {
    if (PlayerData* p = Profile()) p->SetUseditemCard(type);
}
engine::Vector3 Turned(bool far) {
    return {0.0f, 0.0f, far ? 180.0f : 0.0f};
}
}  // namespace

// Returns null for a seat outside 0 to 3; the message handlers rely on this to drop a bad seat
// number instead of indexing with it.
const QVPrizeCupGameForm_Russian::PlayerStarUI_Russian* QVPrizeCupGameForm_Russian::StarUI(int seat) const {
    return seat >= 0 && seat < 4 ? &m_PlayerStarUIs[static_cast<std::size_t>(seat)] : nullptr;
}

int QVPrizeCupGameForm_Russian::BubbleSum(int seat) const {
    return seat >= 0 && seat < 4 ? tmpAddNum[static_cast<std::size_t>(seat)] : 0;
}

bool QVPrizeCupGameForm_Russian::CardShown() const {
    return ActiveOf(m_ItemCardHolder.Get());
}

bool QVPrizeCupGameForm_Russian::CardGuideShown() const {
    return m_CardUseGuide && m_CardUseGuide->gameObject().ActiveSelf();
}

bool QVPrizeCupGameForm_Russian::TargetChoiceOn() const {
    return m_TargetSelecterHolder && m_TargetSelecterHolder->gameObject().ActiveSelf();
}

bool QVPrizeCupGameForm_Russian::TurtleShown() const {
    return ActiveOf(m_Turtle.Get());
}

engine::Button* QVPrizeCupGameForm_Russian::TargetButton(int seat) const {
    return seat >= 0 && seat < static_cast<int>(m_TargetSelectBtns.size())
               ? m_TargetSelectBtns[static_cast<std::size_t>(seat)].Get()
               : nullptr;
}

// ---- lifecycle

void QVPrizeCupGameForm_Russian::OnInit(const std::any& userData) {
    QVChessPartyGameForm_Russian::OnInit(userData);
    m_StarsUIHolder = FindChild<engine::CanvasGroup>(transform(), "PlayerStarsUIHolder");
    m_PlayerStarHolder = FindChildObject(transform(), "PlayerStarsUIHolder");
    for (int s = 0; s < 4; ++s) {
        PlayerStarUI_Russian& ui = m_PlayerStarUIs[static_cast<std::size_t>(s)];
        const std::string root = "PlayerStarsUIHolder/PlayerStarsUI_" + std::to_string(s);
        ui.PlayerUI = FindChildObject(transform(), root + "/player");
        ui.AddStarUI = FindChildObject(transform(), root + "/AddStars");
        ui.StarTxt = FindChild<engine::Text>(transform(), root + "/player/Star/BaseText");
        ui.AddStarTxt = FindChild<engine::Text>(transform(), root + "/AddStars/BaseText");
        ui.HatImg = FindChild<engine::Image>(transform(), root + "/player/img_player/hat");
        if (engine::Transform* t = transform().Find(root + "/player/Star/Image")) ui.StarTrans = t;
        if (engine::Transform* t = transform().Find(root + "/AddStars/Image")) ui.AddStarTrans = t;
        // A seat can be chosen in two places, this button on its star panel and the marker over
        // its pawn. Both call ItemSelectPlayer, which holds the checks.
        ui.SelectBtn =
            AddButtonListener(root + "/player/img_player/SelectBtn", [this, s] { ItemSelectPlayer(s); });
        // Kept as a world position, because the card's move to the seat and the cancel button's
        // placement both work in world space.
        if (engine::GameObject* p = FindChildObject(transform(), root + "/player/CardPos"))
            ui.UseCardPos = p->transform().Position();
        if (engine::GameObject* p = FindChildObject(transform(), root + "/player/CanclePos"))
            ui.CanclePos = p->transform().Position();
    }
    m_ItemCardHolder = FindChildObject(transform(), "ItemCardHolder");
    m_Card = FindChild<engine::CanvasGroup>(transform(), "ItemCardHolder/Card");
    m_CardObj.Trans = m_Card ? &m_Card->transform() : nullptr;
    m_CardObj.CardImg = FindChild<engine::Image>(transform(), "ItemCardHolder/Card");
    m_CardObj.ItemImg = FindChild<engine::Image>(transform(), "ItemCardHolder/Card/itemimg");
    m_CardObj.NameTxt = FindChild<engine::Text>(transform(), "ItemCardHolder/Card/NameTxt");
    m_CancleBtn = AddButtonListener("ItemCardHolder/BtnCancleitem", [this] { CancleItemCard(); });
    m_TargetSelecterHolder = FindChild<engine::CanvasGroup>(transform(), "TargetSelecterHolder");
    m_TargetSelectBtns.clear();
    if (m_TargetSelecterHolder) {
        engine::Transform& holder = m_TargetSelecterHolder->transform();
        // The child index is the seat number. A child without a button still adds an empty entry,
        // so a gap at child 1 does not shift child 2 away from seat 2.
        for (std::size_t i = 0; i < holder.ChildCount() && i < 4; ++i) {
            auto* btn = holder.GetChild(i)->gameObject().GetComponent<engine::Button>();
            const int seat = static_cast<int>(i);
            if (btn != nullptr) btn->onClick.Add([this, seat] { ItemSelectPlayer(seat); });
            m_TargetSelectBtns.emplace_back(btn);
        }
    }
    m_Turtle = FindChildObject(transform(), "BgImage/Turtle");
    m_CardUseGuide = FindChild<engine::CanvasGroup>(transform(), "ItemCardUseGuide");
    m_CardUseGuideTxt = FindChild<engine::Text>(transform(), "ItemCardUseGuide/Txt");
    m_CloseGuideBtn = AddButtonListener("ItemCardUseGuide/BtnOK", [this] { CloseCardGuid(); });
    m_GuideCardObj.CardImg = FindChild<engine::Image>(transform(), "ItemCardUseGuide/Card");
    m_GuideCardObj.ItemImg = FindChild<engine::Image>(transform(), "ItemCardUseGuide/Card/itemimg");
    m_GuideCardObj.NameTxt = FindChild<engine::Text>(transform(), "ItemCardUseGuide/Card/NameTxt");
    // Taken before any animation has moved the card; ShowCardAnim puts the card back here each
    // time.
    if (m_Card) cardStartPos = m_Card->transform().LocalPosition();
}

void QVPrizeCupGameForm_Russian::OnOpen(const std::any& userData) {
    QVChessPartyGameForm_Russian::OnOpen(userData);
    ChessPartyGameMgr_Russian& mgr = Mgr();
    for (int s = 0; s < 4; ++s) {
        PlayerStarUI_Russian& ui = m_PlayerStarUIs[static_cast<std::size_t>(s)];
        SetActive(ui.AddStarUI, false);
        const bool inParty = s < mgr.PlayerNum;
        SetActive(ui.PlayerUI, inParty);
        if (inParty) {
            PartyHudViews::ChangeHat(ui.HatImg.Get(), s);
            // Returning from a mini-match keeps the totals already on the panels; any other
            // opening starts them at 0.
            if (!IsMiniGameOverArg(userData) && ui.StarTxt) ui.StarTxt->SetText("0");
        }
        if (engine::Button* btn = TargetButton(s)) btn->gameObject().SetActive(inParty);
    }
    ResetCardFlow();
}

// Shared by opening and by the restart message. The sequences and the computer's timer must end
// here, since their callbacks would otherwise go on with the old card, and even apply it, in the
// new party.
void QVPrizeCupGameForm_Russian::ResetCardFlow() {
    SetActive(m_Turtle, false);
    ActTargetSelecter(false);
    SetActive(m_StarsUIHolder, false);
    HideAllBubbles();
    SetActive(m_ItemCardHolder, false);
    SetActive(m_CardUseGuide, false);
    showCardSeq.Kill();
    tmpSeq.Kill();
    guideSeq_.Kill();
    Mgr().Timers().Cancel(aiTargetTimer_);
    aiTargetTimer_ = 0;
    tmpAddNum = {};
    curCard = ItemCardType::None;
}

// ---- messages

void QVPrizeCupGameForm_Russian::MessageListener(const PartyMessage& message) {
    QVChessPartyGameForm_Russian::MessageListener(message);
    ChessPartyGameMgr_Russian& mgr = Mgr();
    const std::string& name = message.Name;
    if (name == PartyMessages::UsingItem) {
        if (message.HasValue) ActItemCard(static_cast<ItemCardType>(message.Value));
    } else if (name == PartyMessages::AddAllStars) {
        if (!message.HasValue) return;
        // The star gain is settled: the panel takes the manager's total, the bubbles go, and the
        // running sums of all seats restart at zero for the next move.
        const PlayerStarUI_Russian* ui = StarUI(message.Value);
        const ChessPlayerEntityData_Russian* d = mgr.GetPlayerData(message.Value);
        if (ui != nullptr && ui->StarTxt && d != nullptr) ui->StarTxt->SetText(std::to_string(d->CurStarNum));
        HideAllBubbles();
        tmpAddNum = {};
    } else if (name == PartyMessages::ActTurtleUI) {
        if (message.HasValue) ActTurtleUI(message.Value);
    } else if (name == PartyMessages::AddStepStar) {
        if (!message.HasStars) return;
        // Step stars add up in one bubble: two steps of 3 show +3 and then +6. The item branch
        // below shows its own amount and leaves the running sum alone.
        ShowAddStarAnim(message.Stars);
        ShowStepAddStar(message.Stars);
    } else if (name == PartyMessages::ItemAddStar) {
        if (!message.HasStars) return;
        // A loss has no sound or flight, but its bubble still appears, for example as -3.
        if (message.Stars.Num > 0) {
            PlayFrameSound(SoundItemStar);
            ShowAddStarAnim(message.Stars);
        }
        ShowAddStar(message.Stars.PlayerID, message.Stars.Num);
    } else if (name == PartyMessages::StartRound) {
        HideAllBubbles();
    } else if (name == PartyMessages::ReStart) {
        ResetCardFlow();
    }
}

// ---- star panels

void QVPrizeCupGameForm_Russian::HideAllBubbles() {
    for (auto& ui : m_PlayerStarUIs) SetActive(ui.AddStarUI, false);
}

// Switching on reads the totals afresh from the manager, because they may have changed while the
// panels were hidden. Switching off also clears the bubbles, so none reappears with the holder
// later.
void QVPrizeCupGameForm_Russian::ActPlayerStarUIs(bool b) {
    SetActive(m_StarsUIHolder, b);
    if (!b) {
        HideAllBubbles();
        return;
    }
    ChessPartyGameMgr_Russian& mgr = Mgr();
    for (int s = 0; s < mgr.PlayerNum && s < 4; ++s) {
        const PlayerStarUI_Russian& ui = m_PlayerStarUIs[static_cast<std::size_t>(s)];
        const ChessPlayerEntityData_Russian* d = mgr.GetPlayerData(s);
        if (ui.StarTxt && d != nullptr) ui.StarTxt->SetText(std::to_string(d->CurStarNum));
    }
}

void QVPrizeCupGameForm_Russian::SetAllPlayerUIOff() {
    QVChessPartyGameForm_Russian::SetAllPlayerUIOff();
    // The star panels come up at the end of the order phase, once the manager reports that the
    // dice of all seats are in. In other phases this adds nothing to the base's hiding.
    if (Mgr().NowGameProcess == PartyProcess::SetOrder && Mgr().ChackAllPlayerSetOrderDice())
        ActPlayerStarUIs(true);
}

// Keeps the sum per seat in tmpAddNum and hands the sum, not the single step, to ShowAddStar.
void QVPrizeCupGameForm_Russian::ShowStepAddStar(const StarsChangeData& data) {
    if (data.PlayerID < 0 || data.PlayerID > 3) return;
    int& sum = tmpAddNum[static_cast<std::size_t>(data.PlayerID)];
    sum += data.Num;
    ShowAddStar(data.PlayerID, sum);
}

void QVPrizeCupGameForm_Russian::ShowAddStar(int id, int num) {
    const PlayerStarUI_Russian* ui = StarUI(id);
    if (ui == nullptr) return;
    SetActive(ui->AddStarUI, true);
    // A gain gets a plus sign, while zero and losses print as they are: 4 gives +4, 0 gives 0 and
    // -2 gives -2. The total below is read from the manager rather than computed from num.
    if (ui->AddStarTxt) ui->AddStarTxt->SetText(num > 0 ? "+" + std::to_string(num) : std::to_string(num));
    const ChessPlayerEntityData_Russian* d = Mgr().GetPlayerData(id);
    if (ui->StarTxt && d != nullptr) ui->StarTxt->SetText(std::to_string(d->CurStarNum));
}

void QVPrizeCupGameForm_Russian::ShowAddStarAnim(const StarsChangeData& data) {
    const PlayerStarUI_Russian* ui = StarUI(data.PlayerID);
    if (ui == nullptr || data.Num <= 0 || !ui->AddStarTrans || !ui->StarTrans) return;
    const engine::Vector3 from = ui->AddStarTrans->Position();
    // MaxFlyingStars caps the number of flying stars, not the gain: a larger gain flies the capped
    // number while the bubble and total show the full amount.
    AwardFlyAniManager_Russian::StarsFly({from.x, from.y}, ui->StarTrans->Position(), StarFlyTime,
                                         std::min(data.Num, MaxFlyingStars), false);
}

void QVPrizeCupGameForm_Russian::SetPlayerUIDri(int id, bool isbot) {
    QVChessPartyGameForm_Russian::SetPlayerUIDri(id, isbot);
    const PlayerStarUI_Russian* ui = StarUI(id);
    if (ui == nullptr) return;
    // Seats 1 and 3 are turned by 180 degrees for a person sitting opposite; a computer in those
    // seats keeps its panel upright.
    const engine::Vector3 rot = Turned(!isbot && (id == 1 || id == 3));
    if (ui->PlayerUI) ui->PlayerUI->transform().SetLocalEulerAngles(rot);
    if (ui->AddStarUI) ui->AddStarUI->transform().SetLocalEulerAngles(rot);
}

// ---- turtle

void QVPrizeCupGameForm_Russian::ActTurtleUI(int seat) {
    turtleTwn_.Kill();
    if (seat < 0) {
        SetActive(m_Turtle, false);
        return;
    }
    const ChessPartyPlayerUI* ui =
        seat < static_cast<int>(playerUIs.size()) ? &playerUIs[static_cast<std::size_t>(seat)] : nullptr;
    if (ui == nullptr || !ui->Btn_Roll || !m_Turtle) return;
    const engine::Transform& btn = ui->Btn_Roll->transform();
    engine::Transform& t = m_Turtle->transform();
    SetActive(m_Turtle, true);
    t.SetRotation(btn.Rotation());
    // The offset follows the button's own right axis and its world scale. At scale 0.5 the
    // distance halves, and for a button turned by 180 degrees the marker lands on the screen's
    // other side.
    t.SetPosition(btn.Position() + btn.Right() * (TurtleOffset * btn.LossyScale().x));
    t.SetLocalScale(engine::Vector3::one() * 1.4f);
    turtleTwn_ = engine::Tweens::DoScale(&t, 1.0f, TurtleShrinkTime).SetLink(&gameObject());
}

// ---- the card flow

void QVPrizeCupGameForm_Russian::ActItemCard(ItemCardType type) {
    ChessPartyGameMgr_Russian& mgr = Mgr();
    if (static_cast<int>(type) < 0 || static_cast<int>(type) >= ItemCardTypeCount) {
        engine::Log::Error("prize-cup HUD: card type " + std::to_string(static_cast<int>(type)) +
                           " is not a card; the card use ends");
        // The manager waits for the card to finish, so a bad type must report the end as well, or
        // the turn would not go on.
        mgr.OnItemUseOver();
        return;
    }
    ActTargetSelecter(false);
    if (m_ItemCardHolder) m_ItemCardHolder->transform().SetLocalEulerAngles(Turned(mgr.IsRotaUI()));
    SetActive(m_ItemCardHolder, true);
    PartyHudViews::ReplaceCardView(m_CardObj, type);
    PlayFrameSound(SoundCardShow);
    curCard = type;
    // The user is fixed when the card appears; the callbacks that apply it later pass this seat to
    // the manager.
    cardUser_ = mgr.GetNowPlayerID();
    // A bought card with a target is not paid for yet, because the player can still cancel the
    // choice; ItemSelectPlayer pays once a seat is taken.
    if (PartyBots::CardNeedsTarget(type)) {
        ShowCardAnim([this, type] {
            if (UsedBefore(type)) {
                OpenTargetChoice();
            } else {
                // Marked before the instructions open, so the next use of this type goes straight
                // to the choice. CloseCardGuid resumes the flow from here.
                MarkUsed(type);
                ShowCardGuid(type);
            }
        });
        return;
    }
    // A card without a target offers no cancel, so a purchase is settled at once. A card from any
    // other phase is not charged here.
    if (mgr.NowGameProcess == PartyProcess::ItemShopping) mgr.OnBuyAndUseItem(static_cast<int>(type));
    ShowCardAnim({});
    // The next step runs on its own delay and not at the end of the card's sequence, so
    // SelfCardDelay has to fit the rise, rest and move times in ShowCardAnim.
    After(SelfCardDelay, [this, type] {
        if (UsedBefore(type)) {
            UseSelfCard();
        } else {
            MarkUsed(type);
            ShowCardGuid(type);
        }
    });
}

void QVPrizeCupGameForm_Russian::UseSelfCard() {
    // Target -1 selects the flight to the seat's own star. It concerns the animation alone; the
    // manager receives the user's seat as the target too.
    UseCardAnim(
        [this] {
            HideItemCard();
            Mgr().UseItemCard(static_cast<int>(curCard), cardUser_, cardUser_);
        },
        -1);
}

void QVPrizeCupGameForm_Russian::OpenTargetChoice() {
    ChessPartyGameMgr_Russian& mgr = Mgr();
    // The choice opens from the camera move's callback because the markers are placed by
    // projecting the pawns through the main camera. Placed earlier, they would sit where the pawns
    // were before the move.
    mgr.MoveCamWithHights(mgr.GetPlayersCamWCenter(), [this] { ActTargetSelecter(true); });
}

void QVPrizeCupGameForm_Russian::ShowCardAnim(std::function<void()> callback) {
    showCardSeq.Kill();
    if (!m_Card) {
        // Without a card object there is nothing to animate, but the callback still runs so that
        // the card use goes on.
        if (callback) callback();
        return;
    }
    engine::Transform& t = m_Card->transform();
    // The previous use left the card faded to 0 or shrunk to 0.2, and moved; alpha, scale,
    // rotation and position must all be restored.
    m_Card->SetAlpha(1.0f);
    t.SetLocalScale(engine::Vector3::one());
    t.SetLocalEulerAngles(engine::Vector3::zero());
    t.SetLocalPosition(cardStartPos);
    const PlayerStarUI_Russian* seat = StarUI(Mgr().GetNowPlayerID());
    // A missing seat panel leaves the card where it is for the last part instead of sending it to
    // a zero position.
    const engine::Vector3 rest = seat != nullptr ? seat->UseCardPos : t.Position();
    // Scaled game time, linked to the card.
    showCardSeq = engine::Tweens::CreateSequence();
    // First the card rises in local space and rests, then it moves in world space to the seat
    // while shrinking to 0.6. The callback comes last, so the choice or instructions open when the
    // card has arrived.
    showCardSeq.Append(engine::Tweens::DoLocalMoveY(&t, cardStartPos.y + CardRise, CardRiseTime)
                           .SetEase(engine::Ease::OutBack));
    showCardSeq.AppendInterval(CardRestTime);
    showCardSeq.Append(engine::Tweens::DoMove(&t, rest, CardToSeatTime));
    showCardSeq.Join(engine::Tweens::DoScale(&t, 0.6f, CardToSeatTime));
    if (callback) showCardSeq.AppendCallback(std::move(callback));
    showCardSeq.SetLink(&m_Card->gameObject());
}

void QVPrizeCupGameForm_Russian::ShowCardGuid(ItemCardType type) {
    if (!m_CardUseGuide) {
        // With no instruction panel in the layout the flow passes straight through CloseCardGuid,
        // as if it had been confirmed.
        CloseCardGuid();
        return;
    }
    m_CardUseGuide->transform().SetLocalEulerAngles(Turned(Mgr().IsRotaUI()));
    PartyHudViews::ReplaceCardView(m_GuideCardObj, type);
    if (m_CardUseGuideTxt) m_CardUseGuideTxt->SetText(PartyHudViews::CardInstructions(type));
    SetActive(m_CardUseGuide, true);
    guideSeq_.Kill();
    engine::Transform& t = m_CardUseGuide->transform();
    m_CardUseGuide->SetAlpha(0.0f);
    t.SetLocalScale(engine::Vector3::one() * 1.2f);
    guideSeq_ = engine::Tweens::CreateSequence();
    guideSeq_.Append(engine::Tweens::DoFade(m_CardUseGuide.Get(), 1.0f, GuideFadeTime));
    guideSeq_.Join(engine::Tweens::DoScale(&t, 1.0f, GuideFadeTime));
    guideSeq_.SetLink(&gameObject());
}

void QVPrizeCupGameForm_Russian::CloseCardGuid() {
    // Passes when the panel is open or does not exist. A second press on OK finds it hidden and
    // stops here, otherwise the card would be used twice.
    if (!CardGuideShown() && m_CardUseGuide) return;
    guideSeq_.Kill(true);
    SetActive(m_CardUseGuide, false);
    if (PartyBots::CardNeedsTarget(curCard)) {
        OpenTargetChoice();
    } else {
        UseSelfCard();
    }
}

// Opens or closes the target choice. Closing is needed on every way out, because the last loop
// also stops the endless pulses and hides the select buttons. TargetChoiceOn reads the holder
// switched here, so this state also decides whether touches count.
void QVPrizeCupGameForm_Russian::ActTargetSelecter(bool b) {
    ChessPartyGameMgr_Russian& mgr = Mgr();
    SetActive(m_TargetSelecterHolder, b);
    SetActive(m_CancleBtn, b);
    const int now = mgr.GetNowPlayerID();
    if (b) {
        const bool ai = mgr.IsAIOperate();
        if (ai) {
            // The list is rebuilt for each choice and filled in the loop below, before the delay
            // ends. Cancelling the old timer keeps a single pick pending.
            aitargetPlayerID.clear();
            mgr.Timers().Cancel(aiTargetTimer_);
            aiTargetTimer_ = PartyAfter(AITargetDelay, [this] {
                aiTargetTimer_ = 0;
                OnAISelectPlayer();
            });
        }
        const PlayerStarUI_Russian* own = StarUI(now);
        if (m_CancleBtn && own != nullptr) m_CancleBtn->transform().SetPosition(own->CanclePos);
        for (int s = 0; s < mgr.PlayerNum && s < 4; ++s) {
            if (s == now) continue;
            OnUpdatePlayerSelecterPos(s);
            if (ai) aitargetPlayerID.push_back(s);
        }
        // OnOpen switched on a marker for each seat in the party, so the current seat's own has to
        // be hidden; a card cannot be aimed at its user.
        if (engine::Button* own_btn = TargetButton(now)) own_btn->gameObject().SetActive(false);
        if (m_TargetSelecterHolder) {
            // Touches are blocked while a computer chooses. The value is written at each opening,
            // so a person's choice after a computer's gets its input back.
            m_TargetSelecterHolder->SetInteractable(!ai);
            m_TargetSelecterHolder->SetBlocksRaycasts(!ai);
        }
        if (m_StarsUIHolder) {
            // The star panels carry select buttons too, so they follow the same lock.
            m_StarsUIHolder->SetInteractable(!ai);
            m_StarsUIHolder->SetBlocksRaycasts(!ai);
        }
    }
    for (int s = 0; s < mgr.PlayerNum && s < 4; ++s) {
        PlayerStarUI_Russian& ui = m_PlayerStarUIs[static_cast<std::size_t>(s)];
        if (!ui.SelectBtn) continue;
        // Killed before the button is switched or scaled; a pulse still running would fight the
        // new one over the same scale.
        ui.SelectTwn.Kill();
        engine::Transform& t = ui.SelectBtn->transform();
        const bool on = b && s != now;
        ui.SelectBtn->gameObject().SetActive(on);
        if (!on) continue;
        t.SetLocalScale(engine::Vector3::one() * 1.2f);
        ui.SelectTwn = engine::Tweens::DoScale(&t, 0.8f, SelectPulseTime)
                           .SetEase(engine::Ease::Linear)
                           .SetLoops(-1, engine::LoopType::Yoyo)
                           .SetLink(&ui.SelectBtn->gameObject());
    }
}

// Converts in two steps: the main camera takes the pawn to screen pixels, then the UI camera takes
// those into the local space of the given rectangle. Use local only when the result is true;
// without a camera or player data it is left untouched.
bool QVPrizeCupGameForm_Russian::ScreenOfPawn(int seat, engine::RectTransform& space,
                                              engine::Vector2& local) const {
    const engine::Camera* cam = engine::Camera::Main();
    if (cam == nullptr || Mgr().GetPlayerData(seat) == nullptr) return false;
    const engine::Vector3 screen = cam->WorldToScreenPoint(Mgr().GetPlayerPos(seat));
    return engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(space, {screen.x, screen.y},
                                                                            GameEntryBase::UICamera(), local);
}

void QVPrizeCupGameForm_Russian::OnUpdatePlayerSelecterPos(int seat) {
    engine::Button* btn = TargetButton(seat);
    if (btn == nullptr) return;
    btn->gameObject().SetActive(true);
    auto* rect = dynamic_cast<engine::RectTransform*>(&btn->transform());
    auto* parent =
        btn->transform().Parent() ? dynamic_cast<engine::RectTransform*>(btn->transform().Parent()) : nullptr;
    engine::Vector2 local;
    // When the position cannot be worked out, the marker stays at its last place but is still
    // shown and can be pressed.
    if (rect != nullptr && parent != nullptr && ScreenOfPawn(seat, *parent, local))
        rect->SetAnchoredPosition(local);
    // This index needs no check of its own: TargetButton returned a button, and its list holds at
    // most four seats.
    PlayerStarUI_Russian& ui = m_PlayerStarUIs[static_cast<std::size_t>(seat)];
    ui.TargetTwn.Kill();
    btn->transform().SetLocalScale(engine::Vector3::one());
    ui.TargetTwn = engine::Tweens::DoScale(&btn->transform(), 0.8f, SelectPulseTime)
                       .SetEase(engine::Ease::Linear)
                       .SetLoops(-1, engine::LoopType::Yoyo)
                       .SetLink(&btn->gameObject());
}

void QVPrizeCupGameForm_Russian::OnAISelectPlayer() {
    // The choice may have closed while the delay ran; the late pick is then dropped.
    if (!TargetChoiceOn()) return;
    // With nobody to aim at, the card is put away and its end reported, so the computer's turn
    // does not stall.
    if (aitargetPlayerID.empty()) {
        engine::Log::Error("prize-cup HUD: no seat to aim the card at; the card use ends");
        HideItemCard();
        Mgr().OnItemUseOver();
        return;
    }
    // The pick is a position in the list, not a seat: when seat 1 plays in a party of four the
    // list is 0, 2, 3, and a pick of 1 aims at seat 2.
    const int pick = Mgr().Random().Range(0, static_cast<int>(aitargetPlayerID.size()) - 1);
    ItemSelectPlayer(aitargetPlayerID[static_cast<std::size_t>(pick)]);
}

void QVPrizeCupGameForm_Russian::ItemSelectPlayer(int target) {
    ChessPartyGameMgr_Russian& mgr = Mgr();
    // Only while the choice is open, and only another seat of the party.
    if (!TargetChoiceOn() || target == mgr.GetNowPlayerID() || target < 0 || target >= mgr.PlayerNum) return;
    // The purchase is settled here, where the target is final. UseCardAnim then closes the choice
    // before the card flies, so a second touch fails the check above and cannot pay or apply the
    // card again.
    if (mgr.NowGameProcess == PartyProcess::ItemShopping) mgr.OnBuyAndUseItem(static_cast<int>(curCard));
    UseCardAnim(
        [this, target] {
            HideItemCard();
            Mgr().UseItemCard(static_cast<int>(curCard), cardUser_, target);
        },
        target);
}

// Plays the card's exit and then runs the callback that applies it. A negative target fades the
// card into the current seat's own star; a seat number sends it along a curve to that pawn.
void QVPrizeCupGameForm_Russian::UseCardAnim(std::function<void()> callback, int target) {
    tmpSeq.Kill();
    if (!m_Card) {
        if (callback) callback();
        return;
    }
    engine::Transform& t = m_Card->transform();
    tmpSeq = engine::Tweens::CreateSequence();
    if (target < 0) {
        const PlayerStarUI_Russian* ui = StarUI(Mgr().GetNowPlayerID());
        const engine::Vector3 end = ui != nullptr && ui->StarTrans ? ui->StarTrans->Position() : t.Position();
        tmpSeq.Append(engine::Tweens::DoMove(&t, end, CardHomeTime));
        tmpSeq.Join(engine::Tweens::DoFade(m_Card.Get(), 0.0f, CardHomeTime));
    } else {
        ActTargetSelecter(false);
        engine::Vector3 end = t.Position();
        auto* parent = t.Parent() ? dynamic_cast<engine::RectTransform*>(t.Parent()) : nullptr;
        engine::Vector2 local;
        if (parent != nullptr && ScreenOfPawn(target, *parent, local)) {
            // The pawn's place is known in the parent's local space, while the flight takes world
            // positions, hence the conversion. If the projection failed, the end stays at the
            // card's own position and the callback still follows.
            end = parent->TransformPoint({local.x, local.y, 0.0f});
        }
        tmpSeq.Append(ZintraExtension::DoBezierMove(&t, end, 2.0f, CardFlyTime));
        tmpSeq.Join(engine::Tweens::DoScale(&t, 0.2f, CardFlyTime));
    }
    if (callback) tmpSeq.AppendCallback(std::move(callback));
    tmpSeq.SetLink(&gameObject());
}

// Also closes the choice, since hiding the card alone would leave the target markers active and
// pulsing.
void QVPrizeCupGameForm_Russian::HideItemCard() {
    SetActive(m_ItemCardHolder, false);
    ActTargetSelecter(false);
}

void QVPrizeCupGameForm_Russian::CancleItemCard() {
    ChessPartyGameMgr_Russian& mgr = Mgr();
    // Cancelling is possible while the choice is open and a person plays. Once a target is taken
    // the choice is closed, so a paid card cannot be withdrawn.
    if (mgr.IsAIOperate() || !TargetChoiceOn()) return;
    HideItemCard();
    // The phase decides where the turn resumes. A card used in ItemUsing ends the turn, the card
    // won in a mini-match starts the seat's normal round, and a shop card reopens the shop. In the
    // shop case nothing has been paid yet, so the seat chooses again with the same stars.
    switch (mgr.NowGameProcess) {
        case PartyProcess::ItemUsing:
            mgr.NextPlayerRound();
            break;
        case PartyProcess::P1stItemUsing:
            mgr.StartPlayerRound(mgr.GetNowPlayerID());
            break;
        case PartyProcess::ItemShopping:
            mgr.Host().OpenForm(PartyForms::CardShop, mgr.GetNowPlayerID(), {});
            break;
        default:
            break;
    }
}

// ---- after a mini-match

void QVPrizeCupGameForm_Russian::OnMiniMatchOver() {
    ChessPartyGameMgr_Russian& mgr = Mgr();
    if (m_PlayerRankHolder) {
        SetActive(m_PlayerRankHolder, true);
        m_PlayerRankHolder->SetAlpha(1.0f);
    }
    // Set before the card is shown, because the later steps read it: in this phase ActItemCard and
    // ItemSelectPlayer take no payment, and a cancel starts the round.
    mgr.NowGameProcess = PartyProcess::P1stItemUsing;
    // Drawn now, so the winner's rank panel can show its picture, but played after RankShowTime.
    const ItemCardType card = mgr.DrawItemCard();
    const PartyCardRow* row = mgr.GetItemCardInfo(static_cast<int>(card));
    rankSeq_.Kill();
    rankSeq_ = engine::Tweens::CreateSequence();
    for (int i = 0; i < mgr.PlayerNum && i < 4; ++i) {
        const std::string item = row != nullptr ? row->ItemImgPath : std::string();
        // The panels appear one after another: first place at 0, third place at 2 times RankStep.
        // The picture path is captured as a copy, so the callback does not depend on the row
        // pointer.
        rankSeq_.InsertCallback(RankStep * static_cast<float>(i), [this, i, item] {
            ChessPartyGameMgr_Russian& m = Mgr();
            // PlayerRank goes from place to seat, while AddStarsNum is indexed by seat. If seat 2
            // came first, then at i = 0 its panel shows AddStarsNum[2] with rank 0.
            const int seat = m.PlayerRank[static_cast<std::size_t>(i)];
            const int add = m.AddStarsNum ? (*m.AddStarsNum)[static_cast<std::size_t>(seat)] : 0;
            PartyPlayerRank_Russian* rank = RankPanel(seat);
            if (rank == nullptr) return;
            rank->SetRank(add, i);
            if (auto* pc = dynamic_cast<PartyPCPlayerRank_Russian*>(rank)) {
                // The drawn card belongs to first place. The other panels, and the first when no
                // picture is known, switch the item off so that none remains from an earlier
                // match.
                if (i == 0 && !item.empty()) {
                    pc->SetItem(item);
                } else {
                    pc->SetItemOff();
                }
            }
        });
    }
    rankSeq_.SetLink(&gameObject());
    PlayFrameSound(SoundAwardFly);
    if (PlatformComponentBase* platform = GameEntryBase::Platform()) {
        platform->CloseConfigAd(AdsType::AT_Banner_Bottom, "ba_007");
        platform->CloseConfigAd(AdsType::AT_NativeBanner, "na_002");
    }
    After(RankShowTime, [this, card] {
        // Without a drawn card there is no card flow to lead into the round, so it has to be
        // started directly.
        if (card == ItemCardType::None) {
            engine::Log::Error("prize-cup HUD: no card has a draw weight; the winner's turn starts");
            Mgr().StartPlayerRound(Mgr().GetNowPlayerID());
        } else {
            ActItemCard(card);
        }
        if (m_PlayerRankHolder) {
            rankFade_.Kill();
            rankFade_ = engine::Tweens::DoFade(m_PlayerRankHolder.Get(), 0.0f, RankFadeTime)
                            .SetLink(&gameObject())
                            .OnComplete([this] {
                                // The panels are cleared when the fade is complete; doing it
                                // earlier would make them vanish at once while the next card is
                                // already showing.
                                for (int s = 0; s < 4; ++s)
                                    if (PartyPlayerRank_Russian* r = RankPanel(s)) r->SetOff();
                                SetActive(m_PlayerRankHolder, false);
                            });
        }
        // The star panels return together with the card, because the card flies to positions on
        // them and their buttons serve the target choice.
        ActPlayerStarUIs(true);
    });
}

// ---- guide

void QVPrizeCupGameForm_Russian::SetActGuide() {
    const PlayerData* profile = Profile();
    // Without a profile the guide is shown, matching OnBtnOKClick, which then starts the opening
    // show in the same case.
    if (m_Guide) m_Guide->SetActive(profile == nullptr || profile->ChessPrizeCupGuide() == 0);
}

void QVPrizeCupGameForm_Russian::OnBtnOKClick() {
    if (m_Guide) m_Guide->SetActive(false);
    PlayerData* profile = Profile();
    // The board waited for the guide: the opening show starts now.
    if (profile == nullptr || profile->ChessPrizeCupGuide() == 0) Mgr().CamStartShow();
    // Stored after the check above. Written first, the flag would no longer be 0 and the opening
    // show would not start; on a later press the flag is set and the show is not repeated.
    if (profile != nullptr) profile->SetChessPrizeCupGuide(1);
}

}  // namespace QV::Main
