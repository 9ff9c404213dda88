// The shop's tank previews wear the tank atlas: each tank goods shows its turret, body, barrel and tracks in
// the seat's colour, every part found in "GameTank".
#include <gtest/gtest.h>

#include <string>

#include "appfw/entity/EntityComponent.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/GameEntryBase.h"
#include "game/core/data/QVShopInfo.h"
#include "game/core/services/ShopManager_Russian.h"
#include "tests/game/shell/ShellTestSupport.h"
#include "tests/support/LogCapture.h"

namespace QV::Main {
namespace {

// Walks the shop's rows and shows every tank goods twice, once for seat 0 and once for seat 2,
// checking the picture on each of its four parts. Each round sets the current player, shows the
// model, lets frames pass, inspects the entity and hides it again before the next one.
TEST(TankShopPreview, EveryTankGoodsShowsItsFourPartsFromTheTankAtlasInTheSeatsColour) {
    testing::ShellScope scope("tank-shop");
    scope.SetUpShop(0);
    testsupport::LogCapture log;
    ShopManager_Russian& shop = ShopManager_Russian::Instance();
    // Indexed by seat, so the two seats tried expect "blue" and "green" in the picture's name.
    const char* colours[] = {"blue", "red", "green", "yellow"};
    int tanks = 0;
    for (const QVShopInfo* row : shop.shopInfoData) {
        if (row == nullptr || row->ItemType != static_cast<int>(ItemType::Tank)) continue;
        for (int seat : {0, 2}) {
            SCOPED_TRACE(std::to_string(row->Id()) + " seat " + std::to_string(seat));
            // Set before the model is shown, because the preview takes its colour from the current
            // player; seat 2 is player 3.
            shop.CurrentPlayer = static_cast<PlayerId>(seat + 1);
            const int id = shop.ShowShopModel(row);
            // The entity is looked up only after two frames, which give it time to appear.
            scope.h.Frames(2);
            appfw::Entity* shown = GameEntryBase::Entity()->GetEntity(id);
            ASSERT_NE(shown, nullptr);
            ASSERT_NE(shown->Instance(), nullptr);
            engine::Transform& root = shown->Instance()->transform();
            for (const char* part : {"tankHead/tankHead", "tankHead/tankBody", "tankHead/tankPao", "tankBody/body"}) {
                engine::Transform* t = root.Find(part);
                ASSERT_NE(t, nullptr) << part;
                auto* sprite = t->gameObject().GetComponent<engine::SpriteRenderer>();
                ASSERT_NE(sprite, nullptr) << part;
                ASSERT_NE(sprite->GetSprite(), nullptr) << part << " found no picture";
                EXPECT_NE(sprite->GetSprite()->Name().find(colours[seat]), std::string::npos)
                    << part << " is " << sprite->GetSprite()->Name();
            }
            GameEntryBase::Entity()->HideEntity(id);
            scope.h.Frames(2);
        }
        ++tanks;
    }
    // Without this count the test would pass even if no row were a tank.
    EXPECT_EQ(tanks, 4);
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
}

}  // namespace
}  // namespace QV::Main
