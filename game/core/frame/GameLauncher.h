// Opens one game directly once the start-up has reached the menu (the executable's --game and --mode), and
// with autoplay lets every seat play by itself until the end form opens, reporting one result line.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "framework/core/QVEnums.h"

namespace QV::Main {

class GameLauncher : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(GameLauncher)
public:
    static constexpr int kExitEnded = 0;
    static constexpr int kExitNoEnd = 3;
    static constexpr int kExitNotBuilt = 4;
    // No such game, or a mode its row does not offer.
    static constexpr int kExitBadRequest = 2;

    GameLauncher() = default;
    // A launcher on its own object; with autoplay it quits the application when the game ends.
    static GameLauncher* Attach(QVGameType type, int mode, bool autoplay);

    // The result line and exit code once the run is decided; none while it runs.
    const std::optional<std::string>& ResultLine() const { return resultLine_; }
    std::optional<int> ExitCode() const { return exitCode_; }
    // Called when the frames ran out: the "no end" result when nothing was decided.
    void FinishWithoutEnd(int frames);

    void Update() override;

private:
    void Decide(std::string line, int code);

    enum class Phase { WaitMenu, WaitMain, WaitStart, Playing, Done };
    QVGameType type_ = static_cast<QVGameType>(0);
    int mode_ = 1;
    bool autoplay_ = false;
    Phase phase_ = Phase::WaitMenu;
    float startAt_ = 0.0f;
    std::optional<std::string> resultLine_;
    std::optional<int> exitCode_;
};

}  // namespace QV::Main
