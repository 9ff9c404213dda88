// Image meshes: one quad for simple, sliced and tiled (the back end slices and tiles the sprite), the filled
// part for linear fills, and a fan of triangles (quads with a doubled corner) for radial fills.
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Canvas units per sprite pixel at the canvas's 100 reference pixels per unit.
float UnitsPerPixel(const Sprite& sprite) {
    // A sprite at 50 pixels per unit gives 2 canvas units per pixel, one at 100 gives 1. Zero or
    // negative density falls back to 1 instead of dividing by it.
    return sprite.PixelsPerUnit() > 0.0f ? 100.0f / sprite.PixelsPerUnit() : 1.0f;
}

// Tag of the triangles of a radial fill: described shapes draw them flat (the outline is in the mesh).
constexpr int kRadialPiece = 100;

// AddQuad spans the whole uv square, so partial fills place their vertices here one at a time.
// Callers must add them in fours, because the mesh is read as quads of four.
void AddVertex(VertexHelper& mesh, Vector2 p, Vector2 uv, Color color, int tag = 0) {
    UIVertex v;
    v.tag = tag;
    v.position = {p.x, p.y, 0.0f};
    v.uv0 = uv;
    v.color = color;
    mesh.vertices.push_back(v);
}

}  // namespace

void Image::SetFillAmount(float amount) {
    fillAmount_ = Mathf::Clamp01(amount);
    SetVerticesDirty();
}

bool Image::RetainsMesh() const {
    // The exact type is compared, so a class derived from Image answers false until it overrides
    // this itself; it may draw state whose setters do not mark the mesh.
    return typeid(*this) == typeid(Image);
}

void Image::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (!rect) return;
    if (!sprite_) {
        Log::Warning("Image::SetNativeSize: no sprite on " + transform().Path() + ".");
        return;
    }
    const float k = UnitsPerPixel(*sprite_);
    // The anchors are joined first so that the size delta is the whole size and not an addition to
    // a stretched span. A 64 by 32 sprite at 50 pixels per unit becomes 128 by 64.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta({sprite_->GetRect().width * k, sprite_->GetRect().height * k});
}

Rect Image::DrawnRect() const {
    const RectTransform* rect = GetRectTransform();
    if (!rect) return {};
    Rect r = rect->ComputeRect();
    // Sliced and tiled images ignore the aspect setting and cover the full rect.
    const bool keepsAspect = preserveAspect_ && sprite_ && (type_ == Type::Simple || type_ == Type::Filled);
    if (keepsAspect && sprite_->GetRect().width > 0.0f && sprite_->GetRect().height > 0.0f &&
        r.width > 0.0f && r.height > 0.0f) {
        const float spriteAspect = sprite_->GetRect().width / sprite_->GetRect().height;
        const float rectAspect = r.width / r.height;
        const Vector2 pivot = rect->Pivot();
        if (spriteAspect > rectAspect) {
            // The sprite is relatively wider, so the width stays and the height shrinks. A 200 by
            // 100 rect with a sprite aspect of 4 gets height 50, and the spare 50 is split by the
            // pivot: 0 keeps the image at the bottom, 0.5 centres it.
            const float h = r.width / spriteAspect;
            r.y += (r.height - h) * pivot.y;
            r.height = h;
        } else {
            const float w = r.height * spriteAspect;
            r.x += (r.width - w) * pivot.x;
            r.width = w;
        }
    }
    return r;
}

