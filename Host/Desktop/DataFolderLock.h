// One copy of the game to a data folder. Each copy reads what is stored as it starts and writes it whole at every
// change, and clears away what a kill left half-written: a second copy on the same folder would undo what the first
// stored, and take the first one's save under way for such a leftover. The lock is the folder's own, so there is no
// file to make or leave behind, and the system lets go of it when the process ends, however it ends.
#pragma once

#include <filesystem>
#include <string>

#include "Desktop/StartupError.h"

namespace desktop {

// Another copy of the game holds the folder.
struct FolderInUse : StartupError {
    explicit FolderInUse(const std::filesystem::path& folder);
    // What the player reads in the box, in the game's own words.
    std::string ForThePlayer() const;

    std::filesystem::path folder;
};

class DataFolderLock {
public:
    // Makes the folder, owner-only, where it is missing, and holds it until destroyed. Throws FolderInUse, having
    // touched nothing in the folder. A folder that cannot be made or opened is not held: the game runs on it and
    // stores nothing.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int m_descriptor = -1;
};

}  // namespace desktop
