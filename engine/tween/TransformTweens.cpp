// Transform shortcuts: value tweens over the pose, and the rotation, path and shake plugins.
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPlugin.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// Creates the tweens that move, turn, scale and shake a Transform. Position, scale and quaternion
// tweens are getter and setter pairs given to Tweens::To, while Euler rotations, paths and shakes
// are plugins made through TweenManager::CreateTween. A plugin's constructor just stores its
// arguments; Begin reads the pose and prepares the data that Apply then uses, so Begin must run
// before the first Apply. The plugins write absolute poses computed from that stored start, so
// errors do not build up from frame to frame. Shortcuts reject a null transform with a logged
// error and an empty handle.
bool Check(const Transform* t, const char* what) {
    if (t) return true;
    Log::Error(std::string("Tweens::") + what + ": no transform");
    return false;
}

// Interpolates Euler angles in the Fast modes and scales an added rotation in the axis modes.
// local_ selects which rotation is both read and written, so the two must stay in the same space.
class RotatePlugin final : public TweenPlugin {
  public:
    RotatePlugin(Transform* t, Vector3 euler, RotateMode mode, bool local)
        : t_(t), given_(euler), mode_(mode), local_(local) {}

    void Begin(bool relative) override {
        startRotation_ = local_ ? t_->LocalRotation() : t_->Rotation();
        start_ = local_ ? t_->LocalEulerAngles() : t_->EulerAngles();
        // Only the Euler modes use this end value; the axis modes work from given_ in Apply and
        // are offsets whether or not relative is set.
        const Vector3 to = relative ? start_ + given_ : given_;
        exactEnd_ = Quaternion::Euler(to);
        end_ = to;
        if (mode_ == RotateMode::Fast) {
            // Moves the end to the nearest equivalent angle on each axis: from 350 to 10 the
            // difference is +20, so end_ becomes 370 and the turn does not run back through 340
            // degrees.
            for (int i = 0; i < 3; ++i) end_[i] = start_[i] + Mathf::DeltaAngle(start_[i], to[i]);
        }
    }

    void Apply(float e, int loop) override {
        // Whole loops add to the progress, so an added turn of 90 degrees at loop 1 and e 0.5
        // gives k = 1.5 and a rotation of 135 degrees from the start.
        const float k = static_cast<float>(loop) + e;
        Quaternion q;
        switch (mode_) {
            case RotateMode::Fast:
            case RotateMode::FastBeyond360:
                // The exact comparison works because easing yields exactly 1 at the end. Using the
                // stored quaternion lands on the requested rotation without the rounding of the
                // interpolated sum.
                q = loop == 0 && e == 1.0f ? exactEnd_ : Quaternion::Euler(start_ + (end_ - start_) * k);
                break;
            case RotateMode::WorldAxisAdd:
                // The side of the multiplication picks the axes: the added turn on the left acts
                // about the world or parent axes, on the right about the object's own.
                q = Quaternion::Euler(given_ * k) * startRotation_;
                break;
            case RotateMode::LocalAxisAdd:
                q = startRotation_ * Quaternion::Euler(given_ * k);
                break;
        }
        // At zero progress the rotation read in Begin is written back as it was, not rebuilt from
        // its Euler angles, which could differ by rounding.
        if (loop == 0 && e == 0.0f) q = startRotation_;
        if (local_) {
            t_->SetLocalRotation(q);
        } else {
            t_->SetRotation(q);
        }
    }

  private:
    Transform* t_;  // guarded by the tween's target
    Vector3 given_;
    RotateMode mode_;
    bool local_;
    Quaternion startRotation_;
    Quaternion exactEnd_;
    Vector3 start_;
    Vector3 end_;
};

// Constant-speed walk along nodes; Catmull-Rom segments are measured through a sampled length table.
class PathPlugin final : public TweenPlugin {
  public:
    // The resolution is kept at 1 or more because a curve segment without samples would leave the
    // length table with nothing but its first entry.
    PathPlugin(Transform* t, std::vector<Vector3> points, PathType type, PathMode mode, int resolution,
               bool orient)
        : t_(t),
          points_(std::move(points)),
          type_(type),
          mode_(mode),
          resolution_(std::max(1, resolution)),
          orient_(orient) {}

