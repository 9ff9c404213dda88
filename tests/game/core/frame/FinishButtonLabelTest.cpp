// The finish button of every built game's form takes its label from the dictionary: a language switch in
// the middle of a match shows the new language's word on the button, and switching back shows English again.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "appfw/localization/Language.h"
#include "appfw/ui/UIComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVConfigComponent.h"
#include "framework/ui/UILocalization.h"
#include "game/core/frame/GameRegistry.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/support/LogCapture.h"

namespace QV::Main::testing {
namespace {

constexpr std::string_view kKey = "COMMON.Finish";
constexpr std::string_view kLabel = "Center/BtnFinGame/Label";

// The key's text as the shipped dictionary of that language has it.
std::string DictionaryText(appfw::Language language) {
    const std::filesystem::path path = std::filesystem::path(QV_TEST_ASSET_DIR) / "Localization" /
                                       std::string(appfw::LanguageName(language)) / "Dictionaries" /
                                       "Default.json";
    std::ifstream in(path);
    // One object in a list.
    const nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
    const std::string key(kKey);
    if (!file.is_array() || file.empty() || !file[0].is_object() || !file[0].contains(key)) return {};
    return file[0][key].get<std::string>();
}

// The finish button's label on the open forms, or null.
engine::Text* FinishLabel(GameFrameFixture& f) {
    for (appfw::UIForm* form : f.UI().GetAllLoadedUIForms()) {
        engine::GameObject* object = form->Object();
        engine::Transform* label = object != nullptr ? object->transform().Find(kLabel) : nullptr;
        if (label != nullptr) return label->gameObject().GetComponent<engine::Text>();
    }
    return nullptr;
}

TEST(FinishButtonLabel, FollowsTheLanguageInEveryBuiltGame) {
    const std::vector<appfw::Language> languages{appfw::Language::ChineseSimplified, appfw::Language::French,
                                                 appfw::Language::English};
    for (appfw::Language language : languages) ASSERT_FALSE(DictionaryText(language).empty());
    // Tic-tac-toe and the single-lane race end without one.
    const std::vector<QVGameType> without{QVGameType::TICTACTOE, QVGameType::SINGLERACE};
    std::vector<QVGameType> built;
    {
        GameFrameFixture registry;  // the games register with a fixture
        for (const GameRegistryEntry& entry : GameRegistry::Entries())
            if (GameRegistry::IsBuilt(entry.type)) built.push_back(entry.type);
    }
    int checked = 0;
    for (QVGameType type : built) {
        SCOPED_TRACE(EnumText(type));
        GameFrameFixture f;
        testsupport::LogCapture log;
        QVConfigComponent config;
        GameEntryBase::SetQVConfig(&config);
        ASSERT_TRUE(f.EnterGame(type, QVPlayerType::PLAYER));
        ASSERT_TRUE(f.SkipCountdown());
        f.Step(2);
        engine::Text* label = FinishLabel(f);
        const bool listedWithout = std::find(without.begin(), without.end(), type) != without.end();
        if (label == nullptr) {
            EXPECT_TRUE(listedWithout) << "its form has no " << kLabel;
            GameEntryBase::SetQVConfig(nullptr);
            continue;
        }
        EXPECT_FALSE(listedWithout) << "its form has a finish button";
        const auto* keyed = label->gameObject().GetComponent<UILocalization>();
        ASSERT_NE(keyed, nullptr) << "the label is not localized";
        EXPECT_EQ(keyed->Key(), kKey);
        for (appfw::Language language : languages) {
            GameEntryBase::SetLanguage(language);
            f.Step(3);
            EXPECT_EQ(label->GetText(), DictionaryText(language)) << appfw::LanguageName(language);
        }
        EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
        GameEntryBase::SetQVConfig(nullptr);
        ++checked;
    }
    EXPECT_GE(checked, 20);
}

}  // namespace
}  // namespace QV::Main::testing
