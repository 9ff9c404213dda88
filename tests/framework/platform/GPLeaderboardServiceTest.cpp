// Leaderboard requests through the facade and their answers as records; the kept player icons.
#include "framework/platform/GPLeaderboardService.h"

#include <gtest/gtest.h>

#include "appfw/utility/Base64.h"
#include "tests/appfw/utility/LogCapture.h"
#include "tests/framework/platform/BridgeTestSupport.h"

namespace QV {
namespace {

namespace Variant = GPConstant::LeaderboardVariant;

// Each test sends a request through the service singleton, reads the callback name from the
// recorded bridge call, and delivers a JSON answer carrying that name. The facade finds the
// waiting callback by the name, and the callback receives the record type that belongs to its
// request. SentName sees only the latest call, so it must be read before another request is sent.
// Icon answers also fill PlayerIconDict on the singleton, which the constructor empties so that no
// test sees another's icons.
class LeaderboardTest : public ::testing::Test, public testing::FacadeFixture<> {
protected:
    LeaderboardTest() { service.PlayerIconDict.clear(); }
    // The callback name of the last request.
    std::string SentName() const { return nlohmann::json::parse(LastParam())["callBackName"]; }
    // The callback has run by the time this returns, so tests check their records straight away
    // without pumping frames.
    void Answer(const std::string& json) { bridge.Deliver("DoCustomCallBack", json); }

    GPLeaderboardService& service = GPLeaderboardService::Instance();
};

TEST_F(LeaderboardTest, TopScoresArriveAsARecordForTheirRequest) {
    std::vector<LeaderboardScores> got;
    service.LoadTopScores(0, Variant::TimeSpan_TIME_SPAN_DAILY, Variant::CollectionType_COLLECTION_PUBLIC, 25,
                          false, [&](const LeaderboardScores& s) { got.push_back(s); });
    EXPECT_EQ(LastAction(), "LoadTopScores");
    const std::string name = SentName();
    Answer(R"({"callBackName":")" + name +
           R"(","status":1,"leaderboardDisplayName":"Best",)"
           R"("scores":[{"playerId":"p1","rank":1,"rawScore":9000000000,"displayScore":"9B"},)"
           R"({"playerId":"p2","rank":2,"rawScore":5}]})");
    // One answer gives one callback. The second score leaves out displayScore, which must not stop
    // the list from being parsed.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].status, 1);
    EXPECT_EQ(got[0].leaderboardDisplayName, "Best");
    ASSERT_EQ(got[0].scores.size(), 2u);
    // 9000000000 is above 2147483647, the largest 32-bit signed value, so the score has to stay 64
    // bits wide from the JSON to the record.
    EXPECT_EQ(got[0].scores[0].rawScore, 9000000000);
    EXPECT_EQ(got[0].scores[0].displayScore, "9B");
    EXPECT_EQ(got[0].scores[1].playerId, "p2");
}

TEST_F(LeaderboardTest, EveryRequestKindParsesItsOwnRecord) {
    ScoreSubmissionDataResult submitted;
    service.SubmitScoreByCallBack(1, 77, [&](const ScoreSubmissionDataResult& r) { submitted = r; });
    EXPECT_EQ(LastAction(), "SubmitScore");
    Answer(R"({"callBackName":")" + SentName() +
           R"(","status":1,"leaderboardId":"b",)"
           R"("scoreResultWeekly":{"formattedScore":"77","newBest":true,"rawScore":77}})");
    EXPECT_EQ(submitted.leaderboardId, "b");
    EXPECT_TRUE(submitted.scoreResultWeekly.newBest);
    EXPECT_EQ(submitted.scoreResultWeekly.rawScore, 77);
    // The answer holds only the weekly result, so the daily one has to keep its default of false.
    EXPECT_FALSE(submitted.scoreResultDaily.newBest);

    LeaderboardScore mine;
    service.LoadCurrentPlayerScore(1, Variant::TimeSpan_TIME_SPAN_ALL_TIME,
                                   Variant::CollectionType_COLLECTION_FRIENDS,
                                   [&](const LeaderboardScore& s) { mine = s; });
    EXPECT_EQ(LastAction(), "LoadCurrentPlayerScore");
    // Time passes between the request and its answer, and the callback is still found: the name
    // decides the match, not the moment.
    AdvanceClock(1);
    // This answer is a single score at the top level, not a scores list, and it has no status; the
    // fields present are enough.
    Answer(R"({"callBackName":")" + SentName() + R"(","rank":3,"scoreHolderDisplayName":"Me"})");
    EXPECT_EQ(mine.rank, 3);
    EXPECT_EQ(mine.scoreHolderDisplayName, "Me");

    LeaderboardScores centred;
    service.LoadPlayerCenteredScores(1, Variant::TimeSpan_TIME_SPAN_WEEKLY,
                                     Variant::CollectionType_COLLECTION_PUBLIC, 10, true,
                                     [&](const LeaderboardScores& s) { centred = s; });
    EXPECT_EQ(LastAction(), "LoadPlayerCenteredScores");
    // A lone rank makes a valid entry, and the other fields of the score may be absent.
    Answer(R"({"callBackName":")" + SentName() + R"(","scores":[{"rank":7}]})");
    ASSERT_EQ(centred.scores.size(), 1u);
    EXPECT_EQ(centred.scores[0].rank, 7);
}

