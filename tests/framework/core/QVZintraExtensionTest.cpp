// Scene-object utilities: set-active only on change, per-key totals, typed child lookups, shared waits,
// comma lists and the editor-set controls.
#include "framework/core/QVZintraExtension.h"

#include <map>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "framework/core/ControlUtils.h"
#include "framework/core/QVArrayControl.h"
#include "framework/core/QVDictionaryControl.h"
#include "framework/core/QVUIComponent.h"
#include "framework/core/ShareWait.h"
#include "tests/appfw/utility/LogCapture.h"
#include "tests/support/Headless.h"

namespace QV {
namespace {

// Records how often the engine calls the enable and disable hooks, so a test can tell a real
// change of state from a repeated request.
class CountingHooks final : public engine::Behaviour {
    ENGINE_COMPONENT(CountingHooks)
public:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
    int enables = 0;
    int disables = 0;
};

TEST(QVZintraExtensionTest, TrySetActiveTouchesOnlyRealChanges) {
    testsupport::Headless h;
    engine::GameObject* object = engine::GameObject::Create("o");
    auto* hooks = object->AddComponent<CountingHooks>();
    // The object is already active and adding the component ran OnEnable once, so a count of 1
    // means this call did nothing more.
    QVZintraExtension::TrySetActive(object, true);
    EXPECT_EQ(hooks->enables, 1);
    EXPECT_EQ(hooks->disables, 0);
    QVZintraExtension::TrySetActive(object, false);
    // The repeated request must not run OnDisable again.
    QVZintraExtension::TrySetActive(object, false);
    EXPECT_EQ(hooks->disables, 1);
    // The object's own counter must stay put as well when it is already inactive.
    const auto before = object->DeactivationCount();
    QVZintraExtension::TrySetActive(object, false);
    EXPECT_EQ(object->DeactivationCount(), before);
    // A null object is accepted; the check is simply that the call returns.
    QVZintraExtension::TrySetActive(nullptr, true);
}

TEST(QVZintraExtensionTest, AddExtInsertsThenAdds) {
    std::map<int, int> ints;
    // The first call finds no key and stores 5, the second adds 2, giving 7.
    QVZintraExtension::AddExt(ints, 1, 5);
    QVZintraExtension::AddExt(ints, 1, 2);
    EXPECT_EQ(ints[1], 7);
    std::map<int, double> doubles;
    QVZintraExtension::AddExt(doubles, 3, 0.5);
    EXPECT_EQ(doubles[3], 0.5);
    std::map<int, float> floats;
    QVZintraExtension::AddExt(floats, 3, 0.25f);
    // 0.25 and 0.5 are exact in binary, so plain equality is sound for these sums.
    QVZintraExtension::AddExt(floats, 3, 0.25f);
    EXPECT_EQ(floats[3], 0.5f);
}

TEST(QVUIComponentTest, FindsTheComponentOnTheChildOrNull) {
    testsupport::Headless h;
    engine::GameObject* root = engine::GameObject::Create("Form");
    engine::GameObject* center = engine::GameObject::Create("Center", &root->transform());
    engine::GameObject* button = engine::GameObject::Create("BtnPause", &center->transform());
    auto* hooks = button->AddComponent<CountingHooks>();
    // The path is relative to the given transform and goes down one child per slash, here two
    // levels.
    EXPECT_EQ(QVUIComponent::FindComponent<CountingHooks>(root->transform(), "Center/BtnPause"), hooks);
    // Capturing starts after the successful lookup, so the count covers the miss alone.
    appfw::testing::LogCapture log;
    EXPECT_EQ(QVUIComponent::FindComponent<CountingHooks>(root->transform(), "Center/Missing"), nullptr);
    EXPECT_EQ(log.lines.size(), 0u) << "the miss is a debug line, gated off here";
}

TEST(ShareWaitTest, OneObjectPerDuration) {
    // Addresses are compared, not values: the same duration must return the same object. Callers
    // therefore share it.
    EXPECT_EQ(&ShareWait::ForSeconds(0.5f), &ShareWait::ForSeconds(0.5f));
    EXPECT_NE(&ShareWait::ForSeconds(0.5f), &ShareWait::ForSeconds(0.25f));
    // The two waits have different types, so their addresses are compared as untyped pointers.
    // Equal durations still give separate objects.
    EXPECT_NE(static_cast<const void*>(&ShareWait::ForRealtime(0.5f)),
              static_cast<const void*>(&ShareWait::ForSeconds(0.5f)));
    EXPECT_EQ(ShareWait::ForRealtime(0.5f).Seconds(), 0.5f);
    EXPECT_EQ(&ShareWait::EndOfFrame(), &ShareWait::EndOfFrame());
    EXPECT_EQ(&ShareWait::FixedUpdate(), &ShareWait::FixedUpdate());
}

TEST(ControlUtilsTest, CommaListsAndTwoWayCallback) {
    // Empty parts are dropped, so "a,,b" gives two entries; QVString::ToArray keeps them and gives
    // three.
    EXPECT_EQ(ControlUtils::GetStrList("a,,b"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(ControlUtils::GetStrList(",x,"), (std::vector<std::string>{"x"}));
    EXPECT_TRUE(ControlUtils::GetStrList("").empty());
    int which = 0;
    ControlUtils::BoolCallback(
        true, [&] { which = 1; }, [&] { which = 2; });
    EXPECT_EQ(which, 1);
    ControlUtils::BoolCallback(
        false, [&] { which = 1; }, [&] { which = 2; });
    EXPECT_EQ(which, 2);
    appfw::testing::LogCapture log;
    // The chosen callback is empty: an error is logged and the other one is not run in its place,
    // so which stays 2.
    ControlUtils::BoolCallback(true, {}, [&] { which = 3; });
    EXPECT_EQ(which, 2);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

TEST(QVControlsTest, ArrayAndDictionaryControls) {
    testsupport::Headless h;
    engine::GameObject* a = engine::GameObject::Create("a");
    engine::GameObject* b = engine::GameObject::Create("b");
    // Transforms keep the order they were given in, so index 1 is b.
    const QVArrayControl array({&a->transform(), &b->transform()});
    EXPECT_EQ(array.Count(), 2u);
    EXPECT_EQ(array[1], &b->transform());

    QVDictionaryControl control;
    control.m_Value.Set("spawn", {&a->transform(), &b->transform()});
    EXPECT_EQ(control.Count(), 1u);
    EXPECT_EQ(control.ListCount("spawn"), 2u);
    // Counting the list of a missing key gives 0, while indexing with that key throws. Check
    // ContainsKey before indexing.
    EXPECT_EQ(control.ListCount("missing"), 0u);
    EXPECT_TRUE(control.ContainsKey("spawn"));
    // The stored elements are handles, and Get returns the plain pointer to compare.
    EXPECT_EQ(control["spawn"][0].Get(), &a->transform());
    EXPECT_THROW(control["missing"], std::out_of_range);
}

}  // namespace
}  // namespace QV
