// The recording log keeps each live voice's last state so every record carries clip, group and volume.
#include "engine/audio/RecordingAudioBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Invariant.h"
#include "engine/core/Time.h"

namespace engine {

std::string_view AudioEventName(AudioEvent event) {
    switch (event) {
        case AudioEvent::Start:
            return "Start";
        case AudioEvent::Stop:
            return "Stop";
        case AudioEvent::End:
            return "End";
        case AudioEvent::Pause:
            return "Pause";
        case AudioEvent::Resume:
            return "Resume";
        case AudioEvent::Volume:
            return "Volume";
        case AudioEvent::Pitch:
            return "Pitch";
        case AudioEvent::Seek:
            return "Seek";
    }
    return "?";
}

void RecordingAudioBackend::Start(const AudioVoice& voice) {
    AudioRecord record;
    record.event = AudioEvent::Start;
    record.clip = voice.clip ? voice.clip->Name() : std::string();
    record.group = voice.group;
    record.frame = Time::FrameCount();
    record.volume = voice.volume;
    record.loop = voice.loop;
    record.oneShot = voice.oneShot;
    record.voice = voice.id;
    record.value = voice.time;
    active_[voice.id] = record;
    records_.push_back(record);
}

void RecordingAudioBackend::Append(AudioEvent event, VoiceId id, float value) {
    auto it = active_.find(id);
    if (it == active_.end()) return;
    AudioRecord record = it->second;
    record.event = event;
    record.frame = Time::FrameCount();
    record.value = value;
    if (event == AudioEvent::Volume) record.volume = value;
    it->second.volume = record.volume;
    records_.push_back(record);
    if (event == AudioEvent::Stop || event == AudioEvent::End) active_.erase(it);
}

void RecordingAudioBackend::Stop(VoiceId id, bool finished) {
    Append(finished ? AudioEvent::End : AudioEvent::Stop, id, 0.0f);
}
void RecordingAudioBackend::Pause(VoiceId id) {
    Append(AudioEvent::Pause, id, 0.0f);
}
void RecordingAudioBackend::Resume(VoiceId id) {
    Append(AudioEvent::Resume, id, 0.0f);
}
void RecordingAudioBackend::SetVolume(VoiceId id, float volume) {
    Append(AudioEvent::Volume, id, volume);
}
void RecordingAudioBackend::SetPitch(VoiceId id, float pitch, float /*time*/) {
    Append(AudioEvent::Pitch, id, pitch);
}
void RecordingAudioBackend::Seek(VoiceId id, float time) {
    Append(AudioEvent::Seek, id, time);
}

std::vector<AudioRecord> RecordingAudioBackend::Records(AudioEvent event) const {
    std::vector<AudioRecord> out;
    for (const AudioRecord& r : records_) {
        if (r.event == event) out.push_back(r);
    }
    return out;
}

std::vector<AudioRecord> RecordingAudioBackend::RecordsOf(std::string_view clip) const {
    std::vector<AudioRecord> out;
    for (const AudioRecord& r : records_) {
        if (r.clip == clip) out.push_back(r);
    }
    return out;
}

std::string RecordingAudioBackend::Dump() const {
    std::string text;
    for (const AudioRecord& r : records_) {
        text += FormatInt(r.frame) + ' ' + std::string(AudioEventName(r.event)) + ' ' + r.clip +
                " group=" + r.group + " volume=" + FormatFloat(r.volume) + " loop=" + (r.loop ? "1" : "0") +
                '\n';
    }
    return text;
}

}  // namespace engine
