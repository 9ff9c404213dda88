// Party messages to and from notifications on channel 10003.
#include "game/party/hud/PartyHudChannel.h"

#include "framework/core/QVEventArgs.h"
#include "framework/core/QVNotification.h"

namespace QV::Main {

// Packs party messages into notifications on one channel and unpacks them again. Stars win over a
// plain value when both flags are set, and a message with neither travels with empty data.
void PartyHudChannel::Notify(const PartyMessage& message) {
    std::any value;
    if (message.HasStars) {
        value = message.Stars;
    } else if (message.HasValue) {
        value = message.Value;
    }
    QVNotification::Push(nullptr, Channel, message.Name, std::move(value));
}

void PartyHudChannel::Notify(const char* name, int value) {
    QVNotification::Push(nullptr, Channel, name, value);
}

bool PartyHudChannel::Read(const appfw::GameEventArgs& e, PartyMessage& out) {
    const QVEventArgs* args = QVEventArgs::From(e);
    if (args == nullptr) return false;
    // Clears flags and values left from an earlier message when the caller reuses the object.
    out = PartyMessage{};
    out.Name = args->EventType;
    if (const auto* v = std::any_cast<int>(&args->UserData)) {
        out.Value = *v;
        out.HasValue = true;
    } else if (const auto* s = std::any_cast<StarsChangeData>(&args->UserData)) {
        out.Stars = *s;
        out.HasStars = true;
    } else if (const auto* t = std::any_cast<ItemCardType>(&args->UserData)) {
        // any_cast matches exact types, so a card type needs its own branch; it arrives as a plain
        // int.
        out.Value = static_cast<int>(*t);
        out.HasValue = true;
    }
    return true;
}

std::any PartyHudChannel::OpenArg(int intArg, const std::string& textArg) {
    // Text wins: 3 with "abc" gives the string, 3 with empty text gives the int.
    if (!textArg.empty()) return textArg;
    return intArg;
}

}  // namespace QV::Main
