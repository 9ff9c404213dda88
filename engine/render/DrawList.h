// The frame's draw list: what each camera draws, where on screen, in which order, with which sprite, colour and text.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"

namespace engine {

class Material;
class RenderTexture;

enum class DrawKind { Sprite, Text, Line, Particle };
enum class SpriteDrawMode { Simple, Sliced, Tiled };

// One ordering space for world renderers and UI: compared field by field, lower draws first.
struct SortKey {
    int camera = 0;          // rank of the camera in draw order
    int layer = 0;           // sorting layer (of the sorting group when grouped)
    int order = 0;           // sorting order (of the sorting group when grouped)
    int64_t group = 0;       // sorting group id (0 = none): keeps a group's items together
    int innerLayer = 0;      // the item's own sorting layer and order inside its group
    int innerOrder = 0;
    float distance = 0.0f;   // along the camera's view; farther draws first
    int64_t creation = 0;    // creation order of the drawing component
    int sub = 0;             // index among one component's items

    // Field by field with early outs (inline: it runs inside the frame's sort). Distance is compared
    // reversed so that farther items come first.
    bool operator<(const SortKey& o) const {
        if (camera != o.camera) return camera < o.camera;
        if (layer != o.layer) return layer < o.layer;
        if (order != o.order) return order < o.order;
        if (group != o.group) return group < o.group;
        if (innerLayer != o.innerLayer) return innerLayer < o.innerLayer;
        if (innerOrder != o.innerOrder) return innerOrder < o.innerOrder;
        if (distance != o.distance) return distance > o.distance;
        if (creation != o.creation) return creation < o.creation;
        return sub < o.sub;
    }
    bool operator==(const SortKey& o) const = default;
};

// A light band swept over a sprite, in the sprite's own uv square (u across, v up, 0..1; an atlas sprite's
// rect in its texture is already known to the drawer, so the texture-rate properties need no copy here).
// Its centre line is u - skew * v = c with c = frac(kFlowLightSweep * moveSpeed * moveTime); a broad band of
// half-width largeWidth * kFlowLightWidthScale sits on it and a narrow one of half-width
// littleWidth * kFlowLightWidthScale sits `length` behind it (at c - length). Each fades linearly from its
// centre line to its edges (distance measured along u) and adds colour * power over the opaque image.
struct FlowLightBand {
    Color color = Color::white();
    float power = 0.0f;
    float largeWidth = 0.0f, littleWidth = 0.0f;
    float skew = 0.0f;
    float length = 0.0f;
    float moveTime = 0.0f, moveSpeed = 0.0f;
};
// Sweeps per unit of speed times time: at speed 5 the band crosses the sprite once every two seconds.
inline constexpr float kFlowLightSweep = 0.1f;
// uv half-width per unit of the width properties: the default broad width 0.003 spans 0.3 of the sprite.
inline constexpr float kFlowLightWidthScale = 50.0f;

struct DrawItem {
    DrawKind kind = DrawKind::Sprite;
    SortKey key;
    int pass = 0;  // index into DrawList::passes
    // Screen pixels, origin bottom-left: the corners at uv (0,0), (1,0), (1,1), (0,1) (flips are already applied).
    std::array<Vector2, 4> quad{};
    Color color = Color::white();  // final colour: tint times the sprite's own colour
    std::string sprite;            // sprite name
    std::string label;             // text drawn over a described or placeholder sprite
    std::string text;              // text items
    std::string font;              // text items: the font the text names (the back end falls back from it)
    SpriteShape shape = SpriteShape::Placeholder;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vector2 tiles{1.0f, 1.0f};  // repeats across the quad (tiled mode)
    // Sliced images: the left, bottom, right and top parts of the quad that show the sprite's borders
    // unstretched, as shares of the quad's width and height (all zero: the image stretches whole).
    Vector4 sliceShares;
    std::shared_ptr<const Sprite> spriteRef;
    std::string shader;
    Vector2 textureOffset;  // the material's main texture offset; the texture-scroll shader shifts the image by it
    std::optional<FlowLightBand> flowLight;  // set only for items drawn with the flow-light shader
    // Text items drawn with an outline: its colour, and its width as a share of the quad's height (the quad is
    // the glyph box grown by the width on every side).
    Color outlineColor = Color::clear();
    float outlineShare = 0.0f;
    // Lines: screen points with widths in pixels and colours from start to end.
    std::vector<Vector2> points;
    float startWidth = 0.0f, endWidth = 0.0f;
    Color endColor = Color::white();
    std::shared_ptr<const std::string> source;  // path of the object that drew it, shared with its transform
    // Screen-pixel clip rect (the rect masks above a UI graphic): nothing outside it is drawn.
    bool clipped = false;
    Vector2 clipMin, clipMax;

