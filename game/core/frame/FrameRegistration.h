// Registers the frame's form logics and the prefab types of the shared controls, once per process.
#pragma once

namespace QV::Main {

// Logic names: QVCountDown_Russian, GameGuide_Russian, QVChooseAIDifficult_Russian, QVEndForm_Russian and
// QVPartyGameEndForm_Russian; prefab types:
// AniButton_Russian, AniToggle_Russian, AniSlider_Russian, EventSlider_Russian, EventButton_Russian and
// JoyStickFLW_Russian.
void RegisterFrameTypes();

}  // namespace QV::Main
