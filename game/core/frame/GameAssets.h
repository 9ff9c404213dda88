// A mini-game's assets, from its start until a moment after it has left: then what it loaded alone (its
// atlases, its entities' and forms' pooled instances, its cached assets) is released, and what the menu, the
// party board or another game also uses stays (see AssetScope).
#pragma once

#include "framework/core/QVEnums.h"

namespace QV::Main::GameAssets {

// Frames of the menu procedure between a game leaving and its release: its entities are hidden into their
// pools by then.
inline constexpr int kReleaseDelayFrames = 30;

// Releases a game still waiting, then notes what is loaded as this game starts.
void Started(QVGameType type);
// The game has left: its release waits kReleaseDelayFrames calls of Tick.
void Left();
// One frame of the menu procedure.
void Tick();
// Releases a game that has left at once (at a start, at shutdown); the count released.
int ReleaseNow();
// As the countdown opens: queues for warming (SpriteAtlasLibrary::Warm) the atlases the game has loaded since
// it started, the same atlases under the other asset root (games read both), and the atlases the in-game
// figures share ("Common_InGame", "Common_Hats"), so that they are in by the end of the countdown.
void WarmForCountdown();
// Whether a game that has left waits for its release.
bool Waiting();
// Drops the note without releasing anything (the application shuts down).
void Forget();

}  // namespace QV::Main::GameAssets