    // Back to a default item, keeping the room of its strings and point list.
    void Reset();
    // Takes the shader name, texture offset and (flow-light shader only) band from the drawing material.
    void TakeMaterial(const Material& material);
    Vector2 Center() const { return (quad[0] + quad[1] + quad[2] + quad[3]) * 0.25f; }
    std::string_view Source() const { return source ? std::string_view(*source) : std::string_view{}; }
};

class DrawItems;

// Items a producer keeps from frame to frame and lends to the frame's list, which refers to them rather than
// copying them. The list holds each lent block until it is cleared, so the items outlive their producer if
// need be; refilling a block a list still holds starts a fresh one, and the list keeps seeing the old items.
// Single-threaded, like the frame.
class KeptDrawItems {
public:
    KeptDrawItems() = default;
    KeptDrawItems(const KeptDrawItems& other) : block_(other.block_) { Hold(block_); }
    KeptDrawItems& operator=(const KeptDrawItems& other);
    ~KeptDrawItems() { Release(block_); }

    size_t size() const { return block_ ? block_->items.size() : 0; }
    bool empty() const { return size() == 0; }
    const DrawItem* data() const { return block_ ? block_->items.data() : nullptr; }
    const DrawItem* begin() const { return data(); }
    const DrawItem* end() const { return data() + size(); }
    const DrawItem& operator[](size_t i) const { return block_->items[i]; }
    // The items from first to last in place of the kept ones (their strings keep their room).
    template <class It>
    void assign(It first, It last) {
        Own(false);
        block_->items.assign(first, last);
    }
    // n items, to be filled through Edit (those already kept keep their strings' room).
    void resize(size_t n) {
        Own(true);
        block_->items.resize(n);
    }
    // The kept items to change in place; a block that a list still holds is copied first, so the list's
    // frame stays as it was drawn.
    DrawItem* Edit() {
        Own(true);
        return block_->items.data();
    }
    void clear();

private:
    friend class DrawItems;
    struct Block {
        std::vector<DrawItem> items;
        int holders = 0;
    };
    static void Hold(Block* block) {
        if (block) ++block->holders;
    }
    static void Release(Block* block) {
        if (block && --block->holders == 0) delete block;
    }
    // A block held by this one alone: with the items it had, or empty to fill.
    void Own(bool keepItems);

    Block* block_ = nullptr;
};

// The frame's items, in draw order. The list keeps its own items in slots that never move and refers to
// lent ones (KeptDrawItems); sorting reorders the references, never the items. Clearing keeps the own slots
// constructed, so a steady frame refills them in place and their strings and point lists keep their room
// (no allocation once the list has grown). Writing through a non-const access to a lent item first copies
// it into an own slot, so a lender's items are never changed through the list.
class DrawItems {
    template <class Owner, class Item>
    class Iter {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = DrawItem;
        using difference_type = std::ptrdiff_t;
        using pointer = Item*;
        using reference = Item&;
        Iter() = default;
        Iter(Owner* owner, size_t at) : owner_(owner), at_(at) {}
        // Const iterators from non-const ones.
        template <class O, class I>
        Iter(const Iter<O, I>& other) : owner_(other.owner_), at_(other.at_) {}
        reference operator*() const { return (*owner_)[at_]; }
        pointer operator->() const { return &(*owner_)[at_]; }
        reference operator[](difference_type n) const { return (*owner_)[at_ + static_cast<size_t>(n)]; }
        Iter& operator++() { ++at_; return *this; }
        Iter operator++(int) { Iter was = *this; ++at_; return was; }
        Iter& operator--() { --at_; return *this; }
        Iter operator--(int) { Iter was = *this; --at_; return was; }
        Iter& operator+=(difference_type n) { at_ += static_cast<size_t>(n); return *this; }
        Iter& operator-=(difference_type n) { at_ -= static_cast<size_t>(n); return *this; }
        friend Iter operator+(Iter it, difference_type n) { return it += n; }
        friend Iter operator+(difference_type n, Iter it) { return it += n; }
        friend Iter operator-(Iter it, difference_type n) { return it -= n; }
        friend difference_type operator-(const Iter& a, const Iter& b) {
            return static_cast<difference_type>(a.at_) - static_cast<difference_type>(b.at_);
        }
        friend bool operator==(const Iter& a, const Iter& b) { return a.at_ == b.at_; }
        friend auto operator<=>(const Iter& a, const Iter& b) { return a.at_ <=> b.at_; }

