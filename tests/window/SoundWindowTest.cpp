// The window's sound reaches an audio device: SDL's disk driver writes what the mixer plays to a file, which
// grows while the home screen's music plays and holds only silence once music and effects are muted.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "framework/core/UIFormId.h"
#include "game/core/entry/SoundSettings.h"
#include "tests/support/LogCapture.h"
#include "tests/window/WindowGameTest.h"
#include "tests/window/WindowSession.h"

namespace windowtest {
namespace {

namespace fs = std::filesystem;

// Signed 16-bit samples from byte `from` of the file on.
std::vector<int16_t> SamplesFrom(const fs::path& file, std::uintmax_t from) {
    std::ifstream in(file, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(from));
    std::vector<int16_t> samples;
    int16_t s = 0;
    while (in.read(reinterpret_cast<char*>(&s), sizeof s)) samples.push_back(s);
    return samples;
}

int Loudest(const std::vector<int16_t>& samples) {
    int peak = 0;
    for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

// Frames for a stretch of wall-clock time: the disk driver writes at the device's own pace.
void PlayFor(WindowSession& w, std::chrono::milliseconds wall) {
    const auto end = std::chrono::steady_clock::now() + wall;
    while (std::chrono::steady_clock::now() < end) {
        w.Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
}

class SoundWindow : public WindowGameTest {};

TEST_F(SoundWindow, MusicReachesTheDeviceAndMutingSilencesIt) {
    const fs::path file = fs::temp_directory_path() / ("qv-sound-" + std::to_string(::getpid()) + ".raw");
    fs::remove(file);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    testsupport::LogCapture log;
    {
        WindowSession w(3, 1.0f / 60.0f);
        ASSERT_TRUE(w.Start(1280, 720));
        EXPECT_EQ(w.App().GetSystem<engine::AudioSystem>().Backend().Name(), "sdl-mixer");
        const int home = static_cast<int>(QV::Main::UIFormId::HomeForm);
        for (int i = 0; i < 600 && w.Form(home) == nullptr; ++i) w.Frame();
        ASSERT_NE(w.Form(home), nullptr);

        PlayFor(w, std::chrono::milliseconds(1500));
        ASSERT_TRUE(fs::exists(file)) << "the disk driver made no file";
        const std::uintmax_t playing = fs::file_size(file);
        EXPECT_GT(playing, 0u);
        EXPECT_GT(Loudest(SamplesFrom(file, 0)), 500) << "the music wrote only silence";

        QV::Main::SoundSettings::SetMuted("Music", true);
        QV::Main::SoundSettings::SetMuted("Sound", true);
        QV::Main::SoundSettings::SetMuted("UISound", true);
        // What the device had buffered before the mute drains first.
        PlayFor(w, std::chrono::milliseconds(400));
        const std::uintmax_t muted = fs::file_size(file);
        EXPECT_GT(muted, playing) << "the device stopped taking sound";
        PlayFor(w, std::chrono::milliseconds(800));
        const std::vector<int16_t> after = SamplesFrom(file, muted);
        EXPECT_FALSE(after.empty()) << "the file stopped growing";
        EXPECT_EQ(Loudest(after), 0) << "sound after the mute";
    }
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    fs::remove(file);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
}  // namespace windowtest
