// What a computer seat decides and when, and the stand-in that plays those moves on the party's timers
// the way the HUD forms will: opening and turn rolls, card targets, the card shop, the mini-game banner.
#pragma once

#include <string>
#include <vector>

#include "game/party/party/ChessPartyGameMgr_Russian.h"

namespace QV::Main {

class PartyBots {
public:
    static constexpr float SetOrderAfterLastRoll = 0.8f;
    static constexpr float TargetPickDelay = 1.2f;
    static constexpr float SelfCardDelay = 1.5f;
    static constexpr float ShopDelay = 1.5f;
    static constexpr float MiniGameBannerTime = 2.5f;
    static constexpr float RanksShowTime = 4.0f;
    static constexpr float RollWalkDelay = 0.6f;

    static float OpeningRollDelay(PartyRandom& rng) { return rng.Range(1.0f, 2.0f); }
    static float TurnRollDelay(PartyRandom& rng) { return rng.Range(2.0f, 3.0f); }
    static bool CardNeedsTarget(ItemCardType type);
    // Uniform among the other seats of the party; -1 when there is none.
    static int PickTarget(PartyRandom& rng, int user, int playerNum);
    // A uniformly random card among those whose price is within the stars, in card-type order; None when
    // nothing is affordable.
    static ItemCardType PickShopCard(PartyRandom& rng, const std::vector<PartyCardRow>& rows, int stars);
};

// Plays every seat without touches on the manager's timers (computer seats, and scripted people in tests).
class PartyAutoPilot {
public:
    explicit PartyAutoPilot(ChessPartyGameMgr_Russian& mgr) : mgr_(mgr) {}

    void OnMessage(const PartyMessage& message);
    void OnFormOpened(int formId, int intArg, const std::string& textArg);
    // The steps of the last turn roll (die, turtle and bonus).
    int LastRoll() const { return lastRoll_; }

private:
    void OpeningRoll(int seat);
    void TurnRoll(int seat);
    void UseCard(ItemCardType type);

    ChessPartyGameMgr_Russian& mgr_;
    int lastRoll_ = 0;
};

}  // namespace QV::Main
