// Advances the actions and calls the updates of the nodes that are on stage. Nodes and the director use it.
#pragma once

#include <vector>

#include "Engine/Actions/Action.h"
#include "Engine/Scene/Node.h"

namespace engine {

class Scheduler {
public:
    static Scheduler& Get();

    void Start(Node& node, Action& action);
    void StopActions(const Node& node);
    void EnableUpdates(Node& node, int priority);
    void Forget(const Node& node);

    void Tick(double seconds);

    // Lets go of the actions that have ended.
    void Sweep();

private:
    struct Subscriber {
        Node* node;
        int priority;
    };

    void AdvanceActions(double seconds);
    void CallUpdates(float seconds);

    std::vector<Ref<Action>> m_actions;     // In the order they were started.
    std::vector<Subscriber> m_subscribers;  // By priority.
    std::vector<Node*> m_due;               // Those whose update is still to come in this frame.
};

}  // namespace engine
