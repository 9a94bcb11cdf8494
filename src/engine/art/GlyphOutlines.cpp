/*
 * Lays out one line of text as SVG path data, using outlines from the bold font. pathOf decodes
 * the UTF-8, opens the font if that has not happened yet, then loads the characters twice: first
 * to add up their advances and find the left edge, then to have FreeType feed their outlines
 * through kPenMoves into a Pen. The mutex covers all the work on the face, whose one glyph slot is
 * overwritten by the next load.
 */
#include "engine/art/GlyphOutlines.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include <initializer_list>
#include <vector>

#include "engine/art/ArtError.h"
#include "engine/text/FontFile.h"

namespace zorvy {
namespace {

/// Chinese characters and capitals have their middle this far above the baseline, in ems.
constexpr double kMiddle = 0.375;

/// Collects outlines, given in font units with y up, as path data.
struct Pen {
    double scale = 1;
    double x = 0;
    double y = 0;
    std::string path;

    static int add(void* user, std::string_view command, std::initializer_list<const FT_Vector*> points) {
        Pen& pen = *static_cast<Pen*>(user);
        // A new contour closes the one before it; pathOf adds the Z that closes the last.
        if (command == "M" && !pen.path.empty()) pen.path += 'Z';
        pen.path += command;
        for (const FT_Vector* point : points) {
            pen.path += fmt::format("{:.2f} {:.2f} ", pen.x + point->x * pen.scale, pen.y - point->y * pen.scale);
        }
        // Anything but zero would make FreeType abandon the outline.
        return 0;
    }
};

using Point = const FT_Vector*;
constexpr FT_Outline_Funcs kPenMoves{
    .move_to = [](Point to, void* pen) { return Pen::add(pen, "M", {to}); },
    .line_to = [](Point to, void* pen) { return Pen::add(pen, "L", {to}); },
    .conic_to =
        [](Point control, Point to, void* pen) {
            return Pen::add(pen, "Q", {control, to});
        },
    .cubic_to =
        [](Point first, Point second, Point to, void* pen) {
            return Pen::add(pen, "C", {first, second, to});
        },
};

std::vector<FcChar32> charactersOf(std::string_view text) {
    std::vector<FcChar32> characters;
    while (!text.empty()) {
        const int length = FcUtf8ToUcs4(reinterpret_cast<const FcChar8*>(text.data()), &characters.emplace_back(),
                                        static_cast<int>(text.size()));
        // Stopping here also keeps the loop from standing still on a length of zero.
        if (length <= 0) throw ArtError("the lettering is not UTF-8");
        text.remove_prefix(static_cast<std::size_t>(length));
    }
    return characters;
}

}  // namespace

struct GlyphOutlines::Typeface {
    Typeface() {
        const FontFile& file = fontFile(true);
        // A failure leaves `face` null, which pathOf reports as an ArtError. The Typeface is kept
        // even so, and opening is not tried again.
        if (FT_Init_FreeType(&library) == 0) FT_New_Face(library, file.path.c_str(), file.index, &face);
    }
    // Closing the library frees the face too.
    ~Typeface() { FT_Done_FreeType(library); }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

GlyphOutlines::GlyphOutlines() = default;
GlyphOutlines::~GlyphOutlines() = default;

void GlyphOutlines::open() const {
    const std::scoped_lock lock(mutex_);
    if (!typeface_) typeface_ = std::make_unique<Typeface>();
}

std::string GlyphOutlines::pathOf(std::string_view text, double size) const {
    const std::vector<FcChar32> characters = charactersOf(text);
    const std::scoped_lock lock(mutex_);
    if (!typeface_) typeface_ = std::make_unique<Typeface>();
    const FT_Face face = typeface_->face;
    if (!face || !FT_IS_SCALABLE(face)) throw ArtError("there is no font to letter with");

    // With size 100 and 1000 units to the em, scale is 0.1 and y is 37.5, so a point 375 units
    // above the baseline lands on y = 0.
    Pen pen{.scale = size / face->units_per_EM, .y = size * kMiddle};
    const auto load = [face](FcChar32 character) { return FT_Load_Char(face, character, FT_LOAD_NO_SCALE) == 0; };
    for (const FcChar32 character : characters) {
        if (load(character)) pen.x -= face->glyph->advance.x * pen.scale / 2;
    }
    for (const FcChar32 character : characters) {
        // Skips what the first pass skipped, so the width stays centred.
        if (!load(character)) continue;
        FT_Outline_Decompose(&face->glyph->outline, &kPenMoves, &pen);
        pen.x += face->glyph->advance.x * pen.scale;
    }
    return pen.path.empty() ? pen.path : pen.path + 'Z';
}

}  // namespace zorvy
