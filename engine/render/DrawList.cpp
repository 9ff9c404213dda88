// Draw list ordering and lookups.
#include "engine/render/DrawList.h"

#include <utility>

#include "engine/render/Material.h"

namespace engine {

// Fills, resets and stores draw items, and looks them up by source path or sprite name. A
// DrawItems list is a row of tagged addresses, pointing either to its own slots, allocated in
// chunks that don't move, or to items in blocks lent by a KeptDrawItems. Blocks are counted by
// holder: the list holds what it was lent until it is cleared, and a producer that changes a block
// still held elsewhere moves on to a fresh one. Sorting and lending therefore handle addresses
// only, and an item is copied when someone writes to a lent one.
void DrawItem::TakeMaterial(const Material& material) {
    shader = material.Shader();
    const Material::ItemProperties& props = material.ItemProps();
    textureOffset = props.mainTextureOffset;
    if (!props.flowLight) {
        // The item may carry a band from an earlier material, so it has to be dropped here.
        flowLight.reset();
        return;
    }
    FlowLightBand band;
    band.color = material.GetColor("_FlowlightColor");
    band.power = material.GetFloat("_Power");
    band.largeWidth = material.GetFloat("_LargeWidth");
    band.littleWidth = material.GetFloat("_LittleWidth");
    band.skew = material.GetFloat("_SkewRadio");
    band.length = material.GetFloat("_Lengthlitandlar");
    band.moveTime = material.GetFloat("_MoveTime");
    band.moveSpeed = material.GetFloat("_MoveSpeed");
    flowLight = band;
}

// Slots are reused from frame to frame, so every field needs a line here; one left out would carry
// an old item's value into the next Add. Strings and points are cleared rather than replaced to
// keep their capacity.
void DrawItem::Reset() {
    kind = DrawKind::Sprite;
    key = SortKey{};
    pass = 0;
    quad = {};
    color = Color::white();
    sprite.clear();
    label.clear();
    text.clear();
    font.clear();
    shape = SpriteShape::Placeholder;
    drawMode = SpriteDrawMode::Simple;
    tiles = {1.0f, 1.0f};
    sliceShares = Vector4{};
    spriteRef.reset();
    shader.clear();
    textureOffset = Vector2{};
    flowLight.reset();
    outlineColor = Color::clear();
    outlineShare = 0.0f;
    points.clear();
    startWidth = endWidth = 0.0f;
    endColor = Color::white();
    source.reset();
    clipped = false;
    clipMin = clipMax = Vector2{};
}

KeptDrawItems& KeptDrawItems::operator=(const KeptDrawItems& other) {
    // Hold comes before Release: on self-assignment with one holder, releasing first would delete
    // the block about to be kept.
    Hold(other.block_);
    Release(block_);
    block_ = other.block_;
    return *this;
}

void KeptDrawItems::Own(bool keepItems) {
    // A sole holder keeps its block, old items included, even when keepItems is false; assign then
    // overwrites them and reuses their strings.
    if (block_ && block_->holders == 1) return;
    Block* fresh = new Block;
    fresh->holders = 1;
    if (block_ && keepItems) fresh->items = block_->items;
    Release(block_);
    block_ = fresh;
}

void KeptDrawItems::clear() {
    if (!block_) return;
    if (block_->holders == 1) {
        block_->items.clear();
    } else {
        // Another holder still reads these items, so the block is let go, not emptied.
        Release(block_);
        block_ = nullptr;
    }
}

DrawItem& DrawItems::NextSlot() {
    // Slot 130 is chunk 2, place 2. Growing moves only the chunk pointers, so addresses in
    // entries_ stay valid.
    if (used_ == chunks_.size() * kChunk) chunks_.push_back(std::make_unique<DrawItem[]>(kChunk));
    DrawItem& slot = chunks_[used_ / kChunk][used_ % kChunk];
    ++used_;
    return slot;
}

DrawItem& DrawItems::Add() {
    DrawItem& item = NextSlot();
    item.Reset();
    entries_.push_back(reinterpret_cast<uintptr_t>(&item));
    return item;
}

DrawItem& DrawItems::AddCopyOf(size_t i) {
    DrawItem& item = NextSlot();
    item = *Item(entries_[i]);
    entries_.push_back(reinterpret_cast<uintptr_t>(&item));
    return item;
}

DrawItem& DrawItems::OwnCopy(size_t i) {
    DrawItem& item = NextSlot();
    item = *Item(entries_[i]);
    // The new address has its low bit clear, so later writes to item i go straight to this slot.
    // The lent block stays held until the list is cleared.
    entries_[i] = reinterpret_cast<uintptr_t>(&item);
    return item;
}

DrawItems& DrawItems::operator=(const DrawItems& other) {
    // Without this check, clear would empty the source before it is copied.
    if (this == &other) return *this;
    clear();
    for (const DrawItem& from : other) {
        DrawItem& item = NextSlot();
        item = from;
        entries_.push_back(reinterpret_cast<uintptr_t>(&item));
    }
    return *this;
}

DrawItems& DrawItems::operator=(DrawItems&& other) noexcept {
    if (this == &other) return *this;
    // The old blocks must be released before lent_ is overwritten, or their counts would never
    // drop. The moved chunks keep their slots in place, so the moved entries still point to them.
    ReleaseLent();
    chunks_ = std::move(other.chunks_);
    used_ = std::exchange(other.used_, 0);
    entries_ = std::move(other.entries_);
    scratch_ = std::move(other.scratch_);
    lent_ = std::move(other.lent_);
    other.chunks_.clear();
    other.entries_.clear();
    other.lent_.clear();
    return *this;
}

void DrawItems::Append(const DrawItem* first, const DrawItem* last) {
    for (; first != last; ++first) {
        DrawItem& item = NextSlot();
        item = *first;
        entries_.push_back(reinterpret_cast<uintptr_t>(&item));
    }
}

void DrawItems::Lend(const KeptDrawItems& kept) {
    if (kept.empty()) return;
    // The extra holder makes a later Edit, resize or assign by the producer start a fresh block,
    // which keeps the addresses stored below valid.
    KeptDrawItems::Hold(kept.block_);
    lent_.push_back(kept.block_);
    const std::vector<DrawItem>& items = kept.block_->items;
    const size_t at = entries_.size();
    entries_.resize(at + items.size());
    uintptr_t* entry = entries_.data() + at;
    for (const DrawItem& item : items) *entry++ = reinterpret_cast<uintptr_t>(&item) | kLent;
}

void DrawItems::ReleaseLent() {
    for (KeptDrawItems::Block* block : lent_) KeptDrawItems::Release(block);
    lent_.clear();
}

void DrawItems::Permute(const std::vector<uint32_t>& order) {
    scratch_.resize(entries_.size());
    // With order {2, 0, 1}, entries a, b, c become c, a, b. The swap keeps both buffers for the
    // next sort.
    for (size_t i = 0; i < order.size(); ++i) scratch_[i] = entries_[order[i]];
    entries_.swap(scratch_);
}

void DrawList::Clear() {
    passes.clear();
    items.clear();
}

const DrawItem* DrawList::FindBySource(std::string_view path) const {
    const int i = IndexOfSource(path);
    return i < 0 ? nullptr : &items[static_cast<size_t>(i)];
}

const DrawItem* DrawList::FindBySprite(std::string_view sprite) const {
    for (const DrawItem& item : items) {
        if (item.sprite == sprite) return &item;
    }
    return nullptr;
}

int DrawList::IndexOfSource(std::string_view path) const {
    for (size_t i = 0; i < items.size(); ++i) {
        // The first match in the current order wins, and an item without a source matches an empty
        // path. Access is const here, so lent items are not copied.
        if (items[i].Source() == path) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine
