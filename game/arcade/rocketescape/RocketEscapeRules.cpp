// Rocket escape rules.
#include "game/arcade/rocketescape/RocketEscapeRules.h"

namespace QV::Main {

// Turns the count of pipes already sent into a type, and a type into a layout. Both draw from the
// caller's stream, so the order of calls affects what later draws return.
RocketEscapeRules::PipeType RocketEscapeRules::NextPipe(int pipesCount, engine::RandomStream& random) {
    if (pipesCount <= 5) return random.Range(0, 2) == 0 ? Top : Bottom;
    if (pipesCount <= 10) return WidePair;
    return NarrowPair;
}

RocketEscapeRules::Layout RocketEscapeRules::LayoutOf(PipeType type, engine::RandomStream& random) {
    Layout l;
    switch (type) {
        case Top:
            l.top = true;
            break;
        case Bottom:
            l.bottom = true;
            break;
        case WidePair:
        case NarrowPair:
            l.top = l.bottom = true;
            l.shift = random.Range(-kPairShift, kPairShift);
            // With pipes 6.6 long, 4.6 leaves a gap of 2 * 4.6 - 6.6 = 2.6 units and 4.2 leaves
            // 1.8. Singles keep the default 4.5, so their near end lies 1.2 from the holder.
            l.height = type == WidePair ? kLv2Height : kLv3Height;
            break;
    }
    return l;
}

}  // namespace QV::Main
