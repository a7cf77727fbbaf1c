/*
 * Builds changes of a node from a few parts: a tween that steps one property, a sequence that
 * hands time from step to step, a call, and a wrapper that bends progress. Most of the public
 * functions only choose which property to read and how to apply it. A tween reads its property
 * when it begins, not when it is made, so a step in a sequence starts from where the steps before
 * it left the node.
 */
#include "Engine/Actions/Actions.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/Scene/Node.h"

namespace engine::actions {
namespace {

class SequenceAction : public Action {
public:
    explicit SequenceAction(std::initializer_list<Action*> steps) {
        std::ranges::copy_if(steps, std::back_inserter(m_steps), [](const Action* step) { return step != nullptr; });
    }

    // The current step is stopped as well, so whoever kept a reference to it sees it end. Once the
    // last step is over the index is past the end, and there is nothing left to stop.
    void Stop() override {
        if (m_current < m_steps.size()) m_steps[m_current]->Stop();
        Action::Stop();
    }

    // Each step gets the time that the one before left over. With a Delay of 0.5 and a MoveTo of
    // 1, advancing by 0.6 ends the delay and gives about 0.1 to the move in the same call. An
    // empty sequence stops at once and gives back all its time.
    double Advance(double seconds) override {
        for (; m_current < m_steps.size(); ++m_current) {
            Action* step = m_steps[m_current];
            step->Bind(*Target());
            seconds = step->Advance(seconds);
            // A callback in the step may have stopped this sequence, which clears the target;
            // another round would then dereference null.
            if (step->IsRunning() || !IsRunning()) return 0;
        }
        Stop();
        return seconds;
    }

private:
    std::vector<Ref<Action>> m_steps;
    std::size_t m_current = 0;
};

class CallAction : public Action {
public:
    explicit CallAction(std::function<void()> callback) : m_callback(std::move(callback)) {}

    // Takes no time itself, so all of it goes on to the next step.
    double Advance(double seconds) override {
        if (m_callback) m_callback();
        Stop();
        return seconds;
    }

private:
    std::function<void()> m_callback;
};

class EasedAction : public IntervalAction {
public:
    EasedAction(IntervalAction& change, float (*curve)(float))
        : IntervalAction(change.Duration()), m_change(&change), m_curve(curve) {}

    // The wrapped change is driven through Begin and Step, never through Advance, so its own clock
    // stands still and only its duration counts.
    void Begin(Node& node) override { m_change->Begin(node); }
    void Step(Node& node, float progress) override { m_change->Step(node, m_curve(progress)); }

private:
    Ref<IntervalAction> m_change;
    float (*m_curve)(float);
};

// Reads one property of the node when it begins, and gives that to every step.
template <class Value, class Apply>
class Tween : public IntervalAction {
public:
    Tween(float seconds, Value (Node::*read)() const, Apply apply)
        : IntervalAction(seconds), m_read(read), m_apply(apply) {}

