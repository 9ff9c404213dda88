#include "appfw/base/FrameworkBuilder.h"

#include <gtest/gtest.h>

#include "appfw/base/BaseComponent.h"
#include "appfw/base/GameFramework.h"
#include "appfw/datatable/DataTableComponent.h"
#include "appfw/event/EventComponent.h"
#include "appfw/event/LoadDataTableEventArgs.h"
#include "appfw/resource/ResourceComponent.h"
#include "appfw/sound/SoundComponent.h"
#include "appfw/ui/UIComponent.h"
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
    events->Subscribe(appfw::LoadDataTableSuccessEventArgs::EventId,
                      appfw::EventHandler(nullptr, 1, [&](const void*, appfw::GameEventArgs&) { ++loaded; }));
    auto* table = tables->CreateDataTable<testrows::TestRow>();
    ASSERT_NE(table, nullptr);
    tables->ReadData(*table, "Assets/GameMain/NResources/datatable/TestRows.txt", 0, {});
    h.Frames(3);
    EXPECT_EQ(loaded, 1);
    EXPECT_GT(table->Count(), 0);
}

}  // namespace
