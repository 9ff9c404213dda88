// The sprite material handed to mesh renderers: one copy per texture, the editor material left alone, and
// objects without a mesh renderer logged.
#include "framework/ui/ShaderHelper.h"

#include <gtest/gtest.h>

#include "engine/prefab/PrefabLoader.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "tests/support/Headless.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::GameObject;

// The tests compare textures by pointer or by name, so no pixels are needed.
std::shared_ptr<engine::Texture2D> Named(const char* name) {
    auto texture = std::make_shared<engine::Texture2D>();
    texture->SetName(name);
    return texture;
}

// Supplies renderers that each start with their own material, plus a helper whose sprite material
// is still unset, so a test has to assign it.
class ShaderHelperTest : public ::testing::Test {
protected:
    engine::MeshRenderer* Renderer(const char* name, std::shared_ptr<engine::Texture2D> texture) {
        auto* r = GameObject::Create(name)->AddComponent<engine::MeshRenderer>();
        // Starts on another shader, so a renderer showing "Custom/Sprite" afterwards must have
        // been converted. The texture may be null.
        auto material =
            std::make_shared<engine::Material>(std::string(name) + "Mat", engine::Material::kGray);
        material->SetMainTexture(std::move(texture));
        r->SetSharedMaterial(std::move(material));
        return r;
    }

    // Declared first so that the engine is up before the helper's object is created.
    testsupport::Headless h;
    QV::ShaderHelper* helper = GameObject::Create("Helper")->AddComponent<QV::ShaderHelper>();
    std::shared_ptr<engine::Material> sprite =
        std::make_shared<engine::Material>("SpriteMat", "Custom/Sprite");
};

TEST_F(ShaderHelperTest, EachTextureGetsItsOwnCopyOfTheSpriteMaterial) {
    helper->SpriteDefaultMat = sprite;
    auto red = Named("red"), blue = Named("blue");
    auto* a = Renderer("A", red);
    auto* b = Renderer("B", blue);
    auto* c = Renderer("C", red);
    auto* bare = Renderer("Bare", nullptr);
    // A and C share a texture and Bare has none, so one call covers reuse, separation and the null
    // case.
    helper->ConvertGradientMat({&a->gameObject(), &b->gameObject(), &c->gameObject(), &bare->gameObject()});
    for (auto* r : {a, b, c, bare}) {
        EXPECT_EQ(r->SharedMaterial()->Shader(), "Custom/Sprite");
        EXPECT_EQ(r->SharedMaterial()->Name(), "SpriteMat");
        // Same shader and name but a different object: a renderer must never hold the sprite
        // material itself.
        EXPECT_NE(r->SharedMaterial(), sprite);
    }
    EXPECT_EQ(a->SharedMaterial()->MainTexture(), red);
    EXPECT_EQ(b->SharedMaterial()->MainTexture(), blue);
    // A renderer without a texture is still converted; its copy simply has no main texture.
    EXPECT_EQ(bare->SharedMaterial()->MainTexture(), nullptr);
    EXPECT_EQ(a->SharedMaterial(), c->SharedMaterial());  // same texture, one material
    EXPECT_NE(a->SharedMaterial(), b->SharedMaterial());
    // The texture was written to the copies; writing it to the source would alter the material the
    // helper was given.
    EXPECT_EQ(sprite->MainTexture(), nullptr);
}

TEST_F(ShaderHelperTest, ObjectsWithoutAMeshRendererAreLoggedAndSkipped) {
    testsupport::LogCapture log;
    helper->SpriteDefaultMat = sprite;
    auto* kept = Renderer("Kept", Named("t"));
    GameObject* plain = GameObject::Create("Plain");
    GameObject* skinned = GameObject::Create("Skinned");
    skinned->AddComponent<engine::SkinnedMeshRenderer>();
    // The good renderer comes last, so it is converted only if the loop goes on past the three
    // entries before it.
    helper->ConvertGradientMat({plain, nullptr, skinned, &kept->gameObject()});
    // The null entry is skipped without a line, and a skinned renderer does not count as a mesh
    // renderer. The texts must match exactly, each starting with the object's name.
    EXPECT_EQ(log.errors, (std::vector<std::string>{"Plain身上没有挂在MeshRenderer组件",
                                                    "Skinned身上没有挂在MeshRenderer组件"}));
    EXPECT_EQ(kept->SharedMaterial()->Shader(), "Custom/Sprite");
}

TEST_F(ShaderHelperTest, WithoutASpriteMaterialNothingChanges) {
    testsupport::LogCapture log;
    auto* r = Renderer("R", Named("t"));
    // SpriteDefaultMat is left unset. Keeping the pointer shows that the renderer still holds the
    // very same material and not an equal copy.
    const auto before = r->SharedMaterial();
    helper->ConvertGradientMat({&r->gameObject()});
    EXPECT_EQ(r->SharedMaterial(), before);
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(ShaderHelperTest, PrefabGivesTheSpriteMaterial) {
    QV::RegisterShaderHelperPrefabTypes();
    engine::PrefabErrors errors;
    // The nested object is built into a material, with its main texture given by name.
    auto prefab = engine::PrefabLoader::Load(
        R"({"name": "H", "components": [{"type": "ShaderHelper",
            "SpriteDefaultMat": {"name": "Sprite", "shader": "Custom/Sprite", "mainTexture": "atlas"}}]})",
        "H.json", &errors);
    ASSERT_TRUE(prefab) << errors.Text();
    const auto* loaded = prefab->Root()->GetComponent<QV::ShaderHelper>();
    // Checks the material as well as the component, since both are dereferenced below.
    ASSERT_TRUE(loaded && loaded->SpriteDefaultMat);
    EXPECT_EQ(loaded->SpriteDefaultMat->Shader(), "Custom/Sprite");
    EXPECT_EQ(loaded->SpriteDefaultMat->MainTexture()->Name(), "atlas");
}

}  // namespace
