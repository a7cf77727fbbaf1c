// Runs the app's Java part in a virtual machine inside this process. The machine is made once and halted as the
// process exits; the Java part is started and stopped, its threads with it, with this object, of which there is one at
// a time.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace desktop {

struct SystemBox {
    std::string title;
    std::string text;
    std::vector<std::string> buttons;
    int id = 0;
};

// What the Java part asks of the desktop.
class Shell {
public:
    virtual ~Shell() = default;

    virtual void ShowBox(SystemBox box) = 0;
    // The place is in pixels from the picture's top-left corner. Style 0 is the large indicator.
    virtual void ShowLoading(int x, int y, int style) = 0;
    virtual void HideLoading() = 0;
    virtual void OpenPage(const std::string& url) = 0;
    virtual bool ApprovePayment(const std::string& product, int amount, const std::string& orderId) = 0;
};

struct JavaOptions {
    std::filesystem::path jar = {};
    std::filesystem::path dataFolder = {};
    std::filesystem::path tvFile = {};  // Empty unless we play the TV launcher.
    int screenWidth = 960;
    int screenHeight = 640;
    bool checkJni = false;
};

class JavaHost {
public:
    // Throws StartupError.
    JavaHost(const JavaOptions& options, Shell& shell);
    ~JavaHost();
    JavaHost(const JavaHost&) = delete;
    JavaHost& operator=(const JavaHost&) = delete;

    // Runs the callbacks that Java has queued for the core.
    void Deliver();
    void AnswerBox(int id, int button);
};

}  // namespace desktop
