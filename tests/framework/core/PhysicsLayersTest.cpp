// The game's physics layers: names from the constants, masks of them, prefabs naming them, the matrix.
#include "framework/core/PhysicsLayers.h"

#include <gtest/gtest.h>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefab/PrefabLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "framework/core/Constant.h"
#include "tests/support/Headless.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Layers;
using QV::PhysicsLayers;
using QV::Main::Constant;

class PhysicsLayersTest : public ::testing::Test {
protected:
    void SetUp() override { PhysicsLayers::Register(); }
    void TearDown() override { Layers::ResetNames(); }
    testsupport::Headless h;
};

TEST_F(PhysicsLayersTest, EveryConstantNamesARegisteredLayer) {
    for (std::string_view name :
         {Constant::Layer::Default, Constant::Layer::Player, Constant::Layer::Car, Constant::Layer::Cage,
          Constant::Layer::Wall, Constant::Layer::Tank, Constant::Layer::Wall2, Constant::Layer::BridgeUp,
          Constant::Layer::Hammer, Constant::Layer::BridgeDown}) {
        EXPECT_GE(Layers::NameToLayer(name), 0) << name;
    }
    EXPECT_EQ(Layers::NameToLayer("blade2"), PhysicsLayers::IndexOf("blade2"));
    EXPECT_EQ(Layers::NameToLayer("UI"), 5) << "built-in names stay";
    testsupport::LogCapture log;
    EXPECT_EQ(Layers::GetMask({"Table", "IceBall"}),
              (1u << PhysicsLayers::IndexOf("Table")) | (1u << PhysicsLayers::IndexOf("IceBall")));
    EXPECT_TRUE(log.errors.empty());
    EXPECT_EQ(Layers::GetMask({"Tabel"}), 0u);
    EXPECT_TRUE(log.ErrorContains("unknown layer name 'Tabel'"));
}

TEST_F(PhysicsLayersTest, PrefabsNameTheLayersAndMaskedQueriesFindThem) {
    engine::PrefabErrors errors;
    auto prefab =
        engine::PrefabLoader::Load(R"({"name": "Puck", "layer": "IceBall"})", "Puck.prefab", &errors);
    ASSERT_TRUE(prefab) << errors.Text();
    EXPECT_EQ(prefab->Root()->Layer(), PhysicsLayers::IndexOf("IceBall"));

    engine::GameObject* puck = engine::GameObject::Create("Puck");
    puck->SetLayer(Layers::NameToLayer("IceBall"));
    puck->AddComponent<engine::CircleCollider2D>();
    h.Frame();
    EXPECT_EQ(engine::Physics2D::OverlapCircle({0, 0}, 1.0f, static_cast<int>(Layers::GetMask({"IceBall"}))),
              puck->GetComponent<engine::CircleCollider2D>());
    EXPECT_EQ(engine::Physics2D::OverlapCircle({0, 0}, 1.0f, static_cast<int>(Layers::GetMask({"Table"}))),
              nullptr);
}

TEST_F(PhysicsLayersTest, TheBridgeLevelsNeverCollideEverythingElseDoes) {
    engine::PhysicsWorld& world = *engine::PhysicsWorld::Current();
    const int up = Layers::NameToLayer(Constant::Layer::BridgeUp);
    const int down = Layers::NameToLayer(Constant::Layer::BridgeDown);
    EXPECT_FALSE(world.GetLayerCollision(up, down));
    EXPECT_FALSE(world.GetLayerCollision(down, up));
    EXPECT_TRUE(world.GetLayerCollision(up, up));
    EXPECT_TRUE(world.GetLayerCollision(down, Layers::Default));
    EXPECT_TRUE(world.GetLayerCollision(Layers::NameToLayer("blade1"), Layers::NameToLayer("blade2")));
    EXPECT_TRUE(world.GetLayerCollision(Layers::NameToLayer("Table"), Layers::NameToLayer("IceBall")));
}

}  // namespace
