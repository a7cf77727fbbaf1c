#include "Library/GUI/Sprite/SizeToAction.h"

#include <cmath>

#include "Engine/Scene/Node.h"

void SizeToAction::Begin(engine::Node& node) {
    m_start = node.ContentSize();
}

void SizeToAction::Step(engine::Node& node, float progress) {
    node.SetContentSize(
        {std::lerp(m_start.width, m_end.width, progress), std::lerp(m_start.height, m_end.height, progress)});
}
