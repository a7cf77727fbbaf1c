#include "Engine/Scene/Layer.h"

#include "Engine/Core/Lasting.h"
#include "Engine/Scene/Director.h"

namespace engine {
namespace {

struct LayersOnStage : std::vector<Layer*> {};

}  // namespace

Layer::Layer() {
    SetContentSize(Director::Get().PictureSize());
}

Layer::~Layer() {
    std::erase(Lasting<LayersOnStage>(), this);
}

void Layer::OnEnter() {
    if (!IsOnStage()) Lasting<LayersOnStage>().push_back(this);
    Node::OnEnter();
}

void Layer::OnExit() {
    std::erase(Lasting<LayersOnStage>(), this);
    Node::OnExit();
}

std::vector<Ref<Layer>> Layer::AllOnStage() {
    const LayersOnStage& layers = Lasting<LayersOnStage>();
    return {layers.begin(), layers.end()};
}

}  // namespace engine
