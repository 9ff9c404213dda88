// The base answer reading: each list and value command's record, the list's own members, and malformed data.
#include "framework/platform/CommandDelegate.h"

#include <gtest/gtest.h>

#include "tests/framework/core/LogCapture.h"

namespace QV {
namespace {

class BaseReader : public CommandDelegate {};

std::any Read(const std::string& command, std::string_view data, std::int32_t* errorCode = nullptr) {
    BaseReader reader;
    NetData record(command);
    reader.ExecuteCommand(record, data);
    if (errorCode != nullptr) *errorCode = record.ErrorCode;
    return record.ResponseData;
}

TEST(CommandDelegateTest, ListAnswersKeepTheirTypeErrorAndRecords) {
    const std::any read = Read("findMail", R"({"mType":4,"mError":2,"mValue":[{"mId":"m1","mTitle":"Gift"}]})");
    const auto* mails = std::any_cast<CommandDelegate::MailAnswer>(&read);
    ASSERT_NE(mails, nullptr);
    EXPECT_EQ(mails->Type(), 4);
    EXPECT_EQ(mails->Error(), 2);
    ASSERT_EQ(mails->Count(), 1u);
    EXPECT_EQ((*mails)[0].mTitle, "Gift");

    const std::any entries = Read("findDictionaryApi", R"({"mValue":[{"mKey":"k","mValue":"v"}]})");
    const auto* dictionary = std::any_cast<CommandDelegate::DictionaryAnswer>(&entries);
    ASSERT_NE(dictionary, nullptr);
    ASSERT_EQ(dictionary->Count(), 1u);
    EXPECT_EQ((*dictionary)[0].Value(), "v");
}

TEST(CommandDelegateTest, ValueAnswersReadTheirRecords) {
    const std::any time = Read("time", R"({"mError":0,"mValue":"2024-01-01 00:00:00"})");
    ASSERT_NE(std::any_cast<CommandDelegate::TimeAnswer>(&time), nullptr);
    EXPECT_EQ(std::any_cast<CommandDelegate::TimeAnswer>(time).Value(), "2024-01-01 00:00:00");
    const std::any count = Read("checkMail", R"({"mError":1,"mValue":3})");
    ASSERT_NE(std::any_cast<CommandDelegate::MailCountAnswer>(&count), nullptr);
    EXPECT_EQ(std::any_cast<CommandDelegate::MailCountAnswer>(count).Value(), 3);
    EXPECT_EQ(std::any_cast<CommandDelegate::MailCountAnswer>(count).Error(), 1);
    EXPECT_FALSE(Read("properties", R"({"mValue":1})").has_value()) << "other commands are not read";
    EXPECT_FALSE(Read("checkMail", "").has_value()) << "an empty text changes nothing";
}

TEST(CommandDelegateTest, MalformedListsReadAsEmptyAndFailTheCommandWithALoggedError) {
    const struct {
        const char* data;
        bool logged;
    } cases[] = {{R"({"mType":1})", false},
                 {R"({"mValue":null})", false},
                 {R"({"mValue":[{"mId":"not a number"}]})", true},
                 {R"({"mValue":{}})", true},
                 {R"({"mValue":[{"mId":99999999999}]})", true},
                 {R"({"mType":1e300,"mValue":[]})", true},
                 {"[1,2]", true},
                 {"{broken", true}};
    for (const auto& c : cases) {
        qvtest::LogCapture log;
        std::int32_t errorCode = 0;
        const std::any read = Read("findCondition", c.data, &errorCode);
        const auto* list = std::any_cast<CommandDelegate::ConditionAnswer>(&read);
        ASSERT_NE(list, nullptr) << c.data;
        EXPECT_EQ(list->Count(), 0u) << c.data;
        EXPECT_EQ(log.Count(engine::LogType::Error) > 0, c.logged) << c.data;
        EXPECT_EQ(errorCode != 0, c.logged) << c.data << ": a list that cannot be read is a failure";
    }
    for (const char* data : {R"({"mValue":1e300})", "[3]"}) {
        std::int32_t errorCode = 0;
        qvtest::LogCapture log;
        Read("checkMail", data, &errorCode);
        EXPECT_NE(errorCode, 0) << data;
        EXPECT_GT(log.Count(engine::LogType::Error), 0u) << data;
    }
}

}  // namespace
}  // namespace QV
