// Shop previews built by hand (no entity table): the tank path check, the car's tint and flame cycle, the
// piece's marks by seat, the blade's and the cue's sprite choice, and the ship's swing.
#include "game/core/pieces/shop/ShopPreviewEntities_Russian.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/core/data/QVShopInfo.h"
#include "game/core/services/ShopManager_Russian.h"
#include "game/core/services/ShopPreviewEntityData.h"
#include "tests/support/Headless.h"
#include "tests/support/LogCapture.h"

namespace QV::Main {
namespace {

// Exposes the framework's entity hooks to the test.
template <class T>
class Driven final : public T {
public:
    void Init() { this->OnInit({}); }
    void Show(EntityData* data) { this->OnShow(std::any(data)); }
    void Tick(float seconds) { this->OnUpdate(seconds, seconds); }
};

engine::GameObject* Child(engine::GameObject* parent, const char* name) {
    return engine::GameObject::Create(name, &parent->transform());
}

class ShopPreviewTest : public ::testing::Test {
protected:
    void TearDown() override { ShopManager_Russian::Instance().ResetState(); }
    testsupport::Headless h;
};

TEST_F(ShopPreviewTest, ATankPathNeedsFourParts) {
    struct Case {
        const char* path;
        bool accepted;
    };
    for (const Case& c : {Case{"head/body/pao/track", true}, Case{"head/body/pao/track/extra", true},
                          Case{"head/body/pao", false}, Case{"tank1", false}, Case{"", false}}) {
        SCOPED_TRACE(c.path);
        testsupport::LogCapture log;
        std::array<std::string, 4> parts{"keep", "keep", "keep", "keep"};
        EXPECT_EQ(ShopTankEntity::SplitTankPath(c.path, parts), c.accepted);
        EXPECT_EQ(log.ErrorContains("not the 4 of turret/hull/barrel/tracks"), !c.accepted);
        if (c.accepted) {
            EXPECT_EQ(parts[0], "head");
            EXPECT_EQ(parts[3], "track");
        } else {
            EXPECT_EQ(parts[0], "keep");
        }
    }
}

TEST_F(ShopPreviewTest, AShortTankPathLeavesTheSpritesAsTheyWere) {
    engine::GameObject* root = engine::GameObject::Create("ShopTank");
    engine::GameObject* head = Child(root, "tankHead");
    for (const char* part : {"tankHead", "tankBody", "tankPao"})
        Child(head, part)->AddComponent<engine::SpriteRenderer>();
    Child(Child(root, "tankBody"), "body")->AddComponent<engine::SpriteRenderer>();
    auto* tank = root->AddComponent<Driven<ShopTankEntity>>();
    tank->Init();
    QVShopInfo row;
    row.AssetPath = "tank1_head_blue/tank1_body_blue";
    ShopTankEntityData data(107105, {}, 0, &row);
    testsupport::LogCapture log;
    tank->Show(&data);
    EXPECT_EQ(data.m_tankEntity, tank);
    EXPECT_TRUE(log.ErrorContains("tank path 'tank1_head_blue/tank1_body_blue' has 2 parts"));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(tank->Part(i)->GetSprite(), nullptr);
}

TEST_F(ShopPreviewTest, ACarOfOnePictureIsTintedBySeatAndItsFlamesCycleEveryThreeSeconds) {
    engine::GameObject* root = engine::GameObject::Create("ShopCar");
    Child(root, "CarSprite")->AddComponent<engine::SpriteRenderer>();
    engine::GameObject* fire = Child(root, "FireEff");
    for (const char* name : {"tw_1", "tw_2", "tw_3"})
        Child(fire, name)->AddComponent<engine::ParticleSystem>();
    auto* car = root->AddComponent<Driven<ShopRaceCarEntity_Russian>>();
    car->Init();
    QVShopInfo row;
    row.AssetType = 1;
    row.IconPath = "icon_car_1";
    struct Tint {
        int seat;
        engine::Color32 colour;
    };
    for (const Tint& t : {Tint{0, {92, 200, 241, 255}}, Tint{3, {255, 205, 64, 255}}}) {
        ShopRaceCarEntityData_Russian data(105101, {500, 500, 0}, t.seat, &row);
        car->Show(&data);
        EXPECT_EQ(car->CarSprite()->GetColor(), engine::Color(t.colour));
    }
    // Scaled up to fill the shop's preview box (ShopFlowTest measures it drawn).
    EXPECT_FLOAT_EQ(car->transform().LocalScale().x, 1.4f);
    EXPECT_NEAR(car->transform().LocalEulerAngles().z, 315.0f, 0.01f);
    EXPECT_NEAR(fire->transform().LocalPosition().y, -1.15f, 1e-5f);
    // State None becomes First at once; then every 3 s of game time: Second, Third, First.
    using State = ShopRaceCarEntity_Russian::ParticleState;
    car->Tick(0.0f);
    EXPECT_EQ(car->State(), State::First);
    EXPECT_TRUE(car->Effect(0)->IsPlaying());
    EXPECT_FALSE(car->Effect(1)->IsPlaying());
    for (State next : {State::Second, State::Third, State::First}) {
        car->Tick(2.9f);
        EXPECT_NE(car->State(), next);
        car->Tick(0.1f);
        EXPECT_EQ(car->State(), next);
        const int playing = static_cast<int>(next) - 1;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(car->Effect(i)->IsPlaying(), i == playing) << i;
    }
}

TEST_F(ShopPreviewTest, APieceShowsTheMarkOfSeatsZeroAndOneOnly) {
    engine::GameObject* root = engine::GameObject::Create("ShopPiece");
    Child(root, "Circle")->SetActive(false);
    Child(root, "Cross")->SetActive(false);
    auto* piece = root->AddComponent<Driven<ShopTictacPieceEntity_Russian>>();
    piece->Init();
    struct Case {
        int seat;
        bool circle;
        bool cross;
    };
    for (const Case& c :
         {Case{0, true, false}, Case{1, false, true}, Case{2, false, false}, Case{3, false, false}}) {
        SCOPED_TRACE(c.seat);
        ShopTictacPieceEntityData_Russian data(120101, {}, c.seat);
        data.IsSelected = true;
        piece->Show(&data);
        EXPECT_FALSE(data.IsSelected);
        EXPECT_EQ(data.Entity, piece);
        EXPECT_EQ(piece->Circle()->ActiveSelf(), c.circle);
        EXPECT_EQ(piece->Cross()->ActiveSelf(), c.cross);
    }
}

TEST_F(ShopPreviewTest, BladeAndCueSpritesBySeat) {
    QVShopInfo row;
    row.AssetPath = "knife_1_blue";
    row.Player2AssetPath = "knife_1_red";
    EXPECT_EQ(ShopCutFruitBladeEntity_Russian::BladeSprite(row, 0), "knife_1_blue");
    EXPECT_EQ(ShopCutFruitBladeEntity_Russian::BladeSprite(row, 1), "knife_1_red");
    EXPECT_EQ(ShopCutFruitBladeEntity_Russian::BladeSprite(row, 3), "knife_1_red");
    struct Cue {
        int type;
        int seat;
        const char* sprite;
    };
    for (const Cue& c :
         {Cue{280003, 0, "skin_blue"}, Cue{280003, 1, "skin_red"}, Cue{280006, 0, "skin3_blue"},
          Cue{280005, 1, "skin2_red"}, Cue{280006, 2, ""}, Cue{280007, 0, ""}, Cue{280002, 1, ""}}) {
        EXPECT_EQ(ShopBallarmEntity_Russian::CueSprite(c.type, c.seat), c.sprite)
            << c.type << " seat " << c.seat;
    }
}

TEST_F(ShopPreviewTest, TheShipSwingsFromAFullTurnToWholeDegreesWithinItsRange) {
    engine::GameObject* root = engine::GameObject::Create("ShopShip");
    engine::GameObject* ship = Child(root, "Ship");
    Child(ship, "Spr")->AddComponent<engine::SpriteRenderer>();
    Child(ship, "Shadow")->AddComponent<engine::SpriteRenderer>();
    auto* preview = root->AddComponent<Driven<ShopStarShipEntity_Russian>>();
    preview->Init();
    ShopStarShipEntityData_Russian data(380101, {}, 0, nullptr);
    preview->Show(&data);
    EXPECT_EQ(data.Entity, preview);
    for (int swing = 0; swing < 6; ++swing) {
        const float z = preview->Target().z;
        EXPECT_GE(z, -45.0f);
        EXPECT_LE(z, 44.0f);
        EXPECT_EQ(z, std::floor(z));
        h.Seconds(ShopStarShipEntity_Russian::dur);
    }
    // The ship keeps turning while shown.
    const engine::Vector3 before = preview->Ship()->LocalEulerAngles();
    h.Seconds(0.5f);
    EXPECT_NE(preview->Ship()->LocalEulerAngles(), before);
}

}  // namespace
}  // namespace QV::Main
