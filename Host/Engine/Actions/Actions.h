// The usual actions. Each is new and held by the pool. Times are seconds; places are in the parent's space.
#pragma once

#include <functional>
#include <initializer_list>

#include "Engine/Actions/Action.h"
#include "Engine/Core/Geometry.h"

namespace engine::actions {

// One after the other, without losing time between them. Null steps are left out.
Action* Sequence(std::initializer_list<Action*> steps);

// The callback may run, stop, detach or release anything, its own node and sequence included.
Action* Call(std::function<void()> callback);

IntervalAction* Delay(float seconds);

IntervalAction* MoveTo(float seconds, Vec2 end);
IntervalAction* JumpTo(float seconds, Vec2 end, float height, int jumps);
IntervalAction* BezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);

// The same change with exponential easing: starting slowly, or ending slowly.
IntervalAction* SpeedUp(IntervalAction* change);
IntervalAction* SlowDown(IntervalAction* change);

// Over the full range, whatever the opacity was before.
IntervalAction* FadeIn(float seconds);
IntervalAction* FadeOut(float seconds);

IntervalAction* ScaleTo(float seconds, Vec2 scale);

// Goes the shorter way round.
IntervalAction* RotateTo(float seconds, float degrees);

IntervalAction* TintTo(float seconds, Color tint);

// Hides and shows the node that many times, and leaves it shown or hidden as it was.
IntervalAction* Blink(float seconds, unsigned times);

}  // namespace engine::actions
