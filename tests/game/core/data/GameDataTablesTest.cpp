// The shipped data tables and "Default" dictionaries: all 15 tables read through the real loaders, the fixed
// ids and counts, every cross-reference, the dictionary keys, and which form prefabs and sound files exist.
#include "game/core/data/GameDataTables.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>

#include <gtest/gtest.h>

#include "appfw/localization/JsonLocalizationHelper.h"
#include "appfw/localization/LocalizationComponent.h"
#include "framework/core/AssetUtility.h"
#include "framework/core/QVDataTableNameList.h"
#include "framework/core/QVGuideInfo.h"
#include "framework/core/QVSceneInfo.h"
#include "framework/core/SoundType.h"
#include "framework/core/UIFormId.h"
#include "framework/ui/QVUIFormInfo.h"
#include "game/core/data/GameDataReferences.h"
#include "game/core/data/QVBuyInfo.h"
#include "game/core/data/QVChessItemCardInfo.h"
#include "game/core/data/QVDailyTaskInfo.h"
#include "game/core/data/QVEntityInfo.h"
#include "game/core/data/QVGameInfo.h"
#include "game/core/data/QVMapsInfo.h"
#include "game/core/data/QVShopInfo.h"
#include "game/core/data/QVSignInfo.h"
#include "game/core/data/QVSkinInfo.h"
#include "game/core/data/QVSoundInfo.h"
#include "game/core/data/QVSpaceWarLvInfo.h"
#include "game/core/data/QVWheelSurfInfo.h"
#include "game/core/services/SoundExtension.h"
#include "tests/game/core/GameCoreTestSupport.h"
#include "tests/support/LogCapture.h"

