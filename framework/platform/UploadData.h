// A typed payload wrapper for uploads to the game server: a kind number and the data.
#pragma once

#include <cstdint>
#include <utility>

#include <nlohmann/json.hpp>

namespace QV {

template <class T>
class UploadData {
public:
    UploadData() = default;
    UploadData(std::int32_t type, T data) : mType(type), mData(std::move(data)) {}

    std::int32_t Type() const { return mType; }
    void SetType(std::int32_t type) { mType = type; }
    const T& Data() const { return mData; }
    void SetData(T data) { mData = std::move(data); }

    std::int32_t mType = 0;
    T mData{};
};

template <class Json, class T>
void to_json(Json& json, const UploadData<T>& upload) {
    json = Json::object();
    json["mType"] = upload.mType;
    json["mData"] = upload.mData;
}

}  // namespace QV
