#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// Keeps one listener on its event until it is destroyed or reset. Of any
// event's type, so an object can hold all its subscriptions in one place.
class TSubscription {
  public:
    TSubscription() = default;
    explicit TSubscription(std::function<void()> detach) : detach_(std::move(detach)) {}
    TSubscription(TSubscription&& other) noexcept : detach_(std::exchange(other.detach_, {})) {}
    TSubscription& operator=(TSubscription&& other) noexcept {
        if (this != &other) {
            Reset();
            detach_ = std::exchange(other.detach_, {});
        }
        return *this;
    }
    TSubscription(const TSubscription&) = delete;
    TSubscription& operator=(const TSubscription&) = delete;
    ~TSubscription() { Reset(); }

    // Takes the listener off its event.
    void Reset() {
        if (auto detach = std::exchange(detach_, {})) detach();
    }

  private:
    std::function<void()> detach_;
};

// An event that any number of listeners may hear. Add returns the
// subscription that keeps the listener, so nobody swaps out another's
// handler. Listeners run in the order they were added; one added or removed
// while the event runs takes effect from its next call. Either side may go
// first: a subscription outliving its event does nothing.
template <typename... Args>
class TEvent {
  public:
    using TListener = std::function<void(Args...)>;

    TEvent() = default;
    TEvent(const TEvent&) = delete;
    TEvent& operator=(const TEvent&) = delete;

    [[nodiscard]] TSubscription Add(TListener listener) {
        auto entry = std::make_shared<TListener>(std::move(listener));
        listeners_->push_back(entry);
        std::weak_ptr<TList> list = listeners_;
        return TSubscription([list, entry] {
            if (auto l = list.lock()) std::erase(*l, entry);
        });
    }

    // Calls every listener; an exception from one leaves the rest uncalled
    // and reaches the caller, as a single handler's would.
    void operator()(Args... args) const {
        const TList now = *listeners_;
        for (const TEntry& listener : now)
            if (Holds(listener)) (*listener)(args...);
    }

    explicit operator bool() const { return !listeners_->empty(); }

  private:
    using TEntry = std::shared_ptr<TListener>;
    using TList = std::vector<TEntry>;

    // Still on the event: an earlier listener may have taken it off.
    bool Holds(const TEntry& entry) const {
        for (const TEntry& e : *listeners_)
            if (e == entry) return true;
        return false;
    }

    std::shared_ptr<TList> listeners_ = std::make_shared<TList>();
};