namespace QV::Main {
namespace {

using testing::GameCoreScope;
namespace fs = std::filesystem;

// Forms whose screens are built: their prefabs must exist. Each screen's issue adds its ids here.
const std::set<int> kBuiltForms = {static_cast<int>(UIFormId::AwardFlyingForm),
                                    static_cast<int>(UIFormId::QVItemCradShopForm),
                                    static_cast<int>(UIFormId::ChessPartyGameForm),
                                    static_cast<int>(UIFormId::PrizeCupChessForm)};

// Maps an asset path to a file on disk. rfind with position 0 is a starts-with test, so the root
// is cut only when it leads the path; a path without it is joined to the test asset directory as
// it is.
fs::path AssetFile(const std::string& assetPath) {
    std::string relative = assetPath;
    if (relative.rfind(AssetUtility::kRoot, 0) == 0) relative.erase(0, AssetUtility::kRoot.size());
    return fs::path(QV_TEST_ASSET_DIR) / relative;
}

// Gives each test its own scope with the shipped tables already loaded as text, so a test that
// replaces a table, as the broken reference one does, does not disturb the others.
class ShippedTablesTest : public ::testing::Test {
protected:
    // LoadAll only starts the reads; the Update call completes them, and the hook gathers what
    // went wrong. Failures are reported after that with ADD_FAILURE, which does not stop the run,
    // so one pass lists every table that failed. The set drops a failure reported twice with the
    // same text.
    void SetUp() override {
        std::set<std::string> failed;
        scope.tables->SetLoadFailureHook([&failed](const std::string& asset, const std::string& error,
                                                   const std::any&) { failed.insert(asset + ": " + error); });
        GameDataTables::LoadAll(*scope.tables, QVLoadType::Text);
        scope.tables->Update(0.0f, 0.0f);
        for (const std::string& failure : failed) ADD_FAILURE() << "table did not load: " << failure;
    }
    GameCoreScope scope{"tables"};
};

// The loaded count has to match the name list, so a table added to the list without loading shows
// up here. Only tables with no stricter rule are listed below; games, sounds, forms, sign-in days,
// cards and the wheel have their row counts checked in the tests that follow.
TEST_F(ShippedTablesTest, EveryTableLoadsWithRows) {
    EXPECT_EQ(scope.tables->Count(), QVDataTableNameList::DataTableNames.size());
    EXPECT_GT(GameDataTables::Rows<QVBuyInfo>().size(), 0u);
    EXPECT_GT(GameDataTables::Rows<QVDailyTaskInfo>().size(), 0u);
    EXPECT_GT(GameDataTables::Rows<QVEntityInfo>().size(), 0u);
    EXPECT_GT(GameDataTables::Rows<QVGuideInfo>().size(), 0u);
    EXPECT_GT(GameDataTables::Rows<QVMapsInfo>().size(), 0u);
    EXPECT_GT(GameDataTables::Rows<QVSceneInfo>().size(), 0u);
    EXPECT_GT(GameDataTables::Rows<QVShopInfo>().size(), 0u);
    EXPECT_GT(GameDataTables::Rows<QVSkinInfo>().size(), 0u);
    EXPECT_GT(GameDataTables::Rows<QVSpaceWarLvInfo>().size(), 0u);
}

// The range 1001 to 1029 holds 29 ids. With exactly 29 rows and each of these ids found, no row
// can lie outside the range.
TEST_F(ShippedTablesTest, GameCatalogueHoldsTheTwentyNineGames) {
    const auto games = GameDataTables::Rows<QVGameInfo>();
    ASSERT_EQ(games.size(), 29u);
    std::set<int> mapGames;
    for (const QVMapsInfo* map : GameDataTables::Rows<QVMapsInfo>()) mapGames.insert(map->GameID);
    std::set<int> orders;
    for (int id = 1001; id <= 1029; ++id) {
        const QVGameInfo* row = GameDataTables::Row<QVGameInfo>(id);
        ASSERT_NE(row, nullptr) << id;
        EXPECT_FALSE(row->GameName.empty()) << id;
        EXPECT_EQ(row->GameTitle, "GameTitle." + row->GameName) << id;
        // SelectMap must be true exactly when MapsInfo has at least one row for the game. The set
        // holds a game once however many maps it has, so count gives 0 or 1.
        EXPECT_EQ(row->SelectMap, mapGames.count(id) == 1)
            << "GameInfo row " << id << " column 12 (SelectMap)";
        // Orders go into a set, so two games sharing a place would leave fewer than 29 entries.
        orders.insert(row->GameOrder);
    }
    EXPECT_EQ(orders.size(), 29u) << "every game has its own place in the list";
}

// The enums drive the check: a value added to SoundType or UIFormId needs its table row before
// this passes again.
TEST_F(ShippedTablesTest, SoundsFormsAndFixedEntitiesAreAllThere) {
    for (const auto& [type, name] : EnumNames<SoundType>::Table()) {
        const QVSoundInfo* row = GameDataTables::Row<QVSoundInfo>(static_cast<int>(type));
        ASSERT_NE(row, nullptr) << "SoundInfo has no row " << static_cast<int>(type) << " (" << name << ")";
        EXPECT_TRUE(row->Type == 1 || row->Type == 2)
            << "SoundInfo row " << static_cast<int>(type) << " column 5";
    }
    // The total is fixed as well, so adding or removing a sound row means changing this number
    // too.
    EXPECT_EQ(GameDataTables::Rows<QVSoundInfo>().size(), 142u);
    std::size_t forms = 0;
    for (const auto& [id, name] : EnumNames<UIFormId>::Table()) {
        // Undefined is an enum value without a screen, so it needs no row and is left out of the
        // count.
        if (id == UIFormId::Undefined) continue;
        ++forms;
        EXPECT_NE(GameDataTables::Row<QVUIFormInfo>(static_cast<int>(id)), nullptr)
            << "UIFormInfo lacks " << name;
    }
    // Each defined id was found above, so equal counts also rule out a row whose id is not in the
    // enum.
    EXPECT_EQ(GameDataTables::Rows<QVUIFormInfo>().size(), forms);
    // These entity ids are fixed numbers that the table must carry. 122000 and 123000 are the
    // types that GameEntry's ShowExpEff and ShowCircleExpEff hand to the explosion service.
    for (int id : {122000, 123000, 260011, 380101, 280003, 280004, 280005, 280006}) {
        EXPECT_NE(GameDataTables::Row<QVEntityInfo>(id), nullptr) << "EntityInfo lacks " << id;
    }
}

TEST_F(ShippedTablesTest, RowRulesOfTheServices) {
    const auto days = GameDataTables::Rows<QVSignInfo>();
    ASSERT_EQ(days.size(), 5u);
    // Days are numbered from 1 without gaps and come in that order: index 0 is row 1, index 4 is
    // row 5.
    for (std::size_t i = 0; i < days.size(); ++i) EXPECT_EQ(days[i]->Id(), static_cast<int>(i) + 1);
    const auto cards = GameDataTables::Rows<QVChessItemCardInfo>();
    ASSERT_EQ(cards.size(), 8u);
    int weight = 0;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // CardType runs from 0 in row order, so the eight cards carry 0 to 7 and a type equals its
        // row's index. Reordering the rows without renumbering the types fails here.
        EXPECT_EQ(cards[i]->CardType, static_cast<int>(i))
            << "ChessItemCardInfo row " << cards[i]->Id() << " column 3";
        weight += cards[i]->Probability;
    }
    // Only the sum of the weights is checked, so a single card may have weight 0 as long as
    // another one has more.
    EXPECT_GT(weight, 0);
    EXPECT_GE(GameDataTables::Rows<QVWheelSurfInfo>().size(), 8u);
    for (const QVBuyInfo* pack : GameDataTables::Rows<QVBuyInfo>()) EXPECT_GT(pack->AdTimes, 0) << pack->Id();
}

// Check returns one text per broken reference and an empty list when all hold, so each problem
// becomes a failure of its own.
TEST_F(ShippedTablesTest, EveryCrossReferenceHolds) {
    for (const std::string& problem : GameDataReferences::Check()) ADD_FAILURE() << problem;
}

// Puts a single-row ShopInfo in place for the check, with two ids that no table has. Exactly two
// problems are expected, so the rest of the row must raise none.
TEST_F(ShippedTablesTest, ABrokenReferenceNamesTableRowAndColumn) {
    // Columns are counted from 0, and the empty field before the first tab is column 0. That makes
    // 7001 column 1, 999999 column 21 and 2999 column 22, the numbers the messages below must
    // name.
    scope.MakeTable<QVShopInfo>(
        "\t7001\tbroken\t\t1\t0\t1\tX\t10\t1\ta\tb\tc\td\ti\tj\tk\tl\t1\t1002\t105002\t999999\t2999\n");
    const auto problems = GameDataReferences::Check();
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0], "ShopInfo row 7001 column 21 (EntityID): no EntityInfo row 999999");
    EXPECT_EQ(problems[1], "ShopInfo row 7001 column 22 (SkinExtenIDs): no SkinInfo row '2999'");
}

