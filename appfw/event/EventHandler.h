// A comparable event handler: a callback plus the identity used by Check, Unsubscribe and duplicate refusal.
#pragma once

#include "appfw/event/GameEventArgs.h"

#include <functional>
#include <utility>

namespace appfw {

using EventCallback = std::function<void(const void* sender, GameEventArgs& e)>;

namespace detail {
// One distinct address per bound function; the address is the function's identity.
template <auto Function>
inline char handlerKey = 0;
}  // namespace detail

// Two handlers are equal when their (owner, function key, tag) match; the callback itself is never compared.
// The hub keeps no hold on the owner: an owner unsubscribes before it goes.
class EventHandler {
  public:
    // A callback (e.g. a lambda) identified by its owner and a tag the owner picks.
    EventHandler(const void* owner, int tag, EventCallback callback)
        : owner_(owner), tag_(tag), callback_(std::move(callback)) {}

    // Binds object->*Method, identified by (object, Method): EventHandler::Member<&Foo::OnScore>(this).
    template <auto Method, class T>
    static EventHandler Member(T* object) {
        EventHandler handler(object, 0, [object](const void* sender, GameEventArgs& e) {
            std::invoke(Method, object, sender, e);
        });
        handler.key_ = &detail::handlerKey<Method>;
        return handler;
    }

    // Binds a free or static function, identified by the function.
    template <auto Function>
    static EventHandler Free() {
        EventHandler handler(nullptr, 0, [](const void* sender, GameEventArgs& e) { Function(sender, e); });
        handler.key_ = &detail::handlerKey<Function>;
        return handler;
    }

    bool IsValid() const { return static_cast<bool>(callback_); }
    void operator()(const void* sender, GameEventArgs& e) const { callback_(sender, e); }
    bool operator==(const EventHandler& other) const {
        return owner_ == other.owner_ && key_ == other.key_ && tag_ == other.tag_;
    }

  private:
    const void* owner_ = nullptr;
    const void* key_ = nullptr;
    int tag_ = 0;
    EventCallback callback_;
};

}  // namespace appfw
