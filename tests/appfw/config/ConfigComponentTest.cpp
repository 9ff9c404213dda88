/*
 * Loads one tab-separated block into a config component, then checks typed lookups, the fallback
 * for a value of the wrong form, and the refusal of bad lines and repeated keys.
 */
#include "appfw/config/ConfigComponent.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "tests/support/Headless.h"

namespace {

TEST(ConfigComponentTest, ParsesTypedValuesAndRejectsMalformedLines) {
    testsupport::Headless h;
    // The level is set through a static call and so outlives this test; the last statement sets it
    // back.
    engine::Log::SetEchoLevel(engine::LogType::Assert);
    auto* config = engine::GameObject::Create("c")->AddComponent<appfw::ConfigComponent>();
    EXPECT_TRUE(config->ParseData("# comment\r\nGameId\t1001\r\nScale\t1.5\nDebug\ttrue\nName\tparty\n\n"));
    EXPECT_EQ(config->GetInt("GameId"), 1001);
    EXPECT_FLOAT_EQ(config->GetFloat("Scale"), 1.5f);
    EXPECT_TRUE(config->GetBool("Debug"));
    EXPECT_EQ(config->GetString("Name"), "party");
    // "party" is no integer, so the caller's default comes back.
    EXPECT_EQ(config->GetInt("Name", 7), 7);
    EXPECT_FALSE(config->ParseData("NoTab\n"));
    EXPECT_FALSE(config->AddConfig("GameId", "2"));
    // Neither the refused line nor the second GameId added an entry or replaced one.
    EXPECT_EQ(config->Count(), 4u);
    engine::Log::SetEchoLevel(engine::LogType::Log);
}

}  // namespace
