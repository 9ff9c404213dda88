#include "game/core/frame/GameRegistry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

using QV::Main::GameBase_Russian;
using QV::Main::GameRegistry;
using QV::Main::QVGameType;

class RegisteredGame final : public GameBase_Russian {
public:
    QVGameType GameType() const override { return QVGameType::LUDO; }
    bool MultiTouchActive() const override { return false; }
    void Reset() override {}
};

// The registry is static state shared by the whole test program, so it is reset on both sides:
// before, to drop what others registered, and after, to leave nothing behind.
class GameRegistryTest : public ::testing::Test {
protected:
    void SetUp() override { GameRegistry::Reset(); }
    void TearDown() override { GameRegistry::Reset(); }
};

TEST_F(GameRegistryTest, HoldsAllTwentyNineGameTypesInRegistrationOrder) {
    const auto entries = GameRegistry::Entries();
    ASSERT_EQ(entries.size(), 29u);
    EXPECT_EQ(entries.front().type, QVGameType::PINGPONG);
    EXPECT_EQ(entries[1].type, QVGameType::SINGLERACE);
    EXPECT_EQ(entries[14].type, QVGameType::BILLIARDS);
    EXPECT_EQ(entries.back().type, QVGameType::RACINGCARS);
    std::set<int> types;
    for (const auto& e : entries) {
        types.insert(static_cast<int>(e.type));
        EXPECT_FALSE(e.glueName.empty());
        const std::string area(e.area);
        EXPECT_TRUE(area == "party" || area == "shooting" || area == "racing" || area == "arcade") << area;
    }
    // 29 distinct values with 1001 as the lowest and 1029 as the highest leave no gap and no
    // repeat in the numbering.
    EXPECT_EQ(types.size(), 29u);
    EXPECT_EQ(*types.begin(), 1001);
    EXPECT_EQ(*types.rbegin(), 1029);
    EXPECT_EQ(GameRegistry::Find(QVGameType::TABLETENNIS), nullptr);
}

TEST_F(GameRegistryTest, AGlueClassThatExistsLivesInTheAreaItsRowNames) {
    int found = 0;
    for (const auto& e : GameRegistry::Entries()) {
        const std::string header = std::string(e.glueName) + ".h";
        for (const auto& file : std::filesystem::recursive_directory_iterator(QV_SOURCE_DIR "/game")) {
            if (file.path().filename() != header) continue;
            ++found;
            // Two parent steps lead from the header to its area:
            // game/arcade/fruitduel/CutFruitGame_Russian.h gives "arcade".
            const std::string folder = file.path().parent_path().parent_path().filename().string();
            EXPECT_EQ(folder, e.area) << e.glueName;
        }
    }
    // Rows without a header are passed over, so this lower bound keeps the test from passing when
    // the search finds nothing.
    EXPECT_GE(found, 7) << "the built games' glue headers";
}

TEST_F(GameRegistryTest, UnbuiltGamesAreStandInsUntilRegistered) {
    for (const auto& e : GameRegistry::Entries()) {
        EXPECT_FALSE(GameRegistry::IsBuilt(e.type));
        auto game = GameRegistry::Create(e.type);
        ASSERT_NE(game, nullptr);
        EXPECT_FALSE(game->IsBuilt());
        EXPECT_EQ(game->GameType(), e.type);
    }
    EXPECT_TRUE(GameRegistry::Register(QVGameType::LUDO, [] { return std::make_unique<RegisteredGame>(); }));
    EXPECT_TRUE(GameRegistry::IsBuilt(QVGameType::LUDO));
    EXPECT_TRUE(GameRegistry::Create(QVGameType::LUDO)->IsBuilt());
    // Outside the table: refused, and no glue object.
    EXPECT_FALSE(
        GameRegistry::Register(QVGameType::TABLETENNIS, [] { return std::make_unique<RegisteredGame>(); }));
    EXPECT_EQ(GameRegistry::Create(QVGameType::TABLETENNIS), nullptr);
    EXPECT_FALSE(GameRegistry::NotBuiltMessage().empty());
}

TEST_F(GameRegistryTest, ATestGameTakesATypeOutsideTheTableAndNeverAShippedOne) {
    // Lies outside the shipped range of 1001 to 1029, as a test game's type must.
    constexpr auto kTest = static_cast<QVGameType>(1950);
    auto factory = [] { return std::make_unique<RegisteredGame>(); };
    EXPECT_FALSE(GameRegistry::RegisterTestGame({QVGameType::BUMPERSHIP, "X", "tests"}, factory))
        << "a shipped game's type is refused";
    EXPECT_FALSE(GameRegistry::IsBuilt(QVGameType::BUMPERSHIP));
    EXPECT_FALSE(GameRegistry::RegisterTestGame({kTest, "X", "tests"}, {})) << "no factory";
    ASSERT_TRUE(GameRegistry::RegisterTestGame({kTest, "X", "tests"}, factory));
    ASSERT_TRUE(GameRegistry::RegisterTestGame({kTest, "X", "tests"}, factory)) << "again replaces it";
    // The second registration took the place of the first, so there is still one test game.
    EXPECT_EQ(GameRegistry::TestGames().size(), 1u);
    EXPECT_TRUE(GameRegistry::IsBuilt(kTest));
    ASSERT_NE(GameRegistry::Find(kTest), nullptr);
    EXPECT_NE(GameRegistry::Create(kTest), nullptr);
    EXPECT_EQ(GameRegistry::Entries().size(), 29u) << "never among the shipped games";
    GameRegistry::Reset();
    EXPECT_EQ(GameRegistry::Find(kTest), nullptr);
    EXPECT_TRUE(GameRegistry::TestGames().empty());
}

}  // namespace
