// The component on a sound group's holder object: it carries the group's mixer group, so callers that play on
// their own audio sources can route them through the group's volume and mute.
#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace appfw {

class SoundGroupHelper final : public engine::Component {
    ENGINE_COMPONENT_NOCOPY(SoundGroupHelper)
public:
    // Null when the group has none (or its mixer is gone).
    engine::AudioMixerGroup* MixerGroup() const { return mixerGroup_.Get(); }
    void SetMixerGroup(engine::AudioMixerGroup* group) {
        mixerGroup_ = engine::Handle<engine::AudioMixerGroup>(group);
    }

private:
    engine::Handle<engine::AudioMixerGroup> mixerGroup_;
};

}  // namespace appfw
