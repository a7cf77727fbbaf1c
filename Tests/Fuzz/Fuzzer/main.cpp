// What libFuzzer calls. scripts/fuzz chooses the target with DDZ_FUZZ_TARGET, names in DDZ_FUZZ_SEEDS the folder that
// its seeds are written to, and in DDZ_FUZZ_LAST a file that holds each input while it runs. Without a target the
// program lists them.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Fuzz/Fuzzer/Mutation.h"
#include "Fuzz/Targets/Target.h"
#include "Platform/Text.h"

namespace {

// Never destroyed: libFuzzer leaves through exit(), which ends the core's statics first.
fuzz::Target* g_target = nullptr;

void WriteSeeds(const std::filesystem::path& folder) {
    int number = 0;
    for (const std::string& seed : g_target->Seeds()) {
        std::ofstream(folder / platform::Format("seed-%02d", ++number), std::ios::binary) << seed;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::string_view name = platform::TextOf(std::getenv("DDZ_FUZZ_TARGET"));
    g_target = fuzz::MakeTarget(name).release();
    if (!g_target) {
        for (const std::string& known : fuzz::TargetNames()) std::puts(known.c_str());
        std::exit(name.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    if (const char* folder = std::getenv("DDZ_FUZZ_SEEDS")) WriteSeeds(folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    // A stack that runs out kills the process before anything can report it.
    static const char* const last = std::getenv("DDZ_FUZZ_LAST");
    if (last) std::ofstream(last, std::ios::binary).write(data, static_cast<std::streamsize>(size));
    g_target->Run({data, size});
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t room, unsigned seed) {
    return fuzz::Mutate({data, size}, seed).copy(data, room);
}
