// Invariant parsing of remote-configuration values.
#include "framework/platform/FBCData.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>

#include "framework/core/QVDebug.h"

namespace QV {
namespace {

// Turns the text of a configuration entry into a number or a truth value on the first typed read,
// and answers later reads of that type from its cache. Int, Long and Double share ParseNumber,
// while Bool compares words. A failed parse is reported and cached as well, so it is logged once
// per type.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    // std::from_chars accepts a minus sign but no plus sign, so a leading plus is skipped here.
    if (begin != end && *begin == '+') ++begin;
    T value{};
    const auto result = std::from_chars(begin, end, value);
    // The whole text must be consumed: "12abc" stops at the letter and fails. "3000000000" is out
    // of range for a 32-bit int and gives 0, yet reads correctly as long.
    const bool ok = result.ec == std::errc() && result.ptr == end && begin != end;
    out = ok ? value : T{};
    return ok;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

void ReportUnparsed(const std::optional<std::string>& key, std::string_view type) {
    QVDebug::Error("Remote configuration '" + key.value_or(std::string()) + "' does not read as " +
                   std::string(type) + ".");
}

}  // namespace

int FBCData::Int() {
    // Without a value nothing is marked as assigned, so a value set later is still parsed. Once
    // assigned, a change to mValue no longer reaches this cache.
    if (!mInt.assigned && mValue) {
        if (!ParseNumber(Trim(*mValue), mInt.value)) ReportUnparsed(mKey, "int");
        mInt.assigned = true;
    }
    return mInt.value;
}

std::int64_t FBCData::Long() {
    if (!mLong.assigned && mValue) {
        if (!ParseNumber(Trim(*mValue), mLong.value)) ReportUnparsed(mKey, "long");
        mLong.assigned = true;
    }
    return mLong.value;
}

double FBCData::Double() {
    if (!mDouble.assigned && mValue) {
        if (!ParseNumber(Trim(*mValue), mDouble.value)) ReportUnparsed(mKey, "double");
        mDouble.assigned = true;
    }
    return mDouble.value;
}

bool FBCData::Bool() {
    if (!mBool.assigned && mValue) {
        const std::string_view text = Trim(*mValue);
        if (EqualsIgnoreCase(text, "true")) {
            mBool.value = true;
        } else if (!EqualsIgnoreCase(text, "false")) {
            // Only the two words count, in either case, so "1" is reported and reads as false.
            ReportUnparsed(mKey, "bool");
        }
        mBool.assigned = true;
    }
    return mBool.value;
}

}  // namespace QV
