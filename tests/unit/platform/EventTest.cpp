#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Event.h"

namespace {

// Listeners run in order and stay until their subscription goes; one taken
// off or added during a call counts from the next call; either the event or
// a subscription may be destroyed first.
TEST(Event, ListenersComeAndGoByTheirSubscriptions) {
    auto event = std::make_unique<TEvent<int>>();
    std::vector<std::string> heard;
    EXPECT_FALSE(*event);
    (*event)(0);  // nobody listens: nothing happens

    auto first = event->Add([&](int v) { heard.push_back("first " + std::to_string(v)); });
    TSubscription late;
    bool added = false;
    auto second = event->Add([&](int v) {
        heard.push_back("second " + std::to_string(v));
        first.Reset();  // takes effect from the next call
        if (!added) late = event->Add([&](int w) { heard.push_back("late " + std::to_string(w)); });
        added = true;
    });
    EXPECT_TRUE(*event);
    (*event)(1);
    (*event)(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "second 1", "second 2", "late 2"}));

    heard.clear();
    second.Reset();
    (*event)(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"late 3"}));

    // A listener that takes a later one off: the later one does not run.
    heard.clear();
    late.Reset();
    TSubscription victim;
    auto killer = event->Add([&](int) {
        heard.push_back("killer");
        victim.Reset();
    });
    victim = event->Add([&](int) { heard.push_back("victim"); });
    (*event)(4);
    EXPECT_EQ(heard, (std::vector<std::string>{"killer"}));

    event.reset();
    killer.Reset();  // after its event is gone: nothing happens
}

}  // namespace
