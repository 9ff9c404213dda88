// The localized text component: keys set from the localization component, empty keys and missing texts.
#include "framework/ui/UILocalization.h"

#include <gtest/gtest.h>

#include "appfw/localization/LocalizationComponent.h"
#include "engine/scene/GameObject.h"
#include "framework/core/GameEntryBase.h"
#include "tests/framework/core/CoreTestSupport.h"
#include "tests/framework/core/LogCapture.h"
#include "tests/support/Headless.h"

namespace {

// Hands a LocalizationComponent holding two strings to GameEntryBase, then watches what a
// UILocalization writes into the Text on its own object. SetKey and SetText act at once, so no
// test runs a frame. The members h and registry are built before SetUp runs and are destroyed
// after the test, registry first.
class UILocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        localization = engine::GameObject::Create("Builtin")->AddComponent<appfw::LocalizationComponent>();
        QV::GameEntryBase::SetLocalization(localization);
        localization->AddRawString("Home.Play", "Play {0}");
        localization->AddRawString("Home.Quit", "Quit");
    }
    testsupport::Headless h;
    QV::testing::RegistryScope registry;
    appfw::LocalizationComponent* localization = nullptr;
};

TEST_F(UILocalizationTest, SetKeyShowsTheUnformattedStringAtOnceAndDisablesItself) {
    auto* go = engine::GameObject::Create("label");
    auto* text = go->AddComponent<engine::Text>();
    auto* loc = go->AddComponent<QV::UILocalization>();
    // The component is already disabled when AddComponent returns, yet the direct SetKey calls
    // below still change the text.
    EXPECT_FALSE(loc->Enabled());
    EXPECT_EQ(loc->Text(), text);
    loc->SetKey("Home.Play");
    EXPECT_EQ(text->GetText(), "Play {0}");
    loc->SetKey("Home.Quit");
    EXPECT_EQ(text->GetText(), "Quit");
}

TEST_F(UILocalizationTest, EmptyKeyIsLoggedAndTheTemplateTextStays) {
    qvtest::LogCapture log;
    auto* go = engine::GameObject::Create("label");
    auto* text = go->AddComponent<engine::Text>();
    text->SetText("template");
    // No key was set, so this call meets the empty key.
    go->AddComponent<QV::UILocalization>()->SetText();
    EXPECT_TRUE(log.HasError("Key is null or empty!"));
    EXPECT_EQ(text->GetText(), "template");
}

TEST_F(UILocalizationTest, NoTextGraphicChangesNothingAndLogsNothing) {
    qvtest::LogCapture log;
    auto* loc = engine::GameObject::Create("bare")->AddComponent<QV::UILocalization>();
    // The key is a known one, so the absent Text is the only unusual condition here.
    loc->SetKey("Home.Quit");
    EXPECT_EQ(loc->Text(), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

}  // namespace