bool Image::IsRaycastLocationValid(Vector2 localPoint) const {
    // Without a threshold or a sprite the rect test already made by Graphic::Raycast decides
    // alone.
    if (alphaThreshold_ <= 0.0f || !sprite_) return true;
    const Rect r = DrawnRect();
    if (r.width <= 0.0f || r.height <= 0.0f) return false;
    const float u = (localPoint.x - r.x) / r.width, v = (localPoint.y - r.y) / r.height;
    // DrawnRect can be smaller than the layout rect when the aspect is kept, so a point that
    // passed the rect test may still lie in the empty band beside the image.
    if (u < 0.0f || u > 1.0f || v < 0.0f || v > 1.0f) return false;
    // The sprite's own alpha decides, not the tint: a faded-out button keeps its shape for hits.
    if (sprite_->Shape() == SpriteShape::Image && sprite_->Texture()) {
        const Rect tr = sprite_->TextureRect();
        // Texture rows run top-down; v = 0 is the sprite's bottom edge.
        const int px =
            Mathf::Clamp(static_cast<int>(tr.x + u * tr.width), 0, sprite_->Texture()->Width() - 1);
        // At v = 0 the sum is the row just past the rect. For a 64 pixel sprite filling its
        // texture that is 64, and the clamp brings it back to 63, the last row.
        const int py = Mathf::Clamp(static_cast<int>(tr.y + (1.0f - v) * tr.height), 0,
                                    sprite_->Texture()->Height() - 1);
        // Alpha is a byte: 128 gives about 0.502 and passes a threshold of 0.5, while 127 gives
        // about 0.498 and fails.
        return static_cast<float>(sprite_->Texture()->GetPixel(px, py).a) / 255.0f >= alphaThreshold_;
    }
    float alpha = sprite_->ShapeColor().a;
    if (sprite_->Shape() == SpriteShape::Circle) {
        // The circle has radius 0.5 in uv space, hence 0.25 squared; in a rect that is not square
        // the hit area is an ellipse.
        const float dx = u - 0.5f, dy = v - 0.5f;
        if (dx * dx + dy * dy > 0.25f) alpha = 0.0f;
    } else if (sprite_->Shape() == SpriteShape::Triangle) {
        if (Mathf::Abs(u - 0.5f) > 0.5f * v) alpha = 0.0f;
    }
    return alpha >= alphaThreshold_;
}

// PopulateMesh and FillItem both ask this, so the nine-cell tags and the slice sprites go
// together. A sliced image that fails here is drawn as one quad, and the back end gets the Sliced
// draw mode instead.
bool Image::SlicesTexture() const {
    if (type_ != Type::Sliced || !sprite_ || sprite_->Shape() != SpriteShape::Image || !sprite_->Texture())
        return false;
    const Vector4 b = sprite_->Border();
    return b.x > 0.0f || b.y > 0.0f || b.z > 0.0f || b.w > 0.0f;
}

// Cuts the sprite for one cell of the 3 by 3 grid on first use and keeps it until the image shows
// another sprite. The cell must be 0 to 8 and SlicesTexture must hold, as the sprite and its
// texture are used unchecked.
const std::shared_ptr<Sprite>& Image::SliceSprite(int cell) const {
    if (slicedFrom_ != sprite_) {
        slicedFrom_ = sprite_;
        for (auto& s : slices_) s.reset();
    }
    std::shared_ptr<Sprite>& slice = slices_[cell];
    if (!slice) {
        // Texture rects are top-left based; cell rows count from the sprite's bottom.
        const Rect r = sprite_->TextureRect();
        const Vector4 b = sprite_->Border();  // left, bottom, right, top
        const float xs[4] = {r.x, r.x + b.x, r.x + r.width - b.z, r.x + r.width};
        // The values descend from the bottom edge to the top, which is why ys[row + 1] is passed
        // as the minimum below. For a 30 by 30 rect at the origin with borders of 10 they are 30,
        // 20, 10, 0, and cell 0 covers x 0 to 10, y 20 to 30.
        const float ys[4] = {r.y + r.height, r.y + r.height - b.y, r.y + b.w, r.y};
        const int col = cell % 3, row = cell / 3;
        slice =
            Sprite::Create(sprite_->Texture(), Rect::MinMaxRect(xs[col], ys[row + 1], xs[col + 1], ys[row]),
                           {0.5f, 0.5f}, sprite_->PixelsPerUnit());
        slice->SetName(sprite_->Name());
    }
    return slice;
}

