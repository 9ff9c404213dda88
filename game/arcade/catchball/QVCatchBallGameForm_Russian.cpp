// Ball-dodge goals form.
#include "game/arcade/catchball/QVCatchBallGameForm_Russian.h"

#include <string>

#include "engine/math/Quaternion.h"
#include "framework/core/Constant.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVEventArgs.h"
#include "framework/core/QVZintraExtension.h"
#include "game/arcade/catchball/CatchBallGameMgr_Russian.h"
#include "game/core/frame/forms/FormChildren.h"

namespace QV::Main {

// Ties the four seats' buttons and score texts to the match: presses go to the manager's inputs,
// scores come from its rules. OnInit fills both lists in child order, and the other methods reach
// them through Button and ScoreText, which give null for a seat without an entry. InitLogic hides
// the buttons and drops their handlers, so InitPlayerCtrBtn has to run after it; the two init
// messages in MessageListener trigger that.
void QVCatchBallGameForm_Russian::OnInit(const std::any& userData) {
    ZQBaseQVGameForm_Russian::OnInit(userData);
    aniBtns.clear();
    scoreTxtArr.clear();
    if (engine::Transform* holder = FindChildTransform(transform(), "BgImage/PlayerBtns")) {
        // A child without the button component is skipped and takes no seat number, so a seat is
        // the position among the buttons found. The score loop below adds an entry for each child.
        for (engine::Transform* child : holder->Children())
            if (auto* button = child->gameObject().GetComponent<AniButton_Russian>()) aniBtns.emplace_back(button);
    }
    if (engine::Transform* holder = FindChildTransform(transform(), "BgImage/PlayerScores")) {
        for (engine::Transform* child : holder->Children())
            scoreTxtArr.emplace_back(FindChild<engine::Text>(*child, "txt"));
    }
    // A wrong count is only logged; the form stays open and works with what it has.
    if (aniBtns.size() != 4 || scoreTxtArr.size() != 4)
        QVDebug::LogError("QVCatchBallGameForm: four buttons and four score texts are needed");
}

// The range test comes before the cast to size_t, so -1 gives null instead of a huge index.
AniButton_Russian* QVCatchBallGameForm_Russian::Button(int seat) const {
    return seat >= 0 && seat < static_cast<int>(aniBtns.size()) ? aniBtns[static_cast<size_t>(seat)].Get() : nullptr;
}

engine::Text* QVCatchBallGameForm_Russian::ScoreText(int seat) const {
    return seat >= 0 && seat < static_cast<int>(scoreTxtArr.size()) ? scoreTxtArr[static_cast<size_t>(seat)].Get()
                                                                    : nullptr;
}

void QVCatchBallGameForm_Russian::InitLogic() {
    CatchBallGameMgr_Russian& mgr = CatchBallGameMgr_Russian::Instance();
    // Only the opening text depends on the mode; UpdateTextPlayerScore later writes the same score
    // field in both.
    const std::string first = mgr.ScoreMode() ? "0" : std::to_string(CatchBallRules::kLives);
    const bool onePerson = mgr.GameMode() == QVPlayerType::ROBOT;
    // With more than one person the panels of seats 1 and 3 are turned half round, so they read
    // upright from the opposite edge.
    const engine::Quaternion facing = engine::Quaternion::Euler(0.0f, 0.0f, onePerson ? 0.0f : 180.0f);
    for (int seat = 0; seat < 4; ++seat) {
        if (AniButton_Russian* button = Button(seat)) {
            // Handlers of an earlier match would otherwise stay on a button that this match may
            // not use.
            button->OnPointDown = nullptr;
            button->OnPointUp = nullptr;
            button->gameObject().SetActive(false);
        }
        engine::Text* text = ScoreText(seat);
        if (text == nullptr) continue;
        text->SetText(first);
        if (engine::Transform* panel = text->transform().Parent()) {
            // Stand-ins play but do not score for anyone at the table.
            panel->gameObject().SetActive(seat < mgr.Seats());
            if (seat == 1 || seat == 3) panel->SetLocalRotation(facing);
        }
    }
}

void QVCatchBallGameForm_Russian::InitPlayerCtrBtn() {
    CatchBallGameMgr_Russian& mgr = CatchBallGameMgr_Russian::Instance();
    for (int seat = 0; seat < 4; ++seat) {
        AniButton_Russian* button = Button(seat);
        // Seats no person presses stay hidden, as InitLogic left them.
        if (button == nullptr || !mgr.PersonPresses(seat)) continue;
        button->gameObject().SetActive(true);
        // The seat is captured by value and the manager is looked up at the press, so the handler
        // keeps no reference to the form or the loop.
        button->OnPointDown = [seat] { CatchBallGameMgr_Russian::Instance().Inputs().Press(seat); };
        button->OnPointUp = [seat] { CatchBallGameMgr_Russian::Instance().Inputs().Release(seat); };
    }
}

void QVCatchBallGameForm_Russian::UpdateTextPlayerScore() {
    const CatchBallRules& rules = CatchBallGameMgr_Russian::Instance().Rules();
    for (int seat = 0; seat < 4; ++seat)
        if (engine::Text* text = ScoreText(seat))
            text->SetText(std::to_string(rules.Paddles()[static_cast<size_t>(seat)].score));
}

void QVCatchBallGameForm_Russian::PlayerFinGame() {
    ZQBaseQVGameForm_Russian::PlayerFinGame();
    CatchBallGameMgr_Russian::Instance().PlayerFinGame();
}

void QVCatchBallGameForm_Russian::MessageListener(const void* sender, appfw::GameEventArgs& e) {
    ZQBaseQVGameForm_Russian::MessageListener(sender, e);
    const QVEventArgs* args = QVEventArgs::From(e);
    if (args == nullptr) return;
    using N = Constant::Notification;
    // Running this for both messages does no harm: it assigns the same handlers and shows the same
    // buttons again.
    if (args->EventType == N::INITGAMESTATE || args->EventType == N::INITPLAYERCTRL) InitPlayerCtrBtn();
}

}  // namespace QV::Main
