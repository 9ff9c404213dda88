// Clip lookup: headless never decodes audio, so a file's length comes from a decoder, its description, or a
// logged default, in that order.
#include "engine/audio/AudioClipLibrary.h"

#include <filesystem>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/ToneDescription.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"

namespace engine {

// Resolves asset paths under one root to shared clips and remembers each success by the path text
// it was asked for. A load checks the cache, then tries the sound file, then the JSON description
// beside it; when a sound file exists, the description only supplies its length, and only if
// decoding did not. The audio system is held as a plain pointer and consulted on later loads, so
// it must outlive them or be null.
AudioClipLibrary::AudioClipLibrary(std::string root, AudioSystem* audio)
    : root_(std::move(root)), audio_(audio) {}

std::shared_ptr<AudioClip> AudioClipLibrary::Load(std::string_view assetPath, std::string* error) {
    if (auto it = clips_.find(assetPath); it != clips_.end()) return it->second;
    std::string problem;
    std::shared_ptr<AudioClip> clip = Create(std::string(assetPath), problem);
    if (!clip) {
        Log::Error("Audio: " + problem);
        if (error) *error = problem;
        return nullptr;
    }
    // Only successes are stored, so a failed path is tried and logged again on the next call.
    clips_.emplace(std::string(assetPath), clip);
    return clip;
}

std::shared_ptr<AudioClip> AudioClipLibrary::Find(std::string_view assetPath) const {
    auto it = clips_.find(assetPath);
    return it == clips_.end() ? nullptr : it->second;
}

void AudioClipLibrary::Unload(std::string_view assetPath) {
    // Drops only the library's reference; holders keep their clip, and the next load builds a
    // separate one.
    if (auto it = clips_.find(assetPath); it != clips_.end()) clips_.erase(it);
}

float AudioClipLibrary::DescribedLength(const std::string& descriptionFile, const std::string& soundFile) {
    if (Files::Exists(descriptionFile)) {
        auto text = Files::ReadAllText(descriptionFile);
        return text ? ToneDescription::Parse(*text, descriptionFile).length : kDefaultLength;
    }
    // The flag limits this warning to once per library, however many files lack a description.
    if (!warnedUndescribed_) {
        warnedUndescribed_ = true;
        Log::Warning("Audio: '" + soundFile +
                     "' is not decoded here and has no description; it and any other such " +
                     "file last the default length");
    }
    return kDefaultLength;
}

std::shared_ptr<AudioClip> AudioClipLibrary::Create(const std::string& assetPath, std::string& error) {
    auto resolved = Paths::ResolveUnder(root_, assetPath);
    // An empty path is refused here as well, so the root folder itself is not looked up as a clip.
    if (!resolved || assetPath.empty()) {
        error = "refused clip path '" + assetPath + "'";
        return nullptr;
    }
    const std::filesystem::path file(*resolved);
    const std::string name = file.stem().string();
    const bool isDescription = file.extension() == ".json";
    // For "Sounds/Click.mp3" this names "Sounds/Click.json"; for a path that already ends in .json
    // it is the same file.
    const std::string description = std::filesystem::path(file).replace_extension(".json").string();

    if (!isDescription && Files::Exists(file)) {
        // The back end is asked on each load rather than once, so a changed back end affects clips
        // not yet cached.
        if (audio_ && audio_->Backend().Decodes()) {
            if (auto decoded = audio_->Backend().Decode(*resolved)) {
                return AudioClip::FromFile(name, *resolved, decoded->length, decoded->channels,
                                           decoded->frequency);
            }
            Log::Error("Audio: cannot decode '" + *resolved + "'; taking its length from the description");
        }
        return AudioClip::FromFile(name, *resolved, DescribedLength(description, *resolved));
    }
    if (Files::Exists(description)) {
        auto text = Files::ReadAllText(description);
        // A description that exists but cannot be read still gives a clip, made from the default
        // tone.
        const ToneDescription tone = text ? ToneDescription::Parse(*text, description) : ToneDescription{};
        return AudioClip::FromTone(name, tone);
    }
    error = "no sound file or description for '" + assetPath + "' under '" + root_ + "'";
    return nullptr;
}

}  // namespace engine