void Image::PopulateMesh(VertexHelper& mesh) const {
    mesh.Clear();
    if (!GetRectTransform()) return;
    const Rect r = DrawnRect();
    const Color c = GetColor();
    if (SlicesTexture()) {
        const float k = UnitsPerPixel(*sprite_);
        const Vector4 b = sprite_->Border();
        float l = b.x * k, bo = b.y * k, ri = b.z * k, t = b.w * k;
        // Borders wider than the rect shrink together.
        if (l + ri > r.width && l + ri > 0.0f) {
            // Both borders keep their ratio: 30 and 10 in a width of 20 are halved to 15 and 5,
            // which leaves the middle column no width.
            const float f = r.width / (l + ri);
            l *= f;
            ri *= f;
        }
        if (bo + t > r.height && bo + t > 0.0f) {
            const float f = r.height / (bo + t);
            bo *= f;
            t *= f;
        }
        const float xs[4] = {r.xMin(), r.xMin() + l, r.xMax() - ri, r.xMax()};
        const float ys[4] = {r.yMin(), r.yMin() + bo, r.yMax() - t, r.yMax()};
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 3; ++col) {
                // Drops cells with no area, such as those of a side without a border or a middle
                // squeezed out above.
                if (xs[col + 1] - xs[col] <= 0.0f || ys[row + 1] - ys[row] <= 0.0f) continue;
                // Tags run from 1 to 9, leaving 0 for an undivided quad; FillItem subtracts 1 to
                // get the cell.
                mesh.AddQuad({xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, c, 1 + row * 3 + col);
            }
        }
        return;
    }
    // A full fill of whatever method takes the plain quad, so the code below works only with
    // amounts under 1.
    if (type_ != Type::Filled || fillAmount_ >= 1.0f) {
        mesh.AddQuad(r.min(), r.max(), c);
        return;
    }
    if (fillAmount_ <= 0.0f) return;
    const float f = fillAmount_;
    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        Vector2 lo = r.min(), hi = r.max();
        Vector2 uvLo{0, 0}, uvHi{1, 1};
        const bool horizontal = fillMethod_ == FillMethod::Horizontal;
        // The references pick the axis being filled, so both linear methods share the arithmetic
        // and the other axis stays whole.
        float& loA = horizontal ? lo.x : lo.y;
        float& hiA = horizontal ? hi.x : hi.y;
        float& uvLoA = horizontal ? uvLo.x : uvLo.y;
        float& uvHiA = horizontal ? uvHi.x : uvHi.y;
        if (fillOrigin_ == 0) {
            hiA = loA + (hiA - loA) * f;
            uvHiA = f;
        } else {
            // Filling from the far end moves the low edge. At 0.25 a rect from 0 to 200 keeps 150
            // to 200 with uv 0.75 to 1, so the sprite is cut off and not squeezed.
            loA = hiA - (hiA - loA) * f;
            uvLoA = 1.0f - f;
        }
        AddVertex(mesh, {lo.x, lo.y}, {uvLo.x, uvLo.y}, c);
        AddVertex(mesh, {hi.x, lo.y}, {uvHi.x, uvLo.y}, c);
        AddVertex(mesh, {hi.x, hi.y}, {uvHi.x, uvHi.y}, c);
        AddVertex(mesh, {lo.x, hi.y}, {uvLo.x, uvHi.y}, c);
        return;
    }
    // Radial: the swept sector of the rect, as triangles from the centre (or corner / edge midpoint). The
    // partial methods sweep the span [lo, lo + span] degrees; clockwise from its high end.
    const int o = Mathf::Clamp(fillOrigin_, 0, 3);
    Vector2 centreUv{0.5f, 0.5f};
    float span = 360.0f, start = 0.0f;
    const float dir = fillClockwise_ ? -1.0f : 1.0f;
    if (fillMethod_ == FillMethod::Radial360) {
        static constexpr float kStarts[4] = {270.0f, 0.0f, 90.0f, 180.0f};
        start = kStarts[o];
    } else {
        static constexpr Vector2 kCentres180[4] = {{0.5f, 0.0f}, {0.0f, 0.5f}, {0.5f, 1.0f}, {1.0f, 0.5f}};
        static constexpr float kLow180[4] = {0.0f, 270.0f, 180.0f, 90.0f};
        static constexpr Vector2 kCentres90[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        static constexpr float kLow90[4] = {0.0f, 270.0f, 180.0f, 90.0f};
        const bool half = fillMethod_ == FillMethod::Radial180;
        span = half ? 180.0f : 90.0f;
        centreUv = half ? kCentres180[o] : kCentres90[o];
        const float lo = half ? kLow180[o] : kLow90[o];
        start = fillClockwise_ ? lo + span : lo;
    }
    auto uvAt = [&](float degrees) {
        // Where the ray from the centre at this angle leaves the unit square.
        const float rad = degrees * Mathf::Deg2Rad;
        const Vector2 d(Mathf::Cos(rad), Mathf::Sin(rad));
        float t = 1e9f;
        // Components this close to zero are left out. For a centre on the left edge, a cosine that
        // rounding made slightly negative at 270 degrees would otherwise give t = 0 and collapse
        // the point onto the centre.
        if (d.x > 1e-6f) t = Mathf::Min(t, (1.0f - centreUv.x) / d.x);
        if (d.x < -1e-6f) t = Mathf::Min(t, -centreUv.x / d.x);
        if (d.y > 1e-6f) t = Mathf::Min(t, (1.0f - centreUv.y) / d.y);
        if (d.y < -1e-6f) t = Mathf::Min(t, -centreUv.y / d.y);
        return centreUv + d * t;
    };
    // Angles are measured in the unit square and stretched with the rect afterwards, so 45 degrees
    // from the middle meets the corner whatever the rect's proportions.
    auto toLocal = [&](Vector2 uv) { return Vector2(r.x + uv.x * r.width, r.y + uv.y * r.height); };
    const float sweep = span * f;
    // Sweep progress (degrees from the start) of every boundary point: the ends plus the square's corners
    // in between, so each triangle runs along one edge. A described circle follows its outline instead.
    const bool round =
        sprite_ && sprite_->Shape() == SpriteShape::Circle && fillMethod_ == FillMethod::Radial360;
    std::vector<float> marks = {0.0f, sweep};
    if (round) {
        // Steps are at most 10 degrees: a sweep of 95 is cut into 10 steps of 9.5.
        const int steps = Mathf::Max(1, static_cast<int>(std::ceil(sweep / 10.0f)));
        for (int i = 1; i < steps; ++i)
            marks.push_back(sweep * static_cast<float>(i) / static_cast<float>(steps));
    } else {
        for (const Vector2 corner : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}) {
            const Vector2 d = corner - centreUv;
            // A quarter fill is centred on one of the corners, and that corner has no direction to
            // measure.
            if (d.SqrMagnitude() < 1e-12f) continue;
            // Turns the corner's angle into degrees travelled from the start, wrapped to 0 up to
            // 360. Clockwise from 270 with a sweep of 180, corner (0, 0) lies at -135 degrees and
            // gives 405, wrapped to 45; corner (0, 1) gives 135. The marks become 0, 45, 135, 180,
            // which makes three triangles.
            float progress = dir * (std::atan2(d.y, d.x) * Mathf::Rad2Deg - start);
            progress = std::fmod(progress, 360.0f);
            if (progress < 0.0f) progress += 360.0f;
            // Corners that fall on either end are left out, since they would add a triangle
            // without area.
            if (progress > 1e-4f && progress < sweep - 1e-4f) marks.push_back(progress);
        }
    }
    // Corners were added in a fixed order, not in sweep order, and the loop below joins
    // neighbouring marks.
    std::sort(marks.begin(), marks.end());
    auto uvOf = [&](float progress) {
        const float degrees = start + dir * progress;
        if (round) {
            const float rad = degrees * Mathf::Deg2Rad;
            return centreUv + Vector2(Mathf::Cos(rad), Mathf::Sin(rad)) * 0.5f;
        }
        return uvAt(degrees);
    };
    for (size_t i = 0; i + 1 < marks.size(); ++i) {
        const Vector2 uv0 = uvOf(marks[i]), uv1 = uvOf(marks[i + 1]);
        AddVertex(mesh, toLocal(centreUv), centreUv, c, kRadialPiece);
        AddVertex(mesh, toLocal(uv0), uv0, c, kRadialPiece);
        AddVertex(mesh, toLocal(uv1), uv1, c, kRadialPiece);
        // The last corner is repeated to fill up the four vertices that each quad needs.
        AddVertex(mesh, toLocal(uv1), uv1, c, kRadialPiece);
    }
}

