/*
 * Parses the XML art files and answers which element a name stands for. The constructor fills the
 * tables in two passes, and the look-ups afterwards just read them. The tables hold nodes that
 * point into the parsed documents, so the files must stay in place as long as the library lives.
 * Faults met while loading end as messages with their position, while a look-up of a missing
 * drawing or palette throws to its caller.
 */
#include "engine/art/ArtLibrary.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/art/ArtError.h"

namespace zorvy {
namespace {

std::string placeIn(const ArtLibrary::Source& source, std::ptrdiff_t offset) {
    const auto before =
        std::string_view(source.text).substr(0, static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)));
    const auto lastBreak = before.rfind('\n');
    const auto column = lastBreak == std::string_view::npos ? before.size() + 1 : before.size() - lastBreak;
    return fmt::format("{}:{}:{}", source.name, std::ranges::count(before, '\n') + 1, column);
}

std::string_view withoutExtension(std::string_view name) {
    for (const std::string_view extension : {".png", ".jpg"}) {
        if (name.ends_with(extension)) return name.substr(0, name.size() - extension.size());
    }
    return name;
}

std::vector<std::string_view> wordsOf(pugi::xml_node node, const char* attribute) {
    return splitArtList(node.attribute(attribute).value(), " ");
}

}  // namespace

ArtLibrary::ArtLibrary(std::vector<Source> sources) {
    for (Source& source : sources) parse(std::move(source));
    // Pictures come second because their patterns may name a palette of any file.
    forEachDeclaration(&ArtLibrary::declareShared);
    forEachDeclaration(&ArtLibrary::declarePicture);
    // findPictureAndName takes the first pattern that matches, so this order decides between
    // several. Equal lengths keep the order of declaration.
    std::ranges::stable_sort(patternedPictures_, std::greater(),
                             [](const PatternedPicture& entry) { return entry.pattern.fixedLength(); });
}

void ArtLibrary::parse(Source source) {
    // The entry goes into the list first and is parsed there, because the nodes kept later point
    // into its document, and a list does not move its entries as it grows. The text stays too, for
    // placeIn.
    File& file = files_.emplace_back();
    file.source = std::move(source);
    const auto parsed = file.document.load_buffer(file.source.text.data(), file.source.text.size());
    if (parsed && file.document.child("art")) return;
    errors_.push_back(fmt::format("{}: {}", placeIn(file.source, parsed.offset),
                                  parsed ? "the root element is not <art>" : parsed.description()));
    // Comes last, as the message above still reads `file`.
    files_.pop_back();
}

void ArtLibrary::forEachDeclaration(void (ArtLibrary::*declare)(pugi::xml_node)) {
    for (const File& file : files_) {
        for (const pugi::xml_node node : file.document.child("art").children()) {
            // Caught per declaration, so that a fault in one element does not keep the next ones
            // out.
            try {
                (this->*declare)(node);
            } catch (const ArtError& error) {
                errors_.push_back(fmt::format("{}: {}", placeOf(node), error.what()));
            }
        }
    }
}

void ArtLibrary::declareShared(pugi::xml_node node) {
    const std::string_view kind = node.name();
    if (kind == "palette" || kind == "drawing") {
        declareOnce(kind == "palette" ? palettes_ : drawings_, node.attribute("name").value(), node);
    } else if (kind == "constants") {
        for (const pugi::xml_attribute constant : node.attributes()) {
            // A second value is refused instead of replacing the first. Constants before it in the
            // same element stay set.
            if (constants_.find(constant.name()))
                throw ArtError(fmt::format("\"{}\" is declared twice", constant.name()));
            constants_.set(constant.name(), constant.value());
        }
    } else if (kind != "picture") {
        throw ArtError("expected <constants>, <palette>, <drawing> or <picture>");
    }
}

void ArtLibrary::declarePicture(pugi::xml_node node) {
    if (std::string_view(node.name()) != "picture") return;
    const auto names = wordsOf(node, "name");
    if (names.empty()) throw ArtError("<picture> has no name");
    for (const std::string_view name : names) {
        if (name.find('{') == std::string_view::npos) {
            declareOnce(namedPictures_, withoutExtension(name), node);
        } else {
            // A brace makes the name a pattern. Patterns may overlap, which the sort in the
            // constructor settles.
            patternedPictures_.push_back({makePattern(name), node});
        }
    }
}

void ArtLibrary::declareOnce(NodesByName& known, std::string_view name, pugi::xml_node node) const {
    if (name.empty()) throw ArtError(fmt::format("<{}> has no name", node.name()));
    // emplace leaves an existing entry alone, so the first declaration stands and the message can
    // name its place.
    const auto [first, added] = known.emplace(name, node);
    if (!added) throw ArtError(fmt::format("\"{}\" is already declared at {}", name, placeOf(first->second)));
}

NamePattern ArtLibrary::makePattern(std::string_view text) const {
    return NamePattern(withoutExtension(text), [this](std::string_view name) {
        std::vector<std::string> keys;
        // An entry may list several keys, and each is given on its own. An unknown palette throws
        // ArtError.
        for (const pugi::xml_node entry : palette(name).children("entry")) {
            for (const std::string_view key : wordsOf(entry, "key")) keys.emplace_back(key);
        }
        return keys;
    });
}

