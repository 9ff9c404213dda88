// Material JSON: properties of every kind, textures beside the file, and files that are not materials.
#include "engine/render/MaterialLoader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/io/Files.h"
#include "engine/render/Texture2D.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

// Every test gets a folder holding tex/dot.png, against which relative texture paths are resolved.
// The process id in its name keeps test processes running at the same time from deleting each
// other's files.
class MaterialLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("engine-material-" + std::to_string(::getpid()));
        fs::create_directories(folder / "tex");
        // Width and height differ, so the width check further down would catch the two being
        // swapped.
        Texture2D dot(2, 3);
        const auto png = dot.EncodeToPNG();
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs without
        // its image.
        ASSERT_TRUE(Files::WriteAllBytes(folder / "tex" / "dot.png", png));
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

// Covers the whole path from a file on disk to a material: the JSON is read, each group of
// properties is stored under its own names, and texture paths are resolved from the folder the
// file is in.
TEST_F(MaterialLoaderTest, ReadsShaderFloatsColoursAndTextures) {
    // "_Color" has three parts and gets an alpha of 1, while "_Tint" has four and keeps its 0.25.
    // The unknown "note" key does not stop the load.
    const std::string text = R"({"shader": "Custom/Gray", "note": "ignored",
        "floats": {"_Speed": 1.5}, "colors": {"_Color": [1, 0.5, 0], "_Tint": [0, 0, 1, 0.25]},
        "textures": {"_MainTex": "tex/dot.png"}})";
    ASSERT_TRUE(Files::WriteAllText(folder / "GrayImage.mat", text));
    std::string error;
    auto material = MaterialLoader::LoadFile((folder / "GrayImage.mat").string(), error);
    ASSERT_TRUE(material) << error;
    // The JSON gives no name, so the material takes the file's name without its extension; the
    // texture below is named "dot" in the same way.
    EXPECT_EQ(material->Name(), "GrayImage");
    EXPECT_EQ(material->Shader(), "Custom/Gray");
    EXPECT_FLOAT_EQ(material->GetFloat("_Speed"), 1.5f);
    EXPECT_EQ(material->GetColor("_Color"), Color(1.0f, 0.5f, 0.0f, 1.0f));
    EXPECT_EQ(material->GetColor("_Tint"), Color(0.0f, 0.0f, 1.0f, 0.25f));
    ASSERT_TRUE(material->MainTexture());
    EXPECT_EQ(material->MainTexture()->Width(), 2);
    EXPECT_EQ(material->MainTexture()->Name(), "dot");
}

// A texture that can not be had does not fail the material. The loader logs it, leaves that
// property unset and still returns the rest, so callers have to check for the texture.
TEST_F(MaterialLoaderTest, UnreadableOrEscapingTexturesAreLoggedAndLeftUnset) {
    testsupport::LogCapture log;
    std::string error;
    // One path climbs out of the base folder and the other stays inside but names a file that
    // SetUp never writes. FromJson takes the name and the base folder as arguments since it has no
    // file to derive them from.
    auto material = MaterialLoader::FromJson(
        R"({"shader": "UI/Default", "textures": {"_MainTex": "../outside.png", "_EmissionMap": "tex/none.png"}})",
        "M", folder.string(), error);
    ASSERT_TRUE(material) << error;
    EXPECT_FALSE(material->HasProperty("_MainTex"));
    EXPECT_FALSE(material->HasProperty("_EmissionMap"));
    EXPECT_TRUE(log.ErrorContains("texture \"_MainTex\" can not be read from '../outside.png'"));
    EXPECT_TRUE(log.ErrorContains("texture \"_EmissionMap\""));
}

// Mistakes in the structure or in a value's type refuse the whole material, unlike an unreadable
// texture, which is only logged. The reason names the offending group or property.
TEST_F(MaterialLoaderTest, TextsThatAreNotMaterialsAreRefusedWithAReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // "[1, 2]" parses as JSON but is not an object. A colour must have three or four parts, so two
    // and five are both refused, and a texture must be given as a path rather than a number.
    for (const Case& c : {Case{"not json", "not a JSON object"}, Case{"[1, 2]", "not a JSON object"},
                          Case{R"({"floats": {}})", "no \"shader\""}, Case{R"({"shader": 3})", "no \"shader\""},
                          Case{R"({"shader": "S", "floats": [1]})", "\"floats\" is not an object"},
                          Case{R"({"shader": "S", "floats": {"_A": "x"}})", "float \"_A\""},
                          Case{R"({"shader": "S", "colors": {"_C": [1, 2]}})", "colour \"_C\""},
                          Case{R"({"shader": "S", "colors": {"_C": [1, 2, 3, 4, 5]}})", "colour \"_C\""},
                          Case{R"({"shader": "S", "textures": {"_T": 1}})", "texture \"_T\""}}) {
        // A new string for each case keeps the reason of an earlier one from satisfying the check.
        std::string error;
        EXPECT_FALSE(MaterialLoader::FromJson(c.text, "M", folder.string(), error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " → " << error;
    }
    testsupport::LogCapture log;
    std::string error;
    // A missing file is reported through the same error string as bad content, so a caller has one
    // failure path to handle.
    EXPECT_FALSE(MaterialLoader::LoadFile((folder / "none.mat").string(), error));
    EXPECT_NE(error.find("can not read"), std::string::npos);
}

}  // namespace
