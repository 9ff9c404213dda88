// Headless output: nothing is heard, every voice change is appended to a log that tests read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

enum class AudioEvent { Start, Stop, End, Pause, Resume, Volume, Pitch, Seek };

std::string_view AudioEventName(AudioEvent event);

struct AudioRecord {
    AudioEvent event = AudioEvent::Start;
    std::string clip;     // clip name
    std::string group;    // mixer group name at start, empty when none
    int frame = 0;        // Time::FrameCount() when it happened
    float volume = 0.0f;  // effective volume after the change
    bool loop = false;
    bool oneShot = false;
    VoiceId voice = 0;
    float value = 0.0f;  // pitch for Pitch, position for Seek and Start
};

class RecordingAudioBackend final : public AudioBackend {
public:
    std::string_view Name() const override { return "recording"; }
    void Start(const AudioVoice& voice) override;
    void Stop(VoiceId id, bool finished) override;
    void Pause(VoiceId id) override;
    void Resume(VoiceId id) override;
    void SetVolume(VoiceId id, float volume) override;
    void SetPitch(VoiceId id, float pitch, float time) override;
    void Seek(VoiceId id, float time) override;

    const std::vector<AudioRecord>& Records() const { return records_; }
    // Records of one event kind, or of one clip, in order.
    std::vector<AudioRecord> Records(AudioEvent event) const;
    std::vector<AudioRecord> RecordsOf(std::string_view clip) const;
    void Clear() { records_.clear(); }
    // Off: nothing is appended to the log (a long headless run that never reads it stays small and a sound
    // allocates nothing); the live voices are still followed.
    void SetKeepLog(bool keep) { keepLog_ = keep; }
    bool KeepLog() const { return keepLog_; }
    // Voices started and not yet stopped or ended.
    size_t ActiveVoiceCount() const { return liveCount_; }
    // One line per record ("12 Start beep group=Sound volume=0.5 loop=0"), for readable test failures.
    std::string Dump() const;

private:
    void Append(AudioEvent event, VoiceId id, float value);

    AudioRecord* Live(VoiceId id);

    std::vector<AudioRecord> records_;
    // The latest state of each live voice; ended voices' slots (voice 0) are reused with their strings' room.
    std::vector<AudioRecord> active_;
    size_t liveCount_ = 0;
    bool keepLog_ = true;
};

}  // namespace engine