// A missing prefab is a failure only for a form listed in kBuiltForms; for the others its id is
// collected and printed. Adding an id to that set is what turns the check on for a screen.
TEST_F(ShippedTablesTest, FormPrefabsExistForEveryBuiltScreen) {
    std::vector<std::string> missing;
    for (const QVUIFormInfo* row : GameDataTables::Rows<QVUIFormInfo>()) {
        const fs::path file =
            AssetFile(AssetUtility::GetUIFormAsset(row->AssetName, row->ModuleName, row->RootName));
        if (fs::exists(file)) continue;
        if (kBuiltForms.count(row->Id()) != 0) {
            ADD_FAILURE() << "UIFormInfo row " << row->Id() << " column 5 (AssetName): no prefab " << file;
        } else {
            missing.push_back(std::to_string(row->Id()));
        }
    }
    std::string list;
    for (const std::string& id : missing) list += id + " ";
    // RecordProperty puts the list into the XML or JSON report of the run, while the line below
    // shows it on the console.
    RecordProperty("forms_without_prefab", list);
    std::cout << "[ info ] " << missing.size() << " forms not built yet: " << list << "\n";
}

// The asset name is derived from the row: Type 1 gives "Music/", any other type "Effect/",
// followed by the SoundType name of the row id. A wrong name fails, whereas a missing file is only
// counted.
TEST_F(ShippedTablesTest, SoundFilesFollowTheNamingConvention) {
    std::vector<std::string> missing;
    for (const QVSoundInfo* row : GameDataTables::Rows<QVSoundInfo>()) {
        const std::string expected = (row->Type == 1 ? "Music/" : "Effect/") +
                                     std::string(EnumName(static_cast<SoundType>(row->Id())));
        EXPECT_EQ(row->AssetName, expected) << "SoundInfo row " << row->Id() << " column 3 (AssetName)";
        if (!fs::exists(AssetFile(SoundExtension::SoundAsset(row->AssetName))))
            missing.push_back(row->AssetName);
    }
    std::cout << "[ info ] " << missing.size() << " sound files not made yet\n";
}

