// Shared internals of the physics module (not for game code): fixture-to-collider lookup, pair keys and the
// pair table.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <vector>

class b2Fixture;

namespace engine {

class Collider2D;

// A collider pair by instance ids, smaller first: stable across runs and never reused.
struct PairKey {
    int64_t a = 0, b = 0;
    friend auto operator<=>(const PairKey&, const PairKey&) = default;
};

Collider2D* ColliderOf(const b2Fixture* fixture);
PairKey MakePairKey(const Collider2D& a, const Collider2D& b);

// Values by pair key in one flat array: open addressing with linear probing, so a lookup is a hash and a
// short scan. An erase shifts the rest of its run back (no tombstones); the array only grows, so steady use
// allocates nothing. Pointers and references last until the next insert or erase.
template <class T>
class PairTable {
public:
    size_t Size() const { return size_; }

    T* Find(const PairKey& key) {
        if (size_ == 0) return nullptr;
        for (size_t i = Home(key);; i = (i + 1) & mask_) {
            Slot& s = slots_[i];
            if (!s.used) return nullptr;
            if (s.key == key) return &s.value;
        }
    }

    // The key's value, made default first when it is new.
    T& Insert(const PairKey& key) {
        if (T* found = Find(key)) return *found;
        if ((size_ + 1) * 4 > slots_.size() * 3) Grow();
        size_t i = Home(key);
        while (slots_[i].used) i = (i + 1) & mask_;
        slots_[i] = Slot{key, T{}, true};
        ++size_;
        return slots_[i].value;
    }

    // Empty, keeping the room.
    void Clear() {
        if (size_ == 0) return;
        for (Slot& s : slots_) s = Slot{};
        size_ = 0;
    }

    void Erase(const PairKey& key) {
        if (size_ == 0) return;
        size_t hole = Home(key);
        while (true) {
            if (!slots_[hole].used) return;
            if (slots_[hole].key == key) break;
            hole = (hole + 1) & mask_;
        }
        // Moves back each later entry of the run whose home does not lie between the hole and itself.
        for (size_t next = (hole + 1) & mask_; slots_[next].used; next = (next + 1) & mask_) {
            const size_t home = Home(slots_[next].key);
            const bool stays = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
            if (stays) continue;
            slots_[hole] = slots_[next];
            hole = next;
        }
        slots_[hole] = Slot{};
        --size_;
    }

private:
    struct Slot {
        PairKey key;
        T value{};
        bool used = false;
    };

    size_t Home(const PairKey& key) const {
        uint64_t x = static_cast<uint64_t>(key.a) * 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(key.b);
        x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
        x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
        return static_cast<size_t>(x ^ (x >> 31)) & mask_;
    }

    void Grow() {
        std::vector<Slot> old;
        old.swap(slots_);
        slots_.resize(old.empty() ? 64 : old.size() * 2);
        mask_ = slots_.size() - 1;
        size_ = 0;
        for (const Slot& s : old) {
            if (!s.used) continue;
            size_t i = Home(s.key);
            while (slots_[i].used) i = (i + 1) & mask_;
            slots_[i] = s;
            ++size_;
        }
    }

    std::vector<Slot> slots_;
    size_t mask_ = 0;
    size_t size_ = 0;
};

}  // namespace engine
