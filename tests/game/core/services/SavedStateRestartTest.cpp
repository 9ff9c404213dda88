// The profile, the shop's seat states and the sign-in calendar written by one process and read by a new one.
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "game/core/services/ShopManager_Russian.h"
#include "game/core/services/SignManager_Russian.h"
#include "tests/game/core/GameCoreTestSupport.h"

// POSIX leaves this declaration to the program. RunChild copies the list so that a child gets the
// parent's whole environment plus one entry.
extern char** environ;

namespace QV::Main {
namespace {

using testing::GameCoreScope;
namespace fs = std::filesystem;

// The variable both carries the folder and switches the child tests on. RunChild puts it only into
// the child's copy of the environment, so the parent's own stays as it was.
constexpr const char* kFolderVariable = "QV_GAME_RESTART_DIR";

// The store folder handed down by the parent test; the child tests do nothing without it.
std::optional<fs::path> ChildFolder() {
    const char* folder = std::getenv(kFolderVariable);
    if (folder == nullptr) return std::nullopt;
    return fs::path(folder);
}

// Both children run this same start, so what Read finds beyond a first start can only come from
// the folder. The tables load before SetGameData and the two services, and ResetState precedes
// each Init so that the state is read from the store.
void LoadServices(GameCoreScope& scope) {
    ASSERT_TRUE(scope.LoadAssetTable<QVGameInfo>());
    ASSERT_TRUE(scope.LoadAssetTable<QVShopInfo>());
    ASSERT_TRUE(scope.LoadAssetTable<QVSkinInfo>());
    ASSERT_TRUE(scope.LoadAssetTable<QVSignInfo>());
    auto& state = GameRuningTimeData_Russian::Instance();
    state.SetGameData();
    state.PlayerData = std::make_unique<PlayerData>(PlayerData::Load());
    ShopManager_Russian::Instance().ResetState();
    ShopManager_Russian::Instance().Init();
    // The same fixed time in both processes keeps Read on the day of the claim. With the real
    // clock, a run across midnight would make CanDoSign true there.
    SignManager_Russian::SetLocalClock([] { return *QVDateTime::FromParts(2026, 12, 31, 22, 15); });
    SignManager_Russian::Instance().ResetState();
    ASSERT_TRUE(SignManager_Russian::Instance().Init());
}

TEST(SavedStateRestartChild, Write) {
    const auto folder = ChildFolder();
    if (!folder) GTEST_SKIP() << "run by SavedStateRestart";
    GameCoreScope scope("restart-write", folder);
    LoadServices(scope);
    PlayerData& profile = *GameRuningTimeData_Russian::Instance().PlayerData;
    profile.PlusGold(750);
    // 750 - 120 leaves the 630 coins that Read expects.
    ASSERT_TRUE(profile.MinusGold(120));
    profile.PlusTicket(3);
    profile.SetHasRate(1);
    profile.SetSWBestRound(9);
    // The 2 picks the counter and is not an amount: Read finds 1 under the same number.
    profile.AddADTimes(2);
    profile.SetUseditemCard(ItemCardType::Missile);
    // Buying also equips, which is why Read expects Equipped without any EquipGoods call here.
    ASSERT_TRUE(ShopManager_Russian::Instance().BuyGoods(1003, 0));
    ASSERT_TRUE(ShopManager_Russian::Instance().BuyGoods(1102, 2));
    SignManager_Russian::Instance().DoSign();
    // No explicit save: every change above has reached the disk already.
}

TEST(SavedStateRestartChild, Read) {
    const auto folder = ChildFolder();
    if (!folder) GTEST_SKIP() << "run by SavedStateRestart";
    GameCoreScope scope("restart-read", folder);
    LoadServices(scope);
    const PlayerData& profile = *GameRuningTimeData_Russian::Instance().PlayerData;
    EXPECT_EQ(profile.Gold(), 630);
    EXPECT_EQ(profile.Ticket(), 3);
    EXPECT_EQ(profile.HasRate(), 1);
    EXPECT_EQ(profile.SpaceWarBestRound(), 9);
    EXPECT_EQ(profile.GetAddADTime(2), 1);
    EXPECT_TRUE(profile.GetUseditemCard(ItemCardType::Missile));
    EXPECT_FALSE(profile.GetUseditemCard(ItemCardType::Hook));
    auto& shop = ShopManager_Russian::Instance();
    EXPECT_EQ(shop.GetState(1003, 0), ItemState::Equipped);
    // The purchase was for seat 0 alone, so seat 1 of the same goods still reads as not owned.
    EXPECT_EQ(shop.GetState(1003, 1), ItemState::NotHave);
    EXPECT_EQ(shop.GetState(1102, 2), ItemState::Equipped);
    EXPECT_EQ(shop.GetShopInfo(0, 0, false)->Id(), 1003);
    auto& sign = SignManager_Russian::Instance();
    // The single claim in Write marked day 1 and moved the calendar on to day 2.
    EXPECT_EQ(sign.CurrentSignDay(), 2);
    EXPECT_TRUE(sign.GetIsSign(1));
    EXPECT_FALSE(sign.CanDoSign());
    SignManager_Russian::SetLocalClock({});
}

// Runs one child test in a fresh process of this same binary and waits for it. Returns the child's
// exit code, or -1 when it can't be started, can't be waited for or doesn't exit normally.
int RunChild(const fs::path& folder, const std::string& test) {
    std::vector<std::string> environment;
    for (char** e = environ; *e != nullptr; ++e) environment.emplace_back(*e);
    environment.push_back(std::string(kFolderVariable) + "=" + folder.string());
    std::vector<char*> envp;
    // The pointers are taken only once the vector is complete. A later push_back could move the
    // strings and leave earlier pointers dangling.
    for (std::string& e : environment) envp.push_back(e.data());
    // posix_spawn finds the end of the list by this null entry, as it does for argv.
    envp.push_back(nullptr);
    // This link names the running executable on Linux, so the child has the same tests compiled
    // in.
    std::string self = fs::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=SavedStateRestartChild." + test;
    char* argv[] = {self.data(), filter.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv, envp.data()) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    // A child ended by a signal has no exit code and is reported as -1, which can't be mistaken
    // for success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SavedStateRestart, ProfileShopAndSignInSurviveANewProcess) {
    const fs::path folder = testing::ScratchFolder("restart");
    ASSERT_EQ(RunChild(folder, "Write"), 0);
    // A skipped child also exits with 0, so the exit code alone doesn't prove that Write did its
    // work. The settings file does.
    ASSERT_TRUE(fs::exists(folder / "GameFrameworkSetting.dat"));
    ASSERT_EQ(RunChild(folder, "Read"), 0);
    // Reached only when both children passed; a failed ASSERT above returns first and leaves the
    // folder in place.
    fs::remove_all(folder);
}

}  // namespace
}  // namespace QV::Main
