// The party-state query: "no party" until the game installs it, then whatever the game reports.
#include "framework/core/PartyProcess.h"

#include <gtest/gtest.h>

namespace {

using QV::Main::PartyProcess;
using QV::Main::PartyStateQuery;
using QV::Main::PartyStateView;

TEST(PartyStateQueryTest, ReadsNoPartyUntilInstalledAndForwardsThePhaseWriter) {
    PartyStateQuery::Uninstall();
    EXPECT_FALSE(PartyStateQuery::InParty());
    EXPECT_EQ(PartyStateQuery::Get().PlayerNum, 0);
    PartyStateQuery::SetPhase(PartyProcess::Chessing);  // nobody to write to: nothing happens

    PartyStateView state;
    state.NowGameProcess = PartyProcess::MiniMatch;
    state.PlayerNum = 3;
    state.PlayWithBot = false;
    PartyStateQuery::Install([&] { return state; }, [&](PartyProcess p) { state.NowGameProcess = p; });
    EXPECT_TRUE(PartyStateQuery::InParty());
    EXPECT_EQ(PartyStateQuery::Get().PlayerNum, 3);
    PartyStateQuery::SetPhase(PartyProcess::Chessing);
    EXPECT_EQ(PartyStateQuery::Get().NowGameProcess, PartyProcess::Chessing);
    EXPECT_EQ(static_cast<int>(PartyProcess::MiniMatch), 6);
    PartyStateQuery::Uninstall();
    EXPECT_FALSE(PartyStateQuery::InParty());
}

}  // namespace
