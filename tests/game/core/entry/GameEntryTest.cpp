// The entry component's static helpers and its 1 s tick.
#include "game/core/entry/GameEntry.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "engine/physics/CircleCollider2D.h"
#include "engine/scene/GameObject.h"
#include "tests/support/Headless.h"
#include "tests/support/LogCapture.h"

namespace QV::Main {
namespace {

using engine::Vector3;

// The list is copied before the second call and compared after it, which shows that a result does
// not change when the function runs again. Values come from 0 to 4 for a range of 5, without
// repeats.
TEST(GameEntryTest, RandomIdxGivesDistinctValuesInANewListEachCall) {
    testsupport::Headless h(7);
    const std::vector<int> first = GameEntry::GetRandomIdx(5, 4);
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(std::set<int>(first.begin(), first.end()).size(), 4u);
    EXPECT_TRUE(std::all_of(first.begin(), first.end(), [](int v) { return v >= 0 && v < 5; }));
    const std::vector<int> kept = first;
    const std::vector<int> second = GameEntry::GetRandomIdx(5, 2);
    EXPECT_EQ(first, kept);  // a later call leaves the caller's list alone
    EXPECT_EQ(second.size(), 2u);
}

// Nine values out of five cannot be distinct, so the request is cut to five and each index appears
// once. Asking for exactly five is allowed, and a range or a count of zero gives an empty list.
TEST(GameEntryTest, RandomIdxAskingForMoreThanThereAreIsClampedWithAWarning) {
    testsupport::Headless h(7);
    testsupport::LogCapture logs;
    const std::vector<int> all = GameEntry::GetRandomIdx(5, 9);
    EXPECT_EQ(std::set<int>(all.begin(), all.end()), (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(logs.WarningContains("GetRandomIdx"));
    EXPECT_EQ(GameEntry::GetRandomIdx(5, 5).size(), 5u);
    EXPECT_TRUE(GameEntry::GetRandomIdx(0, 3).empty());
    EXPECT_TRUE(GameEntry::GetRandomIdx(4, 0).empty());
}

// Point i of n, counted from 1, lies at t = i / n, so the start is left out and the last point is
// the end itself. With n = 4, four[1] has t = 0.5: 0.25 * (0,0) + 0.5 * (1,2) + 0.25 * (2,0) =
// (1,1). Zero steps give no points.
TEST(GameEntryTest, Bezier2PathLeavesOutTheStartAndEndsAtTheEnd) {
    const Vector3 start{0, 0, 0}, control{1, 2, 0}, end{2, 0, 0};
    const auto one = GameEntry::Bezier2Path(start, control, end, 1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0], end);
    const auto four = GameEntry::Bezier2Path(start, control, end, 4);
    ASSERT_EQ(four.size(), 4u);
    EXPECT_EQ(four[1], GameEntry::Bezier2(start, control, end, 0.5f));
    EXPECT_EQ(four[1], (Vector3{1.0f, 1.0f, 0.0f}));
    EXPECT_EQ(four[3], end);
    EXPECT_TRUE(GameEntry::Bezier2Path(start, control, end, 0).empty());
}

// The x span is 4, its half is 2 and six tenths of that is 1.2, which bounds the offset from the
// middle (2,1) on both axes, although the y span is only 2. The point is random, hence fifty
// draws; z stays as given.
TEST(GameEntryTest, ControlPointLiesWithinSixTenthsOfTheHalfSpanAroundTheMiddle) {
    testsupport::Headless h(3);
    for (int i = 0; i < 50; ++i) {
        const Vector3 c = GameEntry::GetBezier2ControlPoint({0, 0, 1}, {4, 2, 1});
        EXPECT_LE(std::fabs(c.x - 2.0f), 1.2f + 1e-4f);
        EXPECT_LE(std::fabs(c.y - 1.0f), 1.2f + 1e-4f);
        EXPECT_EQ(c.z, 1.0f);
    }
}

// The list is expected to contain the object that asks, so a list of one has no neighbour and
// gives null.
TEST(GameEntryTest, NearestObjectSkipsTheObjectItselfAndNeedsTwo) {
    testsupport::Headless h;
    auto at = [](const char* name, Vector3 p) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform().SetPosition(p);
        return &go->transform();
    };
    engine::Transform* self = at("self", {0, 0, 0});
    engine::Transform* far = at("far", {5, 0, 0});
    engine::Transform* near = at("near", {1, 0, 0});
    const std::vector<engine::Transform*> one{self};
    EXPECT_EQ(GameEntry::GetNearestObject({0, 0, 0}, one), nullptr);
    const std::vector<engine::Transform*> all{self, far, near};
    EXPECT_EQ(GameEntry::GetNearestObject({0, 0, 0}, all), near);
    // The twin stands on the same spot as the object itself. It must still be found, so only one
    // entry may be passed over, not everything at distance zero.
    engine::Transform* twin = at("twin", {0, 0, 0});
    const std::vector<engine::Transform*> twins{self, twin, far};
    EXPECT_EQ(GameEntry::GetNearestObject({0, 0, 0}, twins), twin);
}

// Unlike GetNearestObject, a single collider is returned even at distance 0. With three, the one
// at the centre is passed over and the one at distance 1 wins against the one at 2, whatever the
// list order. An empty list gives null.
TEST(GameEntryTest, NearestColliderOfOneIsItEvenAtTheCentre) {
    testsupport::Headless h;
    engine::GameObject* a = engine::GameObject::Create("a");
    auto* ca = a->AddComponent<engine::CircleCollider2D>();
    engine::GameObject* b = engine::GameObject::Create("b");
    b->transform().SetPosition({2, 0, 0});
    auto* cb = b->AddComponent<engine::CircleCollider2D>();
    engine::GameObject* c = engine::GameObject::Create("c");
    c->transform().SetPosition({1, 0, 0});
    auto* cc = c->AddComponent<engine::CircleCollider2D>();
    const std::vector<engine::Collider2D*> one{ca};
    EXPECT_EQ(GameEntry::GetNearestCol2D({0, 0, 0}, one), ca);
    const std::vector<engine::Collider2D*> three{cb, ca, cc};
    EXPECT_EQ(GameEntry::GetNearestCol2D({0, 0, 0}, three), cc);
    EXPECT_EQ(GameEntry::GetNearestCol2D({0, 0, 0}, {}), nullptr);
}

TEST(GameEntryTest, TitlesScreenWidthAndTheTick) {
    EXPECT_EQ(GameEntry::FormtGameTitle("Fruit/Duel"), "Fruit\nDuel");
    EXPECT_EQ(GameEntry::FormtGameTitle2("Fruit/Duel"), "Fruit Duel");
    // 1080 * 16 / 9 = 1920.
    EXPECT_EQ(GameEntry::ScreenXIn16By9(1080), 1920);
    EXPECT_GT(GameEntry::WtoSX(), 0.0f);
    GameEntry entry;
    // Each tick adds one second. The counter reaches 60 and stays readable there; the next tick,
    // the 61st, sets it back to 0 rather than to 1.
    for (int i = 0; i < 60; ++i) entry.TimeRepeat();
    EXPECT_EQ(entry.CurrentOLTime(), 60.0f);
    entry.TimeRepeat();
    EXPECT_EQ(entry.CurrentOLTime(), 0.0f);
}

TEST(GameEntryTest, ExplosionsGoThroughTheInstalledServiceOrWarn) {
    testsupport::LogCapture logs;
    // A boot installs the effects service; without one a burst is only a warning.
    GameEntry::SetExplosionShower({});
    GameEntry::ShowExpEff({1, 2, 0});
    EXPECT_TRUE(logs.WarningContains("122000"));
    std::vector<int> shown;
    // The lambda holds a reference to the local list, so the service is taken out again at the end
    // of the test, before the list is destroyed.
    GameEntry::SetExplosionShower([&](int type, Vector3) { shown.push_back(type); });
    GameEntry::ShowExpEff({});
    GameEntry::ShowCircleExpEff({});
    EXPECT_EQ(shown, (std::vector<int>{122000, 123000}));
    GameEntry::SetExplosionShower({});
}

}  // namespace
}  // namespace QV::Main
