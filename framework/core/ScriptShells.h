// Places where a script layer loaded at run time would plug in; none is loaded, so they are plain bases.
#pragma once

#include <any>
#include <functional>
#include <string>

#include "appfw/base/FrameworkComponent.h"
#include "engine/scene/Component.h"
#include "framework/core/EntityData.h"

namespace QV {

// A callback taking a T and returning an integer.
template <class T>
using PredicateInt = std::function<int(T)>;

class KRXEntityData : public EntityData {
public:
    KRXEntityData& Fill(int entityId, int typeId, std::string logicName, std::any userData) {
        EntityData::Fill(entityId, typeId);
        HotfixEntityName = std::move(logicName);
        UserData = std::move(userData);
        return *this;
    }
    void Clear() override {
        EntityData::Clear();
        HotfixEntityName.clear();
        UserData.reset();
    }

    std::string HotfixEntityName;
    std::any UserData;
};

class KRXBehaviour : public engine::Behaviour {
    ENGINE_COMPONENT(KRXBehaviour)
public:
    const std::string& HotfixScriptName() const { return m_HotfixScriptName; }
    void Start() override {}
    void SetHotfixScript(const std::string&) {}
    void OnHotfixScriptInit() {}

    std::string m_HotfixScriptName;
    std::string hotfixScriptFullName;
};

// The type of the registry's ScriptRuntime slot; nothing fills it.
class ScriptRuntimeComponentBase : public appfw::FrameworkComponent {
    ENGINE_COMPONENT_NOCOPY(ScriptRuntimeComponentBase)
};

}  // namespace QV
