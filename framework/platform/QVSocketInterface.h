// The hook through which socket-type requests would leave the system; nothing is installed by default.
#pragma once

namespace QV {

class NetData;

class QVSocketInterface {
public:
    virtual ~QVSocketInterface() = default;
    // Does nothing in the base.
    virtual void SendMsg(NetData& netData) { (void)netData; }

    // The installed hook, not owned; null when none.
    static inline QVSocketInterface* Delegate = nullptr;
};

}  // namespace QV
