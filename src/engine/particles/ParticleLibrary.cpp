/*
 * Turns the XML files under "particles" into named ParticleSettings that the rest of the engine
 * looks up. The constructor puts the files in order and hands the text of each to addFile, which
 * reads one element at a time into settings and stores a copy under each of its names. An element
 * may start from a system that is already in the map, so the order of files and of elements
 * matters. Mistakes gather in the AttributeReader, and addFile looks there before it stores
 * anything.
 */
#include "engine/particles/ParticleLibrary.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/Resources.h"
#include "engine/timeline/AttributeReader.h"

namespace zorvy {

namespace {

/// Read first, so that any other file may build on its systems.
constexpr std::string_view kGeneralFile = "particles/general.xml";

// Ties each attribute to the range it fills; "size" goes to startSize. A new range also needs its
// attribute in the list at the top of readSystem.
constexpr std::pair<const char*, ParticleSettings::Range ParticleSettings::*> kRanges[] = {
    {"life", &ParticleSettings::life},       {"angle", &ParticleSettings::angle},
    {"speed", &ParticleSettings::speed},     {"size", &ParticleSettings::startSize},
    {"endSize", &ParticleSettings::endSize}, {"rotation", &ParticleSettings::rotation},
    {"spin", &ParticleSettings::spin},
};

// Without the attribute the value is empty, and the type taken over from the base stays.
void readPositionType(pugi::xml_node element, AttributeReader& read, ParticleSettings& settings) {
    const std::string_view type = element.attribute("positionType").value();
    if (type == "free") {
        settings.positionType = ParticlePositionType::Free;
    } else if (type == "relative") {
        settings.positionType = ParticlePositionType::Relative;
    } else if (type == "grouped") {
        settings.positionType = ParticlePositionType::Grouped;
    } else if (!type.empty()) {
        read.fail(element, "positionType is not free, relative or grouped");
    }
}

// The settings come in by value, as a copy of the base or the defaults. Each read passes the
// present figure as its fallback, so an element needs to state only what differs from its base.
ParticleSettings readSystem(pugi::xml_node element, AttributeReader& read, ParticleSettings settings) {
    read.allowOnly(element,
                   "name like picture additive positionType count duration life area angle speed gravity drag size "
                   "endSize rotation spin stretch color endColor fadeIn");
    settings.picture = element.attribute("picture").as_string(settings.picture.c_str());
    settings.blend = read.flag(element, "additive", settings.blend == kBlendAdditive) ? kBlendAdditive : kBlendNormal;
    readPositionType(element, read, settings);
    settings.count = read.count(element, "count", settings.count);
    settings.duration = read.number(element, "duration", settings.duration);
    for (const auto& [name, member] : kRanges) {
        // The pair's x is the low end and its y the high one.
        const Vec2 ends = read.pair(element, name, {(settings.*member).low, (settings.*member).high});
        settings.*member = {ends.x, ends.y};
    }
    settings.area = read.pair(element, "area", settings.area);
    settings.gravity = read.pair(element, "gravity", settings.gravity);
    settings.drag = read.number(element, "drag", settings.drag);
    settings.stretch = read.number(element, "stretch", settings.stretch);
    settings.startColor = read.color(element, "color", settings.startColor);
    settings.endColor = read.color(element, "endColor", settings.endColor);
    settings.fadeIn = read.number(element, "fadeIn", settings.fadeIn);

    // These checks look at the merged result, so a picture or a life may come from the base. Both
    // ends of the life are tested, as nothing here puts them in order, and a particle's age is
    // later divided by its life.
    if (settings.picture.empty()) read.fail(element, "needs \"picture\"");
    if (settings.count > ParticleSettings::kMostParticles) read.fail(element, "has too many particles");
    if (settings.life.low <= 0 || settings.life.high <= 0) read.fail(element, "needs a life above 0");
    return settings;
}

}  // namespace

ParticleLibrary::ParticleLibrary() {
    std::vector<std::string> files = Resources::get().list("particles", ".xml");
    // The partition is stable: a, general, b becomes general, a, b. Beyond the general file, a
    // system can build only on files listed before its own.
    std::stable_partition(files.begin(), files.end(), [](const std::string& file) { return file == kGeneralFile; });
    for (const std::string& file : files) {
        const Result<std::string> text = Resources::get().read(file);
        if (const auto error = text ? addFile(file, *text) : text.error()) programmingError("{}", error->message);
    }
}

// The two parts are dropped independently, so "particle/fire.plist", "fire.plist" and "fire" all
// find "fire". The pointer leads into the map, whose entries stay where they are when others are
// added.
const ParticleSettings* ParticleLibrary::find(std::string_view name) const {
    constexpr std::string_view kFolder = "particle/";
    constexpr std::string_view kExtension = ".plist";
    if (name.starts_with(kFolder)) name.remove_prefix(kFolder.size());
    if (name.ends_with(kExtension)) name.remove_suffix(kExtension.size());
    const auto found = systems_.find(name);
    return found != systems_.end() ? &found->second : nullptr;
}

// Sorted, since the map keeps its keys in order.
std::vector<std::string> ParticleLibrary::names() const {
    std::vector<std::string> names;
    for (const auto& [name, settings] : systems_) names.push_back(name);
    return names;
}

std::optional<Error> ParticleLibrary::addFile(std::string_view file, std::string_view text) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size()); !parsed) {
        // Kept within the text, so that the position described is never past its end.
        const auto offset = std::min(static_cast<std::size_t>(parsed.offset), text.size());
        return Error{fmt::format("{}: {}", describePosition(file, text, offset), parsed.description())};
    }
    AttributeReader read(file, text);
    for (const pugi::xml_node element : document.document_element().children()) {
        if (std::string_view(element.name()) != "system") read.fail(element, "is not a particle system");
        const std::string_view baseName = element.attribute("like").value();
        // Without "like" the name is empty and no base is found, which is no mistake: the system
        // then starts from the defaults.
        const ParticleSettings* base = find(baseName);
        if (!base && !baseName.empty()) read.fail(element, fmt::format("is like the unknown \"{}\"", baseName));

        const std::string_view names = read.required(element, "name");
        const ParticleSettings settings = readSystem(element, read, base ? *base : ParticleSettings());
        // Stops before a faulty element is stored; the systems of earlier elements stay.
        if (read.error()) break;
        for (const std::string_view name : AttributeReader::words(names)) {
            // A repeated name keeps its first settings, since emplace does not overwrite.
            if (!systems_.emplace(name, settings).second) read.fail(element, fmt::format("repeats \"{}\"", name));
        }
    }
    return read.error();
}

}  // namespace zorvy
