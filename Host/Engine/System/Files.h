// Where the app's files are: the read-only assets, and one folder that it may write to.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::files {

// The folders are searched in order, so an earlier one can replace single files of a later one.
void SetAssetFolders(std::vector<std::filesystem::path> folders);
// Set at start, when it also loses what a kill while writing one of the stored files left there.
void SetWritableFolder(std::filesystem::path folder);
const std::filesystem::path& WritableFolder();

// The files that the game writes itself and reads back. They are in the writable folder alone: a file of the same
// name in an asset folder is neither read nor replaced.
inline constexpr std::string_view kLastLoginFile = "config.cfg";
inline constexpr std::string_view kPasswordKeyFile = "password.key";
inline constexpr std::string_view kStoredFiles[] = {kLastLoginFile, kPasswordKeyFile};

// An absolute name as it is; otherwise the asset of that name, or where it would be in the writable folder.
std::filesystem::path FullPath(std::string_view name);
// The stored file of that name, in the writable folder.
std::filesystem::path StoredPath(std::string_view name);

// The whole file at FullPath(name); nothing when it cannot be read.
std::optional<std::string> Read(std::string_view name);

// Far beyond anything that the game keeps in its writable folder: the largest product picture that the Java part
// stores there is a little over 4 MiB, the login record and the key are a few hundred bytes.
inline constexpr std::uintmax_t kLargestStoredFile = 8 << 20;
// The whole file at StoredPath(name), when it is a file of its own of at most kLargestStoredFile bytes. Anything else
// that stands there counts as absent, and is neither followed nor opened: a link may lead out of the folder or to a
// device that reads without end, and opening a pipe waits for a writer that never comes. The name may lead into a
// folder of the writable folder, through no link either.
std::optional<std::string> ReadStored(std::string_view name);
// The size of the file that ReadStored would read, without reading it; nothing when it would read none.
std::optional<std::uintmax_t> StoredFileSize(std::string_view name);

// Write's temporary file is the target's name and this, whose six X mkstemp replaces with letters or digits.
inline constexpr std::string_view kTemporarySuffix = ".XXXXXX";

// Owner-only, through a temporary file and a rename: a kill leaves the old content or the new. A failure is reported.
[[nodiscard]] bool Write(const std::filesystem::path& path, std::string_view bytes);

// Every save that fails, the engine's own and those of the Java part, reaches the one listener on the frame thread, so
// that the game can tell the player. A listener that comes after a failure hears of it at once.
void ListenForFailedSaves(std::function<void()> listener);
void ReportFailedSave();

// Whether a name from outside can only mean one file of a folder: not empty, and without "..", "/" or "\".
bool IsPlainName(std::string_view name);

}  // namespace engine::files
