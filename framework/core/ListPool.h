// Pools of reusable lists per element type: borrow with Spawn, hand back (cleared) with Despawn.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace QV {

// Last in, first out, so the warmest list is reused first; lists keep their capacity. The pool has no
// bound and does not check for a list handed back twice. Main thread only.
template <class T>
class ListPool {
public:
    using List = std::vector<T>;

    static std::unique_ptr<List> Spawn() {
        auto& pool = Pool();
        if (pool.empty()) return std::make_unique<List>();
        std::unique_ptr<List> list = std::move(pool.back());
        pool.pop_back();
        return list;
    }
    static void Despawn(std::unique_ptr<List> list) {
        if (list == nullptr) return;
        list->clear();
        Pool().push_back(std::move(list));
    }
    // Drops every idle list.
    static void Recycle() { Pool().clear(); }
    static std::size_t Count() { return Pool().size(); }

private:
    static std::vector<std::unique_ptr<List>>& Pool() {
        static std::vector<std::unique_ptr<List>> pool;
        return pool;
    }
};

// Front with generic methods: ListPools::Spawn<int>().
struct ListPools {
    template <class T>
    static std::unique_ptr<std::vector<T>> Spawn() {
        return ListPool<T>::Spawn();
    }
    template <class T>
    static void Despawn(std::unique_ptr<std::vector<T>> list) {
        ListPool<T>::Despawn(std::move(list));
    }
};

}  // namespace QV
