// The event hub: handlers per integer event id, queued delivery drained once per frame, and immediate
// delivery.
#pragma once

#include "appfw/base/FrameworkComponent.h"
#include "appfw/event/EventHandler.h"

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

namespace appfw {

// Args passed to Fire/FireNow must come from the reference pool (the args' Create); they go back to it after
// delivery. Handlers of one id run in subscription order. Main thread only.
class EventComponent : public FrameworkComponent {
    ENGINE_COMPONENT_NOCOPY(EventComponent)
  public:
    int FrameworkUpdateOrder() const override { return FrameworkOrder::Event; }
    void FrameworkUpdate(float elapse, float realElapse) override { Update(elapse, realElapse); }
    void FrameworkShutdown() override { Shutdown(); }
    using engine::Behaviour::Update;
    EventComponent() = default;
    EventComponent(const EventComponent&) = delete;
    EventComponent& operator=(const EventComponent&) = delete;
    ~EventComponent();

    // Live handlers of an id.
    int Count(int id) const;
    // Events fired and not yet delivered.
    int EventCount() const;
    bool Check(int id, const EventHandler& handler) const;
    // Refuses (logged) an invalid handler or one already subscribed to the id.
    bool Subscribe(int id, EventHandler handler);
    // Takes effect at once, also during a delivery; an unknown handler is logged.
    bool Unsubscribe(int id, const EventHandler& handler);

    // Queues the event for the next drain; never delivered before this returns.
    void Fire(const void* sender, GameEventArgs* e);
    // Delivers to every handler before returning.
    void FireNow(const void* sender, GameEventArgs* e);

    // The dispatch phase: drains the queue until empty, including events fired by the handlers, in push
    // order.
    void Update(float elapse, float realElapse);
    // Releases queued args undelivered and drops every handler.
    void Shutdown();

  private:
    struct Subscription {
        EventHandler handler;
        bool removed = false;
    };
    struct Channel {
        std::vector<std::unique_ptr<Subscription>> subscriptions;
        int deliveryDepth = 0;
        bool hasRemoved = false;
    };
    struct QueuedEvent {
        const void* sender;
        GameEventArgs* args;
    };

    void Deliver(const void* sender, GameEventArgs& e);
    static void Compact(Channel& channel);

    std::map<int, Channel> channels_;
    std::vector<QueuedEvent> queue_;  // kept across frames so steady-state firing does not allocate
    std::size_t queueHead_ = 0;
    int deliveryDepth_ = 0;
    bool draining_ = false;
};

}  // namespace appfw
