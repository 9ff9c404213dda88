// Draw items take their shader fields from the drawing material: the band only for the flow-light shader.
#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"

namespace {

using namespace engine;

// Each float has its own value, so a band field filled from the wrong property fails its
// expectation instead of matching by accident.
Material FlowLight() {
    Material m("Shine", Material::kFlowLight);
    m.SetColor("_FlowlightColor", Color(1, 0.5f, 0, 1));
    m.SetFloat("_Power", 0.55f);
    m.SetFloat("_LargeWidth", 0.003f);
    m.SetFloat("_LittleWidth", 0.0003f);
    m.SetFloat("_SkewRadio", 0.2f);
    m.SetFloat("_Lengthlitandlar", 0.1f);
    m.SetFloat("_MoveTime", 0.75f);
    m.SetFloat("_MoveSpeed", 5.0f);
    m.SetMainTextureOffset({0.25f, 0.5f});
    return m;
}

// TakeMaterial copies the shader name, the main texture offset and, for this shader, one band
// field per material property. The test pairs each property name in FlowLight() with the field it
// must land in, so renaming a property means changing both.
TEST(DrawItemTest, FlowLightMaterialFillsTheBand) {
    DrawItem item;
    item.TakeMaterial(FlowLight());
    EXPECT_EQ(item.shader, Material::kFlowLight);
    EXPECT_EQ(item.textureOffset, Vector2(0.25f, 0.5f));
    // This has to be an ASSERT: the next line dereferences the optional, which is undefined when
    // it is empty.
    ASSERT_TRUE(item.flowLight.has_value());
    const FlowLightBand& band = *item.flowLight;
    EXPECT_EQ(band.color, Color(1, 0.5f, 0, 1));
    EXPECT_FLOAT_EQ(band.power, 0.55f);
    EXPECT_FLOAT_EQ(band.largeWidth, 0.003f);
    EXPECT_FLOAT_EQ(band.littleWidth, 0.0003f);
    EXPECT_FLOAT_EQ(band.skew, 0.2f);
    EXPECT_FLOAT_EQ(band.length, 0.1f);
    EXPECT_FLOAT_EQ(band.moveTime, 0.75f);
    EXPECT_FLOAT_EQ(band.moveSpeed, 5.0f);
}

// Whether an item carries a band depends on the shader name alone, not on which properties the
// material happens to hold.
TEST(DrawItemTest, OtherShadersCarryNoBand) {
    // The same properties under another shader, and an item reused after a flow-light one.
    for (const char* shader : {Material::kUIDefault, Material::kTextureScroll, Material::kGray}) {
        SCOPED_TRACE(shader);
        Material m = FlowLight();
        // SetShader leaves the properties in place, so m still has every flow-light value and only
        // its shader differs.
        m.SetShader(shader);
        DrawItem item;
        // The first call fills the band and the second must remove it. With the second call alone,
        // a TakeMaterial that never reset flowLight would pass too.
        item.TakeMaterial(FlowLight());
        item.TakeMaterial(m);
        EXPECT_EQ(item.shader, shader);
        EXPECT_EQ(item.textureOffset, Vector2(0.25f, 0.5f));
        EXPECT_FALSE(item.flowLight.has_value());
    }
}

// Add() after clear() must hand out an item with no trace of its earlier use. The fields dirtied
// here cover strings, a vector, the sort key, a flag and an optional; a field added to DrawItem
// needs the same reset.
TEST(DrawItemsTest, AReusedItemStartsAsADefaultItem) {
    DrawItems items;
    DrawItem& first = items.Add();
    first.sprite = "a sprite name longer than the short-string room";
    first.text = "text";
    first.points = {{1, 2}, {3, 4}};
    first.key.order = 7;
    first.clipped = true;
    first.flowLight = FlowLightBand{};
    items.clear();
    EXPECT_TRUE(items.empty());
    const DrawItem& again = items.Add();
    // Comparing with a newly built item keeps the key and tiles checks right if their default
    // values change.
    const DrawItem fresh;
    EXPECT_TRUE(again.sprite.empty());
    EXPECT_TRUE(again.text.empty());
    EXPECT_TRUE(again.points.empty());
    EXPECT_EQ(again.key, fresh.key);
    EXPECT_FALSE(again.clipped);
    EXPECT_FALSE(again.flowLight.has_value());
    EXPECT_EQ(again.tiles, fresh.tiles);
    EXPECT_EQ(items.size(), 1u);
}

// Three slots are filled and cleared, then four items go in: two through Append, one push into the
// third slot and one push beyond it. Both ways of adding must overwrite what a slot held before.
TEST(DrawItemsTest, AppendAndPushCopyIntoKeptSlots) {
    DrawItems items;
    // The old texts differ from all the new ones, so a slot that was counted but not written would
    // still read "old0" to "old2".
    for (int i = 0; i < 3; ++i) items.Add().text = "old" + std::to_string(i);
    items.clear();
    std::vector<DrawItem> kept(2);
    kept[0].text = "x";
    kept[1].text = "y";
    // The range is half open: the second pointer is one past the last item to copy.
    items.Append(kept.data(), kept.data() + kept.size());
    DrawItem z;
    z.text = "z";
    items.push_back(z);
    items.push_back(z);  // past the kept slots
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].text, "x");
    EXPECT_EQ(items[1].text, "y");
    EXPECT_EQ(items[2].text, "z");
    EXPECT_EQ(items.back().text, "z");
}

