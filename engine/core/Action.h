// Multicast callback list: add, remove by token, assign (replace all), clear; invoked only when non-empty.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Action {
public:
    using Callback = std::function<void(Args...)>;
    using Token = uint32_t;

    Token Add(Callback callback) {
        Token token = ++nextToken_;
        entries_.push_back({token, std::move(callback)});
        return token;
    }
    bool Remove(Token token) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->token == token) {
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }
    // Replaces every listener with this one (like assigning a delegate).
    Token Assign(Callback callback) {
        entries_.clear();
        return Add(std::move(callback));
    }
    void Clear() { entries_.clear(); }
    bool Empty() const { return entries_.empty(); }
    size_t Count() const { return entries_.size(); }
    explicit operator bool() const { return !entries_.empty(); }

    // Calls each listener present when the call began; listeners removed meanwhile are skipped.
    void Invoke(Args... args) {
        if (entries_.empty()) return;
        std::vector<Token> tokens;
        tokens.reserve(entries_.size());
        for (const Entry& e : entries_) tokens.push_back(e.token);
        for (Token t : tokens) {
            for (size_t i = 0; i < entries_.size(); ++i) {
                if (entries_[i].token == t) {
                    Callback cb = entries_[i].callback;  // the listener may remove itself
                    cb(args...);
                    break;
                }
            }
        }
    }

private:
    struct Entry {
        Token token;
        Callback callback;
    };
    std::vector<Entry> entries_;
    Token nextToken_ = 0;
};

}  // namespace engine
