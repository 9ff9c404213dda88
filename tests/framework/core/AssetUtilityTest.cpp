// Asset name templates: a table of every operation, plus the atlas module and empty-module rules.
#include "framework/core/AssetUtility.h"

#include <gtest/gtest.h>

namespace QV {
namespace {

// Checks the asset paths built from short names, as pairs of a built string and the exact text
// expected. The builders are pure string work here: no asset has to exist on disk. Load types
// select the extension and sometimes a folder, while an empty module name or a true flag switches
// to a shorter path. The second test covers the dictionary overload that is given no language.
TEST(AssetUtilityTest, Templates) {
    // The same load type does not mean the same extension everywhere: Text gives .xml for a
    // dictionary but .txt for a config, and Json gives .json for a dictionary but .bytes for a
    // config. Data tables also change folder, Txt or Bytes. A true flag drops the fixed Entity or
    // Material folder, so "Game/Ball" sits directly under NResources. With an empty module a form
    // goes to the UI folder and ignores "Root", whereas a sprite keeps "Root" and loses only the
    // module and Sprites folders. An atlas takes its module from the text before the underscore,
    // "Common" for "Common_Icons"; with nothing before it, or no underscore, the whole name
    // serves.
    const std::pair<std::string, std::string> cases[] = {
        {AssetUtility::GetDictionaryAsset(appfw::Language::English, "Default", QVLoadType::Json),
         "Assets/GameMain/NResources/Localization/English/Dictionaries/Default.json"},
        {AssetUtility::GetDictionaryAsset(appfw::Language::English, "Default", QVLoadType::Text),
         "Assets/GameMain/NResources/Localization/English/Dictionaries/Default.xml"},
        {AssetUtility::GetDictionaryAsset(appfw::Language::English, "Default", QVLoadType::OnlyTextInEditor),
         "Assets/GameMain/NResources/Localization/English/Dictionaries/Default.bytes"},
        {AssetUtility::GetConfigAsset("Cfg", QVLoadType::Text), "Assets/GameMain/Configs/Cfg.txt"},
        {AssetUtility::GetConfigAsset("Cfg", QVLoadType::Json), "Assets/GameMain/Configs/Cfg.bytes"},
        {AssetUtility::GetDataTableAsset("Sound", QVLoadType::Text),
         "Assets/GameMain/NResources/DataTables/Txt/Sound.txt"},
        {AssetUtility::GetDataTableAsset("Sound", QVLoadType::Bytes),
         "Assets/GameMain/NResources/DataTables/Bytes/Sound.bytes"},
        {AssetUtility::GetFontAsset("Main"), "Assets/GameMain/NResources/Fonts/Main.ttf"},
        {AssetUtility::GetSceneAsset("Menu"), "Assets/GameMain/NResources/Scenes/Menu.scene"},
        {AssetUtility::GetSoundAsset("hit", "mp3"), "Assets/GameMain/NResources/Sounds/hit.mp3"},
        {AssetUtility::GetEntityAsset("Ball"), "Assets/GameMain/NResources/Entity/Ball.prefab"},
        {AssetUtility::GetEntityAsset("Game/Ball", true), "Assets/GameMain/NResources/Game/Ball.prefab"},
        {AssetUtility::GetUIFormAsset("HomeForm", "", "Root"),
         "Assets/GameMain/NResources/UI/HomeForm.prefab"},
        {AssetUtility::GetUIFormAsset("F", "Mod", "Root"),
         "Assets/GameMain/NResources/Root/Mod/Prefabs/F.prefab"},
        {AssetUtility::GetUISpriteAsset("s", "", "Root"), "Assets/GameMain/NResources/Root/s.png"},
        {AssetUtility::GetUISpriteAsset("s", "Mod", "Root"),
         "Assets/GameMain/NResources/Root/Mod/Sprites/s.png"},
        {AssetUtility::GetUIAsset("s", "R"), "Assets/GameMain/NResources/R/s.png"},
        {AssetUtility::GetTextureAsset("t", "R"), "Assets/GameMain/NResources/R/t.png"},
        {AssetUtility::GetUIFullPathAsset("a.b", "R"), "Assets/GameMain/NResources/R/a.b"},
        {AssetUtility::GetModuleFullPathAsset("a.b", "R"), "Assets/GameMain/NResources/R/a.b"},
        {AssetUtility::GetMaterialAsset("m"), "Assets/GameMain/NResources/Material/m.mat"},
        {AssetUtility::GetMaterialAsset("X/m", true), "Assets/GameMain/NResources/X/m.mat"},
        {AssetUtility::GetUIMaterialAsset("m", "R"), "Assets/GameMain/NResources/R/Material/m.mat"},
        {AssetUtility::GetPrefabAsset("p", "R"), "Assets/GameMain/NResources/R/Prefabs/p.prefab"},
        {AssetUtility::GetEffectPrefabAsset("e"), "Assets/GameMain/NResources/Effects/Prefabs/e.prefab"},
        {AssetUtility::GetAtlasAsset("Common_Icons", "UI"),
         "Assets/GameMain/NResources/UI/Common/Atlas/Common_Icons.spriteatlas"},
        {AssetUtility::GetAtlasAsset("_Icons", "UI"),
         "Assets/GameMain/NResources/UI/_Icons/Atlas/_Icons.spriteatlas"},
        {AssetUtility::GetAtlasAsset("Plain", "UI"),
         "Assets/GameMain/NResources/UI/Plain/Atlas/Plain.spriteatlas"},
        {AssetUtility::GetModelAsset("m", "R"), "Assets/GameMain/NResources/R/m.FBX"},
        {AssetUtility::GetAnimationAsset("a", "R"), "Assets/GameMain/NResources/R/a.anim"},
        {AssetUtility::GetAssetFile("f"), "Assets/GameMain/NResources/f.asset"},
        {AssetUtility::GetHotfixDLLAsset("h"), "Assets/GameMain/NResources/HotfixDLL/h.bytes"},
    };
    // The check is not fatal, so one run reports every template that differs. The strings were all
    // built when the table was initialised, so a failure points to this line and the printed texts
    // tell which row it was.
    for (const auto& [built, expected] : cases) EXPECT_EQ(built, expected);
}

// The caller passes no language and this test sets none up, so the path expected is the English
// one. Code that relies on this overload gets a usable path even before a language is known.
TEST(AssetUtilityTest, DictionaryFollowsTheRegistryLanguageOrEnglish) {
    EXPECT_EQ(AssetUtility::GetDictionaryAsset("Default", QVLoadType::Json),
              "Assets/GameMain/NResources/Localization/English/Dictionaries/Default.json");
}

}  // namespace
}  // namespace QV
