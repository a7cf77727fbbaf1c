// One element of a scene's tree: where it lies in its parent, how it looks, its children and its running actions.
#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Geometry.h"
#include "Engine/Core/RefCounted.h"

namespace engine {

class Action;

// A node's own space has its origin at the bottom-left corner of its content. The world is the space of the picture.
class Node : public RefCounted {
public:
    Node();
    Node(const Node&) = delete;
    ~Node() override;

    // Where the anchor lies in the parent's space.
    Vec2 Position() const { return m_position; }
    virtual void SetPosition(Vec2 position) { m_position = position; }

    // The point that is placed, scaled and turned about, in fractions of the content size. (0, 0) at first.
    Vec2 Anchor() const { return m_anchor; }
    void SetAnchor(Vec2 anchor) { m_anchor = anchor; }

    Size ContentSize() const { return m_contentSize; }
    void SetContentSize(Size size) { m_contentSize = size; }

    Vec2 Scale() const { return m_scale; }
    void SetScale(Vec2 scale) { m_scale = scale; }

    // Degrees, clockwise.
    float Rotation() const { return m_rotation; }
    void SetRotation(float degrees) { m_rotation = degrees; }

    // A node that is not shown draws nothing, nor do its children. It is still updated.
    bool IsShown() const { return m_shown; }
    void SetShown(bool shown) { m_shown = shown; }

    // Opacity and tint are the node's own: children do not inherit them. The tint's alpha is ignored.
    std::uint8_t Opacity() const { return m_opacity; }
    virtual void setOpacity(std::uint8_t opacity) { m_opacity = opacity; }
    Color Tint() const { return m_tint; }
    virtual void SetTint(Color tint) { m_tint = tint.WithAlpha(255); }

    Transform ToParent() const;
    Transform ToWorld() const;
    Vec2 LocalToWorld(Vec2 point) const { return ToWorld().Apply(point); }
    Vec2 WorldToLocal(Vec2 point) const { return ToWorld().Inverse().Apply(point); }

    // The upright box around the content, in the parent's space.
    Rect Bounds() const;

    Node* ParentNode() const { return m_parent; }

    // In drawing order: by ascending z, and for equal z in the order they were given it.
    const std::vector<Ref<Node>>& Children() const { return m_children; }

    // The parent holds a reference. A child of another node leaves that one first; null is ignored.
    void AttachNode(Node* child, int z = 0);

    // Also stops the actions of the child and of all below it. A node that is no child is ignored.
    void DetachNode(Node* child);

    int Z() const { return m_z; }

    // Moves behind the last sibling whose z is not greater.
    void SetZ(int z);

    // Whether the node is in the running scene. Only then do its actions advance and its updates come.
    bool IsOnStage() const { return m_onStage; }

    // Holds the action until it ends or is stopped, and gives it back. Its first step comes with the next update.
    Action* Run(Action* action);
    void StopActions();

    // From now on Update is called every frame, after the actions have advanced; lower priorities come first.
    void EnableUpdates(int priority = 0);
    virtual void Update(float /*seconds*/) {}

    // Each reaches a parent before its children. An override calls its base. Coming back from under a popped scene
    // is entering again.
    virtual void OnEnter();
    virtual void OnTransitionFinished();
    virtual void OnExit();

    // Draws the node and its children: with ToParent() pushed on the canvas, DrawContent, then DrawChildren.
    virtual void Draw();

    // Draws the node itself, in its own space.
    virtual void DrawContent() {}
    void DrawChildren();

private:
    friend class Scheduler;

    void InsertByZ(Ref<Node> child);
    void StopActionsOfTree();

    Vec2 m_position;
    Vec2 m_anchor;
    Size m_contentSize;
    Vec2 m_scale{1, 1};
    float m_rotation = 0;
    Color m_tint;
    std::uint8_t m_opacity = 255;
    bool m_shown = true;
    bool m_onStage = false;
    bool m_transitionFinished = false;
    bool m_scheduled = false;  // It has had actions or updates, so the scheduler may know it.
    int m_z = 0;
    Node* m_parent = nullptr;
    std::vector<Ref<Node>> m_children;
};

}  // namespace engine
