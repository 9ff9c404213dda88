// Base of a four-seat game form with a floating joystick per seat, a score text per seat and clock texts:
// it binds them by path, shows the match's seats, faces the far side's panels to their players, and writes
// the people's sticks into the manager's seat inputs each frame.
#pragma once

#include <array>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/core/frame/forms/ZQBaseQVGameForm_Russian.h"
#include "game/core/pieces/JoyStickFLW_Russian.h"

namespace QV::Main {

class ZQGameMgrBase_Russian;

class QVSeatStickForm_Russian : public ZQBaseQVGameForm_Russian {
public:
    QVSeatStickForm_Russian() = default;
    QVSeatStickForm_Russian(const QVSeatStickForm_Russian& other) : ZQBaseQVGameForm_Russian(other) {}

    JoyStickFLW_Russian* Joystick(int seat) const;
    engine::Text* ScoreText(int seat) const;
    engine::Text* ClockText(int i) const;
    void SetClock(int seconds);

protected:
    struct Paths {
        std::string joysticks;  // "…/JoyStickFLW" + n
        std::string scores;     // "…/Player" + n + scoreTail
        // "…/img_count" + n + "/txt", or the one clock's text with oneClock; empty for a game without clocks
        std::string clocks;
        std::string scoreTail = "Score/txt";
        bool oneClock = false;
    };
    // The manager of the game (its roster and inputs).
    virtual ZQGameMgrBase_Russian& Manager() const = 0;
    // The seats of the match (a party may seat fewer than four).
    virtual int Seats() const = 0;

    void Bind(const Paths& paths);
    // Scores shown as `first`, the match's panels shown, the people's joysticks on, far panels turned.
    void InitSeats(const std::string& first);
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    bool PersonSteers(int seat) const;

    std::array<engine::Handle<JoyStickFLW_Russian>, 4> joysticks;
    std::array<engine::Handle<engine::Text>, 4> scores;
    std::array<engine::Handle<engine::Text>, 2> clocks;
};

}  // namespace QV::Main