    void Begin(bool relative) override {
        const Vector3 start = t_->Position();
        nodes_.clear();
        nodes_.push_back(start);
        for (Vector3 p : points_) {
            // Relative points are all offsets from the start position, not from the point before
            // them: offsets 1 and 3 from x = 10 give 11 and 13.
            if (relative) p += start;
            // Drops a point within about 1e-6 units of the node before it, including a first point
            // equal to the start, so no segment has zero length between its ends.
            if ((p - nodes_.back()).SqrMagnitude() > 1e-12f) nodes_.push_back(p);
        }
        // A straight segment is measured exactly by its end point alone; a curve needs several
        // chords to approximate its length.
        const int perSegment = type_ == PathType::CatmullRom ? resolution_ : 1;
        table_.clear();
        // The entry at distance 0 gives the first real sample a predecessor, which At relies on
        // when it steps back by one.
        table_.push_back({0.0f, 0, 0.0f});
        float length = 0.0f;
        for (size_t s = 0; s + 1 < nodes_.size(); ++s) {
            Vector3 previous = nodes_[s];
            for (int i = 1; i <= perSegment; ++i) {
                const float u = static_cast<float>(i) / perSegment;
                const Vector3 p = Point(s, u);
                length += Vector3::Distance(previous, p);
                table_.push_back({length, static_cast<int>(s), u});
                previous = p;
            }
        }
    }

    void Apply(float e, int loop) override {
        // Each loop is displaced by the whole start-to-end offset: for a path from x = 0 to x = 4,
        // loop 2 adds 8.
        const Vector3 shift = (nodes_.back() - nodes_.front()) * static_cast<float>(loop);
        const float clamped = Mathf::Clamp01(e);
        t_->SetPosition(At(clamped) + shift);
        if (!orient_ || nodes_.size() < 2) return;
        // Holding the sample at 0.99 keeps the look-ahead point on the path, so at the end the
        // direction is taken from 0.99 to 1 instead of vanishing.
        const float a = std::min(clamped, 0.99f);
        const Vector3 dir = At(a + 0.01f) - At(a);
        // Two samples that nearly coincide give no usable direction, so the rotation stays as it
        // was.
        if (dir.SqrMagnitude() < 1e-12f) return;
        if (mode_ == PathMode::Full3D) {
            t_->SetRotation(Quaternion::LookRotation(dir));
        } else {
            t_->SetRotation(Quaternion::Euler(0.0f, 0.0f, Mathf::Atan2(dir.y, dir.x) * Mathf::Rad2Deg));
        }
    }

  private:
    // One row of the length table: the distance travelled from the start on reaching parameter u
    // of a segment. Rows are stored in order of growing distance, which the binary search in At
    // needs.
    struct Sample {
        float distance;
        int segment;
        float u;
    };

    // Extends the node list by one at either end for the curve's outer control points: with nodes
    // at x = 0 and x = 2, Node(-1) is -2. It needs at least two nodes.
    Vector3 Node(long i) const {
        const long last = static_cast<long>(nodes_.size()) - 1;
        if (i < 0)
            return nodes_[0] * 2.0f - nodes_[1];  // mirrored ends keep the curve through the first/last node
        if (i > last) return nodes_[last] * 2.0f - nodes_[last - 1];
        return nodes_[i];
    }

