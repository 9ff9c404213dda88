// Built-in data the start-up needs before any resource loads: build information, the version document, the
// default dictionary (start-up texts), and the templates of the update-progress form and the confirm dialog.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "appfw/base/FrameworkComponent.h"
#include "engine/prefab/Prefab.h"
#include "framework/platform/BuildInfo.h"
#include "framework/platform/VersionInfo.h"

namespace QV::Main {

class ConfirmForm_Russian;
class UpdateResourceForm_Russian;

class BuiltinDataComponent : public appfw::FrameworkComponent {
    ENGINE_COMPONENT_NOCOPY(BuiltinDataComponent)
public:
    // The texts shipped with the build.
    static std::string_view DefaultBuildInfoText();
    static std::string_view DefaultDictionaryText();

    BuiltinDataComponent();

    std::string m_BuildInfoTextAsset;
    std::string m_DefaultDictionaryTextAsset;
    std::string mAndroidBuildInfoTextAsset;

    const std::optional<BuildInfo>& GetBuildInfo() const { return m_BuildInfo; }
    const std::optional<VersionInfo>& GetVersionInfo() const { return mVersionInfo; }

    void InitBuildInfo();
    void InitDefaultDictionary();

private:
    std::optional<BuildInfo> m_BuildInfo;
    std::optional<VersionInfo> mVersionInfo;
};

// Each start-up dialog or progress form is a fresh copy of one of these templates.
class BuiltinDataComponentGame : public appfw::FrameworkComponent {
    ENGINE_COMPONENT_NOCOPY(BuiltinDataComponentGame)
public:
    static constexpr std::string_view kUpdateResourceFormPath = "UI/Builtin/UpdateResourceForm.prefab";
    static constexpr std::string_view kConfirmFormPath = "UI/Builtin/ConfirmForm.prefab";

    // Reads both templates from the asset folder; false (logged) when one is missing or broken.
    bool LoadTemplates(const std::string& assetRoot);

    const engine::Prefab* UpdateResourceFormTemplate() const { return m_UpdateResourceFormTemplate.get(); }
    const engine::Prefab* ConfirmFormTemplate() const { return m_ConfirmFormTemplate.get(); }

    // A fresh copy with its behaviour attached; null (logged) without a template.
    UpdateResourceForm_Russian* CreateUpdateResourceForm() const;
    ConfirmForm_Russian* CreateConfirmForm() const;

private:
    std::shared_ptr<const engine::Prefab> m_UpdateResourceFormTemplate;
    std::shared_ptr<const engine::Prefab> m_ConfirmFormTemplate;
};

}  // namespace QV::Main
