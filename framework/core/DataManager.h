// Self-registering saved objects kept in the preference store, and their registry.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ProcessReset.h"
#include "engine/io/PreferenceStore.h"
#include "framework/core/PreferenceExtension.h"
#include "framework/core/QVDebug.h"
#include "engine/io/JsonText.h"

namespace QV {

class IData {
public:
    virtual ~IData() = default;
    virtual void Save() = 0;
};

// The live saved objects in registration order.
class DataManager {
public:
    static DataManager& Instance() {
        static DataManager manager;
        return manager;
    }
    const std::vector<IData*>& datas() const { return m_Datas; }
    void Add(IData* data) {
        if (std::find(m_Datas.begin(), m_Datas.end(), data) == m_Datas.end()) m_Datas.push_back(data);
    }
    void Remove(IData* data) { std::erase(m_Datas, data); }

private:
    std::vector<IData*> m_Datas;
};

// T : Data<T>, with to_json/from_json and a name() that is its preference key. Unreadable stored text is
// logged and the object starts fresh. Main thread only.
template <class T>
class Data : public IData {
public:
    static T& Instance() {
        if (m_Instance == nullptr) {
            m_Instance = std::make_unique<T>();
            const std::string text = PreferenceExtension::Store().GetString(m_Instance->name());
            if (!text.empty()) Load(text);
            DataManager::Instance().Add(m_Instance.get());
            engine::ProcessReset::Register(&m_Instance, [] { Reset(); });
        }
        return *m_Instance;
    }
    // Unregisters and forgets the object; the next Instance() loads it again.
    static void Reset() {
        if (m_Instance == nullptr) return;
        DataManager::Instance().Remove(m_Instance.get());
        m_Instance.reset();
    }

    virtual std::string name() const = 0;
    void Save() override {
        const nlohmann::json json = static_cast<const T&>(*this);
        PreferenceExtension::Store().SetString(
            name(), json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }

private:
    static void Load(const std::string& text) {
        const nlohmann::json parsed = engine::JsonText::Parse(text, "DataManager");
        try {
            if (!parsed.is_discarded()) {
                auto loaded = std::make_unique<T>(parsed.get<T>());
                m_Instance = std::move(loaded);
                return;
            }
        } catch (const nlohmann::json::exception&) {
        }
        QVDebug::Error("Saved object '" + m_Instance->name() + "' is unreadable; starting from a new one.");
    }

    static inline std::unique_ptr<T> m_Instance;
};

}  // namespace QV
