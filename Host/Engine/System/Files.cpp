#include "Engine/System/Files.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "Engine/System/Log.h"

namespace engine::files {
namespace fs = std::filesystem;
namespace {

std::vector<fs::path> g_assetFolders;
fs::path g_writableFolder;
std::function<void()> g_failedSaveListener;
bool g_saveHasFailed = false;

constexpr std::string_view kTemporaryLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

bool IsTemporaryOf(std::string_view name, std::string_view target) {
    if (!name.starts_with(target)) return false;
    const std::string_view suffix = name.substr(target.size());
    return suffix.size() == kTemporarySuffix.size() && suffix.front() == '.' &&
           suffix.find_first_not_of(kTemporaryLetters, 1) == suffix.npos;
}

bool IsUnfinishedWrite(const fs::directory_entry& entry) {
    const std::string name = entry.path().filename().string();
    const auto isOurs = [&name](std::string_view stored) { return IsTemporaryOf(name, stored); };
    if (std::ranges::none_of(kStoredFiles, isOurs)) return false;
    // mkstemp makes a plain file; a link of that name is not ours, wherever it leads.
    std::error_code ignored;
    return entry.symlink_status(ignored).type() == fs::file_type::regular;
}

// The rename never came, so the old content is still in place and the copy is of no use.
void RemoveUnfinishedWrites(const fs::path& folder) {
    std::error_code error;
    std::vector<fs::path> unfinished;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (IsUnfinishedWrite(*entry)) unfinished.push_back(entry->path());
    }
    for (const fs::path& path : unfinished) {
        if (!fs::remove(path, error) && error) LogError("Cannot remove %s: %s", path.c_str(), error.message().c_str());
    }
}

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return ::fsync(descriptor) == 0;
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code ignored;
    if (!fs::is_regular_file(path, ignored)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

}  // namespace

void SetAssetFolders(std::vector<fs::path> folders) {
    g_assetFolders = std::move(folders);
}

void SetWritableFolder(fs::path folder) {
    g_writableFolder = std::move(folder);
    RemoveUnfinishedWrites(g_writableFolder);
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

fs::path StoredPath(std::string_view name) {
    return g_writableFolder / name;
}

std::optional<std::string> Read(std::string_view name) {
    return ReadFile(FullPath(name));
}

std::optional<std::string> ReadStored(std::string_view name) {
    return ReadFile(StoredPath(name));
}

bool Write(const fs::path& path, std::string_view bytes) {
    std::string temporary = path.string() + std::string(kTemporarySuffix);
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) {
        ReportFailedSave();
        return false;
    }
    const bool written = WriteAll(descriptor, bytes);
    const bool closed = ::close(descriptor) == 0;
    if (written && closed && ::rename(temporary.c_str(), path.c_str()) == 0) return true;
    ::unlink(temporary.c_str());
    ReportFailedSave();
    return false;
}

void ListenForFailedSaves(std::function<void()> listener) {
    g_failedSaveListener = std::move(listener);
    if (g_saveHasFailed && g_failedSaveListener) g_failedSaveListener();
}

void ReportFailedSave() {
    g_saveHasFailed = true;
    if (g_failedSaveListener) g_failedSaveListener();
}

bool IsPlainName(std::string_view name) {
    return !name.empty() && name.find("..") == name.npos && name.find_first_of("/\\") == name.npos;
}

}  // namespace engine::files
