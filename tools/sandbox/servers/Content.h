#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "base/Run.h"
#include "tools/sandbox/servers/Web.h"

namespace zorvy::sandbox {

/// The content server: the files of the hot update, and their index "cells.xml", the same for every platform.
class Content : public Service<Content> {
public:
    static constexpr std::string_view kPrefix = "/cdn";

    enum class Fault {
        None,
        Corrupt,   ///< served with other bytes than the index promises
        CutShort,  ///< its download breaks off half-way
        Missing,   ///< in the index, but not served
    };

    struct File {
        std::string bytes;
        Fault fault = Fault::None;
    };

    /// Offers every file below the folder, as it is now.
    void addFolder(const std::filesystem::path& folder);
    /// Nothing for a path that is not the index or a file.
    std::optional<WebPage> serve(std::string_view path) const;

    /// By their name inside the client's `res` folder. No name is checked, so that tests can offer hostile ones.
    std::map<std::string, File> files;
    /// The client version that the index is made for; any when empty.
    std::string version;

private:
    std::string index() const;
};

}  // namespace zorvy::sandbox
