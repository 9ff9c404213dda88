// The way back from a party mini-game to the board, for the frame below the party: the party result form
// hands its finishing order (first place first) to whatever the party installed.
#pragma once

#include <functional>
#include <vector>

namespace QV::Main {

class PartyHandBack {
public:
    using Sink = std::function<void(const std::vector<int>& ranking)>;

    static void Install(Sink sink) { TheSink() = std::move(sink); }
    // False when no party listens (the ranking is dropped).
    static bool MiniGameOver(const std::vector<int>& ranking) {
        if (!TheSink()) return false;
        TheSink()(ranking);
        return true;
    }

private:
    static Sink& TheSink() {
        static Sink sink;
        return sink;
    }
};

}  // namespace QV::Main
