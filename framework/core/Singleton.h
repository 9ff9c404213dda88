// Process-wide singleton base without hooks: Manager : Singleton<Manager>.
#pragma once

#include "engine/core/ProcessReset.h"

namespace QV {

// Created on the first Instance() read and kept until engine::ProcessReset::RunAll (tests) deletes it; a class
// may hide its constructor and befriend Singleton<Class>. Main thread only.
template <class T>
class Singleton {
public:
    static T& Instance() {
        if (instance == nullptr) {
            instance = new T();
            engine::ProcessReset::Register(&instance, [] {
                delete instance;
                instance = nullptr;
            });
        }
        return *instance;
    }

protected:
    Singleton() = default;

private:
    static inline T* instance = nullptr;
};

}  // namespace QV
