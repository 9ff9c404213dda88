/*
 * Boots the whole framework on the test data and checks it from start to end. The first test finds
 * the modules by type and loads a data table through them; the second opens a form and shows an
 * entity, then destroys the root and reads from a journal how each was ended; the last follows the
 * process-wide asset root across two framework lifetimes. Requests such as loading a table or
 * opening a form are given a few frames before their result is checked.
 */
#include "appfw/base/FrameworkBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "appfw/base/BaseComponent.h"
#include "appfw/base/GameFramework.h"
#include "appfw/datatable/DataTableComponent.h"
#include "appfw/event/EventComponent.h"
#include "appfw/event/LoadDataTableEventArgs.h"
#include "appfw/resource/ResourceComponent.h"
#include "appfw/sound/SoundComponent.h"
#include "appfw/ui/UIComponent.h"
#include "appfw/entity/EntityComponent.h"
#include "appfw/entity/EntityLogic.h"
#include "appfw/entity/EntityLogicRegistry.h"
#include "appfw/ui/UIFormLogic.h"
#include "engine/io/Paths.h"
#include "engine/prefab/LogicRegistry.h"
#include "engine/scene/GameObject.h"
#include "tests/appfw/datatable/TestRow.h"
#include "tests/support/Headless.h"

namespace {

TEST(FrameworkBuilderTest, EveryModuleIsFoundByTypeAndDataTablesLoadThroughTheResourceMapping) {
    testsupport::Headless h;
    engine::GameObject* root = h.BootFramework(QV_TEST_DATA_DIR);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(engine::GameObject::Find("Builtin"), root);
    auto* forms = appfw::GameFramework::Get<appfw::UIComponent>();
    ASSERT_NE(forms, nullptr);
    engine::GameObject* instances = forms->InstanceRoot();
    EXPECT_EQ(instances, engine::GameObject::Find("Builtin/UI/UI Form Instances"));
    EXPECT_NE(appfw::GameFramework::Get<appfw::BaseComponent>(), nullptr);
    EXPECT_NE(appfw::GameFramework::Get<appfw::SoundComponent>(), nullptr);
    auto* resources = appfw::GameFramework::Get<appfw::ResourceComponent>();
    ASSERT_NE(resources, nullptr);
    EXPECT_EQ(resources->Mode(), appfw::ResourceMode::Package);
    EXPECT_TRUE(resources->HasLoader(appfw::AssetKind::Prefab));
    EXPECT_TRUE(resources->HasLoader(appfw::AssetKind::AudioClip));

    auto* tables = appfw::GameFramework::Get<appfw::DataTableComponent>();
    auto* events = appfw::GameFramework::Get<appfw::EventComponent>();
    int loaded = 0;
    // Subscribed before the read is requested, so the success event can't be missed. The handler
    // counts into a local by reference, so it must not be called after this test's scope ends.
    events->Subscribe(appfw::LoadDataTableSuccessEventArgs::EventId,
                      appfw::EventHandler(nullptr, 1, [&](const void*, appfw::GameEventArgs&) { ++loaded; }));
    auto* table = tables->CreateDataTable<testrows::TestRow>();
    ASSERT_NE(table, nullptr);
    tables->ReadData(*table, "Assets/GameMain/NResources/datatable/TestRows.txt", 0, {});
    h.Frames(3);
    // Exactly one: a load that reports success twice fails here as well as one that never reports.
    EXPECT_EQ(loaded, 1);
    EXPECT_GT(table->Count(), 0);
}

// Records how it was closed or hidden, in a journal that outlives the object.
std::vector<std::string> g_closes;

// Writes down the shutdown flag it is closed with, so an ordinary close leaves a different entry
// from one caused by the framework going down.
class ShutdownForm : public appfw::UIFormLogic {
    ENGINE_COMPONENT(ShutdownForm)
protected:
    void OnClose(bool isShutdown, const std::any&) override {
        g_closes.push_back(std::string("form ") + (isShutdown ? "shutdown" : "close"));
    }
};

class ShutdownEntity : public appfw::EntityLogic {
    ENGINE_COMPONENT(ShutdownEntity)
protected:
    void OnHide(bool isShutdown, const std::any&) override {
        g_closes.push_back(std::string("entity ") + (isShutdown ? "shutdown" : "hide"));
    }
};

TEST(FrameworkBuilderTest, DestroyingTheRootClosesFormsAndHidesEntitiesAsShutdownDoes) {
    // The journal is global and keeps its entries between runs in one process, so a repeated run
    // would otherwise see the old ones.
    g_closes.clear();
    testsupport::Headless h;
    engine::LogicRegistry::Register<ShutdownForm>("uiform.test.RecordingForm");
    // The same name is passed to ShowEntity below, which is how the shown entity gets this logic;
    // it has to be registered before that call.
    appfw::EntityLogicRegistry::Register<ShutdownEntity>("test.ShutdownEntity");
    engine::GameObject* root = h.BootFramework(QV_TEST_DATA_DIR);
    ASSERT_NE(root, nullptr);
    auto* ui = appfw::GameFramework::Get<appfw::UIComponent>();
    auto* entities = appfw::GameFramework::Get<appfw::EntityComponent>();
    ASSERT_TRUE(ui->AddUIGroup("Main"));
    const int form = ui->OpenUIForm("Assets/GameMain/NResources/uiform/UI/UIForms/RecordingForm.prefab", "Main");
    entities->ShowEntity(7, "test.ShutdownEntity", "Assets/GameMain/NResources/entity/Entities/Ball.prefab", "Game");
    h.Frames(3);
    // Both must really be open before the root goes, or there would be nothing to close and the
    // journal would prove nothing.
    ASSERT_TRUE(ui->HasUIForm(form));
    ASSERT_TRUE(entities->HasEntity(7));

    engine::GameObject::Destroy(root);
    h.Frame();
    // Sorted so that the test doesn't depend on whether forms or entities are ended first;
    // "entity" sorts before "form".
    std::sort(g_closes.begin(), g_closes.end());
    // One entry each: a second close, or one with the flag false such as "form close", makes the
    // lists differ.
    EXPECT_EQ(g_closes, (std::vector<std::string>{"entity shutdown", "form shutdown"}));
    EXPECT_EQ(appfw::GameFramework::Get<appfw::UIComponent>(), nullptr) << "the modules are gone";
}

}  // namespace

namespace {

// The asset root a framework's boot sets is the process's while that framework lives: once its root is
// destroyed (the application's end, a test's end), the root it replaced is back for whatever runs next.
TEST(FrameworkBuilderTest, TheAssetRootItSetLastsAsLongAsTheFramework) {
    // Read before any boot, as the value both halves must come back to.
    const std::string before = engine::Paths::AssetRoot();
    {
        testsupport::Headless h;
        engine::GameObject* root = h.BootFramework(QV_TEST_DATA_DIR);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(engine::Paths::AssetRoot(), QV_TEST_DATA_DIR);
        engine::GameObject::Destroy(root);
        h.Frame();
        // Checked while the headless engine is still alive, so it is the root's destruction that
        // restores the path and not the engine's end.
        EXPECT_EQ(engine::Paths::AssetRoot(), before);
    }
    {
        testsupport::Headless h;
        // The root is deliberately not destroyed here: leaving the scope ends the engine, and that
        // alone has to restore the path.
        ASSERT_NE(h.BootFramework(QV_TEST_DATA_DIR), nullptr);
    }
    EXPECT_EQ(engine::Paths::AssetRoot(), before) << "the application's end takes the framework's root with it";
}

}  // namespace
