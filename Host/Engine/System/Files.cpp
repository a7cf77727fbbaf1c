#include "Engine/System/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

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

class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(m_descriptor, other.m_descriptor);
        return *this;
    }
    ~Descriptor() {
        if (m_descriptor >= 0) ::close(m_descriptor);
    }

    explicit operator bool() const { return m_descriptor >= 0; }
    int Get() const { return m_descriptor; }

private:
    int m_descriptor = -1;
};

bool IsOwnStoredFile(const struct stat& status) {
    return S_ISREG(status.st_mode) && std::uintmax_t(status.st_size) <= kLargestStoredFile;
}

// The writable folder itself is the player's choice and may be reached through a link; nothing inside it is.
Descriptor OpenFolderOf(const fs::path& name) {
    if (name.empty() || name.is_absolute() || !name.has_filename()) return {};
    const fs::path& top = g_writableFolder.empty() ? fs::path(".") : g_writableFolder;
    Descriptor folder(::open(top.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    for (auto part = name.begin(); folder && std::next(part) != name.end(); ++part) {
        if (*part == "..") return {};
        if (*part == ".") continue;
        folder = Descriptor(::openat(folder.Get(), part->c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    }
    return folder;
}

struct StoredEntry {
    Descriptor folder;
    std::string name;
    struct stat status{};
};

// What stands under the name, looked at without following it; nothing unless it is a stored file of its own.
std::optional<StoredEntry> LookUp(std::string_view name) {
    const fs::path relative(name);
    StoredEntry entry{OpenFolderOf(relative), relative.filename()};
    if (!entry.folder || ::fstatat(entry.folder.Get(), entry.name.c_str(), &entry.status, AT_SYMLINK_NOFOLLOW) != 0 ||
        !IsOwnStoredFile(entry.status)) {
        return std::nullopt;
    }
    return entry;
}

std::optional<std::string> ReadAll(const Descriptor& file, std::uintmax_t expected) {
    std::string bytes;
    bytes.reserve(expected);
    char chunk[64 << 10];
    while (true) {
        const ssize_t count = ::read(file.Get(), chunk, sizeof chunk);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return std::nullopt;
        if (count == 0) return bytes;
        // The file grew while it was read.
        if (bytes.size() + count > kLargestStoredFile) return std::nullopt;
        bytes.append(chunk, count);
    }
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
    auto entry = LookUp(name);
    if (!entry) return std::nullopt;
    // What stands there may change after the look: a link is then refused, and a pipe opens without a writer.
    const Descriptor file(
        ::openat(entry->folder.Get(), entry->name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file || ::fstat(file.Get(), &entry->status) != 0 || !IsOwnStoredFile(entry->status)) return std::nullopt;
    return ReadAll(file, entry->status.st_size);
}

std::optional<std::uintmax_t> StoredFileSize(std::string_view name) {
    const auto entry = LookUp(name);
    return entry ? std::optional<std::uintmax_t>(entry->status.st_size) : std::nullopt;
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
