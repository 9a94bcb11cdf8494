#pragma once

#include <optional>

#include "engine/render/Sprite.h"

namespace zorvy {

enum class ImageFit { Contain, Cover, Stretch };

/// A sprite that can keep its size when its picture changes, and fits the picture into that box.
class ImageView : public Sprite {
public:
    using Sprite::Sprite;
    ImageView(std::string_view picture, Size box, ImageFit fit = ImageFit::Contain);

    /// With no fit it is a plain sprite. A nine-slice picture fills the box whatever the fit.
    void setFit(std::optional<ImageFit> fit) { fit_ = fit; }

protected:
    void draw(DrawList& list, const DrawState& state) override;
    bool takesSizeOfPicture() const override { return !fit_; }

private:
    std::optional<ImageFit> fit_;
};

}  // namespace zorvy
