// Reading and writing the version list JSON, strict about every field it relies on.
#include "appfw/resource/VersionList.h"

#include <algorithm>
#include <limits>

#include <zlib.h>
#include <nlohmann/json.hpp>

#include "engine/io/Paths.h"
#include "engine/io/JsonText.h"

namespace appfw {

bool ResourceInfo::InGroup(std::string_view group) const {
    for (const std::string& g : groups) {
        if (g == group) return true;
    }
    return false;
}

std::string ResourceInfo::FileName() const {
    return variant.empty() ? name : name + "." + variant;
}

const ResourceInfo* VersionList::Find(const std::string& name, const std::string& variant) const {
    const auto it = index_.find({name, variant});
    return it == index_.end() ? nullptr : &resources_[it->second];
}

void VersionList::Set(ResourceInfo info) {
    const auto key = std::make_pair(info.name, info.variant);
    const auto it = index_.find(key);
    if (it != index_.end()) {
        resources_[it->second] = std::move(info);
        return;
    }
    index_.emplace(key, resources_.size());
    resources_.push_back(std::move(info));
}

bool VersionList::Remove(const std::string& name, const std::string& variant) {
    const auto it = index_.find({name, variant});
    if (it == index_.end()) return false;
    resources_.erase(resources_.begin() + static_cast<std::ptrdiff_t>(it->second));
    index_.clear();
    for (std::size_t i = 0; i < resources_.size(); ++i)
        index_.emplace(std::make_pair(resources_[i].name, resources_[i].variant), i);
    return true;
}

namespace {

bool ReadLength(const nlohmann::json& entry, const char* key, std::int64_t& out, bool required) {
    const auto it = entry.find(key);
    if (it == entry.end()) return !required;
    if (!it->is_number_integer()) return false;
    if (it->is_number_unsigned()) {
        if (it->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return false;
    }
    out = it->get<std::int64_t>();
    return out >= 0;
}

bool ReadCrc(const nlohmann::json& entry, const char* key, std::uint32_t& out, bool required) {
    const auto it = entry.find(key);
    if (it == entry.end()) return !required;
    if (!it->is_number_integer()) return false;
    const std::int64_t value = it->get<std::int64_t>();
    if (value < 0 || value > static_cast<std::int64_t>(std::numeric_limits<std::uint32_t>::max()))
        return false;
    out = static_cast<std::uint32_t>(value);
    return true;
}

bool ReadEntry(const nlohmann::json& entry, ResourceInfo& info, std::string& error) {
    if (!entry.is_object()) {
        error = "a resource entry is not an object";
        return false;
    }
    const auto name = entry.find("name");
    if (name == entry.end() || !name->is_string() || name->get_ref<const std::string&>().empty()) {
        error = "a resource entry has no name";
        return false;
    }
    info.name = name->get<std::string>();
    const auto variant = entry.find("variant");
    if (variant != entry.end()) {
        if (!variant->is_string()) {
            error = "resource '" + info.name + "' has a variant that is not text";
            return false;
        }
        info.variant = variant->get<std::string>();
    }
    // The name becomes a path under the read-write folder and part of a URI: it must stay inside.
    if (!engine::Paths::ResolveUnder("root", info.FileName()) ||
        info.FileName().find('\\') != std::string::npos || info.variant.find('/') != std::string::npos) {
        error = "resource '" + info.name + "' has an unsafe name";
        return false;
    }
    if (!ReadLength(entry, "length", info.length, true) || !ReadCrc(entry, "crc32", info.crc32, true)) {
        error = "resource '" + info.name + "' has no valid length or crc32";
        return false;
    }
    info.zipLength = info.length;
    info.zipCrc32 = info.crc32;
    if (!ReadLength(entry, "zipLength", info.zipLength, false) ||
        !ReadCrc(entry, "zipCrc32", info.zipCrc32, false)) {
        error = "resource '" + info.name + "' has an invalid zipLength or zipCrc32";
        return false;
    }
    const auto groups = entry.find("groups");
    if (groups != entry.end()) {
        if (!groups->is_array()) {
            error = "resource '" + info.name + "' has groups that are not a list";
            return false;
        }
        for (const auto& g : *groups) {
            if (!g.is_string()) {
                error = "resource '" + info.name + "' has a group that is not text";
                return false;
            }
            info.groups.push_back(g.get<std::string>());
        }
    }
    return true;
}

}  // namespace

std::optional<VersionList> VersionList::Parse(std::string_view text, std::string& error) {
    const nlohmann::json root = engine::JsonText::Parse(text, "VersionList");
    if (root.is_discarded() || !root.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    VersionList list;
    const auto version = root.find("internalResourceVersion");
    if (version == root.end() || !version->is_number_integer() || version->get<std::int64_t>() < 0 ||
        version->get<std::int64_t>() > std::numeric_limits<int>::max()) {
        error = "no valid internalResourceVersion";
        return std::nullopt;
    }
    list.internalResourceVersion = version->get<int>();
    const auto resources = root.find("resources");
    if (resources == root.end() || !resources->is_array()) {
        error = "no resource list";
        return std::nullopt;
    }
    for (const auto& entry : *resources) {
        ResourceInfo info;
        if (!ReadEntry(entry, info, error)) return std::nullopt;
        if (list.Find(info.name, info.variant)) {
            error = "resource '" + info.FileName() + "' is listed twice";
            return std::nullopt;
        }
        list.Set(std::move(info));
    }
    return list;
}

std::string VersionList::Serialize() const {
    nlohmann::ordered_json root;
    root["internalResourceVersion"] = internalResourceVersion;
    nlohmann::ordered_json resources = nlohmann::ordered_json::array();
    for (const ResourceInfo& info : resources_) {
        nlohmann::ordered_json entry;
        entry["name"] = info.name;
        if (!info.variant.empty()) entry["variant"] = info.variant;
        entry["length"] = info.length;
        entry["crc32"] = info.crc32;
        if (info.IsZipped()) {
            entry["zipLength"] = info.zipLength;
            entry["zipCrc32"] = info.zipCrc32;
        }
        if (!info.groups.empty()) entry["groups"] = info.groups;
        resources.push_back(std::move(entry));
    }
    root["resources"] = std::move(resources);
    return root.dump(1, '\t');
}

std::uint32_t VersionList::Crc32(std::span<const std::uint8_t> bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes a 32-bit length; feed large buffers in slices.
    std::size_t offset = 0;
    while (offset < bytes.size()) {
        const std::size_t chunk = std::min<std::size_t>(bytes.size() - offset, 1u << 30);
        crc = crc32(crc, bytes.data() + offset, static_cast<uInt>(chunk));
        offset += chunk;
    }
    return static_cast<std::uint32_t>(crc);
}

}  // namespace appfw
