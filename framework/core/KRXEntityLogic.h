// The script layer's entity logic shell: remembers the logic name it would run and places itself as Entity
// does.
#pragma once

#include <any>
#include <string>

#include "appfw/entity/EntityLogic.h"
#include "framework/core/ScriptShells.h"

namespace QV {

// Init and show data are KRXEntityData* in the user data, or its EntityData* base as a typed show passes it.
class KRXEntityLogic : public appfw::EntityLogic {
public:
    KRXEntityLogic() = default;
    KRXEntityLogic(const KRXEntityLogic& other) : appfw::EntityLogic(other) {}

    int Id() const;
    // No script layer is loaded.
    void* GetHotfixInstance() const { return nullptr; }
    const std::string& HotfixEntityLogicName() const { return m_HotfixEntityLogicName; }
    KRXEntityData* Data() const { return m_Data; }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;

private:
    KRXEntityData* m_Data = nullptr;
    std::string m_HotfixEntityLogicName;
};

}  // namespace QV
