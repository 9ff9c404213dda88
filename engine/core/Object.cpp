// Slot table behind weak handles: generations advance when an object dies, so stale handles read empty.
#include "engine/core/Object.h"

#include <vector>

namespace engine {

// Gives each object a slot in one process-wide table and checks ids against it. An id resolves
// only while its generation equals the slot's; the destructor advances that number, so an id kept
// after its object died stops matching even when the slot is taken again.
void Object::SetName(std::string name) {
    if (name == name_) return;
    name_ = std::move(name);
    ++nameEpoch_;
}
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct Registry {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays empty so a default ObjectId is always null
    std::vector<uint32_t> freeSlots;
    int64_t nextInstanceId = 1;
    size_t live = 0;
};

Registry& Slots() {
    static Registry registry;
    return registry;
}

}  // namespace

Object::Object() { Register(); }
Object::Object(std::string name) : name_(std::move(name)) { Register(); }
Object::Object(const Object& other) : name_(other.name_) { Register(); }

void Object::Register() {
    Registry& r = Slots();
    uint32_t index;
    if (!r.freeSlots.empty()) {
        // Reuses the slot freed last, whose generation has already advanced: if the first object
        // in slot 5 had id (5, 1), the next one there gets (5, 2).
        index = r.freeSlots.back();
        r.freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(r.slots.size());
        r.slots.push_back(Slot{});
    }
    r.slots[index].object = this;
    id_ = ObjectId{index, r.slots[index].generation};
    instanceId_ = r.nextInstanceId++;
    ++r.live;
}

Object::~Object() {
    Registry& r = Slots();
    Slot& slot = r.slots[id_.index];
    slot.object = nullptr;
    ++slot.generation;
    r.freeSlots.push_back(id_.index);
    --r.live;
}

Object* Object::Resolve(ObjectId id) {
    Registry& r = Slots();
    // Index 0 is the default id, and the bounds test keeps an unknown index from reading past the
    // table.
    if (id.index == 0 || id.index >= r.slots.size()) return nullptr;
    const Slot& slot = r.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

size_t Object::LiveCount() { return Slots().live; }

}  // namespace engine
