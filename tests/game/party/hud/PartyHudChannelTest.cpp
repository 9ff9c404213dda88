// The party's messages as notifications on channel 10003 and back, and the argument a party form opens with.
#include <gtest/gtest.h>

#include "framework/core/QVEventArgs.h"
#include "game/party/hud/PartyHudChannel.h"

namespace QV::Main {
namespace {

// An enum value arrives as its plain int, so the receiver can't tell a card type from a number. A
// star change fills Stars instead and leaves HasValue false with Value at 0, so readers have to
// check the flags before using either field.
TEST(PartyHudChannel, AValueTravelsAsAnIntOrAStarChangeAndComesBackTheSame) {
    struct Case {
        std::any value;
        bool hasValue;
        int intValue;
        bool hasStars;
    };
    const Case cases[] = {
        {{}, false, 0, false},
        {3, true, 3, false},
        {ItemCardType::Hook, true, static_cast<int>(ItemCardType::Hook), false},
        {StarsChangeData{2, -4}, false, 0, true},
    };
    for (const Case& c : cases) {
        QVEventArgs args(PartyHudChannel::Channel, "PrizeCupAddStepStar", c.value);
        PartyMessage m;
        ASSERT_TRUE(PartyHudChannel::Read(args, m));
        EXPECT_EQ(m.Name, "PrizeCupAddStepStar");
        EXPECT_EQ(m.HasValue, c.hasValue);
        EXPECT_EQ(m.Value, c.intValue);
        EXPECT_EQ(m.HasStars, c.hasStars);
        if (c.hasStars) {
            EXPECT_EQ(m.Stars.PlayerID, 2);
            EXPECT_EQ(m.Stars.Num, -4);
        }
    }
}

// The argument is a std::any, and any_cast throws unless the stored type matches exactly. The
// casts therefore also check that a text is stored as std::string and not as a char pointer, and a
// seat as int.
TEST(PartyHudChannel, AFormOpensWithItsTextWhenItHasOneElseWithItsSeat) {
    EXPECT_EQ(std::any_cast<std::string>(PartyHudChannel::OpenArg(0, "ChessPartyMiniGameOver")),
              "ChessPartyMiniGameOver");
    EXPECT_EQ(std::any_cast<int>(PartyHudChannel::OpenArg(2, "")), 2);
}

}  // namespace
}  // namespace QV::Main
