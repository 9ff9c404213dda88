// Base of every data-table row and of every JSON record exchanged with the platform side and the game server.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "appfw/datatable/DataRowBase.h"
#include "framework/core/ClassFactory.h"

namespace QV {

// Records that are not table rows keep the default parsers, which refuse (logged).
class QVModelBase : public appfw::DataRowBase {
public:
    std::int32_t Id() const override { return m_Id; }
    bool ParseDataRow(std::string_view dataRowString, const std::any& userData) override;
    bool ParseDataRow(const std::uint8_t* dataRowBytes, std::size_t startIndex, std::size_t length,
                      const std::any& userData) override;

    int ErrorCode = 0;

    // A T read from JSON text (the platform side's answers).
    template <class T>
    static T Create(std::string_view json) {
        return ClassFactory::GetClassByJsonMapper<T>(json);
    }
    template <class T>
    static T Deserialization(std::string_view json) {
        return ClassFactory::FromJson<T>(json);
    }
    // Compact JSON text of a record through its to_json.
    template <class T>
    static std::string Serialization(const T& record) {
        return nlohmann::json(record).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    template <class T>
    static std::string Serialization2(const T& record) {
        return Serialization(record);
    }

protected:
    std::int32_t m_Id = 0;
};

}  // namespace QV