// The "Default" dictionary of the language through the JSON parser, in one component per test.
appfw::LocalizationComponent* Dictionary(appfw::Language language) {
    // The static handle outlives a test but not the object it points to. Once that object is gone
    // Get returns null and a new component is made; within a test the same one is used again.
    static engine::Handle<appfw::LocalizationComponent> kept;
    appfw::LocalizationComponent* localization = kept.Get();
    if (localization == nullptr) {
        localization =
            engine::GameObject::Create("localization")->AddComponent<appfw::LocalizationComponent>();
        localization->SetHelper(std::make_unique<appfw::JsonLocalizationHelper>());
        kept = localization;
    }
    // The old strings have to go before the next language is parsed. Otherwise keys left from
    // English would hide gaps in the Chinese dictionary, and the key check would pass wrongly.
    localization->RemoveAllRawStrings();
    localization->SetLanguage(language);
    std::ifstream in(AssetFile(AssetUtility::GetDictionaryAsset(language, "Default", QVLoadType::Json)));
    EXPECT_TRUE(in.good()) << appfw::LanguageName(language);
    // The extra parentheses around the first iterator keep the compiler from reading this line as
    // a function declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(localization->ParseData(text)) << appfw::LanguageName(language);
    return localization;
}

// The needed keys are a fixed list plus the keys that table rows refer to, so a new game, guide,
// card, pack or task asks for its text in both languages without a change here.
TEST_F(ShippedTablesTest, DictionariesHoldEveryKeyInBothLanguages) {
    std::set<std::string> needed = {
        "UpdateResource.Tips", "Turntablenoweb.dec", "LUDO.Thanks",    "SHOP.ADLOADING",     "SHOP.Car",
        "SHOP.Tank",           "SHOP.Blade",         "SHOP.Piece",     "SHOP.Club",          "SHOP.Hat",
        "SHOP.AIRSHIP",        "SHOP.Select",        "SHOP.Haschosen", "SHOP.Free",          "HOME.OPTIONA",
        "HOME.OPTIONB",        "HOME.OPTIONC",       "HOME.OPTIOND",   "HOME.Thanksfeedback"};
    // Day keys are built from the row id: the five sign-in rows give HOME.Day1 to HOME.Day5.
    for (const QVSignInfo* day : GameDataTables::Rows<QVSignInfo>())
        needed.insert("HOME.Day" + std::to_string(day->Id()));
    for (const QVGameInfo* row : GameDataTables::Rows<QVGameInfo>()) needed.insert(row->GameTitle);
    for (const QVGuideInfo* row : GameDataTables::Rows<QVGuideInfo>()) needed.insert(row->GuideText);
    for (const QVChessItemCardInfo* row : GameDataTables::Rows<QVChessItemCardInfo>()) {
        needed.insert(row->Name);
        needed.insert(row->Instructions);
    }
    for (const QVBuyInfo* row : GameDataTables::Rows<QVBuyInfo>()) needed.insert(row->NameKey);
    for (const QVDailyTaskInfo* row : GameDataTables::Rows<QVDailyTaskInfo>())
        needed.insert(row->TaskDescribe);
    for (appfw::Language language : {appfw::Language::English, appfw::Language::ChineseSimplified}) {
        // Both rounds get the same component, refilled for the language, so all checks for one
        // language must finish before the next call.
        const appfw::LocalizationComponent* dictionary = Dictionary(language);
        for (const std::string& key : needed) {
            EXPECT_TRUE(dictionary->HasRawString(key))
                << appfw::LanguageName(language) << " dictionary lacks \"" << key << "\"";
        }
    }
}

// A guide's caption and its image list are both split by '|', and each image needs its own piece
// of text. Only the English captions are compared.
TEST_F(ShippedTablesTest, GuideCaptionsMatchTheirPages) {
    const appfw::LocalizationComponent* localization = Dictionary(appfw::Language::English);
    for (const QVGuideInfo* row : GameDataTables::Rows<QVGuideInfo>()) {
        const std::string caption = localization->GetString(row->GuideText);
        // Pieces are separators plus one: "a|b|c" has two bars and three parts, and a text without
        // a bar, even an empty one, counts as one.
        const auto parts = [](const std::string& s) { return std::count(s.begin(), s.end(), '|') + 1; };
        EXPECT_EQ(parts(caption), parts(row->ImageName)) << "GuideInfo row " << row->Id();
    }
}

}  // namespace
}  // namespace QV::Main
