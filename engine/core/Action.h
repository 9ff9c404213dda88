// Multicast callback list: add, remove by token, assign (replace all), clear; invoked only when non-empty.
#pragma once

#include <cstdint>
#include <functional>
#include <deque>
#include <utility>

namespace engine {

template <class... Args>
class Action {
public:
    using Callback = std::function<void(Args...)>;
    using Token = uint32_t;

    Token Add(Callback callback) {
        Token token = ++nextToken_;
        entries_.push_back({token, std::move(callback), false});
        ++live_;
        return token;
    }
    bool Remove(Token token) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->token != token || it->removed) continue;
            Drop(it);
            return true;
        }
        return false;
    }
    // Replaces every listener with this one (like assigning a delegate).
    Token Assign(Callback callback) {
        Clear();
        return Add(std::move(callback));
    }
    void Clear() {
        if (invoking_ == 0) {
            entries_.clear();
        } else {
            for (Entry& e : entries_) e.removed = true;
        }
        live_ = 0;
    }
    bool Empty() const { return live_ == 0; }
    size_t Count() const { return live_; }
    explicit operator bool() const { return live_ != 0; }

    // Calls each listener present when the call began; listeners removed meanwhile are skipped. Listeners
    // live in a deque, so one added during the call never moves the one running.
    void Invoke(Args... args) {
        if (live_ == 0) return;
        const Token last = nextToken_;
        ++invoking_;
        for (size_t i = 0; i < entries_.size(); ++i) {
            Entry& e = entries_[i];
            if (e.removed || e.token > last) continue;
            e.callback(args...);
        }
        if (--invoking_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.removed; });
    }

private:
    struct Entry {
        Token token;
        Callback callback;
        bool removed;
    };
    void Drop(typename std::deque<Entry>::iterator it) {
        --live_;
        if (invoking_ == 0) {
            entries_.erase(it);
        } else {
            it->removed = true;  // erased once the running call is done
        }
    }

    std::deque<Entry> entries_;
    size_t live_ = 0;
    Token nextToken_ = 0;
    int invoking_ = 0;
};

}  // namespace engine
