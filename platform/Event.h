#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// An event that any number of listeners may hear. Add returns a subscription
// that keeps its listener until it is destroyed or reset, so nobody swaps out
// another's handler. Listeners run in the order they were added; one added or
// removed while the event runs takes effect from its next call. Either side
// may go first: a subscription outliving its event does nothing.
template <typename... Args>
class TEvent {
  public:
    using TListener = std::function<void(Args...)>;

    class TSubscription {
      public:
        TSubscription() = default;
        TSubscription(TSubscription&& other) noexcept = default;
        TSubscription& operator=(TSubscription&& other) noexcept {
            Reset();
            entry_ = std::move(other.entry_);
            list_ = std::move(other.list_);
            return *this;
        }
        TSubscription(const TSubscription&) = delete;
        TSubscription& operator=(const TSubscription&) = delete;
        ~TSubscription() { Reset(); }

        // Takes the listener off its event.
        void Reset() {
            if (auto list = list_.lock())
                std::erase_if(*list, [this](const TEntry& e) { return e == entry_; });
            entry_.reset();
            list_.reset();
        }

      private:
        friend class TEvent;
        using TEntry = std::shared_ptr<TListener>;
        TSubscription(TEntry entry, std::weak_ptr<std::vector<TEntry>> list)
            : entry_(std::move(entry)), list_(std::move(list)) {}
        TEntry entry_;
        std::weak_ptr<std::vector<TEntry>> list_;
    };

    TEvent() = default;
    TEvent(const TEvent&) = delete;
    TEvent& operator=(const TEvent&) = delete;

    [[nodiscard]] TSubscription Add(TListener listener) {
        auto entry = std::make_shared<TListener>(std::move(listener));
        listeners_->push_back(entry);
        return TSubscription(std::move(entry), listeners_);
    }

    // Calls every listener; an exception from one leaves the rest uncalled
    // and reaches the caller, as a single handler's would.
    void operator()(Args... args) const {
        const std::vector<TEntry> now = *listeners_;
        // A listener an earlier one took off is held by `now` alone.
        for (const TEntry& listener : now)
            if (listener.use_count() > 1) (*listener)(args...);
    }

    explicit operator bool() const { return !listeners_->empty(); }

  private:
    using TEntry = std::shared_ptr<TListener>;

    std::shared_ptr<std::vector<TEntry>> listeners_ = std::make_shared<std::vector<TEntry>>();
};
