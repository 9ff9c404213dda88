// The resource version list: which files make up a resource version, with their sizes, CRC32s and groups.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace appfw {

// One file of the asset tree. name is its path under the asset root ("DataTables/Txt/Item.txt").
struct ResourceInfo {
    std::string name;
    std::string variant;  // empty for every variant
    std::int64_t length = 0;
    std::uint32_t crc32 = 0;
    std::int64_t zipLength = 0;  // what is downloaded; gzip unless it equals the plain length and CRC32
    std::uint32_t zipCrc32 = 0;
    std::vector<std::string> groups;

    bool IsZipped() const { return zipLength != length || zipCrc32 != crc32; }
    bool InGroup(std::string_view group) const;
    // Path under a folder: name, or "<name>.<variant>" for a variant.
    std::string FileName() const;
};

// JSON form:
// {"internalResourceVersion": 3,
//  "resources": [{"name": "Dictionaries/Default.json", "variant": "en", "length": 10, "crc32": 123,
//                 "zipLength": 8, "zipCrc32": 456, "groups": ["Base"]}]}
// variant, zip fields and groups may be left out (no variant, not zipped, no group).
class VersionList {
public:
    int internalResourceVersion = 0;

    const std::vector<ResourceInfo>& Resources() const { return resources_; }
    const ResourceInfo* Find(const std::string& name, const std::string& variant) const;
    // Replaces an entry of the same name and variant, or appends.
    void Set(ResourceInfo info);
    bool Remove(const std::string& name, const std::string& variant);

    // Null (with the reason in error) for malformed text, an unsafe name or a duplicate entry: a half-read
    // list would make the check delete what it failed to read.
    static std::optional<VersionList> Parse(std::string_view text, std::string& error);
    std::string Serialize() const;

    static std::uint32_t Crc32(std::span<const std::uint8_t> bytes);

private:
    std::vector<ResourceInfo> resources_;
    std::map<std::pair<std::string, std::string>, std::size_t> index_;
};

}  // namespace appfw
