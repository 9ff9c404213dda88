// Process-wide state that must be put back between test cases: each holder registers how to clear itself.
#pragma once

#include <functional>

namespace engine {

class ProcessReset {
public:
    // Registers `reset` under `key` (a static's address); a key registered again keeps its first reset.
    static void Register(const void* key, std::function<void()> reset);
    // Runs every registered reset, newest first, and forgets them (holders register again when re-created).
    static void RunAll();
    static int Count();
};

}  // namespace engine
