// The stored form of data tables and dictionaries.
#pragma once

namespace QV {

enum class QVLoadType { Text = 0, Bytes = 1, OnlyTextInEditor = 2, Json = 3 };

}  // namespace QV
