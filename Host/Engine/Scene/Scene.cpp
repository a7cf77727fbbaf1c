#include "Engine/Scene/Scene.h"

#include "Engine/Scene/Director.h"

namespace engine {

Scene::Scene() {
    SetContentSize(Director::Get().PictureSize());
}

}  // namespace engine
