// Server records read by field name, with absent keys left at their defaults.
#include "framework/platform/ServerRecords.h"

#include <gtest/gtest.h>

#include "framework/core/QVValue.h"

#include "framework/core/ClassFactory.h"
#include "tests/appfw/utility/LogCapture.h"

namespace QV {
namespace {

TEST(ServerRecordsTest, AbsentKeysKeepDefaults) {
    const auto mail = ClassFactory::FromJson<QVMail>(R"({"mId":"m","mTitle":"t"})");
    EXPECT_EQ(mail.mId, "m");
    EXPECT_EQ(mail.mTitle, "t");
    EXPECT_EQ(mail.mReceive, 0);
    const auto notice = ClassFactory::FromJson<NoticeData>(R"({"mDate":1700000000123})");
    EXPECT_EQ(notice.mDate, 1700000000123);
    const auto rank = ClassFactory::FromJson<QVRankingData>(R"({"mName":"n","mScore":9})");
    EXPECT_EQ(rank.mName, "n");
    EXPECT_EQ(rank.mScore, 9);
}

TEST(ServerRecordsTest, MistypedMembersGiveADefaultRecordAndALoggedError) {
    appfw::testing::LogCapture log;
    const auto condition = ClassFactory::FromJson<QVCondition>(R"({"mId":"not a number","mValue":3})");
    EXPECT_EQ(condition.mValue, 0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

TEST(ServerRecordsTest, NumbersThatDoNotFitTheirMemberAreRefusedAndLogged) {
    const struct {
        const char* json;
        bool fits;
    } cases[] = {
        {R"({"mId":2147483647,"mValue":-2147483648})", true},
        {R"({"mId":12.0})", true},
        {R"({"mId":99999999999})", false},
        {R"({"mId":2147483648})", false},
        {R"({"mValue":-2147483649})", false},
        {R"({"mId":1e300})", false},
        {R"({"mValue":-1e10})", false},
        {R"({"mId":18446744073709551615})", false},
    };
    for (const auto& c : cases) {
        appfw::testing::LogCapture log;
        const nlohmann::json json = nlohmann::json::parse(c.json);
        if (c.fits) {
            EXPECT_NO_THROW(json.get<QVCondition>()) << c.json;
        } else {
            EXPECT_THROW(json.get<QVCondition>(), nlohmann::json::out_of_range) << c.json;
            const auto read = ClassFactory::FromJson<QVCondition>(c.json);
            EXPECT_EQ(read.mId, 0) << c.json;
            EXPECT_EQ(read.mValue, 0) << c.json;
            EXPECT_EQ(log.Count(engine::LogType::Error), 1) << c.json;
        }
    }
    EXPECT_EQ(nlohmann::json::parse(R"({"mDate":99999999999})").get<NoticeData>().mDate, 99999999999);
    EXPECT_THROW(nlohmann::json::parse(R"({"mDate":1e300})").get<NoticeData>(), nlohmann::json::out_of_range);
    EXPECT_THROW(nlohmann::json::parse(R"({"mState":1e300})").get<NetLoginData>(), nlohmann::json::out_of_range);
    EXPECT_THROW(nlohmann::json::parse(R"({"mValue":1e300})").get<QVIntValue>(), nlohmann::json::out_of_range);
    EXPECT_THROW(nlohmann::json::parse(R"({"mValue":1e300})").get<QVFloatValue>(), nlohmann::json::out_of_range);
    EXPECT_FLOAT_EQ(nlohmann::json::parse(R"({"mValue":2.5})").get<QVFloatValue>().Value(), 2.5f);
}

TEST(ServerRecordsTest, LoginRecordNamesItsMembers) {
    const NetLoginData built("open-1", "Nick");
    EXPECT_EQ(built.OpenId(), "open-1");
    EXPECT_EQ(built.NickName(), "Nick");
    EXPECT_EQ(built.PlayerName(), "");
    const auto read = ClassFactory::FromJson<NetLoginData>(
        R"({"mState":1,"openid":"o","name":"platform","iconurl":"http://x/i.png","mNickName":"game","mUid":"u","mType":2})");
    EXPECT_EQ(read.NickName(), "platform");
    EXPECT_EQ(read.PlayerName(), "game");
    EXPECT_EQ(read.PlayerId(), "u");
    EXPECT_EQ(read.Type(), 2);
    EXPECT_EQ(read.mState, CallBackStatus::CALL_SUCCESS);
}

TEST(ServerRecordsTest, UploadScoreWritesItsFields) {
    EXPECT_EQ(nlohmann::json(UploadScoreData(10, 2, 1)).dump(), R"({"mCrossId":2,"mScore":10,"mType":1})");
}

}  // namespace
}  // namespace QV
