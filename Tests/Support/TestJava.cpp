#include "Support/TestJava.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

#include "Engine/System/Files.h"
#include "Support/BuildTree.h"
#include "Support/ProcessLocale.h"

namespace support {
using namespace std::chrono_literals;

namespace {

// The LC_ALL that the runner gave, as many build images set; empty when none.
const std::string g_runnersLocale = [] {
    const char* all = std::getenv("LC_ALL");
    return std::string(all ? all : "");
}();

// The categories that LC_ALL stands for beside the one of numbers.
constexpr const char* kOtherCategories[] = {"LC_CTYPE",     "LC_COLLATE",     "LC_MESSAGES",      "LC_MONETARY",
                                            "LC_TIME",      "LC_PAPER",       "LC_NAME",          "LC_ADDRESS",
                                            "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION"};

// The virtual machine puts the process in the user's locale as it starts, and a user's locale may write a decimal
// comma. Unless a test has chosen the whole locale, the machine meets one, so that nothing signed or sent follows it.
// The runner's LC_ALL would stand above it, so each of the other categories takes that instead.
void MeetADecimalComma() {
    const char* all = std::getenv("LC_ALL");
    const std::string chosen = all ? all : "";
    if (!chosen.empty() && chosen != g_runnersLocale) return;
    if (!HasLocale(kDecimalCommaLocale)) {
        throw std::runtime_error(std::string("the locale ") + kDecimalCommaLocale +
                                 " is missing: scripts/setup makes it");
    }
    if (!chosen.empty()) {
        for (const char* category : kOtherCategories) ::setenv(category, chosen.c_str(), true);
        ::unsetenv("LC_ALL");
    }
    ::setenv("LC_NUMERIC", kDecimalCommaLocale, true);
}

}  // namespace

desktop::JavaOptions ForTest(desktop::JavaOptions options, const TempFolder& fallback) {
    MeetADecimalComma();
    options.jar = BuildTree() / "doudizhu.jar";
    options.checkJni = std::getenv("DDZ_NO_JNI_CHECKS") == nullptr;
    if (options.dataFolder.empty()) options.dataFolder = fallback.Path();
    return options;
}

TestJava::TestJava(desktop::JavaOptions options) : m_options(ForTest(std::move(options), m_folder)) {
    engine::files::SetWritableFolder(DataFolder());
    Restart();
}

bool TestJava::DeliverUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    for (Deliver(); !done(); Deliver()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(500us);
    }
    return true;
}

void TestJava::AnswerBox(int button) {
    m_host->AnswerBox(boxes.at(0).id, button);
    boxes.erase(boxes.begin());
}

void TestJava::Restart() {
    m_host.emplace(m_options, static_cast<Shell&>(*this));
}

}  // namespace support
