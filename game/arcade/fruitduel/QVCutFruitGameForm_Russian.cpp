// Fruit duel form: a swing starts when the finger goes down; the red button is off against the computer.
#include "game/arcade/fruitduel/QVCutFruitGameForm_Russian.h"

#include <string>

#include "game/arcade/fruitduel/CutFruitGameMgr_Russian.h"
#include "game/arcade/fruitduel/CutFruitRules.h"
#include "game/core/frame/forms/FormChildren.h"

namespace QV::Main {

// Links the two on-screen buttons and score texts to the match manager. OnInit finds the buttons
// and hooks their press to Cut, which itself refuses swings outside play, so the handlers need no
// check. InitLogic prepares a new match's view, and UpdateTextPlayerScore copies the current
// scores into the texts.
void QVCutFruitGameForm_Russian::OnInit(const std::any& userData) {
    ZQ2PlayerGameForm_Russian::OnInit(userData);
    btn_player1 = FindChild<EventButton_Russian>(transform(), "btns/btn_player1");
    btn_player2 = FindChild<EventButton_Russian>(transform(), "btns/btn_player2");
    if (EventButton_Russian* b = btn_player1.Get())
        b->onPointDown = [](engine::PointerEventData&) {
            CutFruitGameMgr_Russian::Instance().Cut(PlayerId::Player1);
        };
    if (EventButton_Russian* b = btn_player2.Get())
        b->onPointDown = [](engine::PointerEventData&) {
            CutFruitGameMgr_Russian::Instance().Cut(PlayerId::Player2);
        };
}

// Sets the red button's state both ways, so a button switched off against the computer comes back
// on when a person takes seat 1. The blue button is left as it is.
void QVCutFruitGameForm_Russian::InitLogic() {
    ZQ2PlayerGameForm_Russian::InitLogic();
    if (m_Text1) m_Text1->SetText("0");
    if (m_Text2) m_Text2->SetText("0");
    if (EventButton_Russian* b = btn_player2.Get())
        b->SetInteractable(!CutFruitGameMgr_Russian::Instance().Roster().ComputerSeat(1));
}

// Reads both scores afresh from the manager instead of counting along, so repeated calls do no
// harm.
void QVCutFruitGameForm_Russian::UpdateTextPlayerScore() {
    const CutFruitGameMgr_Russian& mgr = CutFruitGameMgr_Russian::Instance();
    if (m_Text1) m_Text1->SetText(std::to_string(CutFruitRules::ShownScore(mgr.BlueScore())));
    if (m_Text2) m_Text2->SetText(std::to_string(CutFruitRules::ShownScore(mgr.RedScore())));
}

}  // namespace QV::Main
