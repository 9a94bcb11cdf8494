#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/art/ArtLibrary.h"
#include "engine/art/ArtParameters.h"
#include "engine/art/Picture.h"
#include "engine/art/SvgWriter.h"

namespace zorvy {

class GlyphOutlines;

/// Turns one picture of an ArtLibrary into plain SVG: fills in its parameters and expands its parts,
/// images, repeats, conditions and lettering. Faults are thrown as PlacedArtError.
class PictureComposer {
public:
    PictureComposer(const ArtLibrary& library, const GlyphOutlines& glyphs) : library_(library), glyphs_(glyphs) {}

    PictureMetrics measure(const ArtLibrary::Match& match);

    /// The document that fills `pixelWidth` by `pixelHeight` with the picture.
    /// It comes as one document for each of `bands` strips, from the top down.
    std::vector<std::string> compose(const ArtLibrary::Match& match, int pixelWidth, int pixelHeight, int bands);

private:
    struct Box {
        double x, y, width, height;
    };

    template <typename Step>
    auto at(pugi::xml_node node, Step step);

    void applyPalette(std::string_view palette, std::string_view key, ArtParameters& scope) const;
    void applyParameter(pugi::xml_attribute attribute, const ArtParameters& reading, ArtParameters& scope) const;
    void applyParameters(pugi::xml_node node, const ArtParameters& reading, ArtParameters& scope) const;
    PictureMetrics enterPicture(const ArtLibrary::Match& match, ArtParameters& scope);
    ArtLibrary::Match findPicture(const std::string& name) const;

    void writePicture(pugi::xml_node picture, const PictureMetrics& metrics, const ArtParameters& scope);
    void writeChildren(pugi::xml_node parent, const ArtParameters& scope);
    void writeElement(pugi::xml_node node, const ArtParameters& scope);
    void writeContent(pugi::xml_node node, const ArtParameters& scope);
    void writePlacement(pugi::xml_node node, const ArtParameters& scope);
    void writePart(pugi::xml_node node, const ArtParameters& scope);
    void writeImage(pugi::xml_node node, const ArtParameters& scope);
    void writeFitted(const std::string& name, const Box& box, pugi::xml_node caller, const ArtParameters& callerScope);
    void writeRepeat(pugi::xml_node node, const ArtParameters& scope);
    void writeText(pugi::xml_node node, const ArtParameters& scope);

    const ArtLibrary& library_;
    const GlyphOutlines& glyphs_;
    SvgWriter svg_;
    double opacity_ = 1;  ///< Of the element being written, with all those around it.
    int depth_ = 0;
    int steps_ = 0;
};

}  // namespace zorvy
