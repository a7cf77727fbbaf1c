// The real Java part in a real virtual machine, without a window. What it asks of the desktop is written down.
#pragma once

#include <functional>
#include <optional>

#include "Desktop/JavaHost.h"
#include "Support/LogCapture.h"
#include "Support/TempFolder.h"

namespace support {

// Fills in what a test leaves empty: the built Java part, checks on, and `fallback` as the data folder. Benchmarks
// switch the checks off by setting DDZ_NO_JNI_CHECKS in their environment. Unless a test has set LC_ALL itself, the
// virtual machine will start with numbers in a locale that writes a decimal comma, whatever LC_ALL the runner gave;
// throws when the system lacks that locale.
desktop::JavaOptions ForTest(desktop::JavaOptions options, const TempFolder& fallback);

class TestJava : private desktop::Shell {
public:
    explicit TestJava(desktop::JavaOptions options = {});

    // One frame's callbacks.
    void Deliver() { m_host->Deliver(); }
    // Delivers until `done`, for at most ten real seconds. The test clock does not move.
    [[nodiscard]] bool DeliverUntil(const std::function<bool()>& done);
    // Answers the oldest box; the core hears of it with the next delivery.
    void AnswerBox(int button);
    // Stops the Java part and starts it again on the same data.
    void Restart();

    const std::filesystem::path& DataFolder() const { return m_options.dataFolder; }

    LogCapture log;
    std::vector<desktop::SystemBox> boxes;
    std::vector<std::string> pages;
    bool loadingShown = false;
    bool approvePayments = false;

private:
    void ShowBox(desktop::SystemBox box) override { boxes.push_back(std::move(box)); }
    void ShowLoading(int, int, int) override { loadingShown = true; }
    void HideLoading() override { loadingShown = false; }
    void OpenPage(const std::string& url) override { pages.push_back(url); }
    bool ApprovePayment(const std::string&, int, const std::string&) override { return approvePayments; }

    TempFolder m_folder;
    desktop::JavaOptions m_options;
    std::optional<desktop::JavaHost> m_host;
};

}  // namespace support
