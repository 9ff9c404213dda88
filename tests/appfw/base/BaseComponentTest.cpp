/*
 * Tests how the base component pauses and restores game speed, and in which order one frame
 * updates framework modules and game behaviours. The recording components append a word to a
 * journal that the fixture owns, and the test compares it after a single headless frame.
 */
#include "appfw/base/BaseComponent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "appfw/base/GameFramework.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "tests/support/Headless.h"

namespace {

// Set only between SetUp and TearDown; the components below use it without a null check, so none
// may update outside that span.
std::vector<std::string>* g_order = nullptr;

struct EarlyModule : appfw::FrameworkComponent {
    ENGINE_COMPONENT(EarlyModule)
    int FrameworkUpdateOrder() const override { return 10; }
    void FrameworkUpdate(float, float) override { g_order->push_back("early"); }
};
struct LateModule : appfw::FrameworkComponent {
    ENGINE_COMPONENT(LateModule)
    int FrameworkUpdateOrder() const override { return 50; }
    void FrameworkUpdate(float, float) override { g_order->push_back("late"); }
};
struct GameLogic : engine::Behaviour {
    ENGINE_COMPONENT(GameLogic)
    void Update() override { g_order->push_back("game"); }
};

class BaseComponentTest : public ::testing::Test {
protected:
    void SetUp() override { g_order = &order; }
    void TearDown() override { g_order = nullptr; }
    testsupport::Headless h;
    std::vector<std::string> order;
};

TEST_F(BaseComponentTest, PauseRemembersSpeedAndIsIdempotent) {
    auto* base = engine::GameObject::Create("Base")->AddComponent<appfw::BaseComponent>();
    base->SetGameSpeed(2.0f);
    base->PauseGame();
    // If this second pause saved the current speed again it would save 0, and the resume below
    // would give 0 instead of 2.
    base->PauseGame();
    EXPECT_TRUE(base->IsGamePaused());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    base->ResumeGame();
    EXPECT_FLOAT_EQ(base->GameSpeed(), 2.0f);
    base->ResetNormalGameSpeed();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(appfw::GameFramework::Get<appfw::BaseComponent>(), base);
}

TEST_F(BaseComponentTest, ModulesRunInUpdateOrderBeforeGameBehaviours) {
    // Added in the reverse of the expected order: plain creation order would give game, late,
    // early, so only the update orders 10 and 50 and modules before behaviours pass.
    engine::GameObject::Create("game")->AddComponent<GameLogic>();
    engine::GameObject* root = engine::GameObject::Create("GameFramework");
    root->AddComponent<LateModule>();
    root->AddComponent<EarlyModule>();
    root->AddComponent<appfw::BaseComponent>();
    h.Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"early", "late", "game"}));
}

}  // namespace
