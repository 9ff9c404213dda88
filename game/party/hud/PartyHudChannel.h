// How the party's messages reach its forms: channel 10003 with the value boxed as an int or a
// StarsChangeData, and the argument a party form is opened with.
#pragma once

#include <any>
#include <string>

#include "appfw/event/GameEventArgs.h"
#include "game/party/party/PartyTypes.h"

namespace QV::Main {

class PartyHudChannel {
public:
    static constexpr int Channel = 10003;

    // Queued on channel 10003, as the party host pushes every party message.
    static void Notify(const PartyMessage& message);
    // Queued push of a message with an int value (the HUDs' own pushes).
    static void Notify(const char* name, int value);
    // The message carried by a notification, or false for another argument type.
    static bool Read(const appfw::GameEventArgs& e, PartyMessage& out);
    // The user data of a party form: the text when there is one ("ChessPartyMiniGameOver"), else the int.
    static std::any OpenArg(int intArg, const std::string& textArg);
};

}  // namespace QV::Main