// order[i] names the old index of the item that ends at place i. With {2, 0, 1}, the items "0",
// "1", "2" become "2", "0", "1"; the inverse reading would give "1", "2", "0".
TEST(DrawItemsTest, PermutePutsEachItemInItsPlace) {
    // The orders cover the empty list, items that stay put, separate swaps and longer cycles. In
    // the last one, places 0, 4, 2, 3 and 1 form a single cycle of five while 5 stays where it is.
    const std::vector<std::vector<uint32_t>> orders = {
        {}, {0}, {1, 0}, {2, 0, 1}, {0, 1, 2, 3}, {3, 2, 1, 0}, {1, 0, 3, 2}, {4, 0, 3, 1, 2, 5},
    };
    for (const std::vector<uint32_t>& order : orders) {
        DrawItems items;
        for (size_t i = 0; i < order.size(); ++i) items.Add().text = std::to_string(i);
        // Permute gets its own copy, so the expectations can still read order whatever happens to
        // the argument.
        std::vector<uint32_t> scratch = order;
        items.Permute(scratch);
        for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(items[i].text, std::to_string(order[i])) << "at " << i;
    }
}

// A lent item is shared, not copied: the list refers to the lender's item and keeps it alive
// through a refill or the end of the lender, until the list is cleared.
TEST(DrawItemsTest, LentItemsAreReferredToAndOutliveTheirLender) {
    std::vector<DrawItem> built(2);
    built[0].text = "a";
    built[1].text = "b";
    auto kept = std::make_unique<KeptDrawItems>();
    kept->assign(built.begin(), built.end());
    DrawItems items;
    items.Add().text = "own";
    items.Lend(*kept);
    ASSERT_EQ(items.size(), 3u);
    // Reads go through a const reference because indexing the non-const list gives a writable
    // item, which for a lent one means a private copy. The address check below would then fail.
    const DrawItems& view = items;
    EXPECT_EQ(&view[1], &(*kept)[0]);  // no copy
    EXPECT_EQ(view[2].text, "b");

    // Refilled while the list still holds the old items: the list keeps seeing them.
    built[0].text = "c";
    // The refill must not write over the items the list still refers to: kept now reads "c" at 0
    // while the list goes on reading "a".
    kept->assign(built.begin(), built.end());
    EXPECT_EQ((*kept)[0].text, "c");
    EXPECT_EQ(view[1].text, "a");
    // The lender goes: the list still holds its items until it is cleared.
    kept.reset();
    EXPECT_EQ(view[1].text, "a");
    EXPECT_EQ(view[2].text, "b");
    items.clear();
    EXPECT_TRUE(items.empty());
}

// Lent items are copied on write, so a change made through the list never reaches the lender.
TEST(DrawItemsTest, WritingToALentItemCopiesIt) {
    std::vector<DrawItem> built(1);
    built[0].text = "kept";
    KeptDrawItems kept;
    kept.assign(built.begin(), built.end());
    DrawItems items;
    items.Lend(kept);
    // The non-const index makes the copy before the assignment, which is why kept still says
    // "kept" on the next line.
    items[0].text = "changed";
    EXPECT_EQ(kept[0].text, "kept");
    EXPECT_EQ(items[0].text, "changed");
    // Copies of a list copy every item; sorting through iterators moves copies, not the lent items.
    items.clear();
    DrawItem second;
    second.text = "b";
    items.push_back(second);
    items.Lend(kept);
    DrawItems copy = items;
    // The order is descending by text, so "kept" moves ahead of "b" and the two items trade places
    // in the copy.
    std::sort(copy.begin(), copy.end(), [](const DrawItem& a, const DrawItem& b) { return a.text > b.text; });
    EXPECT_EQ(copy[0].text, "kept");
    EXPECT_EQ(copy[1].text, "b");
    const DrawItems& view = items;
    // The source list is unaffected by sorting its copy: its second item is still the lender's own
    // object.
    EXPECT_EQ(&view[1], &kept[0]);
}

// A reference returned by Add() stays valid while the list grows, so callers may hold one across
// later calls. Storage that moved its items when growing would break this.
TEST(DrawItemsTest, AddedItemsKeepTheirPlaceAsTheListGrows) {
    DrawItems items;
    DrawItem& first = items.Add();
    first.text = "first";
    for (int i = 0; i < 500; ++i) items.Add().text = std::to_string(i);
    EXPECT_EQ(&items[0], &first);
    EXPECT_EQ(first.text, "first");
    // The source of the copy lives in the same list that is growing to hold it. The new item
    // brings the size to 1 + 500 + 1 = 502.
    EXPECT_EQ(items.AddCopyOf(0).text, "first");
    EXPECT_EQ(items.size(), 502u);
}

}  // namespace
