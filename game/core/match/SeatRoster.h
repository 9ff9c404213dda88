// The match's seats: who drives each one (a person, the computer at its level, or nobody), its team and
// whether it is still in play. Built once per match from the mode, the party and autoplay.
#pragma once

#include <array>

#include "framework/core/PartyProcess.h"
#include "framework/core/QVEnums.h"

namespace QV::Main {

enum class SeatDriver : int { Nobody = 0, Person = 1, Computer = 2 };

struct Seat {
    SeatDriver driver = SeatDriver::Nobody;
    // The seat belongs to a person by the mode, even while autoplay drives it (ranking counts it as human).
    bool personSeat = false;
    QVAILevel level = QVAILevel::Normal;
    // Each seat its own team, except two against two.
    int team = -1;
    bool inPlay = false;
};

// What a roster is built from.
struct RosterSetup {
    QVPlayerType mode = QVPlayerType::ROBOT;
    // Seats the game plays (2 for a duel); a party caps it at its player count.
    int gameSeats = 4;
    PartyStateView party;
    // Every seat played by the computer (--autoplay and the frame's tests).
    bool autoplay = false;
    QVAILevel level = QVAILevel::Normal;
    // The team of each seat in two against two.
    std::array<int, 4> twoVsTwoTeams{0, 0, 1, 1};
};

class SeatRoster {
public:
    static constexpr int kMaxSeats = 4;

    // Seats below the mode's number of people are persons, the others computers; two against two has four
    // persons in two teams. A party caps the seats at its player count.
    static SeatRoster Build(const RosterSetup& setup);
    // The running match's roster: the party as it stands, the chosen AI level and the autoplay switch.
    static SeatRoster ForMatch(QVPlayerType mode, int gameSeats, std::array<int, 4> twoVsTwoTeams = {0, 0, 1, 1});

    // The process-wide autoplay switch (--autoplay, tests): every seat computer-driven; the harness turns
    // it off.
    static void SetAutoplay(bool on);
    static bool Autoplay();

    // Seats taking part (not Nobody), counted from seat 0.
    int Count() const { return count_; }
    QVPlayerType Mode() const { return mode_; }
    // Seat s; an index outside 0..3 reads as an empty seat.
    const Seat& At(int seat) const;
    bool Present(int seat) const { return At(seat).driver != SeatDriver::Nobody; }
    // Autoplay switched on during a match takes every seat at once.
    bool DrivenByPerson(int seat) const { return At(seat).driver == SeatDriver::Person && !Autoplay(); }
    bool DrivenByComputer(int seat) const { return Present(seat) && !DrivenByPerson(seat); }
    // A computer seat by the mode (what ranking and the finish button count), autoplay aside.
    bool ComputerSeat(int seat) const { return Present(seat) && !At(seat).personSeat; }
    int Team(int seat) const { return At(seat).team; }
    bool InPlay(int seat) const { return At(seat).inPlay; }
    int InPlayCount() const;
    // Takes the seat out of play; false when it was not in play.
    bool SetOut(int seat);
    // People seated (persons by the mode).
    int PersonCount() const;
    // A game that always fields seats bodies in fixed teams, whatever the mode: every seat takes its team
    // from teams, and seats the party left empty (up to seats) join as computer seats.
    void FieldTeams(int seats, std::array<int, 4> teams);

private:
    std::array<Seat, kMaxSeats> seats_{};
    int count_ = 0;
    QVPlayerType mode_ = QVPlayerType::ROBOT;
};

}  // namespace QV::Main
