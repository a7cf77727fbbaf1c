// The game on a desktop: a window, the Java part, the system's own views above the scene, and the frame loop.
// The launcher calls Run; tests call its steps themselves.
#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "Desktop/BoxView.h"
#include "Desktop/JavaHost.h"
#include "Desktop/LoadingView.h"
#include "Engine/Core/Application.h"
#include "Engine/Graphics/Display.h"

namespace desktop {

struct AppOptions {
    JavaOptions java = {};
    std::vector<std::filesystem::path> assetFolders = {};
    bool fullscreen = false;
    bool approvePayments = false;
};

class App : public Shell {
public:
    // Throws StartupError or engine::DisplayError.
    explicit App(const AppOptions& options);
    ~App() override;

    // The game must outlive the app. Throws StartupError.
    void Launch(engine::Application& game);

    // Until the game ends or the window is closed.
    void Run();

    void Handle(const engine::InputEvent& event);
    // One sixtieth of a second: Java's callbacks, then the scene.
    void Update();
    void Draw();
    bool HasEnded() const;

    // The box that is showing, or null. Any others wait behind it.
    const BoxView* TopBox() const { return m_boxes.empty() ? nullptr : &m_boxes.front(); }
    bool IsLoadingShown() const { return m_loading.has_value(); }
    engine::Display& Window() { return *m_display; }

    void ShowBox(SystemBox box) override;
    void ShowLoading(int x, int y, int style) override;
    void HideLoading() override { m_loading.reset(); }
    void OpenPage(const std::string& url) override;
    bool ApprovePayment(const std::string&, int, const std::string&) override { return m_approvePayments; }

private:
    void SetMinimised(bool minimised);

    JavaHost m_java;
    std::unique_ptr<engine::Display> m_display;
    engine::Application* m_game = nullptr;
    std::deque<BoxView> m_boxes;
    std::optional<LoadingView> m_loading;
    bool m_approvePayments;
    bool m_minimised = false;
    bool m_closed = false;
};

}  // namespace desktop
