#pragma once

#include <stdexcept>

namespace zorvy {

/// A fault in an art file. It never leaves this folder: PictureCatalogue turns it into a Result.
class ArtError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An ArtError whose message already names the file and the position.
class PlacedArtError : public ArtError {
public:
    using ArtError::ArtError;
};

}  // namespace zorvy
