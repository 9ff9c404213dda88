// The pause form: the pause silences the game for the session only, continue gives back the player's own
// sound choice, and that choice survives a restart in a new process; again and home.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include <gtest/gtest.h>

#include "appfw/base/BaseComponent.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "game/core/entry/SoundSettings.h"
#include "game/core/forms/PauseForm_Russian.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "tests/game/core/StartupTestSupport.h"

// POSIX leaves it to the program to declare environ; the restart test copies it into the child's
// environment.
extern char** environ;

namespace QV::Main::testing {
namespace {

// Its presence is the switch between the two runs: without it the child test skips itself, and its
// value is the data folder both processes share.
constexpr const char* kChildData = "QV_PAUSE_TEST_DATA";

class PauseFormTest : public StartupFixture {
protected:
    // Looks the form up afresh on each call and gives null when there is no UI component or no
    // open pause form, so the tests use it as their open or closed condition.
    PauseForm_Russian* PauseForm() const {
        appfw::UIComponent* ui = GameEntryBase::UI();
        return ui != nullptr ? dynamic_cast<PauseForm_Russian*>(UIExtension::GetUIForm(*ui, 10015)) : nullptr;
    }
    // The pause button of a running game.
    void PressPause() {
        // The button is built here rather than found in a scene, and its handler is called
        // directly. A failed ASSERT_TRUE returns from this helper, not from the test that called
        // it.
        engine::GameObject* button = engine::GameObject::Create("BtnPause");
        button->AddComponent<PauseScript_Russian>()->OnBtnPauseClick();
        ASSERT_TRUE(RunUntil([this] { return PauseForm() != nullptr; }));
    }
    // Needs an open pause form, since the pointer is used without a check. The wait covers the
    // frames the form takes to go away.
    void Continue() {
        PauseForm()->OnBtnContinueClick();
        ASSERT_TRUE(RunUntil([this] { return PauseForm() == nullptr; }));
    }
    static bool Paused() { return GameEntryBase::Base()->IsGamePaused(); }
};

// The first run of the restart test, started by it in its own process.
TEST_F(PauseFormTest, ChildRunChoosesSoundAndPausesAndContinues) {
    const char* folder = std::getenv(kChildData);
    // In an ordinary run of the whole program the variable is unset, so this test reports a skip
    // and touches no data.
    if (folder == nullptr) GTEST_SKIP() << "run by SoundChoiceSurvivesARestartThroughPauseAndContinue";
    // Set before Boot, so the launch already works in the shared folder.
    engine::Paths::SetPersistentDataPath(folder);
    ASSERT_NE(Boot(), nullptr);
    ASSERT_TRUE(RunUntilHome());
    // The two channels get different choices, so giving the old state back can be told from simply
    // unmuting both: after Continue the music must still be muted and the sound must not.
    SoundSettings::SetMuted(SoundSettings::kMusic, true);
    SoundSettings::SetVolume(SoundSettings::kSound, 0.3f);
    PressPause();
    // The player did not mute this channel, so the mute seen here can come only from the pause.
    // The music would read as muted either way.
    EXPECT_TRUE(SoundSettings::IsMuted(SoundSettings::kSound));
    Continue();
    EXPECT_TRUE(SoundSettings::IsMuted(SoundSettings::kMusic));
    EXPECT_FALSE(SoundSettings::IsMuted(SoundSettings::kSound));
}

TEST_F(PauseFormTest, SoundChoiceSurvivesARestartThroughPauseAndContinue) {
    const fs::path folder = scratch / "shared";
    fs::create_directories(folder);
    // readlink writes no terminating zero. The buffer starts zeroed and one byte is held back, so
    // the path ends in a zero even at full length.
    char self[4096] = {};
    ASSERT_GT(::readlink("/proc/self/exe", self, sizeof self - 1), 0);
    // Kept in a std::string because argv takes writable char pointers. The filter limits the child
    // to the single test above.
    std::string filter = "--gtest_filter=PauseFormTest.ChildRunChoosesSoundAndPausesAndContinues";
    char* argv[] = {self, filter.data(), nullptr};
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
    env.push_back(std::string(kChildData) + "=" + folder.string());
    // The pointers are taken after the last push_back into env. Growing that vector moves its
    // strings, which could leave earlier pointers dangling.
    std::vector<char*> envp;
    for (std::string& entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);
    pid_t child = 0;
    // posix_spawn returns the error number itself, so success is 0 and not a check for -1.
    ASSERT_EQ(::posix_spawn(&child, self, nullptr, nullptr, argv, envp.data()), 0);
    int status = 0;
    // Blocks until the child has ended, so its saved data is complete before this process boots on
    // the same folder.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit status has a meaning only after a normal exit; a child ended by a signal stops the
    // test here.
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "the first run failed";

    // A new process: the launch keeps what the player chose, the pause did not save over it.
    engine::Paths::SetPersistentDataPath(folder.string());
    ASSERT_NE(Boot(), nullptr);
    ASSERT_TRUE(RunUntilHome());
    EXPECT_TRUE(SoundSettings::IsMuted(SoundSettings::kMusic));
    EXPECT_FALSE(SoundSettings::IsMuted(SoundSettings::kSound));
    EXPECT_FLOAT_EQ(SoundSettings::Volume(SoundSettings::kSound), 0.3f);
    // The music was muted but its volume was not touched, so muting must leave the stored volume
    // at its default.
    EXPECT_FLOAT_EQ(SoundSettings::Volume(SoundSettings::kMusic), SoundSettings::kDefaultVolume);
}

TEST_F(PauseFormTest, PauseStopsTheGameAndSilencesItWithoutSavingAndContinueResumes) {
    ASSERT_NE(Boot(), nullptr);
    ASSERT_TRUE(RunUntilHome());
    PressPause();
    EXPECT_TRUE(Paused());
    EXPECT_TRUE(SoundSettings::IsMuted(SoundSettings::kMusic));
    EXPECT_TRUE(SoundSettings::IsMuted(SoundSettings::kSound));
    // IsMuted is true while SavedMuted is still false; the two together tell a session mute from a
    // saved one.
    EXPECT_FALSE(SoundSettings::SavedMuted(SoundSettings::kMusic));
    Continue();
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(SoundSettings::IsMuted(SoundSettings::kMusic));
    EXPECT_FALSE(SoundSettings::IsMuted(SoundSettings::kSound));
}

TEST_F(PauseFormTest, AgainCountsRestartsAndHomeMarksAMidwayQuit) {
    ASSERT_NE(Boot(), nullptr);
    ASSERT_TRUE(RunUntilHome());
    GameRuningTimeData_Russian& runtime = GameRuningTimeData_Russian::Instance();
    // The count starts at 1, so the first Again makes it 2 and the second brings it back to 0
    // instead of 3.
    EXPECT_EQ(runtime.PauseAgainClickCount, 1);
    PressPause();
    PauseForm()->OnBtnAgain();
    EXPECT_EQ(runtime.PauseAgainClickCount, 2);
    ASSERT_TRUE(RunUntil([this] { return PauseForm() == nullptr; }));
    // Again ends the pause as well as closing the form, without a press on Continue.
    EXPECT_FALSE(Paused());
    PressPause();
    PauseForm()->OnBtnAgain();
    EXPECT_EQ(runtime.PauseAgainClickCount, 0);  // the interstitial's turn
    ASSERT_TRUE(RunUntil([this] { return PauseForm() == nullptr; }));
    PressPause();
    PauseForm()->OnBtnHomeClick();
    // No frame runs between the click and these checks, so the state must be set and the pause
    // lifted inside the handler itself.
    EXPECT_EQ(runtime.endGameState, EndGameState::MidQuit);
    EXPECT_FALSE(Paused());
}

// Drawn off-screen over the home stand-in and written beside the test program as StartupPauseForm.png.
TEST_F(PauseFormTest, PauseFormDrawsItsThreeButtonsOverTheScreen) {
    ASSERT_NE(Boot(), nullptr);
    auto backend = std::make_unique<engine::OffscreenBackend>();
    // Kept because the next line moves the owner into the render system; the picture is saved
    // through this pointer at the end.
    engine::OffscreenBackend* offscreen = backend.get();
    engine::RenderSystem::Current().SetBackend(std::move(backend));
    ASSERT_TRUE(RunUntilHome());
    PressPause();
    // Gives the opened form frames to settle before the draw list is read.
    Frames(30);
    bool continueText = false, againText = false, homeText = false;
    // The flags add up over the whole list, so the order of the labels and other items between
    // them do not matter. The words are the English ones.
    for (const engine::DrawItem& item : engine::RenderSystem::Current().CurrentDrawList().items) {
        continueText |= item.text == "Continue";
        againText |= item.text == "Again";
        homeText |= item.text == "Home";
    }
    EXPECT_TRUE(continueText && againText && homeText);
    std::error_code ec;
    // With an error code the call does not throw; if the link can't be read, the picture goes to
    // the temporary folder instead.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    const fs::path png = (ec ? fs::temp_directory_path() : exe.parent_path()) / "StartupPauseForm.png";
    EXPECT_TRUE(offscreen->SavePNG(png.string()));
}

}  // namespace
}  // namespace QV::Main::testing