    void Begin(Node& node) override { m_start = (node.*m_read)(); }
    void Step(Node& node, float progress) override { m_apply(node, m_start, progress); }

private:
    Value (Node::*m_read)() const;
    Apply m_apply;
    Value m_start{};
};

template <class Value, class Apply>
IntervalAction* MakeTween(float seconds, Value (Node::*read)() const, Apply apply) {
    return Make<Tween<Value, Apply>>(seconds, read, apply);
}

// Exact at both ends, and where they are equal.
Vec2 Between(Vec2 from, Vec2 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

// Worked out in floats, so that going down does not wrap, and rounded to the nearest: from 0 to
// 255 at 0.5 gives 128.
std::uint8_t Between(std::uint8_t from, std::uint8_t to, float t) {
    return std::uint8_t(std::lround(std::lerp(float(from), float(to), t)));
}

// Half the time gives 2^-5, about 0.03 of the way. The formula would give about 0.001 at 0, so the
// start is set to exactly 0.
float Accelerating(float t) {
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}

float Decelerating(float t) {
    return 1 - Accelerating(1 - t);
}

IntervalAction* Fade(float seconds, std::uint8_t from, std::uint8_t to) {
    return MakeTween(seconds, &Node::Opacity,
                     [=](Node& node, std::uint8_t, float t) { node.setOpacity(Between(from, to, t)); });
}

}  // namespace

Action* Sequence(std::initializer_list<Action*> steps) {
    return Make<SequenceAction>(steps);
}

Action* Call(std::function<void()> callback) {
    return Make<CallAction>(std::move(callback));
}

IntervalAction* Delay(float seconds) {
    // A tween has to read something; Z is read and then ignored.
    return MakeTween(seconds, &Node::Z, [](Node&, int, float) {});
}

IntervalAction* MoveTo(float seconds, Vec2 end) {
    return MakeTween(seconds, &Node::Position,
                     [=](Node& node, Vec2 start, float t) { node.SetPosition(Between(start, end, t)); });
}

IntervalAction* JumpTo(float seconds, Vec2 end, float height, int jumps) {
    return MakeTween(seconds, &Node::Position, [=](Node& node, Vec2 start, float t) {
        // The arc runs from 0 to 1 in each jump, and 4 * arc * (1 - arc) peaks at 1 in the middle.
        // With 2 jumps, t = 0.25 gives 0.5 and so the full height. At t = 1 it is 0 again, which
        // lands exactly on the end.
        const float arc = std::fmod(t * float(std::max(jumps, 0)), 1.f);
        node.SetPosition(Between(start, end, t) + Vec2{0, 4 * height * arc * (1 - arc)});
    });
}

IntervalAction* BezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return MakeTween(seconds, &Node::Position, [=](Node& node, Vec2 start, float t) {
        // A cubic curve whose first point is the start. At t = 0.5 the four points weigh 1/8, 3/8,
        // 3/8 and 1/8.
        const float u = 1 - t;
        node.SetPosition(start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) +
                         end * (t * t * t));
    });
}

IntervalAction* SpeedUp(IntervalAction* change) {
    // Null passes through, and Sequence leaves it out.
    return change ? Make<EasedAction>(*change, Accelerating) : nullptr;
}

IntervalAction* SlowDown(IntervalAction* change) {
    return change ? Make<EasedAction>(*change, Decelerating) : nullptr;
}

IntervalAction* FadeIn(float seconds) {
    return Fade(seconds, 0, 255);
}

IntervalAction* FadeOut(float seconds) {
    return Fade(seconds, 255, 0);
}

IntervalAction* ScaleTo(float seconds, Vec2 scale) {
    return MakeTween(seconds, &Node::Scale,
                     [=](Node& node, Vec2 start, float t) { node.SetScale(Between(start, scale, t)); });
}

IntervalAction* RotateTo(float seconds, float degrees) {
    return MakeTween(seconds, &Node::Rotation, [=](Node& node, float rotation, float t) {
        const float start = std::fmod(rotation, 360.f);
        float turn = degrees - start;
        // From 350 to 10 the turn is -340, which becomes 20. The node then ends at 370, and the
        // fmod above brings that back to 10 for the next turn.
        if (std::abs(turn) > 180) turn -= std::copysign(360.f, turn);
        node.SetRotation(start + turn * t);
    });
}

IntervalAction* TintTo(float seconds, Color tint) {
    return MakeTween(seconds, &Node::Tint, [=](Node& node, Color start, float t) {
        node.SetTint({Between(start.r, tint.r, t), Between(start.g, tint.g, t), Between(start.b, tint.b, t)});
    });
}

IntervalAction* Blink(float seconds, unsigned times) {
    return MakeTween(seconds, &Node::IsShown, [=](Node& node, bool wasShown, float t) {
        // Each round is hidden in its first half and shown in its second. With 2 times, the node
        // is hidden up to t = 0.25 and shown up to 0.5. The last step puts back what was read at
        // the beginning.
        node.SetShown(t >= 1 || times == 0 ? wasShown : std::fmod(t * float(times), 1.f) >= 0.5f);
    });
}

}  // namespace engine::actions
