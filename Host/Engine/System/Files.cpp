#include "Engine/System/Files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace engine::files {
namespace fs = std::filesystem;
namespace {

std::vector<fs::path> g_assetFolders;
fs::path g_writableFolder;

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return ::fsync(descriptor) == 0;
}

}  // namespace

void SetAssetFolders(std::vector<fs::path> folders) {
    g_assetFolders = std::move(folders);
}

void SetWritableFolder(fs::path folder) {
    g_writableFolder = std::move(folder);
}

const fs::path& WritableFolder() {
    return g_writableFolder;
}

fs::path FullPath(std::string_view name) {
    std::error_code ignored;
    for (const fs::path& folder : g_assetFolders) {
        if (fs::path path = folder / name; fs::exists(path, ignored)) return path;
    }
    return g_writableFolder / name;
}

std::optional<std::string> Read(std::string_view name) {
    const fs::path path = FullPath(name);
    std::error_code ignored;
    if (!fs::is_regular_file(path, ignored)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

bool Write(const fs::path& path, std::string_view bytes) {
    std::string temporary = path.string() + ".XXXXXX";
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) return false;
    const bool written = WriteAll(descriptor, bytes);
    const bool closed = ::close(descriptor) == 0;
    if (written && closed && ::rename(temporary.c_str(), path.c_str()) == 0) return true;
    ::unlink(temporary.c_str());
    return false;
}

bool IsPlainName(std::string_view name) {
    return !name.empty() && name.find("..") == name.npos && name.find_first_of("/\\") == name.npos;
}

}  // namespace engine::files
