#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"
#include "base/Run.h"
#include "engine/armature/ArmatureData.h"

namespace zorvy {

/// The loaded skeleton files. The file "battle/release_skill" is res/armatures/battle/release_skill.json; a leading
/// "armature/" and any extension are ignored. A name without a file of its own may belong to one of the families of
/// res/armatures/families.json, which share a skeleton and differ in their pictures.
class ArmatureLibrary : public Service<ArmatureLibrary> {
public:
    ArmatureLibrary();

    bool exists(std::string_view file) const;
    /// Reads the file, unless it is loaded.
    Result<std::shared_ptr<const ArmatureFile>> load(std::string_view file);
    /// Loads the file and has its pictures rasterised on another thread. `done` runs once, in a later frame, also
    /// when something is missing or malformed.
    void loadInBackground(std::string_view file, std::function<void()> done);
    bool isLoaded(std::string_view file) const;
    /// Armatures that show the file keep their data.
    void unload(std::string_view file);

private:
    struct Family {
        std::string pattern;
        std::string skeleton;
    };

    /// The resource that holds the skeleton.
    std::string locate(const std::string& stem) const;

    std::vector<Family> families_;
    std::map<std::string, std::shared_ptr<const ArmatureFile>> files_;
};

}  // namespace zorvy
