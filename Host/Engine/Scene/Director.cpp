/*
 * Runs the game's scenes: it changes them, advances them, draws the running one and passes input
 * to the layers on stage. Push, Replace, Pop and End only queue requests, which the next Update
 * applies before anything else, so a scene is not switched in the middle of its own callback.
 * Input goes to the keyboard first and reaches layers if that does not want it. One touch is
 * followed at a time, and it is cancelled when another begins or the scene changes.
 */
#include "Engine/Scene/Director.h"

#include "Engine/Graphics/Canvas.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Input/TextInput.h"
#include "Engine/Scene/Scheduler.h"
#include "Engine/System/NextFrame.h"
#include "Engine/Text/Utf8.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

constexpr float kTypingLineHeight = 24;

// The two packs are deduced apart, so that an argument may differ in type from the parameter, as a
// Touch does from a const Touch&. The stage is checked again for each layer because an earlier
// one's answer may have taken it off.
template <class... Params, class... Args>
void TellLayers(bool (Layer::*listens)() const, void (Layer::*notice)(Params...), const Args&... args) {
    for (Layer* layer : Layer::AllOnStage()) {
        if (layer->IsOnStage() && (layer->*listens)()) (layer->*notice)(args...);
    }
}

void DispatchKey(const InputEvent& event) {
    const bool down = event.kind == Kind::KeyDown;
    // Back and Menu have a notice for the press alone, so their release tells nobody.
    if (event.key != key::kBack && event.key != key::kMenu) {
        TellLayers(&Layer::TakesKeys, down ? &Layer::OnKeyDown : &Layer::OnKeyUp, event.key, 0);
    } else if (down) {
        TellLayers(&Layer::TakesKeys, event.key == key::kBack ? &Layer::OnBackKey : &Layer::OnMenuKey);
    }
}

void DismissKeyboardLeftBehind() {
    // The cast gives null when nothing is attached or the receiver is no node; such a receiver
    // stays attached.
    const auto* field = dynamic_cast<const Node*>(keyboard::AttachedReceiver());
    if (field && !field->IsOnStage()) keyboard::Dismiss();
}

void ReleaseLeftovers() {
    Scheduler::Get().Sweep();
    RefCounted::DrainPool();
}

}  // namespace

Director& Director::Get() {
    static Director* const director = new Director;
    return *director;
}

void Director::Push(Scene* scene) {
    if (scene) m_requests.push_back({Change::Push, scene});
}

void Director::Replace(Scene* scene) {
    if (scene) m_requests.push_back({Change::Replace, scene});
}

void Director::Pop() {
    m_requests.push_back({Change::Pop, nullptr});
}

void Director::End() {
    m_requests.push_back({Change::End, nullptr});
}

void Director::Fail(std::string reason) {
    // The first reason is kept, as later failures may just follow from it.
    if (!m_failure) m_failure = std::move(reason);
    End();
}

void Director::PurgeCaches() {
    textures::PurgeUnused();
}

void Director::Update() {
    SwitchScenes();
    // A pause holds back tasks, notices and the scheduler, but scenes still change and leftovers
    // are still released.
    if (!m_paused) {
        RunFrameTasks();
        keyboard::SendNotices();
        Scheduler::Get().Tick(m_frameSeconds);
    }
    ReleaseLeftovers();
}

void Director::SwitchScenes() {
    if (m_requests.empty()) return;
    // Requests made by the callbacks below go into the emptied list and wait for the next update.
    for (const Request& request : std::exchange(m_requests, {})) Apply(request);

    const Ref<Scene> next = m_stack.empty() ? Ref<Scene>() : m_stack.back();
    // Only the final top counts: a scene pushed and replaced within one batch is neither entered
    // nor left.
    if (next.Get() == m_running.Get()) return;
    // The old layers must still be on stage to hear of the cancelled touch, so this comes before
    // OnExit.
    CancelTouch();
    if (m_running) m_running->OnExit();
    m_running = next;
    if (next) next->OnEnter();
    DismissKeyboardLeftBehind();
    if (next) next->OnTransitionFinished();
}

// From [A, B], Replace with C gives [A, C], and Pop gives [A]. Popping the last scene ends the
// game just as End does, and later requests are then ignored.
void Director::Apply(const Request& request) {
    if (m_ended) return;
    if (request.change == Change::End) m_stack.clear();
    if (request.change != Change::Push && !m_stack.empty()) m_stack.pop_back();
    if (request.scene) m_stack.push_back(request.scene);
    m_ended = m_stack.empty();
}

void Director::Draw() {
    canvas::Clear();
    if (m_running) m_running->Draw();
    // Opens the clip to the whole picture again, whatever the scene left it at.
    canvas::SetClipBox({0, 0, m_pictureSize.width, m_pictureSize.height});
}

void Director::Dispatch(const InputEvent& event) {
    if (keyboard::Consume(event)) return;
    switch (event.kind) {
        case Kind::TouchBegan:
        case Kind::TouchMoved:
        case Kind::TouchEnded: DispatchTouch(event); break;
        case Kind::KeyDown:
        case Kind::KeyUp: DispatchKey(event); break;
        case Kind::Text:
            for (char32_t code : DecodeUtf8(event.text)) TellLayers(&Layer::TakesKeys, &Layer::OnChar, int(code), 0);
            break;
        default: break;
    }
}

void Director::DispatchTouch(const InputEvent& event) {
    if (event.kind == Kind::TouchBegan) {
        CancelTouch();
        keyboard::SetTypingArea({event.position.x, event.position.y, 1, kTypingLineHeight});
        const Touch touch = m_touch.emplace(Touch{event.position, event.position});
        TellLayers(&Layer::TakesTouches, &Layer::OnTouchBegan, touch);
        return;
    }
    // After a cancelled touch, the rest of its movement is dropped until a new one begins.
    if (!m_touch) return;
    const Touch touch{event.position, m_touch->position};
    const bool moved = event.kind == Kind::TouchMoved;
    // Stored before the layers hear of it, so a touch that has ended can no longer be cancelled by
    // what they do.
    m_touch = moved ? std::optional(touch) : std::nullopt;
    TellLayers(&Layer::TakesTouches, moved ? &Layer::OnTouchMoved : &Layer::OnTouchEnded, touch);
}

void Director::CancelTouch() {
    if (const auto touch = std::exchange(m_touch, std::nullopt)) {
        TellLayers(&Layer::TakesTouches, &Layer::OnTouchCancelled, *touch);
    }
}

void Director::Reset() {
    if (m_running) m_running->OnExit();
    // The scenes die in locals, so that their destructors find the director in order.
    {
        const Ref<Scene> running = std::exchange(m_running, nullptr);
        const auto stack = std::exchange(m_stack, {});
        const auto requests = std::exchange(m_requests, {});
    }
    // Pooled nodes stop their actions as they die, and only then can those be swept.
    RefCounted::DrainPool();
    ReleaseLeftovers();
    // Comes after the scenes have died, since an attached receiver queues notices as it is
    // destroyed.
    keyboard::Reset();
    *this = Director();
}

}  // namespace engine
