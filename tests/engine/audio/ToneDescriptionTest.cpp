/*
 * Checks how a tone's JSON text is read and how the result is turned into 16-bit samples. The
 * parsing tests hold that Parse always hands back a usable description: a missing key keeps its
 * default silently, while a bad one keeps its default and logs an error. The sample tests fill in
 * a ToneDescription by hand and look at the buffer from GeneratePcm, whose arguments are the
 * sample rate and the channel count.
 */
#include "engine/audio/ToneDescription.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "tests/engine/audio/AudioTestSupport.h"

namespace {

using engine::ToneDescription;
using engine::ToneWave;

TEST(ToneDescriptionTest, ReadsEveryKey) {
    testsupport::LogCapture log;
    const auto tone =
        ToneDescription::Parse(R"({"tone": 880, "length": 0.25, "wave": "square", "volume": 0.8})", "t");
    EXPECT_FLOAT_EQ(tone.frequency, 880.0f);
    EXPECT_FLOAT_EQ(tone.length, 0.25f);
    EXPECT_EQ(tone.wave, ToneWave::Square);
    EXPECT_FLOAT_EQ(tone.volume, 0.8f);
    EXPECT_TRUE(log.errors.empty());
}

TEST(ToneDescriptionTest, MissingKeysKeepDefaultsQuietly) {
    testsupport::LogCapture log;
    const auto tone = ToneDescription::Parse(R"({"length": 2.5})", "t");
    EXPECT_FLOAT_EQ(tone.length, 2.5f);
    // Compared with a default-constructed description rather than a literal, so the default can
    // change without touching this test.
    EXPECT_FLOAT_EQ(tone.frequency, ToneDescription{}.frequency);
    EXPECT_EQ(tone.wave, ToneWave::Sine);
    EXPECT_TRUE(log.errors.empty());
}

// One bad key does not spoil the others: a length of -1 falls back to the default while the tone
// of 500 beside it is kept. A number written as a string or null counts as bad too, and nothing is
// converted.
TEST(ToneDescriptionTest, BadInputIsLoggedAndDefaulted) {
    const ToneDescription defaults;
    struct Case {
        const char* json;
        float length;
        float frequency;
        float volume;
    };
    const Case cases[] = {
        {"{not json", defaults.length, defaults.frequency, defaults.volume},
        {"[1, 2]", defaults.length, defaults.frequency, defaults.volume},
        {"", defaults.length, defaults.frequency, defaults.volume},
        {R"({"length": -1, "tone": 500})", defaults.length, 500.0f, defaults.volume},
        {R"({"length": 0})", defaults.length, defaults.frequency, defaults.volume},
        {R"({"length": 1e9})", defaults.length, defaults.frequency, defaults.volume},
        {R"({"length": "2"})", defaults.length, defaults.frequency, defaults.volume},
        {R"({"tone": 0, "length": 3})", 3.0f, defaults.frequency, defaults.volume},
        {R"({"volume": 1.5})", defaults.length, defaults.frequency, defaults.volume},
        {R"({"volume": null, "length": 0.5})", 0.5f, defaults.frequency, defaults.volume},
    };
    for (const Case& c : cases) {
        testsupport::LogCapture log;
        const auto tone = ToneDescription::Parse(c.json, "Sounds/x.json");
        EXPECT_FLOAT_EQ(tone.length, c.length) << c.json;
        EXPECT_FLOAT_EQ(tone.frequency, c.frequency) << c.json;
        EXPECT_FLOAT_EQ(tone.volume, c.volume) << c.json;
        // Exactly one error for each bad text, and it carries the name given to Parse so the
        // faulty file can be found.
        ASSERT_EQ(log.errors.size(), 1u) << c.json;
        EXPECT_NE(log.errors[0].find("Sounds/x.json"), std::string::npos);
    }
}

TEST(ToneDescriptionTest, UnknownWaveFallsBackToSine) {
    testsupport::LogCapture log;
    // Wave names are case-sensitive, so "Square" is as unknown as the number 3.
    EXPECT_EQ(ToneDescription::Parse(R"({"wave": "Square"})", "t").wave, ToneWave::Sine);
    EXPECT_EQ(ToneDescription::Parse(R"({"wave": 3})", "t").wave, ToneWave::Sine);
    EXPECT_EQ(log.errors.size(), 2u);
    EXPECT_EQ(ToneDescription::Parse(R"({"wave": "noise"})", "t").wave, ToneWave::Noise);
}

TEST(ToneDescriptionTest, PcmHasTheLengthOnEveryChannel) {
    ToneDescription tone;
    tone.length = 0.5f;
    const auto pcm = tone.GeneratePcm(8000, 2);
    ASSERT_EQ(pcm.size(), 8000u);  // 4000 frames × 2 channels
    // Samples are interleaved, so each pair is one frame, and both channels must carry the same
    // value.
    for (size_t i = 0; i < pcm.size(); i += 2) ASSERT_EQ(pcm[i], pcm[i + 1]);
    EXPECT_TRUE(tone.GeneratePcm(0, 2).empty());
}

TEST(ToneDescriptionTest, WavesStayWithinTheirVolume) {
    for (ToneWave wave : {ToneWave::Sine, ToneWave::Square, ToneWave::Noise}) {
        ToneDescription tone;
        tone.wave = wave;
        tone.volume = 0.5f;
        tone.frequency = 100.0f;
        tone.length = 0.1f;
        const auto pcm = tone.GeneratePcm(8000, 1);
        int peak = 0;
        for (int16_t s : pcm) peak = std::max(peak, std::abs(static_cast<int>(s)));
        // Half of 32767 is 16383.5, so 16384 leaves room for rounding. The lower bound catches a
        // wave that is far too quiet.
        EXPECT_LE(peak, 16384) << static_cast<int>(wave);
        EXPECT_GT(peak, 15000) << static_cast<int>(wave);
    }
}

TEST(ToneDescriptionTest, SquareHoldsFullLevelAwayFromTheEdgesAndNoiseRepeats) {
    ToneDescription tone;
    tone.wave = ToneWave::Square;
    tone.volume = 1.0f;
    // 10 Hz at 1000 samples per second gives a period of 100 samples, so 25 and 75 fall in the
    // middle of its two halves, clear of the ramp at the start.
    tone.frequency = 10.0f;
    const auto square = tone.GeneratePcm(1000, 1);
    EXPECT_EQ(square[25], 32767);   // first half of the first period
    EXPECT_EQ(square[75], -32767);  // second half
    EXPECT_EQ(square.front(), 0);   // ramped in

    tone.wave = ToneWave::Noise;
    // Noise must come out the same on each call, so the generator cannot draw from a source that
    // moves on between calls.
    EXPECT_EQ(tone.GeneratePcm(1000, 1), tone.GeneratePcm(1000, 1));
    tone.volume = 0.0f;
    const auto silent = tone.GeneratePcm(1000, 1);
    EXPECT_TRUE(std::all_of(silent.begin(), silent.end(), [](int16_t s) { return s == 0; }));
}

}  // namespace
