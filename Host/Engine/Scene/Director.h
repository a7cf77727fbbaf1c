// Keeps the stack of scenes, and updates, draws and feeds input to the one on top.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Input/InputEvent.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Scene.h"

namespace engine {

class Display;

class Director {
public:
    static Director& Get();

    // The size of the picture that the game draws, whatever the size of the window. The display sets it.
    Size PictureSize() const { return m_pictureSize; }
    void SetPictureSize(Size size) { m_pictureSize = size; }

    // The display that shows what the director draws, attached by the game at launch. Null before, and after the
    // display closes.
    void SetView(Display* view) { m_view = view; }
    Display* View() const { return m_view; }

    // The high-resolution mode of screens with more pixels than points. The picture is always drawn at the window's
    // own pixels here, so the mode is only noted.
    void SetHighResolution(bool enabled) { m_highResolution = enabled; }
    bool IsHighResolution() const { return m_highResolution; }

    // The game time that one update stands for, 1/60 s at first. The host paces its loop by it.
    double FrameSeconds() const { return m_frameSeconds; }
    void SetFrameSeconds(double seconds) { m_frameSeconds = seconds; }

    // These take effect, in order, at the start of the next update. One made during a switch waits for the update
    // after that. A null scene is ignored, and popping the last scene ends.
    void Run(Scene* first) { Push(first); }
    void Push(Scene* scene);
    void Replace(Scene* scene);
    void Pop();
    void End();
    // Ends because the game cannot go on. The first reason is kept, for the host to tell the player.
    void Fail(std::string reason);
    const std::optional<std::string>& Failure() const { return m_failure; }

    Scene* RunningScene() const { return m_running; }
    std::size_t SceneCount() const { return m_stack.size(); }

    // The scenes are gone, and the host should leave its loop.
    bool HasEnded() const { return m_ended; }

    // While paused, neither actions nor updates advance.
    void Pause() { m_paused = true; }
    void Resume() { m_paused = false; }
    bool IsPaused() const { return m_paused; }

    // Drops the cached textures that nothing shows.
    void PurgeCaches();

    // One frame of game time: switches scenes, sends keyboard notices, advances actions, calls updates, drains the
    // pool. Needs no drawing in between.
    void Update();

    // Clears the canvas and draws the running scene. The host may then draw above it, and presents the display.
    void Draw();

    // Hands a touch, key or text event to the text receiver or the running scene, and ignores any other. The host
    // withholds input by not calling this.
    void Dispatch(const InputEvent& event);

    // Takes a touch in progress away from the scene, which hears nothing more until the next one begins.
    void CancelTouch();

    // Releases every scene and pooled object at once, and is then as new.
    void Reset();

private:
    enum class Change { Push, Replace, Pop, End };
    struct Request {
        Change change;
        Ref<Scene> scene;
    };

    Director() = default;

    void SwitchScenes();
    void Apply(const Request& request);
    void DispatchTouch(const InputEvent& event);

    Size m_pictureSize{960, 640};
    double m_frameSeconds = 1.0 / 60;
    std::vector<Ref<Scene>> m_stack;
    std::vector<Request> m_requests;
    Ref<Scene> m_running;
    std::optional<Touch> m_touch;
    std::optional<std::string> m_failure;
    Display* m_view = nullptr;
    bool m_highResolution = false;
    bool m_paused = false;
    bool m_ended = false;
};

}  // namespace engine
