#pragma once

#include <functional>
#include <list>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/art/ArtParameters.h"
#include "engine/art/NamePattern.h"

namespace zorvy {

/// The parsed files of res/art: constants, palettes, drawings and the pictures that names lead to.
/// It does not change once made, so any thread may read it.
class ArtLibrary {
public:
    struct Source {
        std::string name;
        std::string text;
    };
    struct Match {
        pugi::xml_node picture;
        std::vector<NamePattern::Capture> captures;
    };

    /// What is malformed is left out and listed in errors(); the rest still works.
    explicit ArtLibrary(std::vector<Source> sources);

    const std::vector<std::string>& errors() const { return errors_; }
    const ArtParameters& constants() const { return constants_; }

    /// The picture for a name, whose extension and leading folders need not be part of the pattern.
    std::optional<Match> findPicture(std::string_view name) const;

    /// The name of the picture that a name draws exactly: a picture that is only `like` another, with nothing of its
    /// own, draws the same pixels as that one. Otherwise the part of the name that the picture was found by, without
    /// the extension and the leading folders that draw the same pixels, or the name itself when it names none.
    std::string drawnAs(std::string_view name) const;
    /// These two throw ArtError when there is no such thing.
    pugi::xml_node drawing(std::string_view name) const;
    pugi::xml_node paletteEntry(std::string_view palette, std::string_view key) const;

    /// Names that between them reach every picture of the files whose name contains `file`.
    std::vector<std::string> exampleNames(std::string_view file) const;

    /// "file:line:column" of an element.
    std::string placeOf(pugi::xml_node node) const;

private:
    /// The picture, and the part of the name that found it.
    std::optional<std::pair<std::string_view, Match>> findPictureAndName(std::string_view name) const;
    struct File {
        Source source;
        pugi::xml_document document;
    };
    struct PatternedPicture {
        NamePattern pattern;
        pugi::xml_node picture;
    };
    using NodesByName = std::map<std::string, pugi::xml_node, std::less<>>;

    void parse(Source source);
    void forEachDeclaration(void (ArtLibrary::*declare)(pugi::xml_node));
    void declareShared(pugi::xml_node node);
    void declarePicture(pugi::xml_node node);
    void declareOnce(NodesByName& known, std::string_view name, pugi::xml_node node) const;
    pugi::xml_node palette(std::string_view name) const;
    NamePattern makePattern(std::string_view text) const;

    std::list<File> files_;
    std::vector<std::string> errors_;
    ArtParameters constants_;
    NodesByName palettes_;
    NodesByName drawings_;
    NodesByName namedPictures_;
    std::vector<PatternedPicture> patternedPictures_;  ///< Most fixed text first.
};

}  // namespace zorvy
