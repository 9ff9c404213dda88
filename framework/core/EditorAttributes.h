// Field markers that an inspector reads: the element field that titles array entries, and read-only display.
#pragma once

#include <string>

namespace QV {

struct ArrayElementTitleAttribute {
    std::string Varname;
};

struct ReadOnlyAttribute {};

}  // namespace QV
