// One remote-configuration entry with typed reads cached per type.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/QVModelBase.h"

namespace QV {

enum class QVDataType : int { Int = 1, Long = 2, Double = 3, Bool = 4, Json = 5, String = 6 };

class FBCData : public QVModelBase {
public:
    // Each typed read parses mValue once into its own cache (reading a key as int and then as long gives both
    // values); a value that does not parse reads as zero or false, logged once.
    int Int();
    std::int64_t Long();
    bool Bool();
    double Double();
    // Empty when the entry came without a value.
    std::string Value() const { return mValue.value_or(std::string()); }

    QVDataType mDataType = QVDataType::String;
    int mSource = 0;
    std::optional<std::string> mKey;
    std::optional<std::string> mValue;

private:
    template <class T>
    struct Cache {
        bool assigned = false;
        T value{};
    };
    Cache<int> mInt;
    Cache<std::int64_t> mLong;
    Cache<bool> mBool;
    Cache<double> mDouble;
};

}  // namespace QV
