// Where the app's files are: the read-only assets, and one folder that it may write to.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::files {

// The folders are searched in order, so an earlier one can replace single files of a later one.
void SetAssetFolders(std::vector<std::filesystem::path> folders);
void SetWritableFolder(std::filesystem::path folder);
const std::filesystem::path& WritableFolder();

// An absolute name as it is; otherwise the asset of that name, or where it would be in the writable folder.
std::filesystem::path FullPath(std::string_view name);

// The whole file at FullPath(name); nothing when it cannot be read.
std::optional<std::string> Read(std::string_view name);

// Owner-only, through a temporary file and a rename: a kill leaves the old content or the new.
[[nodiscard]] bool Write(const std::filesystem::path& path, std::string_view bytes);

// Whether a name from outside can only mean one file of a folder: not empty, and without "..", "/" or "\".
bool IsPlainName(std::string_view name);

}  // namespace engine::files
