// Mesh renderers: world bounds, the labelled quad they draw, and how prefabs describe their mesh and
// materials.
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/Headless.h"

namespace {

using namespace engine;

// A square centred on the origin with sides of 2 * half. The corners run counter-clockwise from
// the lower left, and no triangles are set because bounds and the drawn quad do not need them
// here.
std::shared_ptr<Mesh> Square(const char* name, float half) {
    auto mesh = std::make_shared<Mesh>(name);
    mesh->SetVertices({{-half, -half, 0}, {half, -half, 0}, {half, half, 0}, {-half, half, 0}});
    return mesh;
}

// The texture has a name but no image is loaded into it; the name is all that labelling needs.
std::shared_ptr<Material> Textured(const char* texture) {
    auto material = std::make_shared<Material>("Skin");
    auto t = std::make_shared<Texture2D>();
    t->SetName(texture);
    material->SetMainTexture(std::move(t));
    return material;
}

class MeshRendererTest : public ::testing::Test {
protected:
    testsupport::Headless h;
    Camera* cam = Camera::CreateMain();
};

// Without a mesh the bounds shrink to the object's position with no size, so code asking for
// bounds needs no special case.
TEST_F(MeshRendererTest, BoundsFollowTheTransformAndAMissingMeshIsAPoint) {
    GameObject* go = GameObject::Create("m");
    go->transform().SetPosition({2, 1, 0});
    go->transform().SetLocalScale({2, 3, 1});
    auto* r = go->AddComponent<MeshRenderer>();
    EXPECT_EQ(r->GetBounds().center, Vector3(2, 1, 0));
    EXPECT_EQ(r->GetBounds().size(), Vector3());
    r->SetSharedMesh(Square("Quad", 0.5f));
    // The half side of 0.5 is scaled by 2 and 3 to give 1 and 1.5. Around the centre (2, 1) that
    // makes x run from 1 to 3 and y from -0.5 to 2.5.
    EXPECT_EQ(r->GetBounds().min(), Vector3(1, -0.5f, 0));
    EXPECT_EQ(r->GetBounds().max(), Vector3(3, 2.5f, 0));
}

// A renderer draws one quad however many materials it has, and the label comes from the first.
// Three objects cover a textured mesh, a mesh without materials and a renderer without a mesh,
// which adds no item at all.
TEST_F(MeshRendererTest, DrawsOneQuadLabelledWithTheFirstMaterialsTexture) {
    auto* r = GameObject::Create("body")->AddComponent<MeshRenderer>();
    auto* bare = GameObject::Create("bare")->AddComponent<MeshRenderer>();
    GameObject::Create("empty")->AddComponent<MeshRenderer>();
    r->SetSharedMesh(Square("Torso", 1.0f));
    r->SetSharedMaterials({Textured("skin_red"), Textured("skin_blue")});
    bare->SetSharedMesh(Square("Head", 0.5f));
    h.Frame();
    const DrawList& list = RenderSystem::Current().CurrentDrawList();
    const DrawItem* item = list.FindBySource("body");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->label, "skin_red");
    EXPECT_EQ(item->sprite, "Torso");
    EXPECT_EQ(item->shape, SpriteShape::Placeholder);
    // The square reaches one unit each way from the origin. Projecting its opposite corners with
    // the same camera gives the expected pixels without fixing the screen size; quad[0] is the
    // lower left and quad[2] the upper right.
    const Vector2 lo = Vector2(cam->WorldToScreenPoint({-1, -1, 0}));
    const Vector2 hi = Vector2(cam->WorldToScreenPoint({1, 1, 0}));
    EXPECT_EQ(item->quad[0], lo);
    EXPECT_EQ(item->quad[2], hi);
    ASSERT_TRUE(list.FindBySource("bare"));
    EXPECT_EQ(list.FindBySource("bare")->label, "Head");  // no texture: the mesh names it
    EXPECT_FALSE(list.FindBySource("empty"));
}

}  // namespace
