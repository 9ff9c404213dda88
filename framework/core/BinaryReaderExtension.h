// Engine values and dates read from the byte form of a table row.
#pragma once

#include "appfw/datatable/BinaryReader.h"
#include "framework/core/QVDateTime.h"

namespace QV::Main {

// Each read goes through the framework's bounds-checked reader: a read past the row sets its failure.
class BinaryReaderExtension {
public:
    static engine::Color32 ReadColor32(appfw::BinaryReader& r) { return r.ReadColor32(); }
    static engine::Color ReadColor(appfw::BinaryReader& r) { return r.ReadColor(); }
    // An 8-byte tick count from 0001-01-01.
    static QVDateTime ReadDateTime(appfw::BinaryReader& r) { return {r.ReadDateTimeTicks()}; }
    static engine::Quaternion ReadQuaternion(appfw::BinaryReader& r) { return r.ReadQuaternion(); }
    static engine::Rect ReadRect(appfw::BinaryReader& r) { return r.ReadRect(); }
    static engine::Vector2 ReadVector2(appfw::BinaryReader& r) { return r.ReadVector2(); }
    static engine::Vector3 ReadVector3(appfw::BinaryReader& r) { return r.ReadVector3(); }
    static engine::Vector4 ReadVector4(appfw::BinaryReader& r) { return r.ReadVector4(); }
};

}  // namespace QV::Main
