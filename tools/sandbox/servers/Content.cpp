/*
 * Keeps the offered files in memory by name and answers web paths from them. The index is built
 * anew for each request from the same map, and a file's fault changes what is served but not what
 * the index says.
 */
#include "tools/sandbox/servers/Content.h"

#include <pugixml.hpp>
#include <sstream>

#include "base/Files.h"
#include "tools/sandbox/core/Crypto.h"

namespace zorvy::sandbox {

namespace fs = std::filesystem;

void Content::addFolder(const fs::path& folder) {
    std::error_code error;
    // The error code keeps a missing folder from throwing; the walk just ends there.
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (const Result<std::string> bytes = readFile(entry->path())) {
            files[entry->path().lexically_relative(folder).string()] = {*bytes};
        }
    }
}

std::optional<WebPage> Content::serve(std::string_view path) const {
    if (!path.starts_with(kPrefix)) return std::nullopt;
    // The platform's part is skipped unread: "/cdn/android/a/b.png" gives the name "a/b.png".
    const std::size_t platformEnd = path.find('/', kPrefix.size() + 1);
    if (platformEnd == std::string_view::npos) return std::nullopt;
    const std::string name(path.substr(platformEnd + 1));
    if (name == "cells.xml") return WebPage{.contentType = "text/xml", .body = index()};

    const auto found = files.find(name);
    if (found == files.end() || found->second.fault == Fault::Missing) return std::nullopt;
    const File& file = found->second;
    WebPage page{
        .contentType = "application/octet-stream", .body = file.bytes, .cutShort = file.fault == Fault::CutShort};
    // One bit of the copy is flipped, so the size still fits the index but the hash does not. An
    // empty file has no byte to change.
    if (file.fault == Fault::Corrupt && !page.body.empty()) page.body.back() ^= 1;
    return page;
}

std::string Content::index() const {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("cells");
    if (!version.empty()) root.append_attribute("version") = version.c_str();
    for (const auto& [name, file] : files) {
        pugi::xml_node cell = root.append_child("cell");
        cell.append_attribute("name") = name.c_str();
        cell.append_attribute("size") = file.bytes.size();
        cell.append_attribute("sha256") = sha256Hex(file.bytes).c_str();
    }
    std::ostringstream text;
    document.save(text);
    return std::move(text).str();
}

}  // namespace zorvy::sandbox
