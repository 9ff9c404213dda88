// Pools of reusable framework records (event arguments, entity data), one pool per concrete type.
#pragma once

#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace appfw {

// A poolable record. Clear runs when it is released; the pool never constructs, copies or zeroes it
// otherwise.
class IReference {
  public:
    IReference() = default;
    IReference(const IReference&) noexcept {}
    IReference& operator=(const IReference&) noexcept { return *this; }
    virtual ~IReference() = default;

    virtual void Clear() = 0;

  private:
    friend class ReferencePool;
    enum class PoolState : unsigned char { Outside, InUse, Pooled };
    PoolState poolState_ = PoolState::Outside;  // copies start Outside: only the pool moves it
};

// Counters of one type's pool, for tests and diagnostics.
struct ReferencePoolInfo {
    std::string typeName;
    int unusedCount = 0;  // pooled now
    int usingCount = 0;   // acquired and not yet released
    int acquireCount = 0;
    int releaseCount = 0;
    int addCount = 0;     // instances the pool created
    int removeCount = 0;  // pooled instances the pool deleted
};

// Ownership: the pool owns the instances it holds; an acquired instance belongs to its holder until it is
// released (or deleted by the holder). Reuse is LIFO per type. Main thread only.
class ReferencePool {
  public:
    // The most recently released T, or a new one.
    template <class T>
    static T* Acquire() {
        static_assert(std::is_base_of_v<IReference, T>, "pooled types derive from IReference");
        static_assert(!std::is_abstract_v<T>, "pooled types are concrete");
        return static_cast<T*>(AcquireRaw(typeid(T), [] { return static_cast<IReference*>(new T()); }));
    }

    // Clears the instance and pools it; a null, foreign or already pooled instance is logged and left alone.
    static void Release(IReference* reference);

    // Deletes every pooled instance of T (instances in use are untouched).
    template <class T>
    static void RemoveAll() {
        RemoveAll(typeid(T));
    }
    static void RemoveAll(std::type_index type);

    template <class T>
    static ReferencePoolInfo GetInfo() {
        return GetInfo(typeid(T));
    }
    static ReferencePoolInfo GetInfo(std::type_index type);
    // Every type seen so far, sorted by type name.
    static std::vector<ReferencePoolInfo> GetAllInfos();

    // Deletes every pooled instance of every type and forgets all counters.
    static void ClearAll();

  private:
    using Factory = IReference* (*)();
    static IReference* AcquireRaw(std::type_index type, Factory factory);
};

}  // namespace appfw
