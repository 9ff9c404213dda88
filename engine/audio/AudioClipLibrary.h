// Audio clips by asset path under a root folder, cached: the sound file where one exists, else its JSON
// tone description ("Sounds/Click.mp3" falls back to "Sounds/Click.json").
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioSystem;

class AudioClipLibrary {
public:
    // Length given to a sound file that can be neither decoded nor described.
    static constexpr float kDefaultLength = 1.0f;

    // When the audio system's current back end decodes (the window's), real files are measured; otherwise
    // (headless, or no system given) a file's length comes from the description beside it.
    explicit AudioClipLibrary(std::string root, AudioSystem* audio = nullptr);

    const std::string& Root() const { return root_; }

    // The clip for a path relative to the root, loaded once. Null (logged, reason in `error`) when neither
    // the file nor a description exists or the path leaves the root.
    std::shared_ptr<AudioClip> Load(std::string_view assetPath, std::string* error = nullptr);
    // The cached clip, or null when not loaded.
    std::shared_ptr<AudioClip> Find(std::string_view assetPath) const;
    void Unload(std::string_view assetPath);
    void Clear() { clips_.clear(); }
    size_t CachedCount() const { return clips_.size(); }

private:
    std::shared_ptr<AudioClip> Create(const std::string& assetPath, std::string& error);
    float DescribedLength(const std::string& descriptionFile, const std::string& soundFile);

    std::string root_;
    AudioSystem* audio_;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips_;
    bool warnedUndescribed_ = false;
};

}  // namespace engine
