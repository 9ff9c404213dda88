// Kind inference and enum names of the resource module.
#include "appfw/resource/ResourceTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using appfw::AssetKind;

// The extension decides the kind, without regard to case (".PNG" is still an image), and only a
// dot in the last path part counts: "a.b/NoExtension" has none. Names with no extension or an
// unlisted one fall back to Bytes instead of failing.
TEST(ResourceTypesTest, KindFromTheExtension) {
    const std::vector<std::pair<std::string, AssetKind>> cases = {
        {"UI/Form.prefab", AssetKind::Prefab},
        {"UI/Atlas.spriteatlas", AssetKind::SpriteAtlas},
        {"UI/Icon.PNG", AssetKind::SpriteOrTexture},
        {"Material/A.mat", AssetKind::Material},
        {"Fonts/A.ttf", AssetKind::Font},
        {"DataTables/Txt/A.txt", AssetKind::Text},
        {"L/Dictionaries/A.json", AssetKind::Text},
        {"DataTables/Bytes/A.bytes", AssetKind::Bytes},
        {"Sounds/A.mp3", AssetKind::AudioClip},
        {"Scenes/Menu.scene", AssetKind::Scene},
        {"a.b/NoExtension", AssetKind::Bytes},
        {"Odd.xyz", AssetKind::Bytes},
    };
    // The name is streamed into the message because one loop covers the whole table, and a failure
    // would otherwise not say which row broke.
    for (const auto& [name, kind] : cases) EXPECT_EQ(appfw::AssetKindFromName(name), kind) << name;
}

TEST(ResourceTypesTest, NamesOfStatusesAndKinds) {
    EXPECT_EQ(appfw::LoadResourceStatusName(appfw::LoadResourceStatus::DependencyAsset), "DependencyAsset");
    EXPECT_EQ(appfw::AssetKindName(AssetKind::SpriteOrTexture), "SpriteOrTexture");
}

}  // namespace
