// The prize-cup party HUD (90012): the race HUD plus a star panel per seat with its bubble and star
// flights, the turtle marker and the item-card flow (show, first-use explanation, target choice, cancel),
// and after a mini-match the stars each place won and the winner's card.
//
// Clocks: as the race HUD — form-bound waits and tweens on scaled game time; the computer seat's 1.2 s
// target choice on the party's timers (ended by the manager's restart and leave). All stop while paused.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/party/hud/PartyHudViews.h"
#include "game/party/hud/QVChessPartyGameForm_Russian.h"

namespace QV::Main {

class QVPrizeCupGameForm_Russian : public QVChessPartyGameForm_Russian {
    ENGINE_COMPONENT(QVPrizeCupGameForm_Russian)
public:
    static constexpr float SelfCardDelay = 1.5f;
    static constexpr float AITargetDelay = 1.2f;
    static constexpr float CardRise = 550.0f;
    static constexpr float CardRiseTime = 0.4f;
    static constexpr float CardRestTime = 0.5f;
    static constexpr float CardToSeatTime = 0.3f;
    static constexpr float CardFlyTime = 0.6f;
    static constexpr float CardHomeTime = 0.4f;
    static constexpr float StarFlyTime = 0.4f;
    static constexpr int MaxFlyingStars = 6;
    static constexpr float TurtleShrinkTime = 0.4f;
    static constexpr float TurtleOffset = 90.0f;
    static constexpr float GuideFadeTime = 0.2f;
    static constexpr float SelectPulseTime = 0.5f;

    struct PlayerStarUI_Russian {
        engine::Handle<engine::GameObject> PlayerUI;
        engine::Handle<engine::GameObject> AddStarUI;
        engine::Handle<engine::Image> HatImg;
        engine::Handle<engine::Transform> AddStarTrans;
        engine::Handle<engine::Transform> StarTrans;
        engine::Handle<engine::Text> StarTxt;
        engine::Handle<engine::Text> AddStarTxt;
        engine::Handle<engine::Button> SelectBtn;
        engine::Vector3 UseCardPos;
        engine::Vector3 CanclePos;
        engine::Tween SelectTwn;
        engine::Tween TargetTwn;
    };

    QVPrizeCupGameForm_Russian() = default;
    QVPrizeCupGameForm_Russian(const QVPrizeCupGameForm_Russian& other)
        : QVChessPartyGameForm_Russian(other) {}

    const PlayerStarUI_Russian* StarUI(int seat) const;
    // The running star sum of a seat's bubble during a move.
    int BubbleSum(int seat) const;
    ItemCardType CurCard() const { return curCard; }
    bool CardShown() const;
    bool CardGuideShown() const;
    bool TargetChoiceOn() const;
    bool TurtleShown() const;
    engine::Button* TargetButton(int seat) const;

    // A target button (over a pawn or on a star panel).
    void ItemSelectPlayer(int target);
    void CancleItemCard();
    void CloseCardGuid();
    void OnBtnOKClick() override;

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

    void SetActGuide() override;
    void SetPlayerUIDri(int id, bool isbot) override;
    void SetAllPlayerUIOff() override;
    void OnMiniMatchOver() override;
    void MessageListener(const PartyMessage& message) override;

private:
    void ActPlayerStarUIs(bool b);
    void HideAllBubbles();
    void ShowStepAddStar(const StarsChangeData& data);
    void ShowAddStar(int id, int num);
    void ShowAddStarAnim(const StarsChangeData& data);
    void ActTurtleUI(int seat);
    void ActItemCard(ItemCardType type);
    void ShowCardAnim(std::function<void()> callback);
    void ShowCardGuid(ItemCardType type);
    void OpenTargetChoice();
    void ActTargetSelecter(bool b);
    void OnUpdatePlayerSelecterPos(int seat);
    void OnAISelectPlayer();
    void UseCardAnim(std::function<void()> callback, int target);
    void UseSelfCard();
    void HideItemCard();
    void ResetCardFlow();
    bool ScreenOfPawn(int seat, engine::RectTransform& space, engine::Vector2& local) const;

    engine::Handle<engine::CanvasGroup> m_StarsUIHolder;
    std::array<PlayerStarUI_Russian, 4> m_PlayerStarUIs{};
    engine::Handle<engine::GameObject> m_PlayerStarHolder;
    engine::Handle<engine::GameObject> m_ItemCardHolder;
    engine::Handle<engine::GameObject> m_Turtle;
    engine::Handle<engine::CanvasGroup> m_Card;
    ItemCard m_CardObj;
    engine::Handle<engine::Button> m_CancleBtn;
    engine::Handle<engine::CanvasGroup> m_TargetSelecterHolder;
    std::vector<engine::Handle<engine::Button>> m_TargetSelectBtns;
    engine::Handle<engine::CanvasGroup> m_CardUseGuide;
    ItemCard m_GuideCardObj;
    engine::Handle<engine::Text> m_CardUseGuideTxt;
    engine::Handle<engine::Button> m_CloseGuideBtn;
    ItemCardType curCard = ItemCardType::None;
    // One running sum per seat: a card target's star messages during a move never add into the mover's.
    std::array<int, 4> tmpAddNum{};
    engine::Vector3 cardStartPos{};
    std::vector<int> aitargetPlayerID;
    engine::Sequence showCardSeq;
    engine::Sequence tmpSeq;
    engine::Tween turtleTwn_;
    engine::Sequence guideSeq_;
    int cardUser_ = -1;
    PartyTimers::Id aiTargetTimer_ = 0;
};

}  // namespace QV::Main
