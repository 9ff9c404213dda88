// Mesh renderers in prefab JSON: inline and named meshes, material descriptions, and bad descriptions.
#include "engine/render/MeshPrefabTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefab/PrefabLoader.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/Headless.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace engine;

// The mesh types must be registered before any prefab that names them is loaded, so it happens in
// SetUp, after the harness member has been built.
class MeshPrefabTypesTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterMeshPrefabTypes();
        RegisterMeshPrefabTypes();  // a second call changes nothing
    }
    testsupport::Headless h;
};

// A prefab's mesh is either an object with its data or a string that only names it. Instantiating
// copies the objects but not the mesh, so a change to the shared mesh shows in the prefab and in
// every copy.
TEST_F(MeshPrefabTypesTest, PrefabDescribesTheMeshInlineOrByNameAndCopiesShareIt) {
    PrefabErrors errors;
    // Vertices may have two or three numbers, and a missing z is taken as 0. Only the second
    // vertex gives one, which is where the 1 in the bounds' maximum of (2, 3, 1) comes from.
    auto prefab = PrefabLoader::Load(R"({"name": "Model", "children": [
        {"name": "Body", "components": [{"type": "MeshRenderer", "sortingOrder": 2,
            "mesh": {"name": "BodyMesh", "vertices": [[0, 0], [2, 0, 1], [2, 3]], "uv": [[0, 0], [1, 0], [1, 1]],
                     "triangles": [0, 1, 2]},
            "materials": [{"name": "BodyMat", "shader": "Custom/Gray", "mainTexture": "body_tex",
                           "color": "#FF0000FF"}, {"name": "Second"}]}]},
        {"name": "Hat", "components": [{"type": "MeshRenderer", "mesh": "HatMesh"}]}]})",
                                     "Model.json", &errors);
    ASSERT_TRUE(prefab) << errors.Text();
    GameObject* copy = prefab->Instantiate();
    ASSERT_TRUE(copy);
    auto* body = copy->transform().Find("Body")->gameObject().GetComponent<MeshRenderer>();
    ASSERT_TRUE(body && body->SharedMesh());
    // This compares the mesh of the copy with that of the prefab itself: the same object, not
    // merely equal contents.
    EXPECT_EQ(body->SharedMesh(), prefab->Find("Body")->GetComponent<MeshRenderer>()->SharedMesh());
    EXPECT_EQ(body->SharedMesh()->Name(), "BodyMesh");
    EXPECT_EQ(body->SharedMesh()->Vertices().size(), 3u);
    EXPECT_EQ(body->SharedMesh()->Uv().size(), 3u);
    EXPECT_EQ(body->SharedMesh()->Triangles(), std::vector<int>({0, 1, 2}));
    EXPECT_EQ(body->SharedMesh()->GetBounds().max(), Vector3(2, 3, 1));
    EXPECT_EQ(body->SortingOrder(), 2);
    ASSERT_EQ(body->SharedMaterials().size(), 2u);
    const Material& first = *body->SharedMaterials()[0];
    EXPECT_EQ(first.Name(), "BodyMat");
    EXPECT_EQ(first.Shader(), "Custom/Gray");
    ASSERT_TRUE(first.MainTexture());
    EXPECT_EQ(first.MainTexture()->Name(), "body_tex");
    // The colour text is in red, green, blue, alpha order, so "#FF0000FF" is opaque red.
    EXPECT_EQ(first.GetColor(), Color::red());
    // The second material gives only a name and falls back to the default sprite shader.
    EXPECT_EQ(body->SharedMaterials()[1]->Shader(), Material::kSpriteDefault);
    auto* hat = copy->transform().Find("Hat")->gameObject().GetComponent<MeshRenderer>();
    ASSERT_TRUE(hat && hat->SharedMesh());
    EXPECT_EQ(hat->SharedMesh()->Name(), "HatMesh");
    // A mesh given by name alone has no vertices. It exists so that the renderer has something to
    // refer to and to label itself with.
    EXPECT_TRUE(hat->SharedMesh()->Vertices().empty());
}

// One bad mesh makes the whole prefab fail to load, and the collected errors name the field at
// fault.
TEST_F(MeshPrefabTypesTest, BadMeshDescriptionsAreReported) {
    testsupport::LogCapture log;
    struct Case {
        const char* mesh;
        const char* fragment;
    };
    // With three vertices the valid indices are 0 to 2. The triangle cases break the group of
    // three, the range and the whole-number rule in turn. After them come vertices that are not
    // arrays, a key the mesh does not know, and a mesh that is neither object nor name.
    const Case cases[] = {
        {R"({"vertices": [[0, 0], [1, 0], [1, 1]], "triangles": [0, 1]})", "triangles"},
        {R"({"vertices": [[0, 0], [1, 0], [1, 1]], "triangles": [0, 1, 3]})", "triangles"},
        {R"({"vertices": [[0, 0], [1, 0], [1, 1]], "triangles": [0, 1.5, 2]})", "triangles"},
        {R"({"vertices": [1, 2, 3]})", "vertices"},
        {R"({"vertices": [[0, 0]], "normals": []})", "normals"},
        {R"(7)", "mesh"},
    };
    for (const Case& c : cases) {
        PrefabErrors errors;
        // The mesh text is placed in a prefab that is otherwise valid, so any failure comes from
        // the mesh.
        const std::string json =
            std::string(R"({"name": "M", "components": [{"type": "MeshRenderer", "mesh": )") + c.mesh + "}]}";
        EXPECT_FALSE(PrefabLoader::Load(json, "M.json", &errors)) << c.mesh;
        EXPECT_TRUE(errors.Contains(c.fragment)) << c.mesh << ": " << errors.Text();
    }
}

}  // namespace
