// Vocabulary of the party board game: square types, card types, the star-change record and the party's
// messages on its notification channel.
#pragma once

#include <string>

#include "framework/core/PartyProcess.h"
#include "framework/core/QVEnums.h"

namespace QV::Main {

enum class MapPointType : int {
    Normal = 0,
    TP = 1,
    Back = 2,
    Again = 3,
    Win = 4,
    Trap = 5,
    RandomItem = 6,
    ItemShop = 7,
    Gate = 8,
    PCWin = 9,
};

// ItemCardType is the shared enumeration of framework/core/QVEnums.h.
constexpr int ItemCardTypeCount = 8;

// A seat's signed star change, before the total is clamped at 0.
struct StarsChangeData {
    int PlayerID = 0;
    int Num = 0;
};

// One party message (channel 10003): a name with at most one value.
struct PartyMessage {
    std::string Name;
    int Value = 0;
    bool HasValue = false;
    StarsChangeData Stars;
    bool HasStars = false;
};

namespace PartyMessages {
inline constexpr const char* SetOrder = "ChessPartySetOrder";
inline constexpr const char* StartRound = "ChessPartyStartRound";
inline constexpr const char* PlayerOneStep = "ChessPartyPlayerOneStep";
inline constexpr const char* StartMiniGame = "ChessPartyStartMiniGame";
inline constexpr const char* PlayerWin = "ChessPartyPlayerWin";
inline constexpr const char* ReStart = "ChessPartyReStart";
inline constexpr const char* AddAllStars = "PrizeCupAddAllStars";
inline constexpr const char* UsingItem = "PrizeCupUsingItem";
inline constexpr const char* AddStepStar = "PrizeCupAddStepStar";
inline constexpr const char* ItemAddStar = "PrizeCupItemAddStar";
// Pushed by the race HUD for the prize-cup HUD: the seat under the turtle, or -1.
inline constexpr const char* ActTurtleUI = "PrizeCupActTurtleUI";
inline constexpr const char* MiniGameOverArg = "ChessPartyMiniGameOver";
}  // namespace PartyMessages

// Form ids the party opens.
namespace PartyForms {
inline constexpr int Banner = 10017;
inline constexpr int GameGuide = 10050;
inline constexpr int FinalResult = 90003;
inline constexpr int CardShop = 90006;
inline constexpr int RaceHud = 90011;
inline constexpr int PrizeCupHud = 90012;
}  // namespace PartyForms

}  // namespace QV::Main