std::optional<ArtLibrary::Match> ArtLibrary::findPicture(std::string_view name) const {
    auto found = findPictureAndName(name);
    if (!found) return std::nullopt;
    return std::move(found->second);
}

std::optional<std::pair<std::string_view, ArtLibrary::Match>> ArtLibrary::findPictureAndName(
    std::string_view name) const {
    // Each turn tries the whole remaining name, exact names before patterns, then drops the first
    // folder: "ui/shop/icon.png" is tried as "ui/shop/icon", "shop/icon" and "icon". The view that
    // is returned points into the caller's text.
    for (name = withoutExtension(name);;) {
        if (const auto named = namedPictures_.find(name); named != namedPictures_.end())
            return std::pair(name, Match{named->second, {}});
        for (const PatternedPicture& entry : patternedPictures_) {
            if (auto captures = entry.pattern.match(name)) {
                return std::pair(name, Match{entry.picture, std::move(*captures)});
            }
        }
        const auto slash = name.find('/');
        if (slash == std::string_view::npos) return std::nullopt;
        name.remove_prefix(slash + 1);
    }
}

std::string ArtLibrary::drawnAs(std::string_view name) const {
    // A chain of them is followed a few steps at most, so that two that name each other end.
    constexpr int kMostSteps = 8;
    // "item_bg_05.png", which the code asks for, draws what "item_bg_05", which the art files name, does.
    const auto found = findPictureAndName(name);
    std::string drawn(found ? found->first : name);
    for (int step = 0; step < kMostSteps; ++step) {
        const std::optional<Match> match = findPicture(drawn);
        // A pattern's captures are parameters, which the picture that it is like may read.
        if (!match || !match->captures.empty() || match->picture.first_child()) return drawn;
        std::string_view like;
        for (const pugi::xml_attribute attribute : match->picture.attributes()) {
            const std::string_view key = attribute.name();
            if (key == "like") {
                like = attribute.value();
            } else if (key != "name") {
                // Any further attribute may change the pixels, so the picture counts as one of its
                // own.
                return drawn;
            }
        }
        if (like.empty() || like.find('{') != std::string_view::npos || !findPicture(like)) return drawn;
        drawn = like;
    }
    return drawn;
}

pugi::xml_node ArtLibrary::drawing(std::string_view name) const {
    const auto found = drawings_.find(name);
    if (found == drawings_.end()) throw ArtError(fmt::format("no drawing \"{}\"", name));
    return found->second;
}

pugi::xml_node ArtLibrary::palette(std::string_view name) const {
    const auto found = palettes_.find(name);
    if (found == palettes_.end()) throw ArtError(fmt::format("no palette \"{}\"", name));
    return found->second;
}

pugi::xml_node ArtLibrary::paletteEntry(std::string_view name, std::string_view key) const {
    const pugi::xml_node node = palette(name);
    const auto number = parseArtNumber(key);
    std::vector<pugi::xml_node> entries;
    for (const pugi::xml_node entry : node.children("entry")) {
        for (const std::string_view own : wordsOf(entry, "key")) {
            // Keys also match by value, so "05" finds the entry "5". `number` is tested first
            // because two texts that are no numbers would compare equal.
            if (own == key || (number && parseArtNumber(own) == number)) return entry;
        }
        entries.push_back(entry);
    }
    if (number && !entries.empty() && node.attribute("cycle").as_bool()) {
        // Cycling goes by place in the palette and not by key: with 3 entries, 7 and -7 both give
        // 7 % 3 = 1, the second entry.
        return entries[static_cast<std::size_t>(std::abs(*number)) % entries.size()];
    }
    throw ArtError(fmt::format("palette \"{}\" has no entry \"{}\"", name, key));
}

std::vector<std::string> ArtLibrary::exampleNames(std::string_view file) const {
    std::vector<std::string> names;
    for (const File& candidate : files_) {
        if (candidate.source.name.find(file) == std::string::npos) continue;
        for (const pugi::xml_node picture : candidate.document.child("art").children("picture")) {
            // The tables are searched by node, so a picture with several names gives each of them,
            // and a name that was refused does not turn up.
            for (const auto& [name, node] : namedPictures_) {
                if (node == picture) names.push_back(name);
            }
            for (const PatternedPicture& entry : patternedPictures_) {
                if (entry.picture == picture) std::ranges::move(entry.pattern.examples(), std::back_inserter(names));
            }
        }
    }
    return names;
}

std::string ArtLibrary::placeOf(pugi::xml_node node) const {
    // A node's root is its document, which tells the files apart. A node from elsewhere gives an
    // empty place.
    const auto file = std::ranges::find_if(files_, [&](const File& entry) { return entry.document == node.root(); });
    return file == files_.end() ? std::string() : placeIn(file->source, node.offset_debug());
}

}  // namespace zorvy
