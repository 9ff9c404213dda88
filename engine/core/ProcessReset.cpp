// The reset list: kept in a function-local static so registration works during static initialisation.
#include "engine/core/ProcessReset.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

struct Entry {
    const void* key;
    std::function<void()> reset;
};

std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

void ProcessReset::Register(const void* key, std::function<void()> reset) {
    for (const Entry& e : Entries()) {
        if (e.key == key) return;
    }
    Entries().push_back({key, std::move(reset)});
}

void ProcessReset::RunAll() {
    // A reset may create or register other state; take the list first so those land in the next round.
    std::vector<Entry> entries = std::move(Entries());
    Entries().clear();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (it->reset) it->reset();
    }
}

int ProcessReset::Count() {
    return static_cast<int>(Entries().size());
}

}  // namespace engine
