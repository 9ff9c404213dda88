// Value records read from and written to their JSON form.
#include "framework/core/QVValue.h"

#include <gtest/gtest.h>

namespace {

TEST(QVValueTest, JsonKeysAndDefaults) {
    const QV::QVIntValue mail = nlohmann::json::parse(R"({"mError":3,"mValue":12})").get<QV::QVIntValue>();
    EXPECT_EQ(mail.Error(), 3);
    EXPECT_EQ(mail.Value(), 12);
    // A missing mError reads as 0.
    const auto time = nlohmann::json::parse(R"({"mValue":"2024-03-07"})").get<QV::QVStringValue>();
    EXPECT_EQ(time.Error(), 0);
    EXPECT_EQ(time.Value(), "2024-03-07");
    // A value of the wrong type and a null both fall back to 0, where a plain typed read by the
    // JSON library would throw.
    const auto mistyped = nlohmann::json::parse(R"({"mValue":"x","mError":null})").get<QV::QVFloatValue>();
    EXPECT_EQ(mistyped.Value(), 0.0f);
    // The library's default object sorts its keys, so mError is written first.
    EXPECT_EQ(nlohmann::json(QV::QVFloatValue(1.5f)).dump(), R"({"mError":0,"mValue":1.5})");
    QV::QVStringValue v("a");
    // The error is set apart from the value, which stays "a".
    v.SetError(7);
    EXPECT_EQ(nlohmann::json(v).dump(), R"({"mError":7,"mValue":"a"})");
}

}  // namespace
