// Data nodes: typed values by path, separators, children order, removal.
#include "appfw/datanode/DataNodeComponent.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace appfw {
namespace {

TEST(DataNodeComponentTest, TypedValuesByPath) {
    testsupport::LogCapture log;
    DataNodeComponent nodes;
    int target = 0;
    nodes.SetData("play.needOffLine", true);
    nodes.SetData("play.level", 4);
    nodes.SetData("play.speed", 0.5f);
    // The separators '.', '/' and '\' are interchangeable: a path written with one is read back
    // below with another.
    nodes.SetData("player/name", "Ann");
    nodes.SetData("player\\target", &target);
    EXPECT_TRUE(nodes.GetData<bool>("play.needOffLine"));
    EXPECT_EQ(nodes.GetData<int>("play/level"), 4);
    EXPECT_EQ(nodes.GetData<float>("play\\speed"), 0.5f);
    EXPECT_EQ(nodes.GetData<std::string>("player.name"), "Ann");
    EXPECT_EQ(nodes.GetData<int*>("player.target"), &target);
    // Checked before the fallback reads, because one of those adds an error to the same log.
    EXPECT_TRUE(log.lines.empty());

    EXPECT_EQ(nodes.GetData<int>("play.missing", 7), 7);
    EXPECT_EQ(nodes.GetData<int>("play", 8), 8);              // a node without a value
    EXPECT_EQ(nodes.GetData<int>("play.needOffLine", 9), 9);  // wrong type
    // Just one of the three fallback reads logs an error; for the others the default is a quiet,
    // ordinary result.
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

TEST(DataNodeComponentTest, PathsTolerateEmptySegmentsAndEmptyPathIsRoot) {
    DataNodeComponent nodes;
    // Splits into "", "a", "", "b", ""; the empty segments are dropped, which leaves the path a.b.
    nodes.SetData(".a..b/", 1);
    EXPECT_EQ(nodes.GetData<int>("a.b"), 1);
    EXPECT_EQ(nodes.GetNode(""), &nodes.Root());
    EXPECT_EQ(nodes.GetNode("a.b")->FullName(), "a.b");
    EXPECT_EQ(nodes.Root().FullName(), "");
    EXPECT_EQ(DataNodeComponent::SplitPath("x/y\\z.w").size(), 4u);
}

TEST(DataNodeComponentTest, ChildrenKeepInsertionOrderAndRemoveTakesTheSubtree) {
    DataNodeComponent nodes;
    nodes.SetData("s.zeta", 1);
    nodes.SetData("s.alpha", 2);
    nodes.SetData("s.mid.deep", 3);
    DataNode* s = nodes.GetNode("s");
    ASSERT_NE(s, nullptr);
    // Setting s.mid.deep also created mid on the way, so s holds zeta, alpha and mid.
    ASSERT_EQ(s->ChildCount(), 3);
    EXPECT_EQ(s->GetChild(0)->Name(), "zeta");
    EXPECT_EQ(s->GetChild(1)->Name(), "alpha");
    EXPECT_EQ(s->GetChild(2)->Parent(), s);
    // An index equal to the child count gives null, so callers can probe without checking the
    // count first.
    EXPECT_EQ(s->GetChild(3), nullptr);

    EXPECT_TRUE(nodes.RemoveNode("s.mid"));
    EXPECT_EQ(nodes.GetNode("s.mid.deep"), nullptr);
    EXPECT_FALSE(nodes.RemoveNode("s.mid"));
    EXPECT_FALSE(nodes.RemoveNode(""));  // the root stays
    // The pointer s is still usable here, since removing mid touches only that child and what lies
    // below it.
    EXPECT_EQ(s->ChildCount(), 2);

    nodes.Clear();
    // Clear empties the root but keeps it, so Root() can be called afterwards.
    EXPECT_EQ(nodes.Root().ChildCount(), 0);
    EXPECT_FALSE(nodes.Root().HasData());
}

}  // namespace
}  // namespace appfw
