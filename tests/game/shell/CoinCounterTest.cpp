// The coin counter of the award overlay on the screens that show the balance: home, the shop, the coin offers
// and the coin gift. It shows the coins held from the first look, stays in view while any of those screens is
// up, draws above them, takes in every flight's coins, and slides out when the last of them goes.
#include <gtest/gtest.h>

#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "game/core/award/AwardFlyAniManager_Russian.h"
#include "game/core/award/QVAwardFlyingForm_Russian.h"
#include "game/shell/HomeForm_Russian.h"
#include "tests/game/shell/ShellTestSupport.h"

namespace QV::Main {
namespace {

using testing::ShellScope;

std::string CounterText() {
    QVAwardFlyingForm_Russian* overlay = AwardFlyAniManager_Russian::Form();
    engine::Transform* t = overlay != nullptr ? overlay->transform().Find("CoinContent/Bg/CoinNum") : nullptr;
    auto* text = t != nullptr ? t->gameObject().GetComponent<engine::Text>() : nullptr;
    return text != nullptr ? std::string(text->GetText()) : std::string();
}

bool CounterShown() {
    QVAwardFlyingForm_Russian* overlay = AwardFlyAniManager_Russian::Form();
    return overlay != nullptr && overlay->CounterShown();
}

// Index of the last draw item whose object path holds `part`, or -1.
int LastDrawnIndex(const std::string& part) {
    const auto& items = engine::RenderSystem::Current().CurrentDrawList().items;
    int last = -1;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].source != nullptr && items[i].source->find(part) != std::string::npos)
            last = static_cast<int>(i);
    }
    return last;
}

TEST(CoinCounter, ShowsTheBalanceOnHomeTheShopAndTheCoinOffersAndCountsInEveryFlight) {
    ShellScope scope("coin-counter");
    scope.SetUpShop(173);
    EXPECT_EQ(CounterText(), "173") << "the counter starts at the coins held";

    ASSERT_TRUE(UIExtension::OpenUIForm(*scope.ui, UIFormId::HomeForm).has_value());
    scope.h.Frames(3);
    // The day's calendar opens over home first; the balance is home's once it is closed.
    if (scope.IsOpen(UIFormId::Sign)) UIExtension::CloseUIForm(*scope.ui, static_cast<int>(UIFormId::Sign));
    scope.h.Seconds(0.5f);
    EXPECT_TRUE(CounterShown()) << "home shows the balance";
    EXPECT_EQ(CounterText(), "173");
    // In view at the top right, drawn over home's own pictures.
    engine::Transform* holder = AwardFlyAniManager_Russian::Form()->transform().Find("CoinContent");
    const engine::Vector2 at = engine::RectTransformUtility::WorldToScreenPoint(scope.uiCamera, holder->Position());
    EXPECT_GT(at.x, 900.0f);
    EXPECT_LT(at.x, 1280.0f);
    EXPECT_GT(at.y, 600.0f);
    EXPECT_LT(at.y, 720.0f);
    EXPECT_GT(LastDrawnIndex("CoinContent/Bg/CoinNum"), LastDrawnIndex("HomeForm"));
    scope.SavePng("coin_counter_home");

    ASSERT_TRUE(UIExtension::OpenUIForm(*scope.ui, UIFormId::ShopForm).has_value());
    scope.h.Seconds(0.5f);
    EXPECT_TRUE(CounterShown()) << "the shop shows the balance";
    EXPECT_GT(LastDrawnIndex("CoinContent/Bg/CoinNum"), LastDrawnIndex("ShopForm"));
    scope.SavePng("coin_counter_shop");

    ASSERT_TRUE(UIExtension::OpenUIForm(*scope.ui, UIFormId::AdsToReceiveForm).has_value());
    scope.h.Seconds(0.5f);
    EXPECT_TRUE(CounterShown()) << "the coin offers show the balance";
    // A paid pack's flight: credited at once, counted in when its coins arrive.
    AwardFlyAniManager_Russian::CoinFly({0.0f, 0.0f}, 50, {}, false);
    EXPECT_EQ(scope.Coins(), 223);
    EXPECT_EQ(CounterText(), "173");
    scope.h.Seconds(0.5f);
    EXPECT_EQ(CounterText(), "223");
    EXPECT_TRUE(CounterShown());

    // A flight that shows the counter itself does not take it away from the screens that show it.
    UIExtension::CloseUIForm(*scope.ui, static_cast<int>(UIFormId::AdsToReceiveForm));
    AwardFlyAniManager_Russian::CoinFly({0.0f, 0.0f}, 7, {}, true);
    scope.h.Seconds(3.0f);
    EXPECT_TRUE(CounterShown());
    EXPECT_EQ(CounterText(), "230");

    UIExtension::CloseUIForm(*scope.ui, static_cast<int>(UIFormId::ShopForm));
    scope.h.Seconds(0.5f);
    EXPECT_TRUE(CounterShown()) << "home again";
    UIExtension::CloseUIForm(*scope.ui, static_cast<int>(UIFormId::HomeForm));
    scope.h.Seconds(0.5f);
    EXPECT_FALSE(CounterShown()) << "no screen shows the balance";
}

}  // namespace
}  // namespace QV::Main
