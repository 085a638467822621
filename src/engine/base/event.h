#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/ref.h"

namespace wick {

/// A list of handlers, called in the order added. A copy is a list of its own. Handlers may be added and removed
/// during a call: that call still goes to exactly those that were there when it began.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void Add(Handler handler) { Add(static_cast<const void*>(nullptr), std::move(handler)); }

    /// `owner` is what Remove takes. The handlers of a Tracked owner (a component, say) lapse when it is destroyed.
    template <class Owner>
    void Add(Owner* owner, Handler handler) {
        if (!handler) return;
        Entry entry{owner, std::move(handler)};
        if constexpr (std::is_convertible_v<Owner*, const Tracked*>) {
            entry.lifetime = Ref<const Tracked>(owner);
            entry.tracked = true;
        }
        Edit([&](List& list) { list.push_back(std::move(entry)); });
    }

    template <class Owner, class Base, class... Params>
    void Add(Owner* owner, void (Base::*method)(Params...)) {
        Add(owner, Handler([owner, method](Args... args) { (owner->*method)(args...); }));
    }

    void Remove(const void* owner) {
        Edit([&](List& list) { std::erase_if(list, [&](const Entry& entry) { return entry.owner == owner; }); });
    }

    void Clear() { entries.reset(); }
    bool Empty() const { return !entries || std::ranges::all_of(*entries, &Entry::Lapsed); }

    void operator()(Args... args) const {
        const std::shared_ptr<const List> called = entries;
        if (!called) return;
        for (const Entry& entry : *called) {
            if (!entry.Lapsed()) entry.handler(args...);
        }
    }

private:
    struct Entry {
        const void* owner;
        Handler handler;
        Ref<const Tracked> lifetime;
        bool tracked = false;

        bool Lapsed() const { return tracked && !lifetime; }
    };
    using List = std::vector<Entry>;

    void Edit(const auto& change) {
        auto list = entries ? std::make_shared<List>(*entries) : std::make_shared<List>();
        std::erase_if(*list, [](const Entry& entry) { return entry.Lapsed(); });
        change(*list);
        // An emptied list goes altogether, so that calling it reads nothing but this pointer.
        entries = list->empty() ? nullptr : std::move(list);
    }

    std::shared_ptr<const List> entries;
};

}  // namespace wick
