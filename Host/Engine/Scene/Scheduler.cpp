#include "Engine/Scene/Scheduler.h"

#include <algorithm>

#include "Engine/Core/Lasting.h"

namespace engine {
namespace {

// A callback may detach the node that it runs for. The pool, unlike a Ref, also copes with its being deleted.
void KeepForThisFrame(Node& node) {
    node.Retain();
    node.Autorelease();
}

}  // namespace

Scheduler& Scheduler::Get() {
    return Lasting<Scheduler>();
}

void Scheduler::Start(Node& node, Action& action) {
    node.m_scheduled = true;
    action.Bind(node);
    m_actions.emplace_back(&action);
}

void Scheduler::StopActions(const Node& node) {
    if (!node.m_scheduled) return;
    for (Action* action : m_actions) {
        if (action->Target() == &node) action->Stop();
    }
}

void Scheduler::EnableUpdates(Node& node, int priority) {
    node.m_scheduled = true;
    std::erase_if(m_subscribers, [&](const Subscriber& other) { return other.node == &node; });
    m_subscribers.insert(std::ranges::upper_bound(m_subscribers, priority, {}, &Subscriber::priority),
                         {&node, priority});
}

void Scheduler::Forget(const Node& node) {
    if (!node.m_scheduled) return;
    StopActions(node);
    std::erase_if(m_subscribers, [&](const Subscriber& other) { return other.node == &node; });
    std::ranges::replace(m_due, &node, nullptr);
}

void Scheduler::Tick(double seconds) {
    AdvanceActions(seconds);
    CallUpdates(float(seconds));
}

void Scheduler::AdvanceActions(double seconds) {
    // Callbacks only ever append, and what they start waits for the next frame.
    for (std::size_t i = 0, count = m_actions.size(); i < count; ++i) {
        Action* action = m_actions[i];
        if (!action->IsRunning() || !action->Target()->IsOnStage()) continue;
        KeepForThisFrame(*action->Target());
        action->Advance(seconds);
    }
}

void Scheduler::CallUpdates(float seconds) {
    for (const Subscriber& subscriber : m_subscribers) m_due.push_back(subscriber.node);
    for (Node* node : m_due) {
        if (!node || !node->IsOnStage()) continue;
        KeepForThisFrame(*node);
        node->Update(seconds);
    }
    m_due.clear();
}

void Scheduler::Sweep() {
    // A callback may hold the last reference to a node, whose death comes back here, so the pool does the releasing.
    for (Action* action : m_actions) {
        if (action->IsRunning()) continue;
        action->Retain();
        action->Autorelease();
    }
    std::erase_if(m_actions, [](const Action* action) { return !action->IsRunning(); });
}

}  // namespace engine
