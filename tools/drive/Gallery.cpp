#include "tools/drive/Gallery.h"

#include <unistd.h>

#include <set>

#include "core/Digest.h"
#include "tools/drive/Rig.h"
#include "ui/screen/ViewStack.h"

namespace zorvy::drive {

std::optional<Error> addToGallery(Rig& rig, const std::filesystem::path& folder) {
    BaseLogic* top = rig.hasQuit() ? nullptr : ViewStack::get().getTopLogic();
    if (!top) return std::nullopt;
    BaseLogic& screen = top->getFramedLogic();
    std::set<std::string_view> panels;
    for (const Ref<BaseLogic>& child : screen.getChildLogics()) {
        if (child->getView().isShown()) panels.insert(child->getCSBName());
    }
    const std::string variant = md5Hex(fmt::format("{}{}", screen.getCSBName(), fmt::join(panels, ","))).substr(0, 4);
    const std::filesystem::path file = folder / fmt::format("{}-{}.png", screen.getClassName(), variant);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (std::filesystem::exists(file, error)) return std::nullopt;
    // Drivers run side by side and reach the same screens: each writes its own file and puts it in place whole.
    std::filesystem::path part = file;
    part += fmt::format(".{}.part", getpid());
    if (std::optional<Error> failure = rig.camera().save(part)) return failure;
    std::filesystem::rename(part, file, error);
    if (error) return Error{fmt::format("{} could not be saved: {}", file.string(), error.message())};
    return std::nullopt;
}

}  // namespace zorvy::drive
