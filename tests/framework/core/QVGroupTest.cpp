// Group values: the constructor fills the slot of its type, a type change resets all but text and status.
#include "framework/core/QVGroup.h"

#include <gtest/gtest.h>

#include "tests/appfw/utility/LogCapture.h"

namespace QV {
namespace {

// Checks a value record that has one slot per data type. The constructor takes a type and a value
// and fills the matching slot; a value of another kind is refused and logged, which leaves the
// slot at its default. Later setters write their own slots, and a change of type clears them
// except for the text and the status.
TEST(QVGroupTest, ConstructorStoresTheValueOfItsType) {
    const QVGroup text(QVGroup::DataType::String, "n", std::string("v"), "tip");
    EXPECT_EQ(text.Name(), "n");
    EXPECT_EQ(text.Tooltip(), "tip");
    EXPECT_EQ(text.StrValue(), "v");
    const QVGroup number(QVGroup::DataType::Int, "i", 4);
    EXPECT_EQ(number.Int(), 4);
    const QVGroup object(QVGroup::DataType::GamObject, "o", {});
    EXPECT_EQ(object.GamObject(), nullptr);
}

TEST(QVGroupTest, AValueOfAnotherKindIsRefused) {
    appfw::testing::LogCapture log;
    // The text "4" is not converted to a number: Int() stays 0 and one error is logged.
    const QVGroup wrong(QVGroup::DataType::Int, "i", std::string("4"));
    EXPECT_EQ(wrong.Int(), 0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

TEST(QVGroupTest, SetTypeResetsValuesButKeepsTextAndStatus) {
    QVGroup group(QVGroup::DataType::String, "n", std::string("kept"));
    // These setters fill their slots although the group's type is String, so the reset below has
    // something to clear.
    group.SetInt(3);
    group.SetBool(true);
    group.SetFloat(1.5f);
    group.SetVector3({1, 1, 1});
    group.SetDataStatus(9);
    group.SetType(QVGroup::DataType::Float);
    EXPECT_EQ(group.Type(), QVGroup::DataType::Float);
    EXPECT_EQ(group.Int(), 0);
    EXPECT_FALSE(group.Bool());
    EXPECT_EQ(group.Float(), 0.0f);
    EXPECT_EQ(group.Vector3().x, 0.0f);
    EXPECT_EQ(group.StrValue(), "kept");
    EXPECT_EQ(group.DataStatus(), 9);
}

}  // namespace
}  // namespace QV
