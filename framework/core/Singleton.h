// Process-wide singleton base without hooks: Manager : Singleton<Manager>.
#pragma once

namespace QV {

// Created on the first Instance() read and never destroyed; a class may hide its constructor and befriend
// Singleton<Class>. Main thread only.
template <class T>
class Singleton {
public:
    static T& Instance() {
        if (instance == nullptr) instance = new T();
        return *instance;
    }

protected:
    Singleton() = default;

private:
    static inline T* instance = nullptr;
};

}  // namespace QV
