// Procedures: a chain of procedures changing in order, variables carried across, shutdown.
#include "appfw/procedure/ProcedureComponent.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace appfw {
namespace {

std::vector<std::string> trace;

class ProcedureLaunch;
class ProcedurePreload;
class ProcedureMenu;

class ProcedureLaunch final : public ProcedureBase {
  public:
    bool UseNativeDialog() const override { return true; }

  protected:
    void OnInit(ProcedureOwner&) override { trace.push_back("Launch.init"); }
    void OnEnter(ProcedureOwner& owner) override {
        trace.push_back("Launch.enter");
        owner.SetData("NextSceneId", 3);
        ChangeState<ProcedurePreload>(owner);  // straight through, as a launcher does
    }
    void OnLeave(ProcedureOwner&, bool) override { trace.push_back("Launch.leave"); }
};

class ProcedurePreload final : public ProcedureBase {
  public:
    bool UseNativeDialog() const override { return true; }

  protected:
    void OnInit(ProcedureOwner&) override { trace.push_back("Preload.init"); }
    void OnEnter(ProcedureOwner&) override { trace.push_back("Preload.enter"); }
    void OnUpdate(ProcedureOwner& owner, float, float) override {
        trace.push_back("Preload.update");
        if (owner.CurrentStateTime() >= 0.05f) ChangeState<ProcedureMenu>(owner);
    }
    void OnLeave(ProcedureOwner&, bool) override { trace.push_back("Preload.leave"); }
};

class ProcedureMenu final : public ProcedureBase {
  public:
    bool UseNativeDialog() const override { return false; }
    int sceneSeen = 0;

  protected:
    void OnEnter(ProcedureOwner& owner) override {
        trace.push_back("Menu.enter");
        sceneSeen = owner.GetData<int>("NextSceneId");
    }
    void OnUpdate(ProcedureOwner&, float, float) override { trace.push_back("Menu.update"); }
    void OnLeave(ProcedureOwner&, bool isShutdown) override {
        trace.push_back(isShutdown ? "Menu.leave(shutdown)" : "Menu.leave");
    }
    void OnDestroy(ProcedureOwner&) override { trace.push_back("Menu.destroy"); }
};

using Trace = std::vector<std::string>;

class ProcedureComponentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        trace.clear();
        procedures.AddProcedure(std::make_unique<ProcedureLaunch>());
        procedures.AddProcedure(std::make_unique<ProcedurePreload>());
        procedures.AddProcedure(std::make_unique<ProcedureMenu>());
    }
    ProcedureComponent procedures;
};

TEST_F(ProcedureComponentTest, ChainRunsInOrderFromTheEntryProcedure) {
    procedures.SetEntryProcedure<ProcedureLaunch>();
    EXPECT_EQ(procedures.CurrentProcedure(), nullptr);
    EXPECT_FALSE(procedures.HasProcedure<ProcedureMenu>());
    ASSERT_TRUE(procedures.Initialize());
    EXPECT_EQ(trace, (Trace{"Launch.init", "Preload.init", "Launch.enter", "Launch.leave", "Preload.enter"}));
    EXPECT_EQ(procedures.CurrentProcedure(), procedures.GetProcedure<ProcedurePreload>());
    EXPECT_TRUE(procedures.CurrentProcedure()->UseNativeDialog());

    trace.clear();
    const float dt = 1.0f / 60;
    for (int frame = 0; frame < 5; ++frame) procedures.Update(dt, dt);
    // 3 frames reach 0.05 s; the frame that changes gives Menu its enter only.
    EXPECT_EQ(trace, (Trace{"Preload.update", "Preload.update", "Preload.update", "Preload.leave",
                            "Menu.enter", "Menu.update", "Menu.update"}));
    auto* menu = procedures.GetProcedure<ProcedureMenu>();
    EXPECT_EQ(procedures.CurrentProcedure(), menu);
    EXPECT_EQ(menu->sceneSeen, 3);
    EXPECT_FALSE(menu->UseNativeDialog());
    EXPECT_FLOAT_EQ(procedures.CurrentProcedureTime(), 2 * dt);

    trace.clear();
    procedures.Shutdown();
    EXPECT_EQ(trace, (Trace{"Menu.leave(shutdown)", "Menu.destroy"}));
    EXPECT_EQ(procedures.CurrentProcedure(), nullptr);
}

TEST_F(ProcedureComponentTest, InitializeNeedsAnEntryAndRunsOnce) {
    testsupport::LogCapture log;
    EXPECT_FALSE(procedures.Initialize());
    procedures.SetEntryProcedure<ProcedureMenu>();
    EXPECT_TRUE(procedures.Initialize());
    EXPECT_FALSE(procedures.Initialize());
    procedures.AddProcedure(std::make_unique<ProcedureLaunch>());  // too late
    EXPECT_EQ(log.Count(engine::LogType::Error), 3);
    EXPECT_EQ(procedures.Fsm()->StateCount(), 3);
}

TEST(ProcedureComponentStandaloneTest, UnregisteredEntryFailsCleanly) {
    testsupport::LogCapture log;
    ProcedureComponent procedures;
    procedures.AddProcedure(std::make_unique<ProcedureMenu>());
    procedures.SetEntryProcedure<ProcedureLaunch>();
    EXPECT_FALSE(procedures.Initialize());
    EXPECT_EQ(procedures.CurrentProcedure(), nullptr);
    procedures.Update(0.1f, 0.1f);
    EXPECT_GE(log.Count(engine::LogType::Error), 1);
}

}  // namespace
}  // namespace appfw
