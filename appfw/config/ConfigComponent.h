// Config module: typed values read from a config asset ("key<TAB>value" lines, '#' comments), answered by events.
#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

#include "appfw/base/FrameworkComponent.h"
#include "appfw/datatable/AssetLoader.h"

namespace appfw {

class ConfigComponent : public FrameworkComponent {
    ENGINE_COMPONENT_NOCOPY(ConfigComponent)
public:
    explicit ConfigComponent(std::filesystem::path assetRoot = {});
    int FrameworkUpdateOrder() const override { return FrameworkOrder::DataTable; }
    void FrameworkUpdate(float elapse, float realElapse) override;

    void SetAssetLoader(AssetLoader loader) { loader_ = std::move(loader); }
    // Reads asynchronously; the load-config success or failure event answers in a later frame.
    void ReadData(const std::string& configAssetName, std::any userData = {});
    // Parses at once; false (logged) for a malformed line, keeping what was read before it.
    bool ParseData(std::string_view text);

    bool HasConfig(const std::string& name) const { return values_.count(name) > 0; }
    bool GetBool(const std::string& name, bool fallback = false) const;
    int GetInt(const std::string& name, int fallback = 0) const;
    float GetFloat(const std::string& name, float fallback = 0.0f) const;
    std::string GetString(const std::string& name, const std::string& fallback = {}) const;
    bool AddConfig(const std::string& name, const std::string& value);
    void RemoveAllConfigs() { values_.clear(); }
    size_t Count() const { return values_.size(); }

private:
    struct Request {
        std::string assetName;
        std::any userData;
    };
    AssetLoader loader_;
    std::vector<Request> pending_;
    std::map<std::string, std::string> values_;
};

}  // namespace appfw
