#include "Support/TestJava.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "Engine/System/Files.h"
#include "Support/BuildTree.h"

namespace support {
using namespace std::chrono_literals;

desktop::JavaOptions ForTest(desktop::JavaOptions options, const TempFolder& fallback) {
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