    // Position inside one segment, u running from 0 at its first node to 1 at its second. The
    // cubic passes through p1 and p2, while p0 and p3 only shape the tangents.
    Vector3 Point(size_t segment, float u) const {
        const long s = static_cast<long>(segment);
        const Vector3 p1 = nodes_[segment], p2 = nodes_[segment + 1];
        if (type_ == PathType::Linear) return Vector3::LerpUnclamped(p1, p2, u);
        const Vector3 p0 = Node(s - 1), p3 = Node(s + 2);
        const float u2 = u * u, u3 = u2 * u;
        return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
                (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
               0.5f;
    }

    // Turns a fraction of the total length into a position. With nodes at x = 0, 1 and 4, e = 0.5
    // asks for distance 2, which lies a third of the way through the second segment, so the result
    // is x = 2.
    Vector3 At(float e) const {
        if (e <= 0.0f || nodes_.size() < 2) return nodes_.front();
        if (e >= 1.0f) return nodes_.back();
        const float d = e * table_.back().distance;
        // The search skips the row at distance 0, so hi - 1 is a valid row.
        auto hi = std::lower_bound(table_.begin() + 1, table_.end(), d,
                                   [](const Sample& s, float v) { return s.distance < v; });
        if (hi == table_.end()) return nodes_.back();
        const Sample& b = *hi;
        const Sample& a = *(hi - 1);
        // When b is the first sample of a new segment, a closes the previous one with u = 1. That
        // is the same point as u = 0 here, so interpolation must begin from 0.
        const float ua = a.segment == b.segment ? a.u : 0.0f;
        const float span = b.distance - a.distance;
        const float f = span > 0.0f ? (d - a.distance) / span : 0.0f;
        return Point(static_cast<size_t>(b.segment), ua + (b.u - ua) * f);
    }

    Transform* t_;
    std::vector<Vector3> points_;
    PathType type_;
    PathMode mode_;
    int resolution_;
    bool orient_;
    std::vector<Vector3> nodes_;
    std::vector<Sample> table_;
};

// Offset lists of ended shakes, reused by the next ones (a shake started in steady play allocates nothing).
// Never destroyed: a plugin may end after static destruction began.
std::vector<std::vector<Vector3>>& SpareShakeOffsets() {
    // No locking guards the list, so shakes have to begin and be destroyed on one thread.
    static auto* spare = new std::vector<std::vector<Vector3>>();
    return *spare;
}

// Walks in straight lines between random offsets around the rest position. offsets_[i] is the
// offset reached at the end of segment i; the first segment starts from zero.
class ShakePlugin final : public TweenPlugin {
  public:
    ShakePlugin(Transform* t, float duration, Vector3 strength, int vibrato, float randomness, bool snapping,
                bool fadeOut, ShakeRandomnessMode mode)
        : t_(t),
          duration_(duration),
          strength_(strength),
          vibrato_(vibrato),
          randomness_(randomness),
          snapping_(snapping),
          fadeOut_(fadeOut),
          mode_(mode) {}
    ~ShakePlugin() override {
        // No capacity means Begin never gave this shake a buffer, so there is nothing to hand
        // back.
        if (offsets_.capacity() == 0) return;
        // clear() keeps the capacity, which is what makes the buffer worth passing on.
        offsets_.clear();
        SpareShakeOffsets().push_back(std::move(offsets_));
    }
    // Deleting the copies also leaves the class without moves, so a buffer has one owner until the
    // destructor hands it on.
    ShakePlugin(const ShakePlugin&) = delete;
    ShakePlugin& operator=(const ShakePlugin&) = delete;

    void Begin(bool) override {
        rest_ = t_->LocalPosition();
        // Vibrato 10 over 0.5 seconds gives 5 segments. The minimum of 2 leaves one segment to
        // move out and one to come back.
        const int segments = std::max(2, Mathf::RoundToInt(static_cast<float>(vibrato_) * duration_));
        // A spare is taken only when this plugin has no buffer yet, so a repeated Begin keeps
        // using its own.
        if (std::vector<std::vector<Vector3>>& spare = SpareShakeOffsets(); offsets_.capacity() == 0 && !spare.empty()) {
            offsets_ = std::move(spare.back());
            spare.pop_back();
        }
        offsets_.assign(static_cast<size_t>(segments), Vector3::zero());
        float angle = Random::Cosmetic().Range(0.0f, 360.0f);
        for (int i = 0; i + 1 < segments; ++i) {
            if (i > 0) {
                // In the harmonic mode, an angle of 30 with randomness 90 is followed by one
                // between 120 and 300. The full mode does not use randomness_.
                angle = mode_ == ShakeRandomnessMode::Full
                            ? Random::Cosmetic().Range(0.0f, 360.0f)
                            : angle + 180.0f + Random::Cosmetic().Range(-randomness_, randomness_);
            }
            // With 5 segments and fading, the reached lengths are 1, 0.8, 0.6 and 0.4 of the
            // strength before the final return to zero.
            const float length = fadeOut_ ? 1.0f - static_cast<float>(i) / segments : 1.0f;
            const float r = angle * Mathf::Deg2Rad;
            offsets_[i] = Vector3(Mathf::Cos(r) * strength_.x, Mathf::Sin(r) * strength_.y, 0.0f) * length;
        }
        // The last segment returns to the rest pose: offsets_.back() stays zero.
    }