    private:
        template <class O, class I>
        friend class Iter;
        Owner* owner_ = nullptr;
        size_t at_ = 0;
    };

public:
    using iterator = Iter<DrawItems, DrawItem>;
    using const_iterator = Iter<const DrawItems, const DrawItem>;
    using value_type = DrawItem;

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const DrawItem& operator[](size_t i) const { return *Item(entries_[i]); }
    DrawItem& operator[](size_t i) {
        return (entries_[i] & kLent) ? OwnCopy(i) : *reinterpret_cast<DrawItem*>(entries_[i]);
    }
    iterator begin() { return {this, 0}; }
    iterator end() { return {this, size()}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }
    // The order of the items (benchmarks pin it).
    const void* data() const { return entries_.data(); }
    DrawItem& front() { return (*this)[0]; }
    DrawItem& back() { return (*this)[size() - 1]; }
    const DrawItem& front() const { return (*this)[0]; }
    const DrawItem& back() const { return (*this)[size() - 1]; }

    DrawItems() = default;
    DrawItems(std::initializer_list<DrawItem> items) { *this = items; }
    // Copies hold copies of every item, lent or not.
    DrawItems(const DrawItems& other) { *this = other; }
    DrawItems& operator=(const DrawItems& other);
    DrawItems(DrawItems&& other) noexcept { *this = std::move(other); }
    DrawItems& operator=(DrawItems&& other) noexcept;
    DrawItems& operator=(std::initializer_list<DrawItem> items) {
        clear();
        for (const DrawItem& item : items) push_back(item);
        return *this;
    }
    ~DrawItems() { ReleaseLent(); }

    void clear() {
        entries_.clear();
        used_ = 0;
        ReleaseLent();
    }
    // A default item at the end.
    DrawItem& Add();
    // A copy of item i at the end.
    DrawItem& AddCopyOf(size_t i);
    void push_back(const DrawItem& item) { Add() = item; }
    void push_back(DrawItem&& item) { Add() = std::move(item); }
    // Copies of the items at the end.
    void Append(const DrawItem* first, const DrawItem* last);
    // The kept items at the end, referred to rather than copied (held until the list is cleared).
    void Lend(const KeptDrawItems& kept);
    // The kept items for which lend(item) is true, the same way.
    template <class Pred>
    void LendWhere(const KeptDrawItems& kept, Pred lend) {
        if (kept.empty()) return;
        KeptDrawItems::Hold(kept.block_);
        lent_.push_back(kept.block_);
        for (const DrawItem& item : kept.block_->items) {
            if (lend(item)) entries_.push_back(reinterpret_cast<uintptr_t>(&item) | kLent);
        }
    }
    // Puts the item at order[i] in place i (order is a permutation of 0..size-1); the items stay where they are.
    void Permute(const std::vector<uint32_t>& order);

private:
    static constexpr uintptr_t kLent = 1;  // an entry's low bit: the item is a lent one
    static constexpr size_t kChunk = 64;   // own slots per chunk
    static const DrawItem* Item(uintptr_t entry) { return reinterpret_cast<const DrawItem*>(entry & ~kLent); }
    // The next own slot as it was left (a reused slot keeps its strings' room).
    DrawItem& NextSlot();
    DrawItem& OwnCopy(size_t i);
    void ReleaseLent();

    std::vector<std::unique_ptr<DrawItem[]>> chunks_;
    size_t used_ = 0;  // own slots in use
    std::vector<uintptr_t> entries_;  // the items in order: own slots, or lent items with kLent set
    std::vector<uintptr_t> scratch_;  // Permute's
    std::vector<KeptDrawItems::Block*> lent_;  // held until clear
};

// One camera's share of the frame.
struct CameraPass {
    std::string camera;  // object path
    CameraClearFlags clear = CameraClearFlags::SolidColor;
    Color background;
    bool toTexture = false;  // draws into a render texture, not onto the screen
    int width = 0, height = 0;
    std::shared_ptr<RenderTexture> target;
};

struct DrawList {
    int frame = 0;
    int width = 0, height = 0;  // screen pixels
    std::vector<CameraPass> passes;
    DrawItems items;  // in draw order

    void Clear();
    // First item drawn by the object at this path, or null.
    const DrawItem* FindBySource(std::string_view path) const;
    const DrawItem* FindBySprite(std::string_view sprite) const;
    int IndexOfSource(std::string_view path) const;  // -1 when absent
};

}  // namespace engine
