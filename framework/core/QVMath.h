// Random ranges and weighted choices over the engine's shared random source, the plane point under a
// screen point, angles and path lengths.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/core/ListPool.h"

namespace QV {

template <class T>
using PredicateInt = std::function<int(const T&)>;

class QVMath {
public:
    // min <= r < max; min when max <= min.
    static int RandomRange(int min, int max);
    static int RandomRange(int max) { return RandomRange(0, max); }
    // min <= r <= max.
    static float RandomFloatRange(float min, float max);
    static float RandomFloatRange(float max) { return RandomFloatRange(0.0f, max); }

    // An index with probability weight / total; -1 for an empty list or a total of 0. A float draw of exactly
    // the total picks the last index that has weight.
    static int WeightRandom(std::span<const int> weights);
    static int WeightRandom(std::span<const float> weights);
    template <class T>
    static int WeightRandom(std::span<const T> items, const std::function<int(const T&)>& selector) {
        return Weighted<int>(items, selector);
    }
    template <class T>
    static int WeightRandom(std::span<const T> items, const std::function<float(const T&)>& selector) {
        return Weighted<float>(items, selector);
    }
    template <class T>
    static int WeightRandomPI(std::span<const T> items, const PredicateInt<T>& selector) {
        return Weighted<int>(items, selector);
    }

    // Where the main camera's ray through the screen point meets the plane z = 0; zero (logged) without a
    // main camera or for a ray parallel to the plane.
    static engine::Vector3 GetWorldPos(engine::Vector2 screenPoint);
    // Degrees from p1 to p2, -180 to 180, counter-clockwise from +x.
    static float Atan2(engine::Vector3 p1, engine::Vector3 p2);
    static float Distance(engine::Vector3 p1, engine::Vector3 p2);
    // Length of the path through the points in order; 0 for fewer than two.
    static float Distance(std::span<const engine::Vector3> points);

private:
    template <class W, class T, class F>
    static int Weighted(std::span<const T> items, const F& selector) {
        auto weights = ListPool<W>::Spawn();
        for (const T& item : items) weights->push_back(selector(item));
        const int index = WeightRandom(std::span<const W>(*weights));
        ListPool<W>::Despawn(std::move(weights));
        return index;
    }
};

// The weighted choices under their second name.
class WeightRandomUtility {
public:
    static int WeightRandom(std::span<const int> weights) { return QVMath::WeightRandom(weights); }
    static int WeightRandom(std::span<const float> weights) { return QVMath::WeightRandom(weights); }
    template <class T, class F>
    static int WeightRandom(std::span<const T> items, const F& selector) {
        return QVMath::WeightRandom<T>(items, selector);
    }
    template <class T>
    static int WeightRandomPI(std::span<const T> items, const PredicateInt<T>& selector) {
        return QVMath::WeightRandomPI<T>(items, selector);
    }
};

}  // namespace QV
