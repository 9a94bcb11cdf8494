/*
 * Finds, reads and keeps skeleton files under the stem of the name asked for. A stem without a
 * resource of its own falls back to the skeleton of the first family whose pattern fits it. The
 * names inside are then filled in for that member, so members of one family share the file on disk
 * but not the data in memory. The data is handed out as shared pointers, so armatures keep theirs
 * after an `unload`, and only the next `load` reads again.
 */
#include "engine/armature/ArmatureLibrary.h"

#include <fnmatch.h>

#include <set>

#include "base/Log.h"
#include "base/Resources.h"
#include "engine/action/Actions.h"
#include "engine/armature/ArmatureReader.h"
#include "engine/armature/JsonField.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace zorvy {

namespace {

constexpr std::string_view kFamiliesFile = "armatures/families.json";
/// Stands, in the names of armatures and pictures, for the last part of the file name that was asked for.
constexpr std::string_view kMemberMark = "{id}";

// "armature/pets/cat.json" becomes "pets/cat"; a name without a dot keeps its whole length.
std::string stemOf(std::string_view file) {
    constexpr std::string_view kFolder = "armature/";
    if (file.starts_with(kFolder)) file.remove_prefix(kFolder.size());
    return std::string(file.substr(0, file.rfind('.')));
}

std::string resourceOf(std::string_view stem) {
    return fmt::format("armatures/{}.json", stem);
}

// Armatures and the displays that refer to them are filled in alike, so nested armatures are still
// found by name. Only the first mark in a name is replaced.
void nameMember(ArmatureFile& armatures, std::string_view id) {
    const auto fill = [id](std::string& name) {
        if (const std::size_t at = name.find(kMemberMark); at != name.npos) name.replace(at, kMemberMark.size(), id);
    };
    for (ArmatureData& armature : armatures) {
        fill(armature.name);
        for (SlotData& slot : armature.slots) {
            for (DisplayData& display : slot.displays) fill(display.name);
        }
    }
}

// A set, so that a picture used by several slots is loaded and counted once.
std::set<std::string> picturesOf(const ArmatureFile& armatures) {
    std::set<std::string> pictures;
    for (const ArmatureData& armature : armatures) {
        for (const SlotData& slot : armature.slots) {
            for (const DisplayData& display : slot.displays) {
                if (!display.isArmature) pictures.insert(display.name);
            }
        }
    }
    return pictures;
}

}  // namespace

ArmatureLibrary::ArmatureLibrary() {
    const Result<std::string> text = Resources::get().read(kFamiliesFile);
    // Without this file there are simply no families.
    if (!text) return;
    const std::optional<Error> error = JsonField::read(kFamiliesFile, *text, [this](const JsonField& top) {
        for (const JsonField& family : top.items()) {
            for (const JsonField& pattern : family["files"].items()) {
                families_.push_back({pattern.text(), family["skeleton"].text()});
            }
        }
    });
    if (error) programmingError("{}", error->message);
}

std::string ArmatureLibrary::locate(const std::string& stem) const {
    if (!Resources::get().find(resourceOf(stem))) {
        for (const Family& family : families_) {
            if (fnmatch(family.pattern.c_str(), stem.c_str(), FNM_PATHNAME) == 0) return resourceOf(family.skeleton);
        }
    }
    return resourceOf(stem);
}

bool ArmatureLibrary::exists(std::string_view file) const {
    return Resources::get().find(locate(stemOf(file))).has_value();
}

Result<std::shared_ptr<const ArmatureFile>> ArmatureLibrary::load(std::string_view file) {
    const std::string stem = stemOf(file);
    // Only successes are kept, so a file that failed is tried again at the next call.
    if (const auto loaded = files_.find(stem); loaded != files_.end()) return loaded->second;

    const std::string resource = locate(stem);
    const Result<std::string> text = Resources::get().read(resource);
    if (!text) return text.error();
    Result<ArmatureFile> armatures = readArmatureFile(resource, *text);
    if (!armatures) return armatures.error();
    // "pets/cat" gives "cat". Without a slash, `rfind` gives `npos`, which plus 1 wraps to 0 and
    // takes the whole stem.
    nameMember(*armatures, stem.substr(stem.rfind('/') + 1));
    return files_[stem] = std::make_shared<const ArmatureFile>(std::move(*armatures));
}

// The skeleton itself is read before this returns; only the pictures come later. `done` is called
// even when the skeleton fails to load, so that the caller does not wait for ever.
void ArmatureLibrary::loadInBackground(std::string_view file, std::function<void()> done) {
    const Result<std::shared_ptr<const ArmatureFile>> armatures = load(file);
    if (!armatures) logError("{}", armatures.error().message);
    const std::set<std::string> pictures = armatures ? picturesOf(**armatures) : std::set<std::string>();

    // The action counts as one more load, so that `done` comes later even when there are no pictures.
    const auto pending = std::make_shared<std::size_t>(pictures.size() + 1);
    // The copies of this function share one count: 3 pictures make it 4, and the fourth arrival
    // calls `done`. The count is a plain number, so the arrivals must all come on one thread.
    const auto arrive = [pending, done = std::move(done)](auto&&...) {
        if (--*pending == 0 && done) done();
    };
    for (const std::string& picture : pictures) TextureCache::get().loadInBackground(picture, arrive);
    Director::get().getScene().runAction(act::call(arrive));
}

bool ArmatureLibrary::isLoaded(std::string_view file) const {
    return files_.contains(stemOf(file));
}

void ArmatureLibrary::unload(std::string_view file) {
    files_.erase(stemOf(file));
}

}  // namespace zorvy
