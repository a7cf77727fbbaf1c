#include "Engine/Scene/Node.h"

#include <algorithm>

#include "Engine/Graphics/Canvas.h"
#include "Engine/Scene/Scheduler.h"

namespace engine {
namespace {

// The children as they were, without those that the visits themselves detach.
template <class Visit>
void ForEachChild(Node& parent, Visit visit) {
    for (const Ref<Node>& child : std::vector(parent.Children())) {
        if (child->ParentNode() == &parent) visit(*child.Get());
    }
}

Ref<Node> Extract(std::vector<Ref<Node>>& nodes, const Node* node) {
    const auto found = std::ranges::find(nodes, node, &Ref<Node>::Get);
    Ref<Node> held = std::move(*found);
    nodes.erase(found);
    return held;
}

}  // namespace

Node::Node() = default;

Node::~Node() {
    Scheduler::Get().Forget(*this);
    for (Node* child : m_children) child->m_parent = nullptr;
}

Transform Node::ToParent() const {
    const Vec2 pivot{m_anchor.x * m_contentSize.width, m_anchor.y * m_contentSize.height};
    return Transform::Placing(pivot, m_position, m_scale, m_rotation);
}

Transform Node::ToWorld() const {
    return m_parent ? m_parent->ToWorld() * ToParent() : ToParent();
}

Rect Node::Bounds() const {
    return ToParent().Apply(Rect{0, 0, m_contentSize.width, m_contentSize.height});
}

void Node::AttachNode(Node* child, int z) {
    if (!child) return;
    const Ref<Node> held = child;
    if (child->m_parent) child->m_parent->DetachNode(child);
    child->m_parent = this;
    child->m_z = z;
    InsertByZ(held);
    if (m_onStage) child->OnEnter();
    if (m_transitionFinished && child->m_onStage) child->OnTransitionFinished();
}

void Node::DetachNode(Node* child) {
    if (!child || child->m_parent != this) return;
    const Ref<Node> held = Extract(m_children, child);
    child->m_parent = nullptr;
    if (child->m_onStage) child->OnExit();
    child->StopActionsOfTree();
}

void Node::SetZ(int z) {
    m_z = z;
    if (m_parent) m_parent->InsertByZ(Extract(m_parent->m_children, this));
}

void Node::InsertByZ(Ref<Node> child) {
    const auto place = std::ranges::upper_bound(m_children, child->m_z, {}, [](const Node* node) { return node->m_z; });
    m_children.insert(place, std::move(child));
}

Action* Node::Run(Action* action) {
    if (action && !action->IsRunning()) Scheduler::Get().Start(*this, *action);
    return action;
}

void Node::StopActions() {
    Scheduler::Get().StopActions(*this);
}

void Node::StopActionsOfTree() {
    StopActions();
    for (Node* child : m_children) child->StopActionsOfTree();
}

void Node::EnableUpdates(int priority) {
    Scheduler::Get().EnableUpdates(*this, priority);
}

void Node::OnEnter() {
    m_onStage = true;
    ForEachChild(*this, [](Node& child) {
        if (!child.m_onStage) child.OnEnter();
    });
}

void Node::OnTransitionFinished() {
    m_transitionFinished = true;
    ForEachChild(*this, [](Node& child) {
        if (!child.m_transitionFinished) child.OnTransitionFinished();
    });
}

void Node::OnExit() {
    m_onStage = false;
    m_transitionFinished = false;
    ForEachChild(*this, [](Node& child) {
        if (child.m_onStage) child.OnExit();
    });
}

void Node::Draw() {
    if (!m_shown) return;
    canvas::PushTransform(ToParent());
    DrawContent();
    DrawChildren();
    canvas::PopTransform();
}

void Node::DrawChildren() {
    // By index, because a child's drawing may attach or detach others.
    for (std::size_t i = 0; i < m_children.size(); ++i) Ref(m_children[i])->Draw();
}

}  // namespace engine
