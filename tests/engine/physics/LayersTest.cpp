/*
 * Checks the lookup between layer names and numbers in both directions, and the bit masks built
 * from names. Unknown names give -1, and numbers without a name give an empty text.
 */
#include "engine/scene/Layers.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

namespace {

using engine::Layers;

TEST(LayersTest, BuiltInNamesMasksAndRenames) {
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(Layers::NameToLayer("TransparentFX"), 1);
    EXPECT_EQ(Layers::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(Layers::NameToLayer("Water"), 4);
    EXPECT_EQ(Layers::NameToLayer("UI"), 5);
    EXPECT_EQ(Layers::NameToLayer("Player"), -1);
    EXPECT_EQ(Layers::NameToLayer(""), -1);
    EXPECT_EQ(Layers::LayerToName(3), "");
    EXPECT_EQ(Layers::LayerToName(32), "");
    EXPECT_EQ(Layers::LayerToName(-1), "");
    Layers::SetLayerName(8, "Player");
    EXPECT_EQ(Layers::NameToLayer("Player"), 8);
    EXPECT_EQ(Layers::LayerToName(8), "Player");
    testsupport::LogCapture log;
    // Player sets bit 8 and Water bit 4, which gives 256 + 16 = 272. The unknown name adds no bit
    // and logs one error.
    EXPECT_EQ(Layers::GetMask({"Player", "Water", "Missing"}), (1u << 8) | (1u << 4));
    EXPECT_TRUE(log.ErrorContains("unknown layer name 'Missing'"));
    EXPECT_EQ(log.errors.size(), 1u) << "known names log nothing";
    Layers::SetLayerName(40, "Nope");  // logged, ignored
    // Layer names are static state, so a rename left in place would reach later tests in the same
    // process.
    Layers::ResetNames();
    EXPECT_EQ(Layers::NameToLayer("Player"), -1);
}

}  // namespace
