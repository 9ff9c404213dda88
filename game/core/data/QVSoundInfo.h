// Row of the "SoundInfo" table: one sound by its sound id.
#pragma once

#include <string>

#include "framework/core/QVModelBase.h"

namespace QV::Main {

class QVSoundInfo : public QVModelBase {
public:
    bool ParseDataRow(std::string_view dataRowString, const std::any& userData) override;
    bool ParseDataRow(const std::uint8_t* dataRowBytes, std::size_t startIndex, std::size_t length,
                      const std::any& userData) override;
    void GeneratePropertyArray() {}

    static constexpr std::string_view TableName = "SoundInfo";

    // Audio file under the sound folder, without extension.
    std::string AssetName;
    // Volume in its group.
    float Volume = 0.0f;
    // 1 music, 2 effect; others never play.
    int Type = 0;
    // Carried, not used in playback.
    int Priority = 0;
    // An effect loops (music always loops).
    bool Loop = false;

private:
    template <class Reader>
    bool Read(Reader& r);
};

}  // namespace QV::Main
