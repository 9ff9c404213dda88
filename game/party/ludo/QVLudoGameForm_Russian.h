// The Ludo HUD form (10033): one panel per team with its dice button, the bouncing hint of the side to
// move, the dice animation and weighted result, the computer's rolls, and the tap that chooses a piece.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/timer/Timer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/widgets/Button.h"
#include "game/core/frame/forms/ZQBaseQVGameForm_Russian.h"
#include "game/party/ludo/LudoRules.h"

namespace QV::Main {

class LudoChassEntity_Russian;

struct PlayerLudoUI {
    ChessTeam chessTeam = ChessTeam::Blue;
    engine::Handle<engine::GameObject> LudoUI;
    engine::Handle<engine::Button> Btn_Roll;
    engine::Handle<engine::Image> Image_RollResult;
    engine::Handle<engine::Image> Image_hint;
};

// The form asset's dice pictures: the six faces and the frames shown while rolling.
class LudoDiceSprites_Russian : public engine::Component {
    ENGINE_COMPONENT(LudoDiceSprites_Russian)
public:
    std::string atlas;
    std::vector<std::string> faces;
    std::vector<std::string> rollFrames;
};

class QVLudoGameForm_Russian : public ZQBaseQVGameForm_Russian {
    ENGINE_COMPONENT(QVLudoGameForm_Russian)
public:
    static constexpr float kHintY = -26.0f;
    static constexpr float kHintRise = 7.0f;
    static constexpr float kHintTime = 0.2f;
    static constexpr int kFramesPerRollImage = 5;

    QVLudoGameForm_Russian() = default;
    QVLudoGameForm_Russian(const QVLudoGameForm_Russian& other) : ZQBaseQVGameForm_Russian(other) {}

    void UpdateTextPlayerScore() override {}
    void InitLogic() override;
    void CloseLogic() override;
    void MessageListener(const void* sender, appfw::GameEventArgs& args) override;

    void OnRollClick(ChessTeam team);
    void RollDice(ChessTeam team);
    void RollFinish(ChessTeam team);
    void RefreshPlayersLudoUI();
    void RefreshDiceUI(bool reset);
    void ResetPlayersLudoUI();
    PlayerLudoUI* GetTeamUI(ChessTeam team);
    // The touch area's click: the piece under the pointer (through the main camera) is chosen.
    void OnBoardClick(engine::PointerEventData& eventData);
    void OnChessClick(int roll);

    const std::vector<PlayerLudoUI>& Panels() const { return playerLudoUIs; }
    const std::vector<std::shared_ptr<engine::Sprite>>& Faces() const { return RollSprites; }
    const std::vector<std::shared_ptr<engine::Sprite>>& RollFrames() const { return RollAnimSprites; }
    bool Rolling() const { return RollDiceTimer != engine::Timer{} && !RollDiceTimer.IsDone(); }
    const engine::Timer& RollTimer() const { return RollDiceTimer; }
    LudoChassEntity_Russian* LastTapped() const { return CurSelectChess; }

protected:
    void OnInit(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    std::vector<PlayerLudoUI> playerLudoUIs;
    std::vector<std::shared_ptr<engine::Sprite>> RollSprites;
    std::vector<std::shared_ptr<engine::Sprite>> RollAnimSprites;
    engine::Tween DiceTweener;
    engine::Tween HintTwnner;
    engine::Timer RollDiceTimer;
    LudoChassEntity_Russian* CurSelectChess = nullptr;
};

}  // namespace QV::Main
