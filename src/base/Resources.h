#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"
#include "base/Run.h"

namespace zorvy {

/// Finds the game's files by their name inside a `res` folder, such as "layouts/common/Level2View.xml".
/// It starts with the folders beside the program: "res", and "generated" for what the build makes.
class Resources : public Service<Resources> {
public:
    Resources();

    /// Puts a folder before all others, as hot updates and tests do.
    void addFolder(std::filesystem::path folder);
    const std::vector<std::filesystem::path>& folders() const { return folders_; }

    /// Nothing for a name that is missing, or that would lead out of the folders.
    std::optional<std::filesystem::path> find(std::string_view name) const;
    Result<std::string> read(std::string_view name) const;
    /// The sorted names of all files below `folder` that end in `extension` (".xml").
    std::vector<std::string> list(std::string_view folder, std::string_view extension) const;

private:
    std::vector<std::filesystem::path> folders_;
};

}  // namespace zorvy
