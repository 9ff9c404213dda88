// The folder loader reads only files inside its root.
#include "appfw/datatable/AssetLoader.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class AssetLoaderTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetEchoLevel(engine::LogType::Assert); }
    void TearDown() override { engine::Log::SetEchoLevel(engine::LogType::Log); }
    appfw::AssetLoader load = appfw::MakeFolderAssetLoader(std::string(QV_TEST_DATA_DIR) + "/datatable");
};

TEST_F(AssetLoaderTest, ReadsFilesUnderTheRootByteForByte) {
    const auto bytes = load("TestRows.bytes");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 59u);
    EXPECT_EQ(load("./sub/../TestRows.bytes"), bytes);  // stays inside the root
}

TEST_F(AssetLoaderTest, RefusesWhatIsNotAFileInsideTheRoot) {
    for (const char* name : {"", "Missing.txt", ".", "../datatable/TestRows.bytes", "a/../../TestRows.bytes",
                             "/etc/hostname", "sub/.."}) {
        EXPECT_FALSE(load(name).has_value()) << name;
    }
}

}  // namespace
