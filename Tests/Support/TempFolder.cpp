/*
 * Makes a folder with a unique name for a test, fills it on request and removes it with all its
 * contents at the end.
 */
#include "Support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace support {
namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::string name = fs::temp_directory_path() / "doudizhu-XXXXXX";
    // Replaces the six X in place, so name holds the real path only afterwards.
    if (!::mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    m_path = name;
}

TempFolder::~TempFolder() {
    // Takes the error instead of an exception, which must not leave a destructor.
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

fs::path TempFolder::Write(std::string_view name, std::string_view bytes) const {
    fs::path file = m_path / name;
    // The name may contain subfolders.
    fs::create_directories(file.parent_path());
    if (!(std::ofstream(file, std::ios::binary) << bytes)) throw std::runtime_error("cannot write " + file.string());
    return file;
}

}  // namespace support