    void Apply(float e, int) override {
        // Both ends write the rest position itself, unsnapped, so rounding cannot leave the object
        // displaced.
        if (e >= 1.0f || e <= 0.0f) {
            t_->SetLocalPosition(rest_);
            return;
        }
        const float p = e * static_cast<float>(offsets_.size());
        // With 5 segments, e = 0.5 gives p = 2.5: halfway from offsets_[1] to offsets_[2]. The min
        // covers an e just below 1 whose product rounds up to the segment count.
        const size_t segment = std::min(static_cast<size_t>(p), offsets_.size() - 1);
        const Vector3 from = segment == 0 ? Vector3::zero() : offsets_[segment - 1];
        Vector3 pos =
            rest_ + Vector3::LerpUnclamped(from, offsets_[segment], p - static_cast<float>(segment));
        // Rounds the final local position, not the offset, so a rest position off the whole units
        // also jumps to them during the shake.
        if (snapping_) pos = Vector3(Mathf::Round(pos.x), Mathf::Round(pos.y), Mathf::Round(pos.z));
        t_->SetLocalPosition(pos);
    }

  private:
    Transform* t_;
    float duration_;
    Vector3 strength_;
    int vibrato_;
    float randomness_;
    bool snapping_;
    bool fadeOut_;
    ShakeRandomnessMode mode_;
    Vector3 rest_;
    std::vector<Vector3> offsets_;
};

// Built in the tween's own slot: starting one in steady play allocates nothing for the plugin.
static_assert(PluginSlot::Fits<RotatePlugin>() && PluginSlot::Fits<PathPlugin>() &&
              PluginSlot::Fits<ShakePlugin>());

// Drives a single float of the pose. The lambdas hold the raw transform pointer, which is usable
// only while the transform lives, hence t is also given as the tween's target.
template <class Get, class Set>
Tween AxisTween(Transform* t, float end, float duration, Get get, Set set) {
    return Tweens::To(
        t, [t, get] { return get(*t); }, [t, set](float v) { set(*t, v); }, end, duration);
}

}  // namespace

Tween Tweens::DoMove(Transform* t, Vector3 end, float duration) {
    if (!Check(t, "DoMove")) return Tween{};
    return To(
        t, [t] { return t->Position(); }, [t](Vector3 p) { t->SetPosition(p); }, end, duration);
}

Tween Tweens::DoMoveX(Transform* t, float end, float duration) {
    if (!Check(t, "DoMoveX")) return Tween{};
    return AxisTween(
        t, end, duration, [](Transform& x) { return x.Position().x; },
        [](Transform& x, float v) {
            // The vector is read again on every write and just one component replaced, so tweens
            // on the other axes can run at the same time.
            Vector3 p = x.Position();
            p.x = v;
            x.SetPosition(p);
        });
}

Tween Tweens::DoMoveY(Transform* t, float end, float duration) {
    if (!Check(t, "DoMoveY")) return Tween{};
    return AxisTween(
        t, end, duration, [](Transform& x) { return x.Position().y; },
        [](Transform& x, float v) {
            Vector3 p = x.Position();
            p.y = v;
            x.SetPosition(p);
        });
}

Tween Tweens::DoLocalMove(Transform* t, Vector3 end, float duration) {
    if (!Check(t, "DoLocalMove")) return Tween{};
    return To(
        t, [t] { return t->LocalPosition(); }, [t](Vector3 p) { t->SetLocalPosition(p); }, end, duration);
}

