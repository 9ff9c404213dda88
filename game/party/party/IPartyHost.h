// What the party does outside its own state: messages, forms, sounds, showing its pawns, the mini-game
// hand-over and analytics. The game installs a host that pushes notifications and opens forms; tests record the calls.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/math/Vector3.h"

#include "game/party/party/PartyTypes.h"

namespace QV::Main {

class ChessPlayerEntityData_Russian;

class IPartyHost {
public:
    virtual ~IPartyHost() = default;
    // A message on the party channel.
    virtual void Push(const PartyMessage& message) { (void)message; }
    virtual void OpenForm(int formId, int intArg, const std::string& textArg) {
        (void)formId;
        (void)intArg;
        (void)textArg;
    }
    virtual void CloseForm(int formId) { (void)formId; }
    // A seat's pawn for a new party: shown as its entity on the board (the data stays the manager's).
    virtual void ShowPlayer(ChessPlayerEntityData_Russian& data) { (void)data; }
    virtual void PlaySound(int soundId) { (void)soundId; }
    virtual void StopMusic() {}
    // The next game of the party bag (its game id), and its hand-over: "StartGame" with the game type, then
    // with the player mode once the banner has run.
    virtual int DrawPartyGame() { return 0; }
    virtual void SwitchToMiniGame(int gameId) { (void)gameId; }
    virtual void StartMiniGame(int gameId, int playerMode) {
        (void)gameId;
        (void)playerMode;
    }
    // An analytics event with its parameters; once per install when firstOnly.
    virtual void Analytics(const std::string& event, const std::map<std::string, std::string>& params,
                           bool firstOnly) {
        (void)event;
        (void)params;
        (void)firstOnly;
    }
    // The bottom banner of that place shown or closed; the native banner of that place closed.
    virtual void BottomBanner(const std::string& place, bool show) {
        (void)place;
        (void)show;
    }
    virtual void CloseNativeBanner(const std::string& place) { (void)place; }
    // A square shines as a pawn steps or lands on it.
    virtual void ShineSquare(int index) { (void)index; }
    // The prize box on the prize-cup board: "open" or "Standby".
    virtual void PrizeBox(bool open) { (void)open; }
    // A card's projectile (missile, hook, hurricane) leaves the user toward the target for that long.
    virtual void CardFlight(ItemCardType type, int user, int target, float seconds) {
        (void)type;
        (void)user;
        (void)target;
        (void)seconds;
    }
    // The camera over the goal (world point, z -8) with field of view 60, before the opening show.
    virtual void CamShowGoal(engine::Vector3 goal) { (void)goal; }
    // The opening show: the field of view widens to wideFov while the camera moves to the centre, then it
    // narrows back to 60 while the camera moves to the start holder (world points, z -8); done runs at its
    // end (at once without a camera).
    virtual void CamStartShow(float wideFov, engine::Vector3 centre, engine::Vector3 startHolder,
                              std::function<void()> done) {
        (void)wideFov;
        (void)centre;
        (void)startHolder;
        if (done) done();
    }
    // The party was left or restarted: a running opening show stops, the field of view back at 60.
    virtual void StopCamShow() {}
    // Whether the mode's HUD shows its first-time guide, whose OK starts the opening show.
    virtual bool HasHudGuide() const { return false; }
    // A knock-back shook the board.
    virtual void CamShake() {}
    // The camera rises over a board point so the seats around it show; done runs when it is there (at once
    // without a camera).
    virtual void MoveCamWithHights(engine::Vector3 point, std::function<void()> done) {
        (void)point;
        if (done) done();
    }
};

}  // namespace QV::Main
