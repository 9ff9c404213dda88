// One device-model entry of the entry side's quality list.
#pragma once

#include <string>

namespace QV {

enum class QualityLevelType { Fastest = 0, Fast = 1, Simple = 2, Good = 3, Beautiful = 4, Fantastic = 5 };

class DeviceModel {
public:
    const std::string& DeviceName() const { return m_DeviceName; }
    const std::string& ModelName() const { return m_ModelName; }
    QualityLevelType QualityLevel() const { return m_QualityLevel; }

    std::string m_DeviceName;
    std::string m_ModelName;
    QualityLevelType m_QualityLevel = QualityLevelType::Fastest;
};

}  // namespace QV
