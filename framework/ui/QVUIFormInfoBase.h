// The UI-form row base: what the form opener reads of a form's table row.
#pragma once

#include <string>

#include "framework/core/QVModelBase.h"

namespace QV {

class QVUIFormInfoBase : public QVModelBase {
public:
    void SetId(int id) { m_Id = id; }
    // Resource root, module folder (empty for the shared UI folder) and template name of the form.
    std::string RootName;
    std::string ModuleName;
    std::string AssetName;
    // The framework UI group the form opens in ("Second", "Third").
    std::string UIGroupName;
    bool AllowMultiInstance = false;
    bool PauseCoveredUIForm = false;

    // The form template's asset name, built once and again only when the three parts change (lookups of
    // open forms by id read it every frame).
    const std::string& AssetPath() const;

private:
    mutable std::string assetPath_;
    mutable std::string builtRoot_, builtModule_, builtName_;
    mutable bool built_ = false;
};

}  // namespace QV
