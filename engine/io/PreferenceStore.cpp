// Preferences as one sorted JSON object; every read checks the stored type instead of trusting the file.
#include "engine/io/PreferenceStore.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

#include "engine/core/Invariant.h"
#include "engine/core/Log.h"
#include "engine/io/JsonFile.h"
#include "engine/io/Paths.h"

namespace engine {
namespace {

// Keeps typed values in one in-memory JSON object, which is read from a file on construction and
// written back only by Save. Getters go through Find and fall back to the caller's default when
// the key is missing or the stored type or range does not fit. Load also records whether the file
// was unreadable, and Save refuses to run while that mark stands, so a later successful Load has
// to come first.
constexpr std::string_view kOwner = "PreferenceStore";

// Stores the double closest to the float's shortest text, so the file says 0.1 rather than 0.10000000149.
double ReadableDouble(float value) {
    double shortest = 0.0;
    // The cast back proves that the shorter number still reads as exactly the same float; if it
    // does not, the plain widened value is stored.
    if (TryParseDouble(FormatFloat(value), shortest) && static_cast<float>(shortest) == value) return shortest;
    return static_cast<double>(value);
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) { Load(); }

PreferenceStore& PreferenceStore::Shared() {
    // The path is taken once, on the first call. The product name and any persistent folder
    // override must be set before that, since later changes do not move this store.
    static std::unique_ptr<PreferenceStore> shared =
        std::make_unique<PreferenceStore>(std::filesystem::path(Paths::PersistentDataPath()) / kFileName);
    return *shared;
}

const nlohmann::json* PreferenceStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    // The pointer refers into values_, so it is for immediate use: a delete or a reload can
    // invalidate it.
    return it == values_.end() ? nullptr : &*it;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) return defaultValue;
    // Unsigned must be tested first, because is_number_integer() is also true for unsigned values.
    // A stored 3000000000 exceeds the int range and gives the default instead of a wrapped
    // negative number.
    if (value->is_number_unsigned()) {
        const auto v = value->get<std::uint64_t>();
        return v <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(v) : defaultValue;
    }
    if (value->is_number_integer()) {
        const auto v = value->get<std::int64_t>();
        return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max() ? static_cast<int>(v)
                                                                                              : defaultValue;
    }
    // Numbers with a fraction part in the file, such as 2.0, end here too: they are stored as
    // floating point and are not rounded.
    return defaultValue;
}

void PreferenceStore::SetInt(std::string_view key, int value) { values_[std::string(key)] = value; }

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr || !value->is_number()) return defaultValue;
    const double v = value->get<double>();
    // Converting a double beyond the float range is undefined, so a stored 1e39 yields the
    // default.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return defaultValue;
    return static_cast<float>(v);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::Error(std::string(kOwner) + ": refusing non-finite value for '" + std::string(key) + "'");
        // The key's previous value, if there is one, stays.
        return;
    }
    values_[std::string(key)] = ReadableDouble(value);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr || !value->is_string()) return std::string(defaultValue);
    return value->get<std::string>();
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    values_[std::string(key)] = std::string(value);
}

bool PreferenceStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

// Only memory is emptied. The file keeps its content until Save(), and the unread mark is not
// lifted.
void PreferenceStore::DeleteAll() { values_ = nlohmann::json::object(); }

bool PreferenceStore::Save() {
    if (unread_) {
        Log::Error(std::string(kOwner) + ": not saved: '" + file_.generic_string() +
                   "' has not been read yet, and saving would write over it");
        return false;
    }
    return JsonFile::SaveObject(file_, kOwner, values_);
}

bool PreferenceStore::Load() {
    const JsonLoadResult result = JsonFile::LoadObject(file_, kOwner, values_);
    // Set on every load, so one that gets through lifts the block on saving.
    unread_ = result == JsonLoadResult::Unreadable;
    // A missing file counts as success, as on a first run; corrupt and unreadable files return
    // false.
    return result == JsonLoadResult::Loaded || result == JsonLoadResult::Missing;
}

}  // namespace engine
