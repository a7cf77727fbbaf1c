// A layout file, opened to write the editor's changes into it. It finds elements as the reader does.
#pragma once

#include <tinyxml.h>

#include <filesystem>
#include <map>
#include <string>

namespace layout {

// By control key, then by attribute name.
using Changes = std::map<std::string, std::map<std::string, std::string>>;

class LayoutFile {
public:
    // Reads the file and leaves a dated copy beside it. Nothing else may be called when that fails.
    [[nodiscard]] bool Open(const std::string& name);

    // TV weights belong to overlays, and are passed over. False when the file lacks the layout.
    [[nodiscard]] bool ChangeLayout(const std::string& layoutKey, const Changes& changes);
    // Adds the overlay and its entries where they are missing.
    void ChangeOverlay(const std::string& layoutKey, const std::string& id, const Changes& changes);
    void SetTVMode(int mode);

    [[nodiscard]] bool Save() const;

private:
    static TiXmlElement* FindSubGUIElem(TiXmlElement& element, const std::string& key);

    std::filesystem::path m_path;
    TiXmlDocument m_document;
};

}  // namespace layout
