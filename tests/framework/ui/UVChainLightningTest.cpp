// Lightning line: the ends and their lift, the split count from detail and displacement, the scripted jitter
// of a split, the pause at time scale 0, and the guard against a detail that would never stop splitting.
#include "framework/ui/UVChainLightning.h"

#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/prefab/PrefabLoader.h"
#include "engine/scene/GameObject.h"
#include "tests/framework/core/LogCapture.h"
#include "tests/support/Headless.h"

using namespace engine;

namespace {

// Members are built in declaration order, so the headless engine h exists before the first
// GameObject is created, and the LineRenderer is already on the object when the bolt is added
// beside it. The ends and the bolt are separate objects, so a test can move or drop an end without
// touching the line.
class UVChainLightningTest : public ::testing::Test {
protected:
    testsupport::Headless h;
    GameObject* from = GameObject::Create("From");
    GameObject* to = GameObject::Create("To");
    GameObject* go = GameObject::Create("Bolt");
    LineRenderer* line = go->AddComponent<LineRenderer>();
    QV::UVChainLightning* bolt = go->AddComponent<QV::UVChainLightning>();

    // The ends sit at different depths, 1 and 5, so a test can tell which end a point took its z
    // from. The lift of 2 shows as y = 2 on both ends, although both transforms stand at y = 0.
    void SetUp() override {
        from->transform().SetPosition({0, 0, 1});
        to->transform().SetPosition({16, 0, 5});
        bolt->SetStart(&from->transform());
        bolt->SetTarget(&to->transform());
        bolt->yOffset = 2.0f;
    }
    // The cosmetic stream and the time scale are static and outlive a test. Leftover scripted
    // numbers or a time scale of 0 would otherwise change the next test.
    void TearDown() override {
        Random::Cosmetic().ClearScripted();
        Time::SetTimeScale(1.0f);
    }
};

TEST_F(UVChainLightningTest, SplitsUntilTheDisplacementFallsBelowDetail) {
    h.Frame();
    // 15, 7.5, 3.75 and 1.875 split; 0.9375 does not: 16 segments.
    ASSERT_EQ(line->PositionCount(), 17);
    EXPECT_EQ(line->GetPosition(0), Vector3(0, 2, 1));
    EXPECT_EQ(line->GetPosition(16), Vector3(16, 2, 5));
    // The loop stops at 15 because point 16 is the target end, which keeps its own depth of 5.
    for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(line->GetPosition(i).z, 1.0f) << i;  // the start's depth

    // Each split halves the displacement and doubles the segments. Detail 2 splits at 15, 7.5 and
    // 3.75 but not at 1.875, so there are 8 segments and 9 points. Detail 16 is above 15 from the
    // start, and a negative displacement is below any positive detail: both leave just the two
    // ends.
    const struct {
        float detail, displacement;
        int points;
    } cases[] = {{1, 15, 17}, {2, 15, 9}, {16, 15, 2}, {1, -3, 2}};
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.detail) + " / " + std::to_string(k.displacement));
        bolt->detail = k.detail;
        bolt->displacement = k.displacement;
        h.Frame();
        EXPECT_EQ(line->PositionCount(), k.points);
    }
}

TEST_F(UVChainLightningTest, EachSplitMovesItsMidpointByTheCosmeticStreamOnly) {
    // First split: x by +half the displacement, y by -half; every later one stays on its segment.
    Random::Cosmetic().PushScripted(1.0f);
    Random::Cosmetic().PushScripted(0.0f);
    // A split takes two numbers, x then y, and 16 segments need 1 + 2 + 4 + 8 = 15 splits, so 30
    // numbers: the two above and these 28. A value of 0.5 is the middle of the range and gives no
    // offset.
    for (int i = 0; i < 28; ++i) Random::Cosmetic().PushScripted(0.5f);
    const Random::State rules = Random::GetState();
    h.Frame();
    EXPECT_EQ(Random::GetState(), rules) << "a bolt never draws from the shared source";
    ASSERT_EQ(line->PositionCount(), 17);
    // Point 8 is the middle of 16 segments, the first split. The unmoved midpoint is (8, 2); half
    // of 15 is 7.5, so x becomes 8 + 7.5 = 15.5 and y becomes 2 - 7.5 = -5.5.
    EXPECT_EQ(line->GetPosition(8), Vector3(15.5f, -5.5f, 1));
    EXPECT_EQ(line->GetPosition(4),
              Vector3(7.75f, -1.75f, 1));  // halfway from the start to the moved midpoint
    EXPECT_EQ(bolt->LinePositions().size(), 17u);
}

