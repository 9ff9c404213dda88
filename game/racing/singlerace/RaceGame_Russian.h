// The single-lane race's glue object: camera, the match set-up on "StartGame", the start sound, restart
// through the form's reset action and shut-down.
#pragma once

#include "framework/core/Constant.h"
#include "framework/core/QVEnums.h"
#include "framework/core/UIFormId.h"
#include "game/core/frame/GameGlue_Russian.h"
#include "game/racing/singlerace/RaceGameMgr_Russian.h"

namespace QV::Main {

class RaceGame_Russian : public GameGlue_Russian<RaceGameMgr_Russian, UIFormId::GameRaceForm, GameBase_Russian> {
public:
    QVGameType GameType() const override { return QVGameType::SINGLERACE; }
    bool MultiTouchActive() const override { return true; }
    std::string_view CameraBackgroundColor() const override { return "#797979"; }

protected:
    // The default position lowered by 0.8.
    std::optional<engine::Vector3> CameraPosition() const override {
        const engine::Vector3 p = Constant::DftCamPos;
        return engine::Vector3{p.x, p.y - 0.8f, p.z};
    }
    // One to four people; the other cars are the computer's.
    std::optional<QVPlayerType> CheckMode(int mode) override {
        return glue::OfferedModeOr("SingleRace", mode, QVPlayerType::PLAYERFOUR, QVPlayerType::ROBOT,
                                   "one person");
    }
    std::any FormArgument() override { return this; }
    void BeginPlay() override;
    // The form's close tears the match down; without a form (never opened) the car sounds stop here.
    void StopManager() override { RaceGameMgr_Russian::Instance().StopAllCarSound(); }
};

}  // namespace QV::Main
