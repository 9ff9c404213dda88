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

// Id 0 marks a free slot, so it is refused rather than matched. The pointer holds only until
// active_ grows.
AudioRecord* RecordingAudioBackend::Live(VoiceId id) {
    if (id == 0) return nullptr;
    for (AudioRecord& r : active_) {
        if (r.voice == id) return &r;
    }
    return nullptr;
}

// Takes the voice's own slot if it is already live, then a free one, then a new one. With voices 1
// and 2 live, stopping 1 and starting 3 puts 3 in the first slot.
void RecordingAudioBackend::Start(const AudioVoice& voice) {
    AudioRecord* slot = Live(voice.id);
    if (slot == nullptr) {
        for (AudioRecord& r : active_) {
            if (r.voice == 0) {
                slot = &r;
                break;
            }
        }
    }
    if (slot == nullptr) slot = &active_.emplace_back();
    // Must run before the id is written below: a slot still at 0 is newly taken, while a restart
    // of a live id is not counted twice.
    if (slot->voice == 0) ++liveCount_;
    AudioRecord& record = *slot;
    record.event = AudioEvent::Start;
    if (voice.clip) {
        record.clip.assign(voice.clip->Name());
    } else {
        record.clip.clear();
    }
    record.group.assign(voice.group);
    record.frame = Time::FrameCount();
    record.volume = voice.volume;
    record.loop = voice.loop;
    record.oneShot = voice.oneShot;
    record.voice = voice.id;
    record.value = voice.time;
    if (keepLog_) records_.push_back(record);
}

void RecordingAudioBackend::Append(AudioEvent event, VoiceId id, float value) {
    AudioRecord* live = Live(id);
    // Events for a voice that is not live are dropped, so a second Stop logs nothing and cannot
    // lower liveCount_ again.
    if (live == nullptr) return;
    // Stored before the copy, so this record and the voice's later ones show the new volume.
    if (event == AudioEvent::Volume) live->volume = value;
    if (keepLog_) {
        // The copy brings clip, group, volume and flags along; only event, frame and value are
        // then replaced, and the live state is left as it was.
        AudioRecord& record = records_.emplace_back(*live);
        record.event = event;
        record.frame = Time::FrameCount();
        record.value = value;
    }
    if (event == AudioEvent::Stop || event == AudioEvent::End) {
        // The slot is freed after the copy, so the record keeps its voice id, and with the log off
        // too, so ActiveVoiceCount stays right.
        live->voice = 0;
        --liveCount_;
    }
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
    // The pitch goes only into this record's value; the live state does not keep it, and the
    // position is not logged.
    Append(AudioEvent::Pitch, id, pitch);
}
void RecordingAudioBackend::Seek(VoiceId id, float time) {
    Append(AudioEvent::Seek, id, time);
}

// Returns copies, which stay valid after Clear or further events, unlike the reference from the
// overload without arguments.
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
        // The voice id, one-shot flag and value are left out, so a Pitch or Seek line shows that
        // it happened but not the new pitch or position.
        text += FormatInt(r.frame) + ' ' + std::string(AudioEventName(r.event)) + ' ' + r.clip +
                " group=" + r.group + " volume=" + FormatFloat(r.volume) + " loop=" + (r.loop ? "1" : "0") +
                '\n';
    }
    return text;
}

}  // namespace engine
