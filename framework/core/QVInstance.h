// Process-wide singleton base with a set-up hook: Service : QVInstance<Service>.
#pragma once

#include "engine/core/ProcessReset.h"

namespace QV {

// Created on the first Instance() read and kept until engine::ProcessReset::RunAll (tests) deletes it. A service may hide its constructor and
// befriend QVInstance<Service>. Main thread only.
template <class T>
class QVInstance {
public:
    // The instance is stored before InitData runs, so InitData may read Instance() itself.
    static T& Instance() {
        if (m_instance == nullptr) {
            m_instance = new T();
            engine::ProcessReset::Register(&m_instance, [] {
                delete m_instance;
                m_instance = nullptr;
            });
            static_cast<QVInstance&>(*m_instance).InitData();
        }
        return *m_instance;
    }

    virtual ~QVInstance() = default;
    // Runs once, right after creation.
    virtual void InitData() {}
    // For derived classes; the base never calls it.
    virtual void DoDestroy() {}

protected:
    QVInstance() = default;

private:
    static inline T* m_instance = nullptr;
};

}  // namespace QV
