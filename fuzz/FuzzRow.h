// A table row with a field of every kind, read through the checked text and byte row readers.
#pragma once

#include <string>

#include "framework/core/BinaryReaderExtension.h"
#include "framework/core/DataRowColumns.h"
#include "framework/core/QVModelBase.h"

namespace fuzzing {

// Reads one table row from its text form or its byte form, keeping the id and the name and using
// the other fields just to exercise the readers. In both forms m_Id is written only after the
// whole row has been accepted.
class FuzzRow : public QV::QVModelBase {
public:
    bool ParseDataRow(std::string_view line, const std::any&) override {
        QV::Main::DataRowColumns columns("FuzzInfo", line);
        // The highest column read below is 8, counted from zero, hence nine columns.
        if (!columns.Require(9)) return false;
        const auto id = columns.Int(1);
        const auto speed = columns.Float(4);
        const auto active = columns.Bool(5);
        const auto offset = columns.Vector3(6);
        const auto tint = columns.Color32(7);
        const auto area = columns.Rect(8);
        // One unreadable column rejects the row before any member has changed.
        if (!id || !speed || !active || !offset || !tint || !area) return false;
        m_Id = *id;
        name = std::string(columns.Raw(3));
        return true;
    }
    bool ParseDataRow(const std::uint8_t* bytes, std::size_t start, std::size_t length, const std::any&) override {
        QV::Main::DataRowBytes row("FuzzInfo", bytes, start, length);
        auto& r = row.Reader();
        // Byte fields are read by position, so the discarded reads below still matter: each moves
        // the reader on to the next field.
        const int id = r.Read7BitEncodedInt();
        name = r.ReadString();
        r.ReadSingle();
        r.ReadBoolean();
        QV::Main::BinaryReaderExtension::ReadVector3(r);
        QV::Main::BinaryReaderExtension::ReadColor32(r);
        QV::Main::BinaryReaderExtension::ReadDateTime(r);
        if (!row.Finish()) return false;
        m_Id = id;
        return true;
    }

    std::string name;
};

}  // namespace fuzzing
