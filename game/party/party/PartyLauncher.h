// Starts a party once the start-up has reached the menu (the executable's --party and --players), and with
// autoplay lets the computer drive every seat and every mini-game to the final result, printing each turn's
// state and each drawn mini-game on the way and one result line at the end.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "framework/core/PartyProcess.h"

namespace QV::Main {

class PartyLauncher : public engine::Behaviour {
    ENGINE_COMPONENT_NOCOPY(PartyLauncher)
public:
    static constexpr int kExitEnded = 0;
    static constexpr int kExitNoEnd = 3;

    PartyLauncher() = default;
    // people: 1 to 4; computer seats fill the party to four when fewer people play.
    static PartyLauncher* Attach(ChassGameMode mode, int people, bool autoplay);
    // "race" or "cup".
    static std::optional<ChassGameMode> ParseMode(std::string_view text);
    static const char* ModeName(ChassGameMode mode);

    const std::optional<std::string>& ResultLine() const { return resultLine_; }
    std::optional<int> ExitCode() const { return exitCode_; }
    void FinishWithoutEnd(int frames);
    int Turns() const { return turns_; }

    void Update() override;

private:
    void Decide(std::string line, int code);

    ChassGameMode mode_ = ChassGameMode::EndPoint;
    int people_ = 1;
    bool autoplay_ = false;
    bool started_ = false;
    int turns_ = 0;
    int miniGames_ = 0;
    std::optional<std::string> resultLine_;
    std::optional<int> exitCode_;
};

}  // namespace QV::Main
