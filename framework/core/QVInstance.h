// Process-wide singleton base with a set-up hook: Service : QVInstance<Service>.
#pragma once

namespace QV {

// Created on the first Instance() read and never destroyed. A service may hide its constructor and
// befriend QVInstance<Service>. Main thread only.
template <class T>
class QVInstance {
public:
    // The instance is stored before InitData runs, so InitData may read Instance() itself.
    static T& Instance() {
        if (m_instance == nullptr) {
            m_instance = new T();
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
