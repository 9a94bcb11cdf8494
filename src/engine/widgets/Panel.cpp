/*
 * Draws a panel's own look behind its children: the fill colour first, then the background picture
 * over it, both tinted by the inherited colour.
 */
#include "engine/widgets/Panel.h"

#include "engine/render/DrawList.h"
#include "engine/widgets/Pictures.h"

namespace zorvy {

Panel::Panel(Size size) : ClipNode(size) {
    setClipping(false);
}

void Panel::setBackground(std::string_view picture) {
    background_ = frameNamed(picture);
}

void Panel::draw(DrawList& list, const DrawState& state) {
    if (fill_.a > 0) list.addBox(state.transform, getLocalBox(), {fill_ * state.color, kBlendNormal, state.grey});
    drawStretched(list, background_.get(), getLocalBox(), state);
}

}  // namespace zorvy
