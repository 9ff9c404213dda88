// The UI groups file: the shipped groups, malformed files and entries.
#include "framework/ui/UIGroupSetup.h"

#include <gtest/gtest.h>

#include "appfw/ui/UIComponent.h"
#include "appfw/ui/UIGroup.h"
#include "engine/scene/GameObject.h"
#include "framework/ui/UGuiGroupHelper.h"
#include "tests/support/Headless.h"
#include "tests/support/LogCapture.h"

namespace {

// Checks how groups described in JSON, read from a file or passed as a string, end up in a
// UIComponent, judged by the returned count, the groups present and the errors logged. Text that
// can't be used as a whole returns 0 and logs one error, while a bad entry costs only itself.
// Members initialise in declaration order, so h exists before the GameObject is created.
class UIGroupSetupTest : public ::testing::Test {
protected:
    testsupport::Headless h;
    appfw::UIComponent* ui = engine::GameObject::Create("UI")->AddComponent<appfw::UIComponent>();
};

TEST_F(UIGroupSetupTest, ShippedFileAddsTheNamedGroupsInOrder) {
    EXPECT_EQ(QV::UIGroupSetup::AddGroupsFromFile(*ui, std::string(QV_TEST_ASSET_DIR "/") +
                                                           QV::UIGroupSetup::DefaultFile),
              2);
    const auto groups = ui->GetAllUIGroups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0]->Name(), "Second");
    EXPECT_EQ(groups[1]->Name(), "Third");
    EXPECT_LT(groups[0]->Depth(), groups[1]->Depth());  // "Third" sorts above "Second"
    EXPECT_NE(dynamic_cast<QV::UGuiGroupHelper*>(&groups[1]->Helper()), nullptr);
}

TEST_F(UIGroupSetupTest, BadFilesAndEntriesAreLoggedAndSkipped) {
    testsupport::LogCapture log;
    EXPECT_EQ(QV::UIGroupSetup::AddGroupsFromFile(*ui, "/nonexistent/UIGroups.json"), 0);
    EXPECT_EQ(QV::UIGroupSetup::AddGroupsFromText(*ui, "{\"groups\": [", "broken"), 0);
    EXPECT_EQ(QV::UIGroupSetup::AddGroupsFromText(*ui, "[1, 2]", "array"), 0);
    EXPECT_EQ(log.errors.size(), 3u);
    // Drops the three errors above so that the final check counts only those from the mixed text.
    log.errors.clear();
    const char* text = R"({"groups": [{"name": "A", "depth": 1}, {"name": "", "depth": 2}, {"name": "B", "depth": "3"},
                                       7, {"name": "A", "depth": 4}, {"name": "C", "depth": 5}]})";
    EXPECT_EQ(QV::UIGroupSetup::AddGroupsFromText(*ui, text, "mixed"), 2);  // A and C; the repeated A is refused
    ASSERT_EQ(ui->UIGroupCount(), 2);
    EXPECT_EQ(ui->GetUIGroup("A")->Depth(), 1);
    // Four entries are refused: the empty name, the string depth, the bare 7 and the second A.
    EXPECT_GE(log.errors.size(), 4u);
}

}  // namespace
