// What cutting and dispatching add to the bare cipher, on a stream of 1 KB packets.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "Lobby/Link/CipherContext.h"
#include "Lobby/Link/SmartSocket.h"
#include "Platform/ServiceSettings.h"

namespace {

// Feeds a prepared stream of 256 packets to a link, and compares the time with that of running the
// cipher over as many body bytes in one call. Only the link's time is reported as the benchmark's
// own; the cipher's enters the ratio alone.
constexpr int kPackets = 256;
constexpr int kBodySize = 1024;

class CountingLink : public SmartSocket {
public:
    void OnPacketDefault(short, const char*, int) override { ++packets; }

    std::int64_t packets = 0;
};

std::string Stream() {
    // The size goes low byte first and leaves out the four bytes of the header: 1024 gives 0 and
    // 4.
    const std::string header = {kBodySize & 0xFF, kBodySize >> 8, 99, 0};
    std::string stream;
    for (int i = 0; i < kPackets; ++i) stream += header + std::string(kBodySize, static_cast<char>(i));
    return stream;
}

double Seconds(auto work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The two take turns, so that a busy machine slows both alike. The bare cipher runs over the bodies without a pause.
void ReceiveStream(benchmark::State& state) {
    std::string stream = Stream();
    CountingLink link;
    link.GotoLinkStep(LINK_STEP_CONNECTED);

    std::string bodies(kPackets * kBodySize, 'x');
    const CipherContext bare;
    const platform::ServiceSettings& settings = platform::Settings();
    // Set up once, outside the timing, so the ratio is to the cipher's running cost without its
    // key setup.
    EVP_DecryptInit_ex(bare, EVP_aes_256_cfb128(), nullptr, settings.packetKey.data(), settings.packetIv.data());

    double linkSeconds = 0;
    double bareSeconds = 0;
    for (auto _ : state) {
        bareSeconds += Seconds([&] { bare.Transform(bodies.data(), bodies.data(), bodies.size()); });
        const double seconds = Seconds([&] { link.onDataArrived(stream.data(), static_cast<int>(stream.size()), 0); });
        state.SetIterationTime(seconds);
        linkSeconds += seconds;
    }
    // The link counts over all passes, so after three of them it must have seen 768 packets.
    if (link.packets != state.iterations() * kPackets) state.SkipWithError("packets were lost");
    // Bodies only: 262144 bytes a pass, without the 1024 bytes of headers.
    state.SetBytesProcessed(state.iterations() * kPackets * kBodySize);
    state.counters["times_bare_cipher"] = linkSeconds / bareSeconds;
    state.SetLabel("target 1.5 times the bare cipher");
}
BENCHMARK(ReceiveStream)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
