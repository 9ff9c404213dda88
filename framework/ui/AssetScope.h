// What a mini-game loads while it runs, released once it has left: its atlases (the engine library's, the
// resource cache's and the sprite caches'), the pooled instances of its entities and forms, and its cached
// assets, so that nothing holds its atlas pages any longer. What was loaded before it began (the menu's, the
// party board's) stays, and so does what two different games have loaded (the frame's own forms and atlases):
// the next game shares it.
#pragma once

#include <string>
#include <vector>

#include "framework/ui/UIUtils.h"

namespace QV {

class AssetScope {
public:
    // Notes what is loaded now; tag names the game (its type), so that what another game loads too is kept.
    void Begin(int tag);
    bool IsOpen() const { return open_; }
    // The engine library's atlas paths at Begin (sorted).
    const std::vector<std::string>& AtlasesAtBegin() const { return atlases_; }
    // Releases what was loaded since Begin and is this game's alone; the count of cached assets and atlases
    // released. Nothing when not begun.
    int End();
    // Forgets which assets earlier games loaded (tests).
    static void ResetShared();

private:
    bool open_ = false;
    int tag_ = 0;
    std::vector<std::string> assets_;   // the resource cache's names at Begin
    std::vector<std::string> atlases_;  // the engine library's paths at Begin
    UIUtils::CacheKeys sprites_;
};

}  // namespace QV
