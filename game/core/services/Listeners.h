// Callbacks without arguments with any number of subscribers, called in subscription order.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace QV::Main {

class Listeners {
public:
    using Token = int;

    Token Add(std::function<void()> callback) {
        entries_.push_back({++last_, std::move(callback)});
        return last_;
    }
    void Remove(Token token) {
        std::erase_if(entries_, [token](const Entry& entry) { return entry.token == token; });
    }
    bool Empty() const { return entries_.empty(); }
    std::size_t Count() const { return entries_.size(); }
    // Subscribers added or removed by a callback take effect from the next call.
    void Invoke() const {
        const std::vector<Entry> entries = entries_;
        for (const Entry& entry : entries) {
            if (entry.callback) entry.callback();
        }
    }
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        Token token;
        std::function<void()> callback;
    };
    std::vector<Entry> entries_;
    Token last_ = 0;
};

}  // namespace QV::Main
