#include "Desktop/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "Engine/System/Log.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

// The Java part makes the folders that it keeps so too.
constexpr mode_t kOwnerOnly = S_IRWXU;

// Each missing level, as the Java part would make it. What cannot be made shows when the folder is opened.
void MakeFolder(const fs::path& folder) {
    fs::path level;
    for (const fs::path& part : folder) {
        level /= part;
        ::mkdir(level.c_str(), kOwnerOnly);
    }
}

}  // namespace

FolderInUse::FolderInUse(const fs::path& folder)
    : StartupError("the data folder " + folder.string() + " is in use by another copy of the game"), folder(folder) {}

std::string FolderInUse::ForThePlayer() const {
    return "斗地主已在另一个窗口中运行，\n正在使用数据文件夹：\n" + folder.string();
}

DataFolderLock::DataFolderLock(const fs::path& folder) {
    MakeFolder(folder);
    // Closed on exec, so that no program that the game starts, such as a browser, goes on holding the folder.
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        m_descriptor = descriptor;
        return;
    }
    const int error = errno;
    ::close(descriptor);
    if (error == EWOULDBLOCK) {
        throw FolderInUse(folder);
    }
    // A file system without locks still stores; only a second copy is not kept away.
    engine::LogError("Cannot lock the data folder %s: %s", folder.c_str(), std::strerror(error));
}

DataFolderLock::~DataFolderLock() {
    if (m_descriptor >= 0) ::close(m_descriptor);
}

}  // namespace desktop
