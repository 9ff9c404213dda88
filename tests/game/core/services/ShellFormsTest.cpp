// The shell screens are asked for by their form ids; the rules that guard the rating and sign-in screens.
#include "game/core/services/ShellForms.h"

#include <gtest/gtest.h>

#include "appfw/base/BaseComponent.h"
#include "appfw/event/EventComponent.h"
#include "appfw/resource/ResourceComponent.h"
#include "appfw/ui/UIComponent.h"
#include "framework/ui/QVUIFormInfo.h"
#include "framework/ui/UGuiGroupHelper.h"
#include "framework/ui/UIExtension.h"
#include "game/core/services/SignManager_Russian.h"
#include "tests/game/core/GameCoreTestSupport.h"
#include "tests/support/LogCapture.h"

namespace QV::Main {
namespace {

using testing::GameCoreScope;

// Builds just enough of the shell to accept form requests: event, resource and UI components
// registered with GameEntryBase, plus the form and game tables. The tests look at the request a
// ShellForms call leaves behind and never wait for a screen to appear.
class ShellFormsTest : public ::testing::Test {
protected:
    void SetUp() override {
        UIExtension::Init();
        auto* builtin = engine::GameObject::Create("Builtin");
        builtin->AddComponent<appfw::BaseComponent>();
        GameEntryBase::SetEvent(builtin->AddComponent<appfw::EventComponent>());
        auto* resources = builtin->AddComponent<appfw::ResourceComponent>();
        resources->SetAssetRoot(QV_TEST_ASSET_DIR);
        GameEntryBase::SetResource(resources);
        ui = engine::GameObject::Create("UI", &builtin->transform())->AddComponent<appfw::UIComponent>();
        ui->AddUIGroup("Second", 2, UGuiGroupHelper::Factory());
        ui->AddUIGroup("Third", 3, UGuiGroupHelper::Factory());
        GameEntryBase::SetUI(ui);
        // This table is loaded under an explicit name, while the game table below uses the default
        // one.
        ASSERT_TRUE(scope.LoadAssetTable<QVUIFormInfo>("UIFormInfo"));
        ASSERT_TRUE(scope.LoadAssetTable<QVGameInfo>());
        // Must follow the game table, whose rows it makes available; the first test takes row 1013
        // from GameInfoDic.
        GameRuningTimeData_Russian::Instance().SetGameData();
    }
    // The same call as at the start of SetUp, so that nothing a test registered is carried into
    // the next one.
    void TearDown() override { UIExtension::Init(); }
    // True while the form's prefab is still loading. No test here runs a frame, so an accepted
    // request stays pending long enough to be seen. "ShopForm" is looked up as
    // "Assets/GameMain/NResources/UI/ShopForm.prefab", and the name must match exactly.
    bool Requested(std::string_view asset) const {
        return ui->IsLoadingUIForm("Assets/GameMain/NResources/UI/" + std::string(asset) + ".prefab");
    }

    GameCoreScope scope{"shell"};
    appfw::UIComponent* ui = nullptr;
};

// Checks two things for each call: a serial came back, meaning the request was accepted, and the
// prefab being loaded is the expected one. The second catches a call wired to the wrong form id.
TEST_F(ShellFormsTest, EachCallAsksForItsScreen) {
    testsupport::LogCapture log;
    // at() throws when the row is missing, so the test can't go on with a null row, which
    // OpenSelectPlayer refuses.
    const QVGameInfo* row = GameRuningTimeData_Russian::Instance().GameInfoDic.at(1013);
    // The braces run the calls from top to bottom, and all of them are made before the loop checks
    // the first. The requests are therefore pending side by side, and none may push out another.
    const std::vector<std::pair<std::optional<int>, const char*>> calls = {
        {ShellForms::OpenHomeForm(LoginEventType::LoginIn), "HomeForm"},
        {ShellForms::OpenGameSelect(), "GameSelectForm"},
        {ShellForms::OpenSelectPlayer(row), "SelectPlayer"},
        {ShellForms::OpenBanner("cp_001"), "QVBanner"},
        {ShellForms::OpenAdsToReceive({1.0f, 2.0f}), "AdsToReceiveForm"},
        {ShellForms::OpenTournament(), "TournamentForm"},
        {ShellForms::OpenShop(), "ShopForm"},
        {ShellForms::OpenWheel(), "WheelSurfForm"},
        {ShellForms::OpenGetGold(80, EnterForm::SignForm), "GetGoldForm"},
        {ShellForms::OpenOfflineMessage(), "MsgDialogForm"}};
    for (const auto& [serial, asset] : calls) {
        EXPECT_TRUE(serial.has_value()) << asset;
        EXPECT_TRUE(Requested(asset)) << asset;
    }
}

// A null row gives an empty result and a logged error, and no serial.
TEST_F(ShellFormsTest, ThePlayerModeScreenNeedsAGame) {
    testsupport::LogCapture log;
    EXPECT_FALSE(ShellForms::OpenSelectPlayer(nullptr).has_value());
    EXPECT_TRUE(log.ErrorContains("needs a game row"));
}

TEST_F(ShellFormsTest, RatingAndSignInOpenOnlyWhenDue) {
    auto& state = GameRuningTimeData_Russian::Instance();
    state.PlayerData = std::make_unique<PlayerData>(PlayerData::Load());
    // Pins the threshold from both sides: two games played are too few, the third makes the rating
    // screen due.
    state.PlayGamesCount = 2;
    EXPECT_FALSE(ShellForms::OpenRateFormIfDue().has_value());
    state.PlayGamesCount = 3;
    EXPECT_TRUE(ShellForms::OpenRateFormIfDue().has_value());
    // The manager is a singleton and may hold a calendar from an earlier test, so it is emptied
    // before the case without one.
    SignManager_Russian::Instance().ResetState();
    EXPECT_FALSE(ShellForms::OpenSignIfDue().has_value());  // no calendar loaded
    ASSERT_TRUE(scope.LoadAssetTable<QVSignInfo>());
    ASSERT_TRUE(SignManager_Russian::Instance().Init());
    // Nothing has been claimed in this scope's store, so day one is on offer whatever the real
    // date is.
    EXPECT_TRUE(ShellForms::OpenSignIfDue().has_value());
    EXPECT_TRUE(Requested("SignForm"));
    // Leaves no calendar behind for the tests that follow.
    SignManager_Russian::Instance().ResetState();
}

// Uses no fixture, since SetUp would register a UI component. The explicit null makes the result
// independent of the tests that ran earlier.
TEST(ShellFormsWithoutUI, RequestsAreRefusedAndLogged) {
    testsupport::LogCapture log;
    GameEntryBase::SetUI(nullptr);
    EXPECT_FALSE(ShellForms::OpenShop().has_value());
    EXPECT_TRUE(log.ErrorContains("no UI component"));
}

}  // namespace
}  // namespace QV::Main
