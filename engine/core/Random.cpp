// xoshiro128** generator, bounded draws, the scripted value queue, and the two process-wide streams.
#include "engine/core/Random.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Turns a 128-bit xoshiro state into bounded numbers, directions and rotations, with queued test
// values taking the generator's place. SeedState fills the state and NextRaw advances it; Value,
// NextUInt and the integer Range ask PopScripted before they fall back on NextRaw. The geometric
// draws are built on Value, so the order of their Value calls decides which queued number becomes
// which coordinate. Shared and Cosmetic hand out two separate process-wide streams.
constexpr std::uint32_t Rotl(std::uint32_t v, int k) { return (v << k) | (v >> (32 - k)); }

// splitmix32 spreads one seed word over the four state words.
constexpr RandomStream::State SeedState(std::uint32_t seed) {
    RandomStream::State st{};
    std::uint32_t x = seed;
    for (std::uint32_t& word : st.s) {
        std::uint32_t z = (x += 0x9E3779B9u);
        z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
        z = (z ^ (z >> 13)) * 0xC2B2AE35u;
        word = z ^ (z >> 16);
    }
    // From an all-zero state the xor, shift and rotate steps yield zeros for ever, so one bit is
    // forced on.
    if ((st.s[0] | st.s[1] | st.s[2] | st.s[3]) == 0) st.s[0] = 1;
    return st;
}

constexpr float kTwoPi = 2.0f * Mathf::PI;

}  // namespace

// Function-local so draws made during other files' static initialisation are safe.
RandomStream& Random::Shared() {
    static RandomStream shared(0);
    return shared;
}

RandomStream& Random::Cosmetic() {
    static RandomStream cosmetic(kCosmeticSeed);
    return cosmetic;
}

// Scripted values stay queued across a reseed and are still drawn first.
void RandomStream::SetSeed(std::uint32_t seed) { state_ = SeedState(seed); }

void RandomStream::SetState(const State& state) {
    if ((state.s[0] | state.s[1] | state.s[2] | state.s[3]) == 0) {
        Log::Error("Random: all-zero state rejected, reseeding with 0");
        state_ = SeedState(0);
        return;
    }
    state_ = state;
}

std::uint32_t RandomStream::NextRaw() {
    std::uint32_t* s = state_.s;
    const std::uint32_t result = Rotl(s[1] * 5u, 7) * 9u;
    // Taken before s[1] changes below; the xor into s[2] needs the old word.
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

// Leaves u untouched when it returns false, so callers must test the result before reading u.
bool RandomStream::PopScripted(float& u) {
    if (scripted_.empty()) return false;
    u = scripted_.front();
    scripted_.pop_front();
    return true;
}

std::uint32_t RandomStream::NextUInt() {
    float u;
    // Double precision is needed because a float cannot hold 4294967295; u = 1 gives exactly that
    // value.
    if (PopScripted(u)) return static_cast<std::uint32_t>(std::llround(double(u) * 4294967295.0));
    return NextRaw();
}

float RandomStream::Value() {
    float u;
    if (PopScripted(u)) return u;
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 reaches both 0 and 1.
    return static_cast<float>(NextRaw() >> 8) / 16777215.0f;
}

int RandomStream::Range(int min, int max) {
    float u;
    const bool scripted = PopScripted(u);
    if (max <= min) {
        // An empty range still advances the generator, so later draws do not depend on whether the
        // range was empty.
        if (!scripted) NextRaw();
        return min;
    }
    // Subtracting in 64 bits avoids int overflow: the full int range gives 4294967295, which still
    // fits.
    const std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    std::uint32_t offset;
    if (scripted) {
        const double k = std::floor(double(u) * span);
        // Caps u = 1: with Range(0, 3) it gives k = 3, cut to 2, while u = 0.5 gives 1.
        offset = k >= double(span - 1) ? span - 1 : static_cast<std::uint32_t>(k);
    } else {
        // Multiply-shift with rejection of the short first slice: unbiased.
        std::uint64_t m = std::uint64_t(NextRaw()) * span;
        std::uint32_t low = static_cast<std::uint32_t>(m);
        if (low < span) {
            // Equals 2^32 mod span. For span 3 it is 1, so just low == 0 is redrawn.
            const std::uint32_t threshold = (0u - span) % span;
            while (low < threshold) {
                m = std::uint64_t(NextRaw()) * span;
                low = static_cast<std::uint32_t>(m);
            }
        }
        offset = static_cast<std::uint32_t>(m >> 32);
    }
    return static_cast<int>(static_cast<std::int64_t>(min) + offset);
}

float RandomStream::Range(float min, float max) {
    const float v = min + (max - min) * Value();
    // Rounding may step just past an end; keep both ends inclusive and never beyond.
    return Mathf::Clamp(v, Mathf::Min(min, max), Mathf::Max(min, max));
}

Vector2 RandomStream::InsideUnitCircle() {
    const float angle = Value() * kTwoPi;
    // Area grows with the radius squared, hence the root: u = 0.25 gives radius 0.5, which
    // encloses a quarter of the disc.
    const float radius = std::sqrt(Value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vector2 RandomStream::OnUnitCircle() {
    const float angle = Value() * kTwoPi;
    return {std::cos(angle), std::sin(angle)};
}

Vector3 RandomStream::InsideUnitSphere() {
    const float z = Value() * 2.0f - 1.0f;
    const float angle = Value() * kTwoPi;
    // Volume grows with the cube: u = 0.125 gives radius 0.5, an eighth of the ball.
    const float radius = std::cbrt(Value());
    const float ring = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
    return {radius * ring * std::cos(angle), radius * ring * std::sin(angle), radius * z};
}

Quaternion RandomStream::Rotation() {
    const float u1 = Value();
    const float a1 = Value() * kTwoPi;
    const float a2 = Value() * kTwoPi;
    // The squares of s1 and s2 sum to 1, so the quaternion has unit length up to rounding.
    const float s1 = std::sqrt(1.0f - u1), s2 = std::sqrt(u1);
    return Quaternion{s1 * std::sin(a1), s1 * std::cos(a1), s2 * std::sin(a2), s2 * std::cos(a2)}.Normalized();
}

void RandomStream::PushScripted(float u) {
    // Tested first because NaN fails both comparisons below and would be queued as it is.
    if (std::isnan(u)) {
        Log::Error("Random: scripted NaN replaced by 0");
        u = 0.0f;
    } else if (u < 0.0f || u > 1.0f) {
        Log::Warning("Random: scripted value " + std::to_string(u) + " clamped to [0,1]");
        u = Mathf::Clamp01(u);
    }
    scripted_.push_back(u);
}


}  // namespace engine
