// Gunslinger duel HUD.
#include "game/shooting/gunslinger/QVGunslingerDuelGameForm_Russian.h"

#include <string>

#include "framework/core/Constant.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVEventArgs.h"
#include "framework/core/QVZintraExtension.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/core/match/SeatButton.h"
#include "game/shooting/gunslinger/GunslingerDuelGameMgr_Russian.h"
#include "game/shooting/gunslinger/GunslingerDuelRules.h"

namespace QV::Main {

namespace {

// Runs the duel's HUD. Init collects buttons, score images and score texts in child order, and
// that order decides which widget belongs to which seat; the text search is depth first and yields
// null when it finds none. InitLogic resets the widgets for a match, and the start message then
// places the gunslingers and starts the clock. Scores are redrawn when their message arrives,
// while the clock is advanced and shown on each update of a started game.
engine::Text* FirstText(engine::Transform& root) {
    for (engine::Transform* child : root.Children()) {
        if (auto* text = child->gameObject().GetComponent<engine::Text>()) return text;
        if (engine::Text* deeper = FirstText(*child)) return deeper;
    }
    return nullptr;
}

}  // namespace

void QVGunslingerDuelGameForm_Russian::OnInit(const std::any& userData) {
    ZQBaseQVGameForm_Russian::OnInit(userData);
    // The lists are filled by appending, so a repeated init without these clears would shift the
    // seat indexes.
    aniBtns.clear();
    img_playerScores.clear();
    txt_playerScores.clear();
    if (engine::Transform* holder = transform().Find("BgImage/PlayerBtns")) {
        for (engine::Transform* child : holder->Children())
            if (auto* button = child->gameObject().GetComponent<AniButton_Russian>())
                aniBtns.emplace_back(button);
    } else {
        QVDebug::LogError("QVGunslingerDuelGameForm: no child \"BgImage/PlayerBtns\"");
    }
    if (engine::Transform* holder = transform().Find("BgImage/PlayerScores")) {
        for (engine::Transform* child : holder->Children())
            if (auto* image = child->gameObject().GetComponent<engine::Image>())
                img_playerScores.emplace_back(image);
    } else {
        QVDebug::LogError("QVGunslingerDuelGameForm: no child \"BgImage/PlayerScores\"");
    }
    for (size_t i = 0; i < aniBtns.size(); ++i) {
        engine::Image* image = i < img_playerScores.size() ? img_playerScores[i].Get() : nullptr;
        // One entry per button, null where the image or its text is missing, so the index stays
        // the seat: four buttons and three images give a null fourth entry.
        txt_playerScores.emplace_back(image != nullptr ? FirstText(image->transform()) : nullptr);
    }
    txt_timer = FindChild<engine::Text>(transform(), "BgImage/txt_timer");
}

AniButton_Russian* QVGunslingerDuelGameForm_Russian::Button(int seat) const {
    return seat >= 0 && seat < static_cast<int>(aniBtns.size()) ? aniBtns[static_cast<size_t>(seat)].Get()
                                                                : nullptr;
}

engine::Text* QVGunslingerDuelGameForm_Russian::ScoreText(int seat) const {
    return seat >= 0 && seat < static_cast<int>(txt_playerScores.size())
               ? txt_playerScores[static_cast<size_t>(seat)].Get()
               : nullptr;
}

engine::Image* QVGunslingerDuelGameForm_Russian::ScoreImage(int seat) const {
    return seat >= 0 && seat < static_cast<int>(img_playerScores.size())
               ? img_playerScores[static_cast<size_t>(seat)].Get()
               : nullptr;
}

void QVGunslingerDuelGameForm_Russian::InitLogic() {
    GunslingerDuelGameMgr_Russian& mgr = GunslingerDuelGameMgr_Russian::Instance();
    for (auto& button : aniBtns) {
        if (!button) continue;
        // Drops the binding of an earlier match; ShowPlayers binds again, and only for seats
        // driven by a person.
        seatbutton::Unbind(*button);
        QVZintraExtension::TrySetActive(&button->gameObject(), false);
    }
    for (auto& image : img_playerScores)
        QVZintraExtension::TrySetActive(image ? &image->gameObject() : nullptr, true);
    for (size_t i = 0; i < txt_playerScores.size(); ++i) {
        engine::Text* text = txt_playerScores[i].Get();
        // The text's direct parent is what gets shown or hidden below. For a text nested deeper in
        // the score image that is an inner object, which is why the images themselves are all
        // switched on first.
        if (text == nullptr || text->transform().Parent() == nullptr) continue;
        const bool seated = static_cast<int>(i) < mgr.CurPlayerNum();
        QVZintraExtension::TrySetActive(&text->transform().Parent()->gameObject(), seated);
        if (seated) text->SetText("0");
    }
    if (txt_timer) txt_timer->SetText("");
    if (img_playerScores.size() == 4) {
        // Seats 1 and 3 have their scores turned upside down except in the ROBOT mode. With any
        // number of images other than four, no rotation is touched.
        const float turn = mgr.GameMode() == QVPlayerType::ROBOT ? 0.0f : 180.0f;
        for (size_t i : {size_t{1}, size_t{3}})
            if (engine::Image* image = img_playerScores[i].Get())
                image->transform().SetLocalEulerAngles({0.0f, 0.0f, turn});
    }
}

void QVGunslingerDuelGameForm_Russian::ShowPlayers() {
    GunslingerDuelGameMgr_Russian& mgr = GunslingerDuelGameMgr_Russian::Instance();
    const SeatRoster& roster = mgr.Roster();
    for (int seat = 0; seat < SeatRoster::kMaxSeats; ++seat) {
        if (!roster.Present(seat)) continue;
        const bool person = roster.DrivenByPerson(seat);
        if (AniButton_Russian* button = Button(seat)) {
            // A computer seat keeps its button hidden and unbound but still gets a gunslinger
            // below.
            QVZintraExtension::TrySetActive(&button->gameObject(), person);
            if (person) seatbutton::Bind(*button, mgr.Inputs(), seat);
        }
        // Outside two against two each gunslinger gets team -1, so CanHit lets every other seat's
        // bullets hit it.
        mgr.CreateGunslinger(seat, mgr.IsTwoVsTwo() ? roster.Team(seat) : -1);
    }
}

void QVGunslingerDuelGameForm_Russian::PlayerFinGame() {
    ZQBaseQVGameForm_Russian::PlayerFinGame();
    GunslingerDuelGameMgr_Russian::Instance().PlayerFinGame();
}

void QVGunslingerDuelGameForm_Russian::MessageListener(const void* sender, appfw::GameEventArgs& e) {
    ZQBaseQVGameForm_Russian::MessageListener(sender, e);
    const QVEventArgs* args = QVEventArgs::From(e);
    if (args == nullptr) return;
    GunslingerDuelGameMgr_Russian& mgr = GunslingerDuelGameMgr_Russian::Instance();
    if (args->EventType == Constant::Notification::INITGAMESTATE) {
        // The gunslingers are placed before the clock starts, so the match time does not run on an
        // empty arena.
        ShowPlayers();
        mgr.StartClock();
    } else if (args->EventType == Constant::Notification::UPDATESCORE) {
        for (size_t i = 0; i < mgr.playerScores.size(); ++i)
            if (engine::Text* text = ScoreText(static_cast<int>(i)))
                text->SetText(std::to_string(mgr.playerScores[i]));
    }
}

void QVGunslingerDuelGameForm_Russian::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    ZQBaseQVGameForm_Russian::OnUpdate(elapseSeconds, realElapseSeconds);
    GunslingerDuelGameMgr_Russian& mgr = GunslingerDuelGameMgr_Russian::Instance();
    if (!mgr.HaveStartGame()) return;
    // Ticked before the text is set, so the label shows the time after this update.
    mgr.TickClock(elapseSeconds);
    if (txt_timer) txt_timer->SetText(std::to_string(mgr.ShownClock()));
}

}  // namespace QV::Main