TEST_F(LeaderboardTest, ARequestWithoutCallbackIsSentAndItsAnswerDropped) {
    service.LoadTopScores(0, Variant::TimeSpan_TIME_SPAN_DAILY, Variant::CollectionType_COLLECTION_PUBLIC, 5,
                          false, nullptr);
    EXPECT_EQ(bridge.Calls().size(), 1u);
    // A name is sent even though there is no callback, so the answer below is well formed and
    // reaches the normal path.
    const std::string name = SentName();
    Answer(R"({"callBackName":")" + name + R"("})");
    // The answer must neither call the null callback nor leave an entry behind under its name.
    EXPECT_FALSE(facade->HasCustomCallBack(name));
}

TEST_F(LeaderboardTest, IconsAreKeptOnlyWhenTheyCarryAnImage) {
    std::vector<std::string> seen;
    const auto record = [&](const PlayerIconData& icon) {
        seen.push_back(icon.playerId + ":" + icon.playerIcon);
    };
    service.GetLeaderboardPlayIcon("p1", record);
    // An empty icon still reaches the caller, recorded as "p1:", but is not kept, so the lookup
    // below stays null and a later request can fill it.
    Answer(R"({"callBackName":")" + SentName() + R"(","playerId":"p1","playerIcon":""})");
    EXPECT_EQ(seen, (std::vector<std::string>{"p1:"}));
    EXPECT_EQ(service.GetPlayerIconData("p1"), nullptr);

    AdvanceClock(1);
    service.GetLeaderboardPlayIcon("p1", record);
    Answer(R"({"callBackName":")" + SentName() + R"(","playerId":"p1","playerIcon":"AAAA"})");
    // The clock moves on so that the two icon requests are not made at the same moment.
    AdvanceClock(2);
    service.GetLeaderboardPlayIcon("p1", record);
    Answer(R"({"callBackName":")" + SentName() + R"(","playerId":"p1","playerIcon":"BBBB"})");
    // Checked with ASSERT because the next line dereferences the result. The pointer is null for a
    // player with no kept icon.
    ASSERT_NE(service.GetPlayerIconData("p1"), nullptr);
    EXPECT_EQ(service.GetPlayerIconData("p1")->playerIcon, "BBBB") << "a later icon replaces the first";
}

TEST_F(LeaderboardTest, IconTextsDecodeIntoTexturesOrFailWithALog) {
    // Width and height differ from each other and from the 1 by 1 passed below, so the checks
    // catch swapped sides and prove that the size comes from the image, not from the arguments.
    engine::Texture2D image(2, 3);
    image.SetPixel(1, 1, engine::Color32{255, 0, 0, 255});
    const auto texture =
        GPLeaderboardService::Base64StringToTexture(1, 1, appfw::Base64::Encode(image.EncodeToPNG()));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 2);
    EXPECT_EQ(texture->Height(), 3);
    appfw::testing::LogCapture capture;
    // The two failures happen at different steps: "%%%" is not Base64 at all, while the next text
    // decodes well but its bytes are no image.
    EXPECT_EQ(GPLeaderboardService::Base64StringToTexture(1, 1, "%%%"), nullptr);
    EXPECT_EQ(GPLeaderboardService::Base64StringToTexture(1, 1, appfw::Base64::Encode("not an image")),
              nullptr);
    // A lower bound, since one failure may log more than one error.
    EXPECT_GE(capture.Count(engine::LogType::Error), 2);
}

}  // namespace
}  // namespace QV
