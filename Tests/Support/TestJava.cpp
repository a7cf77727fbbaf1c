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

// The virtual machine puts the process in the user's locale as it starts, and a user's locale may write a decimal
// comma. Unless a test has chosen the whole locale, the machine meets one, so that nothing signed or sent follows it.
void MeetADecimalComma() {
    if (const char* all = std::getenv("LC_ALL"); all && *all) return;
    if (!HasLocale(kDecimalCommaLocale)) {
        throw std::runtime_error(std::string("the locale ") + kDecimalCommaLocale +
                                 " is missing: scripts/setup makes it");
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
