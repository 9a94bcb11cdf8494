/*
 * Turns a property list and the image it names into frames that can be measured or cut out by
 * name. Loading checks each frame against the decoded image and refuses the whole sheet at the
 * first bad one. Cutting relies on that: it reads the image without checking bounds again, and
 * limits itself just to the untrimmed frame it fills. Sizes come from the untrimmed frame, so they
 * match the image that a cut gives.
 */
#include "engine/render/SpriteSheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <pugixml.hpp>
#include <vector>

#include "base/Files.h"
#include "base/Resources.h"
#include "engine/art/ImageDecoding.h"
#include "engine/render/ImageTools.h"

namespace zorvy {
namespace {

constexpr int kMaxSide = 4096;

/// The value after the first of these keys that a `<dict>` holds.
pugi::xml_node valueOf(const pugi::xml_node& dict, std::initializer_list<std::string_view> keys) {
    // A property list writes a key and its value as neighbouring elements, so the value is the
    // next sibling. When several of the keys are present, their order in the document decides. An
    // empty node comes back when none is, and pugixml lets that be searched in turn, so lookups
    // can be chained.
    for (const pugi::xml_node key : dict.children("key")) {
        if (std::ranges::find(keys, key.child_value()) != keys.end()) return key.next_sibling();
    }
    return {};
}

/// The numbers of a text such as "{{2,2},{40,30}}"; none when one of them is out of range.
std::vector<float> numbersOf(const pugi::xml_node& value) {
    std::vector<float> numbers;
    const std::string_view text = value.child_value();
    for (const char* at = text.data(); at < text.data() + text.size();) {
        float number = 0;
        const auto [end, error] = std::from_chars(at, text.data() + text.size(), number);
        // Nothing was parsed here, so a brace, comma or space is stepped over one character at a
        // time. "{{2,2},{40,30}}" thus gives 2, 2, 40, 30.
        if (end == at) {
            ++at;
            continue;
        }
        // The comparison is negated so that NaN, which from_chars accepts, fails it as well. The
        // limit also keeps the later rounding to int in range.
        if (error != std::errc() || !(std::abs(number) <= kMaxSide)) return {};
        numbers.push_back(number);
        at = end;
    }
    return numbers;
}

std::optional<SpriteSheet::Frame> readFrame(const pugi::xml_node& dict, const Image& image) {
    const std::vector<float> box = numbersOf(valueOf(dict, {"frame", "textureRect"}));
    if (box.size() != 4) return std::nullopt;
    std::vector<float> full = numbersOf(valueOf(dict, {"sourceSize", "spriteSourceSize"}));
    // Without a usable full size the frame counts as untrimmed.
    if (full.size() != 2) full = {box[2], box[3]};
    // From the centre of the full frame to that of the trimmed one, with y up.
    std::vector<float> offset = numbersOf(valueOf(dict, {"offset", "spriteOffset"}));
    // A missing offset becomes 0, 0.
    offset.resize(2);

    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    // A full frame of 100 by 50, trimmed to 40 by 30 with offset (5, 4), has left = 60 / 2 + 5 =
    // 35 and top = 20 / 2 - 4 = 6; the vertical offset is subtracted because rows count downwards.
    // A boolean in a property list is an element named true or false, so its name is read rather
    // than its text.
    const SpriteSheet::Frame frame{whole(box[0]),
                                   whole(box[1]),
                                   whole(box[2]),
                                   whole(box[3]),
                                   std::string_view(valueOf(dict, {"rotated", "textureRotated"}).name()) == "true",
                                   whole(full[0]),
                                   whole(full[1]),
                                   whole((full[0] - box[2]) / 2 + offset[0]),
                                   whole((full[1] - box[3]) / 2 - offset[1])};
    const bool hasSize = std::min({frame.width, frame.height, frame.fullWidth, frame.fullHeight}) > 0;
    // A turned frame swaps its sides in the image: 40 by 30 upright takes 30 columns and 40 rows.
    const bool liesInImage = frame.x >= 0 && frame.y >= 0 &&
                             frame.x + (frame.rotated ? frame.height : frame.width) <= image.width &&
                             frame.y + (frame.rotated ? frame.width : frame.height) <= image.height;
    return hasSize && liesInImage ? std::optional(frame) : std::nullopt;
}

std::string imageFileOf(std::string_view file, const pugi::xml_node& root) {
    std::filesystem::path path(file);
    const std::string_view named = valueOf(valueOf(root, {"metadata"}), {"textureFileName"}).child_value();
    // The named image is looked for beside the sheet; without a name it is the sheet's own path
    // ending in ".png".
    return named.empty() ? path.replace_extension(".png") : path.replace_filename(named);
}

}  // namespace

Result<SpriteSheet> SpriteSheet::load(std::string_view file) {
    const Result<std::string> text = Resources::get().read(file);
    if (!text) return text.error();
    const auto errorAt = [&](std::ptrdiff_t offset, std::string_view what) {
        // pugixml reports -1 as the offset of an empty node, hence the lower bound of 0.
        return Error{fmt::format("{}: {}", describePosition(file, *text, std::max<std::ptrdiff_t>(offset, 0)), what)};
    };

    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(text->data(), text->size()); !parsed) {
        return errorAt(parsed.offset, parsed.description());
    }
    const pugi::xml_node root = document.child("plist").child("dict");
    const pugi::xml_node frames = valueOf(root, {"frames"});
    if (!frames) return errorAt(root.offset_debug(), "the sheet has no frames");

    const std::string imageFile = imageFileOf(file, root);
    const Result<std::string> bytes = Resources::get().read(imageFile);
    if (!bytes) return bytes.error();
    Result<Image> image = decodeImage(*bytes, imageFile);
    if (!image) return image.error();

    SpriteSheet sheet;
    sheet.image_ = std::move(*image);
    for (const pugi::xml_node key : frames.children("key")) {
        const std::optional<Frame> frame = readFrame(key.next_sibling(), sheet.image_);
        if (!frame) return errorAt(key.offset_debug(), fmt::format("{} does not lie in the image", key.child_value()));
        // A name that occurs twice keeps its last frame.
        sheet.frames_[key.child_value()] = *frame;
    }
    return sheet;
}

std::optional<Size> SpriteSheet::measure(std::string_view name) const {
    const auto found = frames_.find(name);
    if (found == frames_.end()) return std::nullopt;
    return Size{found->second.fullWidth, found->second.fullHeight};
}

Image SpriteSheet::cut(std::string_view name) const {
    const auto found = frames_.find(name);
    if (found == frames_.end()) return {};
    const Frame& frame = found->second;

    Image upright = blankImage(frame.fullWidth, frame.fullHeight);
    // The bounds skip whatever would fall outside the full frame: with top = -2 the first two rows
    // are left out.
    for (int y = std::max(0, -frame.top); y < std::min(frame.height, frame.fullHeight - frame.top); ++y) {
        for (int x = std::max(0, -frame.left); x < std::min(frame.width, frame.fullWidth - frame.left); ++x) {
            // For a frame of 40 by 30 turned at (2, 2), the upright top left pixel comes from
            // column 2 + 29 = 31, row 2, the top right of its place in the image. Going right in
            // the upright frame goes down in the image.
            const std::size_t column = frame.x + (frame.rotated ? frame.height - 1 - y : x);
            const std::size_t row = frame.y + (frame.rotated ? x : y);
            const std::size_t target = static_cast<std::size_t>(frame.top + y) * upright.width + frame.left + x;
            std::copy_n(&image_.pixels[(row * image_.width + column) * 4], 4, &upright.pixels[target * 4]);
        }
    }
    return upright;
}

}  // namespace zorvy
