// Building the roster from the mode, the party and autoplay.
#include "game/core/match/SeatRoster.h"

#include <algorithm>

#include "game/core/services/GameRuningTimeData_Russian.h"

namespace QV::Main {

namespace {
// Fills a fixed table of four seats from the mode, the party and the autoplay switch, then lets
// the match take seats out of play. ForMatch gathers the live settings and hands them to Build,
// which depends only on its setup. FieldTeams may afterwards fill seats that Build left empty.
bool autoplayAllSeats = false;
const Seat kEmptySeat{};
}  // namespace

void SeatRoster::SetAutoplay(bool on) {
    autoplayAllSeats = on;
}

bool SeatRoster::Autoplay() {
    return autoplayAllSeats;
}

SeatRoster SeatRoster::Build(const RosterSetup& setup) {
    SeatRoster roster;
    roster.mode_ = setup.mode;
    const bool twoVsTwo = setup.mode == QVPlayerType::TWOPLAYERVS;
    int seats = std::clamp(setup.gameSeats, 0, kMaxSeats);
    // Outside two against two, the mode's numeric value is used directly as the number of people.
    int people = twoVsTwo ? kMaxSeats : static_cast<int>(setup.mode);
    // A party plays its own seats; its mini-game's mode is its number of people.
    if (setup.party.InParty() && setup.party.PlayerNum > 0) seats = std::min(seats, setup.party.PlayerNum);
    // Seats from here up keep their defaults: no driver and not in play. With four game seats and
    // a party of three, seat 3 stays empty.
    roster.count_ = seats;
    for (int s = 0; s < seats; ++s) {
        Seat& seat = roster.seats_[static_cast<size_t>(s)];
        seat.personSeat = s < people;
        // With two people and four seats, seats 0 and 1 get persons and 2 and 3 computers.
        // Autoplay changes the driver but leaves personSeat set.
        seat.driver = seat.personSeat && !setup.autoplay ? SeatDriver::Person : SeatDriver::Computer;
        seat.level = setup.level;
        seat.team = twoVsTwo ? setup.twoVsTwoTeams[static_cast<size_t>(s)] : s;
        seat.inPlay = true;
    }
    return roster;
}

SeatRoster SeatRoster::ForMatch(QVPlayerType mode, int gameSeats, std::array<int, 4> twoVsTwoTeams) {
    RosterSetup setup;
    setup.mode = mode;
    setup.gameSeats = gameSeats;
    setup.party = PartyStateQuery::Get();
    setup.autoplay = Autoplay();
    setup.level = GameRuningTimeData_Russian::Instance().CurrentAILevel();
    setup.twoVsTwoTeams = twoVsTwoTeams;
    return Build(setup);
}

const Seat& SeatRoster::At(int seat) const {
    if (seat < 0 || seat >= kMaxSeats) return kEmptySeat;
    return seats_[static_cast<size_t>(seat)];
}

int SeatRoster::InPlayCount() const {
    // Scans the whole table without looking at count_, which works because empty seats have inPlay
    // false.
    return static_cast<int>(std::count_if(seats_.begin(), seats_.end(), [](const Seat& s) { return s.inPlay; }));
}

bool SeatRoster::SetOut(int seat) {
    // A second call for the same seat returns false, so a caller can tell the moment it went out.
    if (seat < 0 || seat >= kMaxSeats || !seats_[static_cast<size_t>(seat)].inPlay) return false;
    seats_[static_cast<size_t>(seat)].inPlay = false;
    return true;
}

int SeatRoster::PersonCount() const {
    return static_cast<int>(
        std::count_if(seats_.begin(), seats_.end(), [](const Seat& s) { return s.personSeat; }));
}

void SeatRoster::FieldTeams(int seats, std::array<int, 4> teams) {
    seats = std::clamp(seats, 0, kMaxSeats);
    for (int s = 0; s < seats; ++s) {
        Seat& seat = seats_[static_cast<size_t>(s)];
        seat.team = teams[static_cast<size_t>(s)];
        // Seats that already have a driver change only their team.
        if (seat.driver != SeatDriver::Nobody) continue;
        seat.driver = SeatDriver::Computer;
        seat.personSeat = false;
        // A filled seat copies seat 0's level; seat 0 comes first in the loop and keeps its own.
        seat.level = s > 0 ? seats_[0].level : seat.level;
        seat.inPlay = true;
    }
    // The count can grow here but never shrink.
    count_ = std::max(count_, seats);
}

}  // namespace QV::Main
