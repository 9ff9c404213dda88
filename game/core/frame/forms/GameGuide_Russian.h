// The guide form (10050): a game's how-to-play pictures and texts, shown the first time it is played; the
// game starts when it closes, or at once when the game (or its map) has no guide row.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/QVGuideInfo.h"
#include "framework/ui/UGuiForm.h"
#include "game/core/services/ProfileRecords.h"

namespace QV::Main {

class QVGameInfo;

class GameGuide_Russian : public KRXUGuiForm_Russian {
    ENGINE_COMPONENT(GameGuide_Russian)
public:
    // The start of a chosen game (after its transition): on the first play of a game that shows a guide
    // (per map where it has a map choice) marks the guide seen and opens this form, which starts the game
    // when it closes; otherwise (and without a row) pushes "StartGame" on 10002 with the player mode. True
    // when the guide opened.
    static bool StartOrShowGuide(const void* sender, const QVGameInfo* game, QVPlayerType mode);
    // The preference key of a game's guide: "{0}_{1}_ShowedGuide" with the map entity id for a game with a
    // map choice, else "{0}_ShowedGuide".
    static std::string GuideKey(const QVGameInfo& row, int mapEntityId);

    GameGuide_Russian() = default;
    GameGuide_Russian(const GameGuide_Russian& other) : KRXUGuiForm_Russian(other) {}

    void ShowImage(const std::vector<std::string>& paths);
    void ShowText(const std::vector<std::string>& texts);
    void OnGuideCloseClick();
    const QVGuideInfo* GuideInfo() const { return m_GuideInfo; }

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

private:
    // No row: starts the game and closes.
    bool ChackHaveGuide();
    void ImgAni(engine::Image& picture);
    void PushStart();

    const QVGuideInfo* m_GuideInfo = nullptr;
    std::vector<engine::Handle<engine::Image>> guideImgs;
    std::vector<engine::Handle<engine::Text>> guideTxts;
    // The authored x of each picture slot; fewer pictures than slots are centred on the same spacing.
    std::vector<float> slotXs_;
    GameData gameData;
    float AniInterval = 0.0f;
};

}  // namespace QV::Main
