/*
 * Maps message ids to signals of differing types. The first handler added under an id creates its
 * list and fixes the argument types; later calls for that id must name the same ones or they
 * throw. Each template looks the list up by its type-free base, has the types checked, and only
 * then casts to the typed list.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include "engine/base/signal.h"
#include "framework/core/injection/type_id.h"

namespace Orvane::inline EventDomain {

/// Lists of handlers by message id. All handlers of one id take exactly the same values.
class Messenger {
public:
    // Thrown on adding or removing a handler whose types differ from those of the id's list.
    class ListenerException : public std::logic_error {
        using std::logic_error::logic_error;
    };

    // Thrown on broadcasting with types that differ from those of the id's list.
    class BroadcastException : public std::logic_error {
        using std::logic_error::logic_error;
    };

    template <class... Args>
    void AddListener(int eventType, Action<Args...> handler) {
        HandlerList* list = FindForListener(eventType, KIND<Args...>, "add", "added");
        if (!list) {
            list = &Insert(eventType, std::make_unique<Handlers<Args...>>());
        }
        // Valid because FindForListener has compared the kinds, or because the list was just made
        // with these types.
        static_cast<Handlers<Args...>*>(list)->signal.Add(std::move(handler));
    }

    /// True when the id had listeners, whether or not this one was among them.
    template <class... Args>
    bool RemoveListener(int eventType, const Action<Args...>& handler) {
        auto* list = static_cast<Handlers<Args...>*>(FindForListener(eventType, KIND<Args...>, "remove", "removed"));
        if (!list) {
            return false;
        }
        list->signal.Remove(handler);
        // Dropping the empty list also frees the id for handlers of other types.
        if (list->signal.IsEmpty()) {
            Erase(eventType);
        }
        return true;
    }

    // std::type_identity_t stops the compiler from deducing Args, so callers must spell them out.
    // Deduction would turn a `const Food&` into `Food`, and the kinds would no longer match.
    template <class... Args>
    void Broadcast(int eventType, std::type_identity_t<Args>... values) const {
        if (const HandlerList* list = FindForBroadcast(eventType, KIND<Args...>)) {
            static_cast<const Handlers<Args...>*>(list)->signal(values...);
        }
    }

    /// Of all ids together; a number that keeps rising is a leak.
    std::size_t ListenerCount() const;
    void Cleanup();

private:
    // A function pointer type stands for the whole argument list and keeps references, so `int`
    // and `const int&` are different kinds.
    template <class... Args>
    static constexpr TypeId KIND = TypeOf<void (*)(Args...)>();

    // The common base lets one table own lists of all types; its destructor is virtual because
    // they are deleted through it.
    struct HandlerList {
        explicit HandlerList(TypeId handlerKind) : kind(handlerKind) {}
        virtual ~HandlerList() = default;
        virtual std::size_t Count() const = 0;

        TypeId kind;
    };

    template <class... Args>
    struct Handlers final : HandlerList {
        Handlers() : HandlerList(KIND<Args...>) {}
        std::size_t Count() const override { return signal.Count(); }

        Signal<Args...> signal;
    };

    // Null if the id has no list; throws if the kinds differ. The verb and participle serve only
    // the error text.
    HandlerList* FindForListener(int eventType, TypeId kind, std::string_view verb, std::string_view participle);
    const HandlerList* FindForBroadcast(int eventType, TypeId kind) const;
    HandlerList& Insert(int eventType, std::unique_ptr<HandlerList> list);
    void Erase(int eventType);

    std::unordered_map<int, std::unique_ptr<HandlerList>> _eventTable;
};

} // namespace Orvane::inline EventDomain
