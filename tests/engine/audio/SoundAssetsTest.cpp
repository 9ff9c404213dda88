// The committed sound files against the sound manifest: every file a sound id names decodes, music is long
// enough to loop, and a missing or broken file is reported by name.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/SdlMixerAudioBackend.h"
#include "tests/support/AssetTables.h"

namespace {

namespace fs = std::filesystem;

class SoundAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        backend = engine::SdlMixerAudioBackend::Open();
        if (!backend) GTEST_SKIP() << "no SDL audio, not even the dummy driver";
    }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

    // Empty when the file decodes to at least minSeconds; else the problem, naming the file.
    std::string Check(const fs::path& file, float minSeconds) {
        if (!fs::exists(file)) return file.string() + ": missing";
        auto decoded = backend->Decode(file.string());
        if (!decoded) return file.string() + ": cannot be decoded";
        if (decoded->length < minSeconds) {
            return file.string() + ": " + std::to_string(decoded->length) + " s, shorter than " +
                   std::to_string(minSeconds) + " s";
        }
        return {};
    }

    std::unique_ptr<engine::SdlMixerAudioBackend> backend;
};

TEST_F(SoundAssetsTest, EverySoundIdOfTheManifestHasAFileThatDecodes) {
    const nlohmann::json table =
        testsupport::LoadAssetTable(fs::path(QV_TEST_TOOLS_DIR) / "sound/sounds.json", {"sounds"});
    std::string problems;
    int count = 0;
    for (const auto& e : table["sounds"]) {
        ++count;
        const bool music = e["type"].get<int>() == 1;
        const std::string problem =
            Check(fs::path(QV_TEST_ASSET_DIR) / e["file"].get<std::string>(), music ? 8.0f : 0.03f);
        if (!problem.empty())
            problems += "sound " + std::to_string(e["id"].get<int>()) + ": " + problem + "\n";
    }
    EXPECT_TRUE(problems.empty()) << problems;
    // The frame and shell ids and the in-game tracks.
    for (int id : {1, 2, 3, 4, 97, 98, 99, 100, 107, 108, 109, 110, 10001, 10002, 10003}) {
        bool found = false;
        for (const auto& e : table["sounds"]) found = found || e["id"].get<int>() == id;
        EXPECT_TRUE(found) << "sound id " << id;
    }
    EXPECT_GE(count, 15);
}

// The sound table's rows for the manifest's ids name the manifest's files ("Sounds/<AssetName>.ogg") and
// types.
TEST(SoundManifestTest, TheSoundTableNamesTheManifestsFiles) {
    const nlohmann::json manifest =
        testsupport::LoadAssetTable(fs::path(QV_TEST_TOOLS_DIR) / "sound/sounds.json", {"sounds"});
    // Rows: tab-separated, column 1 the id, 3 the asset name, 5 the type; '#' lines are headers.
    std::ifstream table(fs::path(QV_TEST_ASSET_DIR) / "DataTables/Txt/SoundInfo.txt");
    ASSERT_TRUE(table) << "DataTables/Txt/SoundInfo.txt is missing";
    std::map<int, std::pair<std::string, int>> rows;
    for (std::string line; std::getline(table, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cols;
        std::stringstream split(line);
        for (std::string col; std::getline(split, col, '\t');) cols.push_back(col);
        if (cols.size() < 6) continue;
        rows[std::stoi(cols[1])] = {cols[3], std::stoi(cols[5])};
    }
    for (const auto& e : manifest["sounds"]) {
        const int id = e["id"].get<int>();
        ASSERT_TRUE(rows.count(id)) << "the sound table has no row " << id;
        EXPECT_EQ("Sounds/" + rows[id].first + ".ogg", e["file"].get<std::string>()) << "sound " << id;
        EXPECT_EQ(rows[id].second, e["type"].get<int>()) << "sound " << id;
    }
}

// Every row of the sound table, whether a game is built yet or not, names a file that is there: the party
// HUDs play other games' sounds.
TEST(SoundManifestTest, EverySoundTableRowNamesAFileThatExists) {
    std::ifstream table(fs::path(QV_TEST_ASSET_DIR) / "DataTables/Txt/SoundInfo.txt");
    ASSERT_TRUE(table) << "DataTables/Txt/SoundInfo.txt is missing";
    std::string missing;
    int rows = 0;
    for (std::string line; std::getline(table, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cols;
        std::stringstream split(line);
        for (std::string col; std::getline(split, col, '\t');) cols.push_back(col);
        if (cols.size() < 4) continue;
        ++rows;
        const fs::path file = fs::path(QV_TEST_ASSET_DIR) / "Sounds" / (cols[3] + ".ogg");
        if (!fs::exists(file)) missing += "sound " + cols[1] + ": " + file.string() + "\n";
    }
    EXPECT_GT(rows, 100);
    EXPECT_TRUE(missing.empty()) << missing;
}

TEST_F(SoundAssetsTest, AMissingOrBrokenFileIsReportedByName) {
    const fs::path dir = fs::temp_directory_path() / "qv_sound_check";
    fs::create_directories(dir);
    std::ofstream(dir / "broken.ogg") << std::string("OggS") + std::string(60, '\0');
    EXPECT_NE(Check(dir / "broken.ogg", 0.0f).find("broken.ogg: cannot be decoded"), std::string::npos);
    EXPECT_NE(Check(dir / "gone.ogg", 0.0f).find("gone.ogg: missing"), std::string::npos);
    fs::remove_all(dir);
}

}  // namespace
