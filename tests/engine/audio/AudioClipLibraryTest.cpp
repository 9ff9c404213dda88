/*
 * Checks how clips are loaded by path: from a JSON tone description, from an audio file with a
 * described or default length, or from a decoding back end. Each test builds its own library over
 * a root folder, calls Load, then inspects the clip, the cache and the captured log. The first
 * tests read fixed test data, while the fixture tests write their own small files to a scratch
 * folder. Two tests also pass an AudioSystem, because the back end installed there decides whether
 * a file gets decoded.
 */
#include "engine/audio/AudioClipLibrary.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/io/Files.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/engine/io/IoTestSupport.h"
#include "tests/support/Headless.h"

namespace {

using engine::AudioClipLibrary;

// Root folder handed to the library. The paths given to Load, such as Sounds/Beep.mp3, are
// relative to it.
const std::string kData = std::string(QV_TEST_DATA_DIR) + "/audio";

// Decodes only the files it was told about, like a window back end that fails on a corrupt file.
class FakeDecoder final : public engine::AudioBackend {
public:
    // Maps a file name suffix to the length in seconds that Decode reports. A file with no
    // matching entry counts as undecodable.
    std::map<std::string, float> lengths;
    // Counts attempts, including failed ones, so a test can tell a cached load from a fresh
    // decode.
    int calls = 0;
    std::string_view Name() const override { return "fake"; }
    void Start(const engine::AudioVoice&) override {}
    void Stop(engine::VoiceId, bool) override {}
    void Pause(engine::VoiceId) override {}
    void Resume(engine::VoiceId) override {}
    void SetVolume(engine::VoiceId, float) override {}
    void SetPitch(engine::VoiceId, float, float) override {}
    void Seek(engine::VoiceId, float) override {}
    // Decode is reached in the tests below with this set to true; the recording back end is the
    // opposite case, covered by the last test.
    bool Decodes() const override { return true; }
    std::optional<engine::DecodedSound> Decode(const std::string& file) override {
        ++calls;
        // Entries are tried in key order and the first match wins. Matching on the suffix lets a
        // test name Plain.mp3 without knowing the scratch folder's path.
        for (const auto& [suffix, length] : lengths) {
            if (file.ends_with(suffix)) return engine::DecodedSound{length, 1, 22050};
        }
        // This is the failed decode, which the library has to answer with the described length.
        return std::nullopt;
    }
};

TEST(AudioClipLibraryTest, AMissingFileFallsBackToItsToneDescription) {
    testsupport::LogCapture log;
    AudioClipLibrary library(kData);
    auto clip = library.Load("Sounds/Beep.mp3");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "Beep");
    EXPECT_TRUE(clip->IsGenerated());
    EXPECT_TRUE(clip->FilePath().empty());
    EXPECT_FLOAT_EQ(clip->Length(), 0.4f);
    EXPECT_FLOAT_EQ(clip->Tone()->frequency, 660.0f);
    EXPECT_EQ(clip->Tone()->wave, engine::ToneWave::Square);
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->Frequency(), 44100);
    // 0.4 s at 44100 samples per second gives 17640 samples.
    EXPECT_EQ(clip->Samples(), 17640);
    // The description may be named directly, too.
    EXPECT_FLOAT_EQ(library.Load("Sounds/Beep.json")->Length(), 0.4f);
    EXPECT_TRUE(log.errors.empty());
}

TEST(AudioClipLibraryTest, ClipsAreCachedPerPathUntilUnloaded) {
    AudioClipLibrary library(kData);
    auto first = library.Load("Sounds/Beep.mp3");
    EXPECT_EQ(library.Load("Sounds/Beep.mp3"), first);
    EXPECT_EQ(library.Find("Sounds/Beep.mp3"), first);
    EXPECT_EQ(library.CachedCount(), 1u);
    library.Unload("Sounds/Beep.mp3");
    EXPECT_EQ(library.Find("Sounds/Beep.mp3"), nullptr);
    // Unload drops the cached entry, so this Load has to build a new clip object instead of
    // returning the earlier one.
    EXPECT_NE(library.Load("Sounds/Beep.mp3"), first);
}

TEST(AudioClipLibraryTest, AMalformedDescriptionIsLoggedAndGivesTheDefaultTone) {
    testsupport::LogCapture log;
    AudioClipLibrary library(kData);
    auto clip = library.Load("Sounds/Broken.mp3");
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->Length(), engine::ToneDescription{}.length);
    // The request names the mp3, but the logged error must name the JSON description, since that
    // is the file to repair.
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("Broken.json"), std::string::npos);
}

