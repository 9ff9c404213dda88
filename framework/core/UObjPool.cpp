// The hidden holder of parked pool copies.
#include "framework/core/UObjPool.h"

namespace QV::Main {

// Makes the shared parking parent on first call; the static handle is checked every time, so a
// holder that was destroyed is replaced instead of returned dangling.
engine::Transform* UObjPoolHelper::GetHideInstance() {
    static engine::Handle<engine::GameObject> holder;
    if (engine::GameObject* existing = holder.Get()) return &existing->transform();
    engine::GameObject* created = engine::GameObject::Create("UObjPoolHelper");
    created->SetActive(false);
    engine::GameObject::DontDestroyOnLoad(created);
    holder = engine::Handle<engine::GameObject>(created);
    return &created->transform();
}

}  // namespace QV::Main
