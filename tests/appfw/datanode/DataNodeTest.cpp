// Data node: child names, values, full names.
#include "appfw/datanode/DataNode.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace appfw {
namespace {

TEST(DataNodeTest, NodeNamesCannotHoldSeparators) {
    testsupport::LogCapture log;
    DataNode node("n", nullptr);
    EXPECT_EQ(node.GetOrAddChild("a.b"), nullptr);
    EXPECT_EQ(node.GetOrAddChild(""), nullptr);
    // Each refused name returns null and logs one error, hence two.
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);
    DataNode* child = node.GetOrAddChild("ok");
    // A second call with the same name returns the existing child, so names stay unique under a
    // parent.
    EXPECT_EQ(node.GetOrAddChild("ok"), child);
    child->SetData(3);
    child->ClearData();
    EXPECT_FALSE(child->HasData());
}

TEST(DataNodeTest, FullNameSkipsTheRoot) {
    DataNode root("<Root>", nullptr);
    DataNode* leaf = root.GetOrAddChild("play")->GetOrAddChild("needOffLine");
    // The root's own name is left out; the path starts at its child.
    EXPECT_EQ(leaf->FullName(), "play.needOffLine");
    EXPECT_EQ(root.GetAllChildren().size(), 1u);
    EXPECT_TRUE(root.RemoveChild("play"));
    // Nothing is left to remove, which is reported as false.
    EXPECT_FALSE(root.RemoveChild("play"));
}

}  // namespace
}  // namespace appfw
