#include "tools/drive/Gallery.h"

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
    return std::filesystem::exists(file, error) ? std::nullopt : rig.camera().save(file);
}

}  // namespace zorvy::drive
