// The loading indicator: a ring of dots with a light running round it. It takes no input.
#pragma once

#include "Engine/Graphics/Texture.h"

namespace desktop {

class LoadingView {
public:
    // The centre is y upward.
    LoadingView(engine::Vec2 centre, float radius);

    void Draw() const;

private:
    engine::Vec2 m_centre;
    float m_radius;
    engine::Ref<engine::Texture> m_dot;
};

}  // namespace desktop
