// The static front of the award overlay: every coin gain goes through CoinFly.
#pragma once

#include <functional>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace QV::Main {

class QVAwardFlyingForm_Russian;

class AwardFlyAniManager_Russian {
public:
    // The overlay registers itself when initialised; null until then (the calls below then log and, for
    // CoinFly, still credit the coins and run the callback, so no caller waits forever).
    static QVAwardFlyingForm_Russian* Form();
    static void SetForm(QVAwardFlyingForm_Russian* form);

    static void CoinFly(engine::Vector2 startPos, int num, std::function<void()> finishCallback = {},
                        bool autoshow = true);
    static void ActiveCoinHoler(bool show);
    static void ActiveAddCoinHoler(bool show);
    static void ActiveAddBtn(bool show);
    // A screen that shows the balance while it is up (home, the shop, the coin offers, the coin gift) holds
    // the counter in view; it slides out when the last holder lets go, and no other hide takes it away
    // meanwhile. withAdd also shows the counter's add button.
    static void HoldCoinCounter(const void* screen, bool hold, bool withAdd = false);
    static void ShowCoin();
    static void StarsFly(engine::Vector2 startPos, engine::Vector3 endPos, float dur, int itemNum,
                         bool isWtoS, std::function<void()> finishCallback = {});
    static void ReleaseAllStars();
    // The form's logic class under its registered name.
    static void RegisterForm();
};

}  // namespace QV::Main
