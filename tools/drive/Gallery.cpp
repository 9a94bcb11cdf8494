#include "tools/drive/Gallery.h"

#include <unistd.h>

#include <set>

#include "core/Digest.h"
#include "tools/drive/Rig.h"
#include "ui/screen/ClearPlace.h"
#include "ui/screen/ViewStack.h"

namespace zorvy::drive {
namespace {

/// The overlays that come and go by themselves, on their layers: a toast, the power panel and the banner.
constexpr std::pair<LAYER_TYPE, std::string_view> kOverlays[] = {
    {TIPS_LYAER, "word_bg"}, {TIPS_LYAER_II, "Image_1"}, {VIDEO_LYAER, "banner"}};

/// Says so when an overlay in the picture hides a control or a heading of the screens below it.
void reportCoveringOverlays(const std::filesystem::path& file) {
    for (const auto& [layer, name] : kOverlays) {
        const std::vector<Rect> below = controlsAndHeadings(layer);
        for (const Ref<Node>& overlay : SceneHelper::get().getLayer(layer).getChildren()) {
            const Node* part = overlay->isShown() ? overlay->findChild(name) : nullptr;
            if (!part || !part->isShown()) continue;
            const Rect box = part->getWorldBox();
            for (const Rect& other : below) {
                if (box.intersection(other).empty()) continue;
                fmt::print(stderr, "{}: the {} at {},{} {}x{} covers a control or a heading at {},{} {}x{}\n",
                           file.string(), name, box.x, box.y, box.width, box.height, other.x, other.y, other.width,
                           other.height);
                break;
            }
        }
    }
}

}  // namespace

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
    reportCoveringOverlays(file);
    return std::nullopt;
}

}  // namespace zorvy::drive
