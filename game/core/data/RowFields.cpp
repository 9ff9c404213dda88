// Field-order row reading over the framework's checked column and byte readers.
#include "game/core/data/RowFields.h"

namespace QV::Main {

// Gives row classes one chain of typed reads over two file forms. The constructor used decides
// which of columns_ and bytes_ is set, and the other methods branch on that. Text reads move
// column_ forward and gather failures in ok_, while byte reads move the reader's own position.
// Calls must follow the file's field order and end with Done, the only place where failure is
// reported.
RowFields::RowFields(std::string_view table, std::string_view line, std::size_t firstColumn)
    : column_(firstColumn) {
    columns_.emplace(table, line);
}

RowFields::RowFields(std::string_view table, const std::uint8_t* bytes, std::size_t start,
                     std::size_t length) {
    bytes_.emplace(table, bytes, start, length);
    // The id leads the byte row, so taking it now leaves the reader at the first field.
    byteId_ = bytes_->Reader().Read7BitEncodedInt();
}

RowFields& RowFields::Int(int& out) {
    if (columns_) {
        // The column advances even when the read fails, so later fields still line up; out then
        // keeps its old value.
        const auto value = columns_->Int(column_++);
        if (value) out = *value;
        ok_ = ok_ && value.has_value();
    } else {
        out = bytes_->Reader().Read7BitEncodedInt();
    }
    return *this;
}

RowFields& RowFields::Float(float& out) {
    if (columns_) {
        const auto value = columns_->Float(column_++);
        if (value) out = *value;
        ok_ = ok_ && value.has_value();
    } else {
        out = bytes_->Reader().ReadSingle();
    }
    return *this;
}

RowFields& RowFields::Bool(bool& out) {
    if (columns_) {
        const auto value = columns_->Bool(column_++);
        if (value) out = *value;
        ok_ = ok_ && value.has_value();
    } else {
        out = bytes_->Reader().ReadBoolean();
    }
    return *this;
}

RowFields& RowFields::Text(std::string& out) {
    if (columns_) {
        auto value = columns_->Text(column_++);
        if (value) out = std::move(*value);
        ok_ = ok_ && value.has_value();
    } else {
        out = bytes_->Reader().ReadString();
    }
    return *this;
}

RowFields& RowFields::SkipColumn() {
    if (columns_) ++column_;
    return *this;
}

bool RowFields::Done(std::int32_t& id) {
    if (columns_) {
        const auto value = columns_->Int(1);
        // id is written only on success.
        if (!value || !ok_) return false;
        id = *value;
        return true;
    }
    // Byte reads never touch ok_, so Finish decides here.
    if (!ok_ || !bytes_->Finish()) return false;
    id = byteId_;
    return true;
}

}  // namespace QV::Main
