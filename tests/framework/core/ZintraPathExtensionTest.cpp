// Path joining: exactly one separator between parts; asset and system paths map both ways.
#include "framework/core/ZintraPathExtension.h"

#include <gtest/gtest.h>

namespace QV {
namespace {

// Checks that joining path parts leaves one separator at each seam, and that a path under Assets
// converts to one under the data folder and back. Joining only touches the seams, so a leading or
// trailing separator of the whole path stays. The conversion relies on a data path stored
// statically, which must be set first.
TEST(ZintraPathExtensionTest, CombineKeepsOneSeparator) {
    // A part that is only "/" adds nothing: the last row gets one separator before "x", not two or
    // three.
    const std::pair<std::string, std::string> cases[] = {
        {ZintraPathExtension::Combine("a/", "/b", "c"), "a/b/c"},
        {ZintraPathExtension::Combine("/a", "b"), "/a/b"},
        {ZintraPathExtension::Combine("a", "b/"), "a/b/"},
        {ZintraPathExtension::Combine("a/", "b"), "a/b"},
        {ZintraPathExtension::Combine("/storage/emulated/0", "/", "x"), "/storage/emulated/0/x"},
    };
    for (const auto& [built, expected] : cases) EXPECT_EQ(built, expected);
}

TEST(ZintraPathExtensionTest, AssetAndSystemPathsMapBothWays) {
    ZintraPathExtension::SetDataPath("/game/data");
    // The data path takes the place of the "Assets" prefix and the rest is kept.
    EXPECT_EQ(ZintraPathExtension::Assets2SystemPath("Assets/GameMain/x.txt"), "/game/data/GameMain/x.txt");
    EXPECT_EQ(ZintraPathExtension::System2AssetsPath("/game/data/GameMain/x.txt"), "Assets/GameMain/x.txt");
    // The data path outlives this test, so it is put back to empty for the tests that follow.
    ZintraPathExtension::SetDataPath("");
}

}  // namespace
}  // namespace QV
