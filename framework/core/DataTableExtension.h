// Loading a data table by its name (the name selects the row class), binding row classes to table names,
// and the composite column parsers, all in the invariant number format.
#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>

#include "appfw/datatable/DataTableComponent.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace QV::Main {

class DataTableExtension {
public:
    static constexpr std::string_view DataRowClassPrefixName = "QV.Main.QV";
    static constexpr char DataSplitSeparators = '\t';
    static constexpr char DataTrimSeparators = '"';

    // Binds the row class of table rowName ("EntityInfo" -> "QV.Main.QVEntityInfo") in the component's
    // registry; false when it is bound already.
    template <class TRow>
    static bool RegisterRowClass(appfw::DataTableComponent& component, std::string_view rowName) {
        return component.Registry().Register<TRow>(std::string(DataRowClassPrefixName) + std::string(rowName));
    }
    // "SoundInfo_Extra": rows of QVSoundInfo in a table named "Extra". An invalid name or a row class that is
    // not bound is a logged warning and nothing else; otherwise the table is created and its asset read at
    // priority 100, the outcome reported by the framework's load events.
    static void LoadDataTable(appfw::DataTableComponent& component, std::string_view dataTableName,
                              const std::string& dataTableAssetName, std::any userData = {});

    static std::optional<engine::Color32> ParseColor32(std::string_view value);
    static std::optional<engine::Color> ParseColor(std::string_view value);
    static std::optional<engine::Quaternion> ParseQuaternion(std::string_view value);
    static std::optional<engine::Rect> ParseRect(std::string_view value);
    static std::optional<engine::Vector2> ParseVector2(std::string_view value);
    static std::optional<engine::Vector3> ParseVector3(std::string_view value);
    static std::optional<engine::Vector4> ParseVector4(std::string_view value);
};

}  // namespace QV::Main
