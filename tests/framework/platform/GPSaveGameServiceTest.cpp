// Saved games through the facade: writes and conflict resolutions with their results, loads answered through
// the facade's entry points.
#include "framework/platform/GPSaveGameService.h"

#include <gtest/gtest.h>

#include "tests/framework/platform/BridgeTestSupport.h"

namespace QV {
namespace {

// Two ways of answering are covered. Writes and conflict resolutions send a callback name, and the
// answer that carries it runs the callback given with the request. Loads send no name: their
// answers enter through OnGetSnapshot or OnGetMultipleSnapshots, are kept on the service, and go
// on to a callback if one is set. Those callbacks live on the singleton, so the fixture clears
// them on both sides of each test.
class SaveGameTest : public ::testing::Test, public testing::FacadeFixture<> {
protected:
    SaveGameTest() {
        service.OnGetSnapshotCallBack = nullptr;
        service.OnGetMultipleSnapshotsCallBack = nullptr;
    }
    // The test's lambdas refer to its local variables, which are gone by now, so a callback left
    // set would write to dead memory in a later test.
    ~SaveGameTest() override {
        service.OnGetSnapshotCallBack = nullptr;
        service.OnGetMultipleSnapshotsCallBack = nullptr;
    }
    // Works only after a write or a resolution. A load's parameter has no callBackName, and
    // converting the missing value to a string would throw.
    std::string SentName() const { return nlohmann::json::parse(LastParam())["callBackName"]; }

    GPSaveGameService& service = GPSaveGameService::Instance();
};

TEST_F(SaveGameTest, WriteAndResolveAnswerTheirCallbacks) {
    std::vector<SnapshotResult> results;
    service.WriteSnapshot(R"({"gold":5})", [&](const SnapshotResult& r) { results.push_back(r); });
    EXPECT_EQ(LastAction(), "WriteSnapshot");
    bridge.Deliver("DoCustomCallBack",
                   R"({"callBackName":")" + SentName() + R"(","status":1,"snapshotData":"s"})");
    AdvanceClock(1);
    service.ResolvedSnapshot(false, [&](const SnapshotResult& r) { results.push_back(r); });
    EXPECT_EQ(LastAction(), "ResolvedSnapshot");
    // The flag travels as the text "False" with a capital F, not as a JSON boolean.
    EXPECT_EQ(nlohmann::json::parse(LastParam())["isSaveConflict_boolean"], "False");
    bridge.Deliver("DoCustomCallBack", R"({"callBackName":")" + SentName() + R"(","status":2})");
    // Each answer ran only its own callback, so the order here is the order of delivery: the write
    // first, then the resolution with status 2.
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].snapshotData, "s");
    EXPECT_EQ(results[1].status, 2);
}

TEST_F(SaveGameTest, AWriteWithoutCallbackIsStillSent) {
    service.WriteSnapshot("data", nullptr);
    EXPECT_EQ(LastAction(), "WriteSnapshot");
    const std::string name = SentName();
    bridge.Deliver("DoCustomCallBack", R"({"callBackName":")" + name + R"("})");
    // After the answer, no callback may remain registered under the name, even for a request that
    // had none.
    EXPECT_FALSE(facade->HasCustomCallBack(name));
}

TEST_F(SaveGameTest, LoadsAreAnsweredThroughTheEntryPoints) {
    service.LoadSnapshot("slot");
    // The whole text is compared, so an added key or a changed layout in the parameter fails here.
    EXPECT_EQ(LastParam(), R"({"saveName":"slot"})");
    bridge.Deliver("OnGetSnapshot",
                   R"({"status":1,"saveName":"slot","snapshotData":"abc","snapshotSaveTime":17})");
    EXPECT_EQ(service.LastSnapshotData.snapshotData, "abc") << "kept with no callback set";
    EXPECT_EQ(service.LastSnapshotData.snapshotSaveTime, 17);

    std::string seen;
    // Set only now, so the first answer has already proved that storing does not depend on a
    // callback.
    service.OnGetSnapshotCallBack = [&](const SnapshotData& d) { seen = d.saveName; };
    bridge.Deliver("OnGetSnapshot", R"({"saveName":"other","isConflict":true})");
    EXPECT_EQ(seen, "other");
    EXPECT_TRUE(service.LastSnapshotData.isConflict);

    std::size_t count = 0;
    service.OnGetMultipleSnapshotsCallBack = [&](const SnapshotDataList& l) {
        count = l.snapshotDatas.size();
    };
    bridge.Deliver("OnGetMultipleSnapshots", R"({"snapshotDatas":[{"saveName":"a"},{"saveName":"b"}]})");
    EXPECT_EQ(count, 2u);
    // The list handed to the callback is also kept, with its entries in the order of the answer.
    EXPECT_EQ(service.LastSnapshotDataList.snapshotDatas[1].saveName, "b");

    service.LoadSnapshotByPlayerId();
    // The call takes no name, yet the saveName key is still sent.
    EXPECT_EQ(LastParam(), R"({"saveName":""})");
    service.ShowSavedGamesUI();
    EXPECT_EQ(LastAction(), "ShowSavedGamesUI");
}

}  // namespace
}  // namespace QV