void Image::FillItem(int tag, DrawItem& item) const {
    Graphic::FillItem(tag, item);
    if (!sprite_) return;  // a plain rectangle in the graphic's colour
    item.sprite = sprite_->Name();
    item.label = sprite_->Label();
    item.shape = sprite_->Shape();
    item.spriteRef = sprite_;
    if (sprite_->Shape() != SpriteShape::Image) {
        item.color = sprite_->ShapeColor();
        // Each piece of a radial fill becomes its own item, so the described shape and its label
        // must not be repeated on every one.
        if (tag == kRadialPiece) {
            item.shape = SpriteShape::Rect;
            item.label.clear();
        }
    }
    if (type_ == Type::Sliced) {
        if (tag > 0 && tag <= 9 && SlicesTexture()) {
            item.spriteRef = SliceSprite(tag - 1);
        } else {
            item.drawMode = SpriteDrawMode::Sliced;
        }
    }
    if (type_ == Type::Tiled) {
        item.drawMode = SpriteDrawMode::Tiled;
        const Rect r = DrawnRect();
        const float k = UnitsPerPixel(*sprite_);
        const float tw = sprite_->GetRect().width * k, th = sprite_->GetRect().height * k;
        // A rect 250 wide with tiles of 100 gives 2.5 tiles. The count does not go below 1, and a
        // sprite without size counts as one tile instead of dividing by zero.
        item.tiles = {tw > 0.0f ? Mathf::Max(1.0f, r.width / tw) : 1.0f,
                      th > 0.0f ? Mathf::Max(1.0f, r.height / th) : 1.0f};
    }
}

}  // namespace engine