TEST(AudioClipLibraryTest, NothingOnDiskOrAnEscapingPathGivesNoClip) {
    testsupport::LogCapture log;
    AudioClipLibrary library(kData);
    std::string error;
    EXPECT_EQ(library.Load("Sounds/Nothing.mp3", &error), nullptr);
    EXPECT_NE(error.find("Sounds/Nothing.mp3"), std::string::npos);
    // This path would lead back to an existing file, yet it is refused because it climbs out of
    // the root with "..".
    EXPECT_EQ(library.Load("../audio/Sounds/Beep.mp3", &error), nullptr);
    EXPECT_EQ(library.Load("/etc/passwd", &error), nullptr);
    EXPECT_EQ(library.Load("", &error), nullptr);
    // The four failed loads add one log entry each, even though the caller also passes a string to
    // receive the error.
    EXPECT_EQ(log.errors.size(), 4u);
    // Failures are not cached, so no empty entry stays behind for these paths.
    EXPECT_EQ(library.CachedCount(), 0u);
}

// Writes four files into a scratch folder before each test: one described mp3, its description,
// and two audio files without a description.
class AudioClipFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The content is plain text, so no real length can be read from it. A fatal failure here
        // keeps the test body from running.
        ASSERT_TRUE(engine::Files::WriteAllText(folder / "Sounds/Theme.mp3", "ID3 not really audio"));
        ASSERT_TRUE(engine::Files::WriteAllText(folder / "Sounds/Theme.json", R"({"length": 12.5})"));
        ASSERT_TRUE(engine::Files::WriteAllText(folder / "Sounds/Plain.mp3", "ID3"));
        ASSERT_TRUE(engine::Files::WriteAllText(folder / "Sounds/Other.ogg", "OggS"));
    }
    iotest::ScratchFolder folder;
};

TEST_F(AudioClipFileTest, HeadlessTakesAFilesLengthFromItsDescription) {
    testsupport::LogCapture log;
    AudioClipLibrary library(folder.Path());
    auto clip = library.Load("Sounds/Theme.mp3");
    ASSERT_NE(clip, nullptr);
    EXPECT_FALSE(clip->IsGenerated());
    // The description supplies only the length here. The clip still points to the audio file and
    // is not treated as a generated tone.
    EXPECT_EQ(clip->FilePath(), folder / "Sounds/Theme.mp3");
    EXPECT_FLOAT_EQ(clip->Length(), 12.5f);
    EXPECT_TRUE(log.warnings.empty());
}

TEST_F(AudioClipFileTest, AnUndescribedFileGetsTheDefaultLengthWithOneWarning) {
    testsupport::LogCapture log;
    AudioClipLibrary library(folder.Path());
    EXPECT_FLOAT_EQ(library.Load("Sounds/Plain.mp3")->Length(), AudioClipLibrary::kDefaultLength);
    EXPECT_FLOAT_EQ(library.Load("Sounds/Other.ogg")->Length(), AudioClipLibrary::kDefaultLength);
    // Two undescribed files are loaded through one library, but the warning is given once and not
    // per file.
    EXPECT_EQ(log.warnings.size(), 1u);
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(AudioClipFileTest, ADecoderGivesTheRealLengthAndAFailedDecodeFallsBack) {
    testsupport::LogCapture log;
    testsupport::Headless h;
    auto& audio = h.App().GetSystem<engine::AudioSystem>();
    auto owned = std::make_unique<FakeDecoder>();
    // The reference is taken before ownership moves to the audio system. Moving the unique_ptr
    // leaves the object where it is, so the reference holds while this back end stays installed.
    FakeDecoder& decoder = *owned;
    decoder.lengths["Plain.mp3"] = 3.25f;
    audio.SetBackend(std::move(owned));
    // Declared after h, so the library is destroyed before the audio system it points to.
    AudioClipLibrary library(folder.Path(), &audio);
    auto plain = library.Load("Sounds/Plain.mp3");
    EXPECT_FLOAT_EQ(plain->Length(), 3.25f);
    EXPECT_EQ(plain->Channels(), 1);
    EXPECT_EQ(plain->Frequency(), 22050);
    EXPECT_TRUE(log.errors.empty());

    auto theme = library.Load("Sounds/Theme.mp3");  // not decodable: described length, logged
    EXPECT_FLOAT_EQ(theme->Length(), 12.5f);
    // The log was still empty after Plain.mp3, so this single error comes from the failed decode
    // of Theme.mp3.
    EXPECT_EQ(log.errors.size(), 1u);

    library.Load("Sounds/Plain.mp3");
    EXPECT_EQ(decoder.calls, 2);  // cached clips are not decoded again
}

TEST_F(AudioClipFileTest, ARecordingBackEndIsNeverAskedToDecode) {
    testsupport::LogCapture log;
    testsupport::Headless h;
    AudioClipLibrary library(folder.Path(), &h.App().GetSystem<engine::AudioSystem>());
    // The default headless back end records and does not decode. Had it been asked and failed, an
    // error would be logged as in the test above, so the empty error list matters as much as the
    // length.
    EXPECT_FLOAT_EQ(library.Load("Sounds/Theme.mp3")->Length(), 12.5f);
    EXPECT_TRUE(log.errors.empty());
}

}  // namespace
