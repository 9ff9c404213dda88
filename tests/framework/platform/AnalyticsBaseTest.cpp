// Analytics events and user properties as they reach the Java side.
#include "framework/platform/AnalyticsBase.h"

#include <gtest/gtest.h>

#include "tests/framework/platform/BridgeTestSupport.h"

namespace QV {
namespace {

// Calls the analytics methods and inspects what arrives at a recording bridge: the Java method
// name, the event or operation name, and the parameters as JSON text. Events are sent at once,
// while user properties can collect by kind until a call asks for an update. The fixture base
// supplies the bridge and the facade, and Last reads the newest recorded call, so something must
// have been sent before it is used.
class AnalyticsTest : public ::testing::Test, public testing::FacadeFixture<> {
protected:
    // (method, event, parameter JSON) of the last call.
    std::vector<std::string> Last() const {
        // The pointer is dereferenced unchecked, so an empty record is not allowed; a missing or
        // non-text argument throws and fails the test.
        const auto& call = *bridge.Last();
        return {call.method, std::get<std::string>(call.args.at(0)), std::get<std::string>(call.args.at(1))};
    }
    using Sent = std::vector<std::string>;

    AnalyticsBase analytics;
};

TEST_F(AnalyticsTest, EventsCarryTheirNamesAndTextParameters) {
    struct Case {
        std::function<void(AnalyticsBase&)> call;
        Sent sent;
    };
    // A successful LevelEnd adds success_bool as the text "True", while a failed one omits the key
    // instead of sending "False". A duration of 0 is omitted too, and 45 is sent as text.
    const std::vector<Case> cases = {
        {[](AnalyticsBase& a) { a.SendEvent(7); }, {"onEventCount", "Event7", ""}},
        {[](AnalyticsBase& a) { a.SendEvent(3, "k", "v"); }, {"onEventCount", "Event3", R"({"k":"v"})"}},
        {[](AnalyticsBase& a) { a.LevelStart("L1"); },
         {"onEventCount", "level_start", R"({"level_name":"L1"})"}},
        {[](AnalyticsBase& a) { a.LevelEnd("L1"); },
         {"onEventCount", "level_end", R"({"level_name":"L1","success_bool":"True"})"}},
        {[](AnalyticsBase& a) { a.LevelEnd("L1", 0, false); },
         {"onEventCount", "level_end", R"({"level_name":"L1"})"}},
        {[](AnalyticsBase& a) { a.LevelEnd("L2", 45, true); },
         {"onEventCount", "level_end", R"({"level_name":"L2","success_bool":"True","qv_time_long":"45"})"}},
        {[](AnalyticsBase& a) { a.DimensionName("dim", "n"); },
         {"onEventCount", "dim", R"({"qv_name":"n"})"}},
        {[](AnalyticsBase& a) { a.DimensionTime("dim", "12"); },
         {"onEventCount", "dim", R"({"qv_time":"12"})"}},
        {[](AnalyticsBase& a) { a.OnPageStart("Home"); },
         {"onEventCount", "Home_Start", R"({"game_event":"1"})"}},
        {[](AnalyticsBase& a) { a.OnPageEnd("Home"); },
         {"onEventCount", "Home_End", R"({"game_event":"1"})"}},
        {[](AnalyticsBase& a) { a.UserFunnel("Shop"); }, {"onEventCount", "Shop", R"({"game_event":"1"})"}},
        {[](AnalyticsBase& a) { a.OnEventUserProperty("e", "p"); }, {"onEventUserProperty", "e", "p"}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The index in the trace is the only thing that tells which row failed, since the rows
        // carry no label.
        SCOPED_TRACE(i);
        // Each row starts with an empty record, so the count of 1 below shows that one method call
        // makes one bridge call.
        bridge.ClearCalls();
        cases[i].call(analytics);
        // Stops the test before Last would dereference a call that was never made.
        ASSERT_EQ(bridge.Calls().size(), 1u);
        EXPECT_EQ(Last(), cases[i].sent);
    }
    EXPECT_GT(facade->PooledDicCount(), 0u) << "borrowed maps go back to the pool";
}

TEST_F(AnalyticsTest, NewPlayerStepsChainUpToTen) {
    // Steps are joined with "|", and the tenth call sends the whole chain, not just "s10".
    for (int i = 1; i <= 10; ++i) analytics.NewPlayerStep("s" + std::to_string(i));
    EXPECT_EQ(Last(), (Sent{"onEventCount", "step", R"({"step":"s1|s2|s3|s4|s5|s6|s7|s8|s9|s10"})"}));
    const std::size_t calls = bridge.Calls().size();
    analytics.NewPlayerStep("s11");
    EXPECT_EQ(bridge.Calls().size(), calls) << "the eleventh step sends nothing";
    EXPECT_EQ(analytics.m_NewPlayerStepStr, "s1|s2|s3|s4|s5|s6|s7|s8|s9|s10");
    EXPECT_EQ(analytics.m_NewPlayerStepIndex, 11);
}

TEST_F(AnalyticsTest, UserPropertiesWaitForAnUpdateOfTheirKind) {
    // A false last argument only stores the property; the next call of the same kind with true
    // sends it along with its own.
    analytics.UserSet("a", "1", false);
    analytics.UserSetOnce("o", "x", false);
    EXPECT_TRUE(bridge.Calls().empty());
    analytics.UserSet("b", "2", true);
    EXPECT_EQ(Last(), (Sent{"onUserProperty", "userSet", R"({"a":"1","b":"2"})"}));
    // The collected set is dropped once sent, so "a" and "b" are not repeated by a later update.
    EXPECT_FALSE(analytics.userSetDic.has_value());
    analytics.UserAddDic("coins", 5, false);
    // Amounts for one property are not summed before sending: 5 followed by 7 sends 7, not 12.
    analytics.UserAddDic("coins", 7, true);
    EXPECT_EQ(Last(), (Sent{"onUserProperty", "userAdd", R"({"coins":"7"})"}))
        << "a property keeps its last value";
    analytics.UserPublic("p", "v", true);
    EXPECT_EQ(Last(), (Sent{"onUserProperty", "userPublic", R"({"p":"v"})"}));
    // "o" has waited through the updates of the three other kinds, which shows that each kind is
    // collected and sent separately.
    analytics.UserSetOnce("o2", "y", true);
    EXPECT_EQ(Last(), (Sent{"onUserProperty", "userSetOnce", R"({"o":"x","o2":"y"})"}));
}

// A game may rename events by overriding the naming.
class RenamingAnalytics : public AnalyticsBase {
public:
    // SendEvent asks this virtual method for the name, so an override changes what is sent without
    // touching the sending code.
    std::string EventIdToName(int id) override { return "E_" + std::to_string(id); }
};

TEST_F(AnalyticsTest, EventNamingIsOverridable) {
    RenamingAnalytics renamed;
    // A second analytics object still reaches the fixture's bridge, which is why Last can read its
    // event.
    renamed.SendEvent(4);
    EXPECT_EQ(Last()[1], "E_4");
}

}  // namespace
}  // namespace QV
