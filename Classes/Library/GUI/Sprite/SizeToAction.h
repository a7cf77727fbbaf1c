// Changes a node's content size over time. The node keeps its centre, and no size hook of a control runs.
#pragma once

#include "Engine/Actions/Action.h"
#include "Engine/Core/Geometry.h"

class SizeToAction : public engine::IntervalAction {
public:
    SizeToAction(float seconds, engine::Size end) : IntervalAction(seconds), m_end(end) {}

    void Begin(engine::Node& node) override;
    void Step(engine::Node& node, float progress) override;

private:
    engine::Size m_start;
    engine::Size m_end;
};
