// Name tables of enums whose names become texts (analytics names, keys, logs): value to name and back.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace QV {

// Specialised per enum with a table of (value, name) in declaration order.
template <class E>
struct EnumNames;

// The declared name, or empty for a value without one.
template <class E>
std::string_view EnumName(E value) {
    for (const auto& [v, name] : EnumNames<E>::Table()) {
        if (v == value) return name;
    }
    return {};
}

// The name, or the decimal digits of a value without one ("0").
template <class E>
std::string EnumText(E value) {
    const std::string_view name = EnumName(value);
    return name.empty() ? std::to_string(static_cast<long long>(value)) : std::string(name);
}

template <class E>
std::optional<E> EnumParse(std::string_view name) {
    for (const auto& [v, n] : EnumNames<E>::Table()) {
        if (n == name) return v;
    }
    return std::nullopt;
}

}  // namespace QV

// X-macro helpers: a list macro L(X) with entries X(Name, Value) gives the enum and its table.
#define QV_ENUM_VALUE(name, value) name = value,

// Declares the table of an enum of namespace QV::Main (in namespace QV); its source defines Table().
#define QV_ENUM_NAMES(Enum)                                                                \
    template <>                                                                            \
    struct EnumNames<Main::Enum> {                                                         \
        static std::span<const std::pair<Main::Enum, std::string_view>> Table();          \
    };
#define QV_ENUM_TABLE_ENTRY(Enum, n) std::pair{Main::Enum::n, std::string_view(#n)},