TEST_F(UVChainLightningTest, TimeScaleZeroKeepsTheLine) {
    h.Frame();
    // Point 16 is the target end, so it would follow the move below at once if the line were
    // rebuilt while time stands still.
    const Vector3 before = line->GetPosition(16);
    Time::SetTimeScale(0.0f);
    to->transform().SetPosition({100, 0, 0});
    h.Frames(3);
    EXPECT_EQ(line->GetPosition(16), before);
    Time::SetTimeScale(1.0f);
    // A single frame at normal speed is enough to pick up the move made during the pause.
    h.Frame();
    EXPECT_EQ(line->GetPosition(16), Vector3(100, 2, 0));
}

TEST_F(UVChainLightningTest, MissingEndsAreTheOriginAndZeroDetailStillStops) {
    bolt->SetStart(nullptr);
    bolt->SetTarget(nullptr);
    bolt->detail = 0.0f;
    h.Frame();
    // With detail 0 the halved displacement does not drop below the limit in any useful number of
    // splits, so the depth cap ends it: kMaxDepth halvings give 2^kMaxDepth segments and one point
    // more.
    ASSERT_EQ(line->PositionCount(), (1 << QV::UVChainLightning::kMaxDepth) + 1);
    // The y of 0 shows that the lift of 2 set in SetUp is not added to a missing end.
    EXPECT_EQ(line->GetPosition(0), Vector3(0, 0, 0));
    EXPECT_EQ(line->GetPosition(line->PositionCount() - 1), Vector3(0, 0, 0));
}

// A plain TEST, because the fixture would put a LineRenderer on the object.
TEST(UVChainLightningAlone, WithoutALineRendererIsLogged) {
    testsupport::Headless h;
    // The capture starts before the component is added, so it sees the error whether it is logged
    // on adding or in the first frame.
    qvtest::LogCapture capture;
    GameObject::Create("Bolt")->AddComponent<QV::UVChainLightning>();
    h.Frame();
    EXPECT_TRUE(capture.HasError("UVChainLightning 'Bolt': no LineRenderer"));
}

}  // namespace

namespace {

TEST(UVChainLightningPrefab, ReadsItsSettingsAndEndPaths) {
    testsupport::Headless h;
    RegisterEngineTypes();
    // The bolt's type has to be registered before the load, since the JSON names it as a
    // component.
    QV::RegisterUVChainLightningPrefabTypes();
    PrefabErrors errors;
    auto prefab = PrefabLoader::Load(R"({
      "name": "Chain",
      "children": [
        {"name": "Bolt",
         "components": [{"type": "LineRenderer"},
                        {"type": "UVChainLightning", "detail": 2, "displacement": 8, "yOffset": 0.5,
                         "start": "../A", "target": "../B"}]},
        {"name": "A"}, {"name": "B", "transform": {"position": [4, 0, 0]}}]
    })",
                                     "Effects/Chain.json", &errors);
    ASSERT_TRUE(prefab) << errors.Text();
    GameObject* copy = prefab->Instantiate();
    auto* bolt = copy->transform().Find("Bolt")->gameObject().GetComponent<QV::UVChainLightning>();
    ASSERT_NE(bolt, nullptr);
    EXPECT_FLOAT_EQ(bolt->detail, 2.0f);
    EXPECT_FLOAT_EQ(bolt->displacement, 8.0f);
    EXPECT_FLOAT_EQ(bolt->yOffset, 0.5f);
    // "../A" climbs from Bolt to the prefab's root and down to A. The comparison is with the
    // copy's own child, so the path must resolve inside the instance.
    EXPECT_EQ(bolt->start(), copy->transform().Find("A"));
    EXPECT_EQ(bolt->target(), copy->transform().Find("B"));
    h.Frame();
    // B stands at x = 4 and y = 0, and the yOffset of 0.5 read from the JSON lifts the last point
    // to 0.5.
    EXPECT_EQ(bolt->LinePositions().back(), Vector3(4, 0.5f, 0));
}

}  // namespace
