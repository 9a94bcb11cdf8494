#pragma once

#include <memory>
#include <string_view>

#include "engine/render/ClipNode.h"

namespace zorvy {

class SpriteFrame;

/// A container, anchored at its bottom left corner, that may have a colour and a picture behind its children and may
/// clip them. It takes touches only once it is made clickable.
class Panel : public ClipNode {
public:
    explicit Panel(Size size = {});

    /// Stretched over the panel, as a nine-slice if the picture is one. An empty name is none.
    void setBackground(std::string_view picture);
    /// The picture behind the children, or none.
    const SpriteFrame* getBackground() const { return background_.get(); }
    void setFill(Color fill) { fill_ = fill; }
    Color getFill() const { return fill_; }
    /// 0 to 255. Unlike `setOpacity`, it leaves the children as they are.
    void setFillOpacity(int opacity) { fill_.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)); }
    int getFillOpacity() const { return fill_.a; }

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    std::shared_ptr<SpriteFrame> background_;
    Color fill_{0, 0, 0, 0};
};

}  // namespace zorvy
