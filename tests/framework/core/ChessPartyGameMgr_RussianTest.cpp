// The party state singleton: one instance, and "no party" until the party board game writes it.
#include "framework/core/ChessPartyGameMgr_Russian.h"

#include <gtest/gtest.h>

namespace {

using QV::Main::ChessPartyGameMgr_Russian;
using QV::Main::PartyProcess;

TEST(ChessPartyGameMgrTest, OneInstanceThatReadsNoPartyFirst) {
    ChessPartyGameMgr_Russian& party = ChessPartyGameMgr_Russian::Instance();
    EXPECT_EQ(&party, &ChessPartyGameMgr_Russian::Instance());
    EXPECT_EQ(party.NowGameProcess, PartyProcess::None);
    EXPECT_FALSE(party.InParty());
    EXPECT_EQ(party.CurMode, QV::Main::ChassGameMode::EndPoint);

    party.NowGameProcess = PartyProcess::MiniMatch;
    EXPECT_TRUE(ChessPartyGameMgr_Russian::Instance().InParty());
    EXPECT_EQ(static_cast<int>(PartyProcess::MiniMatch), 6);
    party.NowGameProcess = PartyProcess::None;
}

}  // namespace
