// The bound-child-path check used by the asset test.
#include "engine/prefab/PrefabChecks.h"

#include <gtest/gtest.h>

#include "engine/prefab/PrefabLoader.h"
#include "tests/support/Headless.h"

namespace {

using engine::PrefabChecks;

TEST(PrefabChecksTest, ReportsTheMissingPathsInTheOrderGiven) {
    testsupport::Headless h;
    auto prefab = engine::PrefabLoader::Load(
        R"json({"name": "Form", "children": [{"name": "Center", "active": false, "children": [{"name": "Btn (1)"}]},
            {"name": "Bg Img"}]})json",
        "form.json");
    ASSERT_TRUE(prefab);
    // Names must match whole, so "Bg" does not find "Bg Img", and a path fails if just its last
    // part is absent. Center is inactive but its children are still found.
    const std::vector<std::string> paths = {"Center/Btn (1)", "Center/BtnPause", "Bg Img", "Bg",
                                            "Center/Btn (1)/X"};
    // Same order as in the list above, because the comparison is between whole vectors.
    const std::vector<std::string> missing = {"Center/BtnPause", "Bg", "Center/Btn (1)/X"};
    EXPECT_EQ(PrefabChecks::FindMissingChildren(*prefab, paths), missing);
    // Live trees (an instantiated copy) check the same way.
    EXPECT_EQ(PrefabChecks::FindMissingChildren(*prefab->Instantiate(), paths), missing);
    // A path may end at a node that has children of its own; it need not lead to a leaf.
    EXPECT_TRUE(PrefabChecks::FindMissingChildren(*prefab, {"Center", "Bg Img"}).empty());
}

}  // namespace
