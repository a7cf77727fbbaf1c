// The root of a tree that the director can show.
#pragma once

#include "Engine/Scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    Scene();
};

}  // namespace engine
