// Delivery keeps subscriptions in place while any delivery runs (removals only mark them), so a handler may
// subscribe or unsubscribe anything, itself included, without invalidating the loop that called it.
#include "appfw/event/EventComponent.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <exception>
#include <string>

namespace appfw {

// Routes pooled event records to the handlers subscribed to their id, either at once through
// FireNow or from a queue that Update drains. Both paths end in Deliver, which runs the handlers
// and then releases the record. Depth counters, one per channel and one overall, tell Unsubscribe
// and Shutdown whether a delivery is running and entries may only be marked. Destruction runs
// Shutdown, so records still queued go back to the pool.
EventComponent::~EventComponent() {
    Shutdown();
}

int EventComponent::Count(int id) const {
    auto it = channels_.find(id);
    if (it == channels_.end()) return 0;
    // Skips marked entries, which stay in the list until the channel is compacted.
    return static_cast<int>(std::count_if(it->second.subscriptions.begin(), it->second.subscriptions.end(),
                                          [](const auto& s) { return !s->removed; }));
}

int EventComponent::EventCount() const {
    // Entries before queueHead_ are already taken: with 5 queued and 2 taken, this gives 3.
    return static_cast<int>(queue_.size() - queueHead_);
}

bool EventComponent::Check(int id, const EventHandler& handler) const {
    auto it = channels_.find(id);
    if (it == channels_.end()) return false;
    for (const auto& s : it->second.subscriptions) {
        if (!s->removed && s->handler == handler) return true;
    }
    return false;
}

bool EventComponent::Subscribe(int id, EventHandler handler) {
    if (!handler.IsValid()) {
        engine::Log::Error("Event handler is invalid.");
        return false;
    }
    // Check ignores marked entries, so a handler that unsubscribes during a delivery can subscribe
    // again at once and gets a new entry.
    if (Check(id, handler)) {
        engine::Log::Error("Event '" + std::to_string(id) + "' does not allow duplicate handler.");
        return false;
    }
    // Each subscription has its own allocation, so its address holds when the vector grows while
    // Deliver is running that very handler.
    channels_[id].subscriptions.push_back(std::make_unique<Subscription>(Subscription{std::move(handler)}));
    return true;
}

bool EventComponent::Unsubscribe(int id, const EventHandler& handler) {
    auto it = channels_.find(id);
    if (it != channels_.end()) {
        Channel& channel = it->second;
        for (auto& s : channel.subscriptions) {
            if (s->removed || !(s->handler == handler)) continue;
            s->removed = true;
            channel.hasRemoved = true;
            // Erasing during a delivery would shift the indices Deliver is looping over.
            if (channel.deliveryDepth == 0) Compact(channel);
            return true;
        }
    }
    engine::Log::Warning("Event '" + std::to_string(id) + "' has no such handler to unsubscribe.");
    return false;
}

void EventComponent::Fire(const void* sender, GameEventArgs* e) {
    if (e == nullptr) {
        engine::Log::Error("Event args is invalid.");
        return;
    }
    queue_.push_back({sender, e});
}

void EventComponent::FireNow(const void* sender, GameEventArgs* e) {
    if (e == nullptr) {
        engine::Log::Error("Event args is invalid.");
        return;
    }
    Deliver(sender, *e);
}

void EventComponent::Update(float /*elapse*/, float /*realElapse*/) {
    if (draining_) return;  // a handler calling Update again must not reorder the queue
    draining_ = true;
    while (queueHead_ < queue_.size()) {
        const QueuedEvent next = queue_[queueHead_++];  // copy: handlers may grow the queue
        Deliver(next.sender, *next.args);
    }
    // Cleared only once drained; clear keeps the vector's capacity for the next frame.
    queue_.clear();
    queueHead_ = 0;
    draining_ = false;
}

void EventComponent::Shutdown() {
    // Starts at the head because Deliver releases the entries already taken; starting at 0 would
    // release those twice.
    for (std::size_t i = queueHead_; i < queue_.size(); ++i) ReferencePool::Release(queue_[i].args);
    queue_.clear();
    // With the queue empty and the head at 0, a drain that called this through a handler ends its
    // loop.
    queueHead_ = 0;
    if (deliveryDepth_ > 0) {
        // Deliver still holds a reference into the map, so channels are emptied by marking and not
        // destroyed.
        for (auto& [id, channel] : channels_) {
            for (auto& s : channel.subscriptions) s->removed = true;
            channel.hasRemoved = true;
        }
        return;
    }
    channels_.clear();
}

void EventComponent::Deliver(const void* sender, GameEventArgs& e) {
    const int id = e.Id();
    auto it = channels_.find(id);
    if (it != channels_.end()) {
        Channel& channel = it->second;  // map nodes stay put while handlers subscribe to other ids
        const std::size_t count =
            channel.subscriptions.size();  // handlers added now start with the next event
        ++channel.deliveryDepth;
        ++deliveryDepth_;
        for (std::size_t i = 0; i < count; ++i) {
            Subscription* s = channel.subscriptions[i].get();
            if (s->removed) continue;
            try {
                s->handler(sender, e);
            } catch (const std::exception& ex) {
                engine::Log::Error("Event '" + std::to_string(id) + "' handler failed: " + ex.what());
            }
        }
        --channel.deliveryDepth;
        --deliveryDepth_;
        // If a handler fires the same id through FireNow, the depth reaches 2. The inner call ends
        // at 1 and leaves the list alone; the outer one ends at 0 and compacts.
        if (channel.deliveryDepth == 0 && channel.hasRemoved) Compact(channel);
    }
    // Runs even when the id has no channel, so an event without listeners still returns to the
    // pool.
    ReferencePool::Release(&e);
}

void EventComponent::Compact(Channel& channel) {
    auto& subs = channel.subscriptions;
    subs.erase(std::remove_if(subs.begin(), subs.end(), [](const auto& s) { return s->removed; }),
               subs.end());
    channel.hasRemoved = false;
}

}  // namespace appfw
