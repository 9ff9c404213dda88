// Base of everything the scene holds: a name, a never-reused instance id and a weak-handle slot.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Slot index and generation; the pair reads empty once the object is gone.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;
    friend bool operator==(ObjectId, ObjectId) = default;
};

class Object {
public:
    Object();
    explicit Object(std::string name);
    Object(const Object& other);  // a copy gets a new slot and id, keeps the name
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& Name() const { return name_; }
    // A real change advances NameEpoch, so caches built from names (transform paths) know to rebuild.
    void SetName(std::string name);
    static uint64_t NameEpoch() { return nameEpoch_; }
    // Stable for the object's life and never reused: usable as a map key.
    int64_t InstanceId() const { return instanceId_; }
    ObjectId Id() const { return id_; }

    // The live object in a slot, or null when the generation no longer matches.
    static Object* Resolve(ObjectId id);
    // Number of live objects (for tests and leak checks).
    static size_t LiveCount();

private:
    static inline uint64_t nameEpoch_ = 1;
    void Register();
    std::string name_;
    int64_t instanceId_ = 0;
    ObjectId id_;
};

}  // namespace engine
