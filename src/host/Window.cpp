/*
 * Maps between frame pixels and scene units through the window size and pixel scale that the
 * Director holds. Both conversions measure from the centre, so bars on either side come out equal.
 */
#include "host/Window.h"

#include "engine/scene/Director.h"

namespace zorvy {

ResolutionPolicy Window::choosePolicy(Size design) const {
    // Compares the shapes by cross-multiplying: a 1280x720 frame and a 960x640 design give 819200
    // >= 691200, so the height is fixed.
    const bool isWide = frame_.width * design.height >= design.width * frame_.height;
    return isWide ? ResolutionPolicy::FixedHeight : ResolutionPolicy::ShowAll;
}

void Window::setDesignResolution(Size design, ResolutionPolicy policy) {
    if (policy == ResolutionPolicy::FixedHeight) design.width = design.height * frame_.width / frame_.height;
    Director::get().setWinSize(design);
    fitScene();
}

void Window::resize(FrameSize frame) {
    // A zero size would make the scale 0, by which toScene() divides.
    if (frame.width <= 0 || frame.height <= 0) return;
    frame_ = frame;
    fitScene();
}

void Window::fitScene() const {
    Director& director = Director::get();
    const Size scene = director.getWinSize();
    director.setPixelScale(std::min(frame_.height / scene.height, frame_.width / scene.width));
}

Vec2 Window::toScene(Vec2 pixel) const {
    const Director& director = Director::get();
    // Pixels count downwards and the scene upwards, hence the swapped order for y.
    const Vec2 fromCenter{pixel.x - frame_.width / 2.f, frame_.height / 2.f - pixel.y};
    return director.getWinSize().center() + fromCenter / director.getPixelScale();
}

Vec2 Window::toFrame(Vec2 point) const {
    const Director& director = Director::get();
    const Vec2 fromCenter = (point - director.getWinSize().center()) * director.getPixelScale();
    return {frame_.width / 2.f + fromCenter.x, frame_.height / 2.f - fromCenter.y};
}

}  // namespace zorvy
