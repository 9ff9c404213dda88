// Per-type LIFO stacks of released records, keyed by the dynamic type of what is released.
#include "appfw/referencepool/ReferencePool.h"

#include "engine/core/Log.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>

namespace appfw {
namespace {

// Keeps one stack of unused objects per type, with counters beside it. AcquireRaw pops the newest
// object or calls the factory, and Release clears the object and pushes it back; the pool state
// stored in the object tells Release whether it may accept it. The pool owns objects only while
// they are stacked, and callers hold a raw pointer in between. The map is shared by all calls
// without a lock.
struct Collection {
    std::vector<std::unique_ptr<IReference>> pooled;  // back = most recently released
    // unusedCount follows the size of pooled, so code that changes the stack must update it too.
    ReferencePoolInfo info;
};

// References to a map's elements survive later insertions, so a Collection& stays usable when
// another type is added meanwhile.
std::map<std::type_index, Collection>& Collections() {
    static std::map<std::type_index, Collection> collections;
    return collections;
}

std::string ReadableName(std::type_index type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled != nullptr) ? demangled : type.name();
    // The demangler allocates its result with malloc, hence free; a null result is accepted.
    std::free(demangled);
    return name;
}

// Creates the entry on first use and works out the readable name only then.
Collection& CollectionOf(std::type_index type) {
    auto& collections = Collections();
    auto it = collections.find(type);
    if (it == collections.end()) {
        it = collections.emplace(type, Collection{}).first;
        it->second.info.typeName = ReadableName(type);
    }
    return it->second;
}

}  // namespace

IReference* ReferencePool::AcquireRaw(std::type_index type, Factory factory) {
    Collection& collection = CollectionOf(type);
    IReference* reference = nullptr;
    if (collection.pooled.empty()) {
        reference = factory();
        ++collection.info.addCount;
    } else {
        // Ownership leaves the unique_ptr before the pop, which would otherwise delete the object.
        reference = collection.pooled.back().release();
        collection.pooled.pop_back();
        --collection.info.unusedCount;
    }
    reference->poolState_ = IReference::PoolState::InUse;
    ++collection.info.acquireCount;
    ++collection.info.usingCount;
    return reference;
}

void ReferencePool::Release(IReference* reference) {
    if (reference == nullptr) {
        engine::Log::Error("Reference is invalid.");
        return;
    }
    // The dynamic type picks the stack, so releasing through a base pointer still finds the one
    // the object was acquired from.
    const std::type_index type = typeid(*reference);
    if (reference->poolState_ == IReference::PoolState::Pooled) {
        engine::Log::Error("The reference '" + ReadableName(type) + "' has already been released.");
        return;
    }
    if (reference->poolState_ == IReference::PoolState::Outside) {
        engine::Log::Error("The reference '" + ReadableName(type) +
                           "' was not acquired from the reference pool.");
        return;
    }
    Collection& collection = CollectionOf(type);
    // Clearing on release rather than on acquire lets go of what the record holds while it waits
    // in the pool.
    reference->Clear();
    reference->poolState_ = IReference::PoolState::Pooled;
    collection.pooled.emplace_back(reference);
    ++collection.info.releaseCount;
    --collection.info.usingCount;
    ++collection.info.unusedCount;
}

// Only unused objects are destroyed. With two acquired and one released again, removeCount grows
// by 1, unusedCount becomes 0 and usingCount stays 1.
void ReferencePool::RemoveAll(std::type_index type) {
    auto& collections = Collections();
    auto it = collections.find(type);
    if (it == collections.end()) return;
    Collection& collection = it->second;
    collection.info.removeCount += static_cast<int>(collection.pooled.size());
    collection.info.unusedCount = 0;
    collection.pooled.clear();
}

ReferencePoolInfo ReferencePool::GetInfo(std::type_index type) {
    auto& collections = Collections();
    auto it = collections.find(type);
    // An unknown type is answered without creating an entry, so asking does not add it to
    // GetAllInfos.
    if (it == collections.end()) {
        ReferencePoolInfo info;
        info.typeName = ReadableName(type);
        return info;
    }
    return it->second.info;
}

std::vector<ReferencePoolInfo> ReferencePool::GetAllInfos() {
    std::vector<ReferencePoolInfo> infos;
    for (const auto& [type, collection] : Collections()) infos.push_back(collection.info);
    // The map is ordered by type_index, which says nothing about names, so the list is sorted for
    // a readable order.
    std::sort(infos.begin(), infos.end(),
              [](const ReferencePoolInfo& a, const ReferencePoolInfo& b) { return a.typeName < b.typeName; });
    return infos;
}

void ReferencePool::ClearAll() {
    Collections().clear();
}

}  // namespace appfw