Tween Tweens::DoLocalMoveX(Transform* t, float end, float duration) {
    if (!Check(t, "DoLocalMoveX")) return Tween{};
    return AxisTween(
        t, end, duration, [](Transform& x) { return x.LocalPosition().x; },
        [](Transform& x, float v) {
            Vector3 p = x.LocalPosition();
            p.x = v;
            x.SetLocalPosition(p);
        });
}

Tween Tweens::DoLocalMoveY(Transform* t, float end, float duration) {
    if (!Check(t, "DoLocalMoveY")) return Tween{};
    return AxisTween(
        t, end, duration, [](Transform& x) { return x.LocalPosition().y; },
        [](Transform& x, float v) {
            Vector3 p = x.LocalPosition();
            p.y = v;
            x.SetLocalPosition(p);
        });
}

Tween Tweens::DoRotate(Transform* t, Vector3 end, float duration, RotateMode mode) {
    if (!Check(t, "DoRotate")) return Tween{};
    // The first t is the tween's target; the second and what follows it are the plugin's
    // constructor arguments.
    return TweenManager::CreateTween<RotatePlugin>(t, duration, t, end, mode, false);
}

Tween Tweens::DoLocalRotate(Transform* t, Vector3 end, float duration, RotateMode mode) {
    if (!Check(t, "DoLocalRotate")) return Tween{};
    return TweenManager::CreateTween<RotatePlugin>(t, duration, t, end, mode, true);
}

Tween Tweens::DoRotateQuaternion(Transform* t, Quaternion end, float duration) {
    if (!Check(t, "DoRotateQuaternion")) return Tween{};
    // Works on quaternions from start to end, so Euler angles and RotateMode play no part.
    return To(
        t, [t] { return t->Rotation(); }, [t](Quaternion q) { t->SetRotation(q); }, end, duration);
}

Tween Tweens::DoScale(Transform* t, float end, float duration) {
    // The null check is left to the vector overload.
    return DoScale(t, Vector3(end, end, end), duration);
}

Tween Tweens::DoScale(Transform* t, Vector3 end, float duration) {
    if (!Check(t, "DoScale")) return Tween{};
    return To(
        t, [t] { return t->LocalScale(); }, [t](Vector3 s) { t->SetLocalScale(s); }, end, duration);
}

Tween Tweens::DoScaleX(Transform* t, float end, float duration) {
    if (!Check(t, "DoScaleX")) return Tween{};
    return AxisTween(
        t, end, duration, [](Transform& x) { return x.LocalScale().x; },
        [](Transform& x, float v) {
            Vector3 s = x.LocalScale();
            s.x = v;
            x.SetLocalScale(s);
        });
}

Tween Tweens::DoPath(Transform* t, std::vector<Vector3> points, float duration, PathType type, PathMode mode,
                     int resolution, bool orientToPath) {
    if (!Check(t, "DoPath")) return Tween{};
    // The tween is still created and lasts its full duration; with the start as its only node, the
    // path keeps writing that position.
    if (points.empty()) Log::Warning("Tweens::DoPath: no points, the object stays where it is");
    return TweenManager::CreateTween<PathPlugin>(t, duration, t, std::move(points), type, mode, resolution,
                                                 orientToPath);
}

Tween Tweens::DoShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness,
                              bool snapping, bool fadeOut, ShakeRandomnessMode mode) {
    return DoShakePosition(t, duration, Vector3(strength, strength, strength), vibrato, randomness, snapping,
                           fadeOut, mode);
}

Tween Tweens::DoShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                              bool snapping, bool fadeOut, ShakeRandomnessMode mode) {
    if (!Check(t, "DoShakePosition")) return Tween{};
    // duration is passed twice: once as the tween's length and once for the plugin to work out its
    // segment count.
    return TweenManager::CreateTween<ShakePlugin>(t, duration, t, duration, strength, vibrato, randomness,
                                                  snapping, fadeOut, mode);
}

}  // namespace engine
