// A change of a node over time. Node::Run starts one; Actions.h makes the usual ones.
#pragma once

#include "Engine/Core/RefCounted.h"

namespace engine {

class Node;

// An action runs once. To stop it later, keep it in a Ref<Action>: stopping one that has ended is harmless.
class Action : public RefCounted {
public:
    // From Node::Run until its last step is over, it is stopped, or its node is detached or dies.
    bool IsRunning() const { return m_target != nullptr; }

    // Nothing of the action happens after this, even when it is called from one of the action's own callbacks.
    virtual void Stop() { m_target = nullptr; }

    Node* Target() const { return m_target; }

    // For the scheduler and for actions made of others. Advance gives the part of the time that was left over,
    // and the action stops itself when it is complete.
    void Bind(Node& target) { m_target = &target; }
    virtual double Advance(double seconds) = 0;

private:
    Node* m_target = nullptr;
};

// An action that takes a fixed time, which may be zero. Derive from it for a new kind of change.
class IntervalAction : public Action {
public:
    explicit IntervalAction(float seconds) : m_duration(seconds) {}

    float Duration() const { return m_duration; }
    double Advance(double seconds) final;

    // Called when the action's turn has come, before the first step: the place to read where it starts from.
    virtual void Begin(Node&) {}

    // The progress runs up to 1, and the last step always has exactly 1.
    virtual void Step(Node& node, float progress) = 0;

private:
    float m_duration;
    double m_elapsed = 0;
    bool m_begun = false;
};

}  // namespace engine
