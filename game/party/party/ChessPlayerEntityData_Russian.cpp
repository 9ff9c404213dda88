// The pawn's star rule.
#include "game/party/party/ChessPlayerEntityData_Russian.h"

#include <cmath>

namespace QV::Main {

int ChessPlayerEntityData_Russian::StarChange(int stars, float amount) {
    if (std::fabs(amount) < 1.0f) {
        // Scaled in double so 17 * -0.2f lands on -3.4, not a hair below it.
        const double share = static_cast<double>(stars) * static_cast<double>(amount);
        return static_cast<int>(std::ceil(share - 1e-6));
    }
    return static_cast<int>(amount);
}

}  // namespace QV::Main
