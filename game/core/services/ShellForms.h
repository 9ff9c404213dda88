// What the game services ask of the shell screens, by form id through the form opener; the screens
// themselves belong to the shell.
#pragma once

#include <optional>
#include <string>

#include "engine/math/Vector2.h"
#include "framework/core/QVEnums.h"

namespace appfw {
class UIComponent;
}

namespace QV::Main {

class QVGameInfo;

class ShellForms {
public:
    // The serial id of each open request, or none when it was refused (no UI component, a form already open
    // that allows one instance, the one-at-a-time group busy).
    static std::optional<int> OpenHomeForm(LoginEventType reason);
    static std::optional<int> OpenHomeForm();
    // The message dialog with the text to show.
    static std::optional<int> OpenMsgDialog(const std::string& text);
    // The message dialog with the localized offline message "Turntablenoweb.dec".
    static std::optional<int> OpenOfflineMessage();
    static std::optional<int> OpenTournament();
    static std::optional<int> OpenGameSelect();
    // The player-mode screen offering the row's game; refused (logged) without a row.
    static std::optional<int> OpenSelectPlayer(const QVGameInfo* row);
    // The transition curtain; the placement text is carried, not read.
    static std::optional<int> OpenBanner(const std::string& placement);
    // The coin offers with a coin award of 500 flying to the button's position.
    static std::optional<int> OpenAdsToReceive(engine::Vector2 flyTarget);
    // The rating request, only while the run-time state's rule allows it.
    static std::optional<int> OpenRateFormIfDue();
    // The sign-in screen, only while a claim is offered today.
    static std::optional<int> OpenSignIfDue();
    static std::optional<int> OpenShop();
    static std::optional<int> OpenWheel();
    // The coin gift form with the coins won and the screen that opened it.
    static std::optional<int> OpenGetGold(int coins, EnterForm from);
};

}  // namespace QV::Main
