// Pools of copies of one template component; released copies are parked, inactive, under one hidden holder.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace QV::Main {

template <class T>
class IUObjPool;

class UObjPoolHelper {
public:
    // The hidden holder "UObjPoolHelper" (inactive, kept across scene loads), made on first need.
    static engine::Transform* GetHideInstance();
    // The pool in pool reset to model, or a new pool for model stored into pool.
    template <class T>
    static IUObjPool<T>& CreatePool(std::unique_ptr<IUObjPool<T>>& pool, T* model);
};

template <class T>
class IUObjPool {
public:
    virtual ~IUObjPool() = default;
    virtual int PoolSize() const = 0;
    virtual int PoolHideItemSize() const = 0;
    virtual T* GetObject() = 0;
    virtual T* GetObject(engine::Transform* parent) = 0;
    virtual T* GetObject(engine::Transform* parent, engine::Vector3 localScale) = 0;
    virtual void ReleaseObject(T* target) = 0;
    virtual void ReleaseObjectList(const std::vector<T*>& list) = 0;
    virtual void ReleaseAllObject() = 0;
    virtual void ClearPool() = 0;
    virtual void Destroy(int num) = 0;
    virtual bool EqualsModel(const T* target) const = 0;
    virtual void ResetPool(T* model) = 0;
};

// Parked copies sit at the front of objectList (0 to indexPosition), copies in use behind them, so a get or a
// release is one swap once the pool is warm. Copies are held by handle: one destroyed elsewhere drops out.
template <class T>
class UObjPool final : public IUObjPool<T> {
public:
    explicit UObjPool(T* model) : _model(model) {}

    // The pool in target reset to model, or a new pool for model stored into target.
    static UObjPool& GetUObjPool(std::unique_ptr<UObjPool>& target, T* model) {
        if (target) {
            target->ResetPool(model);
        } else {
            target = std::make_unique<UObjPool>(model);
        }
        return *target;
    }

    int PoolSize() const override { return static_cast<int>(objectList.size()); }
    int PoolHideItemSize() const override { return indexPosition + 1; }

    T* GetObject() override {
        while (indexPosition >= 0) {
            T* parked = objectList[static_cast<std::size_t>(indexPosition)].Get();
            if (parked == nullptr) {  // destroyed while parked
                objectList.erase(objectList.begin() + indexPosition);
                --indexPosition;
                continue;
            }
            --indexPosition;
            parked->gameObject().SetActive(true);
            return parked;
        }
        T* model = _model.Get();
        if (model == nullptr) return nullptr;
        engine::GameObject* copy = engine::GameObject::Instantiate(model->gameObject());
        T* component = copy->template GetComponent<T>();
        objectList.push_back(engine::Handle<T>(component));
        return component;
    }
    T* GetObject(engine::Transform* parent) override {
        const T* model = _model.Get();
        return GetObject(parent, model != nullptr ? model->transform().LocalScale() : engine::Vector3::one());
    }
    T* GetObject(engine::Transform* parent, engine::Vector3 localScale) override {
        T* item = GetObject();
        if (item == nullptr) return nullptr;
        item->transform().SetParent(parent, true);
        item->transform().SetLocalScale(localScale);
        return item;
    }

    void ReleaseObject(T* target) override {
        const int index = IndexOf(target);
        if (index < 0 || index <= indexPosition) return;  // not ours, or parked already
        ++indexPosition;
        std::swap(objectList[static_cast<std::size_t>(index)], objectList[static_cast<std::size_t>(indexPosition)]);
        Park(*target);
    }
    void ReleaseObjectList(const std::vector<T*>& list) override {
        for (T* item : list) ReleaseObject(item);
    }
    void ReleaseAllObject() override {
        for (auto& handle : objectList) {
            if (T* item = handle.Get()) Park(*item);
        }
        indexPosition = static_cast<int>(objectList.size()) - 1;
    }
    void ClearPool() override {
        for (auto& handle : objectList) {
            if (T* item = handle.Get()) engine::GameObject::Destroy(&item->gameObject());
        }
        objectList.clear();
        indexPosition = -1;
    }
    void Destroy(int num) override {
        for (int i = 0; i < num && indexPosition >= 0; ++i) {
            if (T* item = objectList.front().Get()) engine::GameObject::Destroy(&item->gameObject());
            objectList.erase(objectList.begin());
            --indexPosition;
        }
    }
    bool EqualsModel(const T* target) const override { return target != nullptr && _model.Get() == target; }
    void ResetPool(T* model) override {
        if (EqualsModel(model)) {
            ReleaseAllObject();
            return;
        }
        ClearPool();
        _model = engine::Handle<T>(model);
    }

    engine::Handle<T> _model;
    std::vector<engine::Handle<T>> objectList;
    int indexPosition = -1;

private:
    int IndexOf(const T* target) const {
        if (target == nullptr) return -1;
        for (std::size_t i = 0; i < objectList.size(); ++i) {
            if (objectList[i].Get() == target) return static_cast<int>(i);
        }
        return -1;
    }
    static void Park(T& item) {
        item.gameObject().SetActive(false);
        item.transform().SetParent(UObjPoolHelper::GetHideInstance(), true);
    }
};

template <class T>
IUObjPool<T>& UObjPoolHelper::CreatePool(std::unique_ptr<IUObjPool<T>>& pool, T* model) {
    if (pool) {
        pool->ResetPool(model);
    } else {
        pool = std::make_unique<UObjPool<T>>(model);
    }
    return *pool;
}

}  // namespace QV::Main
