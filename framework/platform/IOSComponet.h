// The iOS and web implementations: both answer as the editor simulation does.
#pragma once

#include "framework/platform/PlatformInterface.h"

namespace QV {

class IOSComponet : public PlatformInterface {
public:
    using PlatformInterface::PlatformInterface;
};

class WebComponet : public PlatformInterface {
public:
    using PlatformInterface::PlatformInterface;
};

}  // namespace QV
