// Single-value records of game-server answers: an error code and one int, float or text value.
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace QV {

// Base of the server's value records; "mError" is 0 when the answer carries no error.
class QVValue {
public:
    virtual ~QVValue() = default;
    int Error() const { return mError; }
    void SetError(int error) { mError = error; }

protected:
    QVValue() = default;
    int mError = 0;
};

class QVIntValue : public QVValue {
public:
    QVIntValue() = default;
    explicit QVIntValue(int value) : mValue(value) {}
    int Value() const { return mValue; }
    friend void to_json(nlohmann::json& j, const QVIntValue& v);
    friend void from_json(const nlohmann::json& j, QVIntValue& v);

private:
    int mValue = 0;
};

class QVFloatValue : public QVValue {
public:
    QVFloatValue() = default;
    explicit QVFloatValue(float value) : mValue(value) {}
    float Value() const { return mValue; }
    friend void to_json(nlohmann::json& j, const QVFloatValue& v);
    friend void from_json(const nlohmann::json& j, QVFloatValue& v);

private:
    float mValue = 0.0f;
};

class QVStringValue : public QVValue {
public:
    QVStringValue() = default;
    explicit QVStringValue(std::string value) : mValue(std::move(value)) {}
    const std::string& Value() const { return mValue; }
    friend void to_json(nlohmann::json& j, const QVStringValue& v);
    friend void from_json(const nlohmann::json& j, QVStringValue& v);

private:
    std::string mValue;
};

}  // namespace QV
