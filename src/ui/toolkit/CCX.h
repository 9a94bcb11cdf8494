#pragma once

// Short cuts over the scene graph that screens share: pictures, coloured texts, countdowns, links and touch.
// Decorations.h has the particle frames, clipping and render caches.

#include <functional>
#include <optional>
#include <string>

#include "core/TextPiece.h"
#include "engine/input/TouchListener.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "ui/toolkit/CountDownNode.h"
#include "ui/toolkit/Motions.h"

namespace zorvy {

class EditBox;

namespace CCX {

// Pictures and places. An `<image>` with a size keeps later pictures to that box by itself.

enum class ScaleMode { Cover, Fit, Stretch };
/// Sets the picture and scales the sprite to `box`, or else to the box that it had. Without a name, nothing changes.
void setNodeImg(Sprite& sprite, std::string_view picture, ScaleMode mode, std::optional<Size> box = {});
void setContentSizeByScale(Node& node, Size size);
/// The position of `from` in the space of `to`.
Vec2 getPointWithNodeToNode(const Node& from, const Node& to);
/// Pins the node's anchor to the same share of the window.
void setPosYInScreen(Node& node, Vec2 anchor = {.5f, .5f});
/// Appends to a file of the writable folder, or replaces it.
void saveString(std::string_view text, std::string_view fileName, bool append = true);

// Texts in several colours. The label itself shows them, until its next `setString`.

std::vector<TextRun> toRuns(const TextPieces& pieces, Color color, float fontSize, bool bold = false);
/// What a piece leaves out comes from the label.
Label& transformTextWithKVs(Label& label, const TextPieces& pieces);
/// Fills the "%s" of the text with the values, orange unless they have a colour.
Label& transformTextWithParams(Label& label, std::string_view text, const TextPieces& values);
/// An attribute's name in yellow, its value in white and its gain in green.
Label& transformAsPropText(Label& label, std::string name, std::string value, std::string gain = {});

struct NameTextOptions {
    /// In the label's own colour, before the name.
    std::string prefix;
    /// A red ship shows its level too.
    bool showRedLevel = false;
    bool needGray = false;
};
/// A name in its colour, which is usually that of its quality, and its refit level as " +3".
Label& transformAsNameText(Label& label, std::string name, Color color, int quality, int refitLevel,
                           const NameTextOptions& options = {});
void setTextFx(TextNode& text);

// Countdowns.

/// Starts the label counting down, leaving out leading zeros. It replaces the label's earlier countdown, and stops when
/// the label's screen closes, so `onEnd` may capture that screen.
CountDownNode& transformAsCountdownText(Label& label, double seconds, std::string_view mask = "dd HH:mm:ss",
                                        std::function<void()> onEnd = {}, bool convertDay = true);
/// The same, but not started, with every part written and the label's own text as the pattern.
CountDownNode& replaceTimeNode(Label& label, double seconds, bool convertDay = true);
/// Stops the label's countdown, if it has one. The text stays.
void removeAsCountdownText(Label& label);

// Input and links.

/// Puts an edit box in the label's place, with the label's text as its placeholder.
EditBox& transformAsEditBox(Label& label);

struct Link {
    std::string text;
    Color color = palette::text;
    /// With one, the text is underlined and can be tapped.
    std::function<void()> onTap;
};
/// Fills the parent with the texts in one row, parted by "、".
void createLineLabelButton(Node& parent, const std::vector<Link>& links, float fontSize);

// Touch.

/// Hears touches on a node without keeping them from the nodes below. `Cancelled` is a release outside the node.
/// A sprite also tells the colour under the finger.
TouchListener& addTapEvent(Node& node, std::function<void(TouchPhase, const Touch&, Color)> callback);
/// Lets the node be dragged. The callbacks take the touch in the world; `onHit` runs when it enters `hitArea`.
TouchListener& addDrag(Node& node, std::function<void(Vec2, bool hit)> onEnd, std::optional<Rect> hitArea = {},
                       std::function<void(Vec2)> onHit = {});

// Buttons. `Node::setGrey` gives the grey look.

/// Plays the pictures over the button, for ever.
Sprite& setButtonSpriteFrameLoop(Button& button, const PictureRun& pictures);
/// Lays a pulsing glow of the button's own picture over it.
Sprite& fxBreatheWithBtn(Button& button);

}  // namespace CCX

}  // namespace zorvy
