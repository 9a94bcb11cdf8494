/*
 * Asks fontconfig for the regular and bold files of one family and keeps the answers for the life
 * of the process. Without a configuration both results have empty paths.
 */
#include "engine/text/FontFile.h"

#include <fontconfig/fontconfig.h>

#include <array>

namespace zorvy {
namespace {

constexpr const char* kFamily = "Noto Sans CJK SC";

FontFile matchFont(FcConfig* config, int weight) {
    FcPattern* pattern =
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, kFamily, FC_WEIGHT, FcTypeInteger, weight, nullptr);
    // Both substitutions must come before FcFontMatch, which needs a completed pattern. It picks
    // the closest font, which may be of another family.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);

    FontFile file;
    FcResult result{};
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
        FcChar8* path = nullptr;
        // The string belongs to the match, so it is copied into file.path before the pattern is
        // destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) file.path = reinterpret_cast<char*>(path);
        FcPatternGetInteger(match, FC_INDEX, 0, &file.index);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return file;
}

std::array<FontFile, 2> findFontFiles() {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return {};
    std::array files{matchFont(config, FC_WEIGHT_REGULAR), matchFont(config, FC_WEIGHT_BOLD)};
    FcConfigDestroy(config);
    return files;
}

}  // namespace

const FontFile& fontFile(bool bold) {
    // A constant of the machine, and slow to find: looked up once for all runs of the process.
    static const std::array<FontFile, 2> kFiles = findFontFiles();
    return kFiles[bold];
}

}  // namespace zorvy
