// The start of a chosen game around its first-play guide: the preference key per game or per map, and the
// starts that cannot show the guide (no row, no guide form in the package) going ahead without it.
#include <gtest/gtest.h>

#include "engine/core/Random.h"

#include <filesystem>
#include <string>

#include <unistd.h>

#include "appfw/datatable/DataTableComponent.h"
#include "engine/io/PreferenceStore.h"
#include "framework/core/AssetUtility.h"
#include "framework/core/Constant.h"
#include "framework/core/DataTableExtension.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/PreferenceExtension.h"
#include "framework/core/UIFormId.h"
#include "framework/ui/QVUIFormInfo.h"
#include "framework/ui/UIExtension.h"
#include "game/core/data/QVGameInfo.h"
#include "game/core/frame/forms/GameGuide_Russian.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/support/LogCapture.h"

namespace QV::Main::testing {
namespace {

constexpr int kGuide = static_cast<int>(UIFormId::GameGuideForm);

TEST(GameGuide, KeyPerGameOrPerMap) {
    QVGameInfo row;
    row.GameName = "Tank";
    EXPECT_EQ(GameGuide_Russian::GuideKey(row, 7), "Tank_ShowedGuide");
    row.SelectMap = true;
    EXPECT_EQ(GameGuide_Russian::GuideKey(row, 7), "Tank_7_ShowedGuide");
    EXPECT_NE(GameGuide_Russian::GuideKey(row, 7), GameGuide_Russian::GuideKey(row, 8));
}

class GameGuideStart : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::remove(file);
        PreferenceExtension::SetStore(&prefs);
        // The shipped guides, as the start-up loads them.
        appfw::DataTableComponent* tables = GameEntryBase::DataTable();
        DataTableExtension::LoadDataTable(*tables, "GuideInfo",
                                          AssetUtility::GetDataTableAsset("GuideInfo", QVLoadType::Text));
        tables->Update(0.0f, 0.0f);
    }
    void TearDown() override {
        PreferenceExtension::SetStore(nullptr);
        std::error_code ec;
        std::filesystem::remove(file, ec);
    }
    std::vector<std::string> Starts() const {
        std::vector<std::string> out;
        for (const Notice& n : f.Notices()) {
            if (n.channel == Constant::Notification::EID_PRO_GAME) out.push_back(n.message);
        }
        return out;
    }
    const QVGameInfo* Guided() const {
        for (const QVGameInfo* r : GameRuningTimeData_Russian::Instance().GameInfos) {
            if (r->ShowGuide && !r->SelectMap) return r;
        }
        return nullptr;
    }

    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("qv-guide-prefs-" + std::to_string(::getpid()) + ".json");
    engine::PreferenceStore prefs{file};
    GameFrameFixture f{41};
};

TEST_F(GameGuideStart, TheFirstPlayOpensTheGuideOnceAndAGameWithoutAGuideOrRowStartsAtOnce) {
    const QVGameInfo* guided = Guided();
    ASSERT_NE(guided, nullptr);
    EXPECT_TRUE(GameGuide_Russian::StartOrShowGuide(this, guided, QVPlayerType::PLAYER));
    EXPECT_EQ(prefs.GetInt(GameGuide_Russian::GuideKey(*guided, 0)), 1);
    f.Step(2);
    EXPECT_TRUE(Starts().empty());
    EXPECT_EQ(f.OpenCount(kGuide), 1);
    EXPECT_TRUE(f.IsOpen(kGuide));
    UIExtension::CloseUIForm(f.UI(), kGuide);
    f.Step(2);
    f.ClearNotices();

    QVGameInfo plain = *guided;
    plain.ShowGuide = false;
    for (const QVGameInfo* row :
         {guided, static_cast<const QVGameInfo*>(&plain), static_cast<const QVGameInfo*>(nullptr)}) {
        EXPECT_FALSE(GameGuide_Russian::StartOrShowGuide(this, row, QVPlayerType::ROBOT));
    }
    f.Step(2);
    EXPECT_EQ(Starts(), (std::vector<std::string>(3, "StartGame")));
    EXPECT_EQ(f.OpenCount(kGuide), 1);
}

// The guide shows on a first play only: its pop-in must not move the shared stream the party draws its
// games from, or a party's seed would play differently once the guide flags are saved.
TEST_F(GameGuideStart, TheGuidesPopInDrawsFromTheCosmeticStreamOnly) {
    const QVGameInfo* guided = Guided();
    ASSERT_NE(guided, nullptr);
    const engine::Random::State shared = engine::Random::GetState();
    const engine::RandomStream::State cosmetic = engine::Random::Cosmetic().GetState();
    ASSERT_TRUE(GameGuide_Russian::StartOrShowGuide(this, guided, QVPlayerType::PLAYER));
    f.H().Seconds(1.0f);
    ASSERT_TRUE(f.IsOpen(kGuide));
    EXPECT_EQ(engine::Random::GetState(), shared);
    EXPECT_NE(engine::Random::Cosmetic().GetState(), cosmetic) << "the pop-in drew its timing";
}

// A guide that cannot open must not keep the game from starting, and stays unseen for the next time.
TEST_F(GameGuideStart, AGuideFormMissingFromThePackageStartsTheGameAndStaysUnseen) {
    testsupport::LogCapture log;
    appfw::DataTableComponent* tables = GameEntryBase::DataTable();
    tables->DestroyDataTable<QVUIFormInfo>();
    std::string error;
    ASSERT_TRUE(tables->CreateDataTable<QVUIFormInfo>()->ParseData(
        "\t10050\tguide\tUI\t\tNoSuchGuideForm\tSecond\tfalse\tfalse\n", {}, error))
        << error;
    const QVGameInfo* guided = Guided();
    ASSERT_NE(guided, nullptr);
    EXPECT_FALSE(GameGuide_Russian::StartOrShowGuide(this, guided, QVPlayerType::PLAYER));
    f.Step(2);
    EXPECT_EQ(Starts(), std::vector<std::string>{"StartGame"});
    EXPECT_EQ(prefs.GetInt(GameGuide_Russian::GuideKey(*guided, 0)), 0);
    EXPECT_EQ(log.errors.size(), 1u);
}

}  // namespace
}  // namespace QV::Main::testing
