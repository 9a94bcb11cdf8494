/*
 * Makes the node for one element and records in its box how the layout is to measure and place it.
 * makeNode picks a maker by tag and hands it a Making, which ties together the element, its box
 * and its parent's box. Makers read sizes, alignment, padding and flow from the boxes, so these
 * must be filled in before the call. They leave behind the box's content, its default anchor and
 * its flags. The element's children are not made here.
 */
#include "engine/layout/NodeMakers.h"

#include <algorithm>

#include "engine/armature/Armature.h"
#include "engine/layout/BoxContents.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutElement.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/NineSlice.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "engine/text/NumberLabel.h"
#include "engine/text/RichText.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TableView.h"

namespace zorvy {
namespace {

constexpr float kSmallestTapTarget = 44;
constexpr float kLargestFontSize = 400;
constexpr float kUsualOutlineWidth = 2;
/// A box higher than this many font sizes holds a paragraph, which starts at the top.
constexpr float kParagraphHeight = 3;

/// What a maker works from, and fills in.
struct Making {
    const LayoutElement& element;
    LayoutBox& box;
    const LayoutBox* parent;

    // Constness does not reach through the reference, so makers can change the box by way of a
    // const Making.
    LayoutBox::AxisRules& x() const { return box.axes[kAxisX]; }
    LayoutBox::AxisRules& y() const { return box.axes[kAxisY]; }
    // The root has no parent, and a floating box or one in a free parent is placed by itself; none
    // of these is in a flow.
    bool isInFlow() const { return parent && parent->flow != Flow::Free && !box.floats(); }

    void anchorByDefault(Vec2 anchor) const {
        if (!element.has("anchor")) box.anchor = anchor;
    }

    // An empty name is allowed and means no picture; a name that the texture cache does not know
    // fails the layout.
    const std::string& picture(std::string_view attribute) const {
        const std::string& name = element.text(attribute);
        if (!name.empty() && !TextureCache::get().exists(name)) element.failOn(attribute, "a known picture");
        return name;
    }

    std::string text(std::string_view attribute) const {
        std::string text = element.text(attribute);
        // A backslash and an n, as written in the file, become a real line break. This comes
        // before the translation, which therefore gets its text with real breaks.
        for (std::size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.replace(at, 2, "\n");
        const auto& translate = Layouts::get().translate;
        return translate && !text.empty() ? translate(text) : text;
    }

    float fontSize() const {
        const float size = element.number("font-size", kDefaultFontSize);
        if (size < 1 || size > kLargestFontSize) element.failOn("font-size", "a sensible size");
        return size;
    }

    Color textColor() const { return element.color("color").value_or(palette::text); }
};

TextAlign toTextAlign(Align align) {
    return align == Align::Center ? TextAlign::Center : align == Align::End ? TextAlign::Right : TextAlign::Left;
}

// Containers.

Ref<Node> makePoint(const Making& making) {
    making.anchorByDefault({});
    return make<Node>();
}

Ref<Node> makeSpacer(const Making& making) {
    // Takes up free room only along the parent's direction: width in a row, height in a column.
    // Outside a flow a spacer is no more than a point.
    if (making.isInFlow()) making.box.axes[making.parent->mainAxis()].greedy = true;
    return makePoint(making);
}

// Shared by plain panels and scrolling views. Fill opacity and clipping default to what the panel
// already has, so a kind of view that starts out differently keeps its own setting.
void setUpPanel(const Making& making, Panel& panel) {
    const LayoutElement& element = making.element;
    panel.setBackground(making.picture("bg"));
    if (const std::optional<Color> fill = element.color("fill")) panel.setFill(*fill);
    panel.setFillOpacity(element.integer("fill-opacity", panel.getFillOpacity()));
    panel.setClipping(element.flag("clip", panel.clipsChildren()));
    making.anchorByDefault({});
    making.box.container = making.box.growsAroundChildren = true;
    making.box.keepsLeft = making.x().size.unit == Length::Unit::Auto;
}

Ref<Node> makePanel(const Making& making) {
    const Ref<Panel> panel = make<Panel>();
    setUpPanel(making, *panel);
    // An empty panel is a place for code to fill. Hidden children, such as its "nothing here" note, do not change that.
    const auto isHidden = [](const LayoutElement& child) { return child.has("at") && !child.flag("visible", true); };
    // True for no children at all. A child counts as hidden only if it has "at" and is written as
    // not visible.
    const bool vacant = std::ranges::all_of(making.element.children, isHidden);
    // Rows, columns and grids come through this maker too, but do not take up free room when they
    // are empty.
    if (vacant && making.element.tag == "panel") making.x().greedy = making.y().greedy = true;
    return panel;
}

// Both flowOf and makeScrolling ask here, so the direction in which children flow and the one that
// scrolls agree.
ScrollDirection directionOf(const LayoutElement& element) {
    const auto usual = element.tag == "pages" ? ScrollDirection::Horizontal : ScrollDirection::Vertical;
    return element
        .choice<ScrollDirection>("direction", {{"vertical", ScrollDirection::Vertical},
                                               {"horizontal", ScrollDirection::Horizontal},
                                               {"both", ScrollDirection::Both}})
        .value_or(usual);
}

template <class View>
Ref<Node> makeScrolling(const Making& making) {
    const LayoutElement& element = making.element;
    const ScrollDirection direction = directionOf(element);
    const Ref<View> view = make<View>(Size{}, direction);
    setUpPanel(making, *view);
    view->setBounce(element.flag("bounce", true));
    if (element.has("bar")) view->setBarVisible(element.flag("bar"));

    const Vec2 inner = element.pair("inner");
    making.box.content = std::make_unique<ScrollContent>(Size(inner.x, inner.y));
    // The layout places the children of a scroll only, not those of a list, pages or a table.
    making.box.placesChildren = element.tag == "scroll";
    // An axis scrolls unless the direction is purely the other one, so "both" sets the two.
    making.x().scrolls = direction != ScrollDirection::Vertical;
    making.y().scrolls = direction != ScrollDirection::Horizontal;
    making.x().greedy = true;
    // A horizontal scroll or list with children is not greedy in height, while an empty one is,
    // and so are pages in either direction.
    making.y().greedy = making.y().scrolls || element.children.empty() || element.tag == "pages";
    // Decided while compiling, so the other views need no setSpacing. The main axis follows from
    // the box's flow, which must be set by now.
    if constexpr (std::is_same_v<View, ListView>) {
        const LayoutBox::AxisRules& main = making.box.axes[making.box.mainAxis()];
        view->setSpacing(main.gap, main.paddingStart);
    }
    return view;
}

// Texts.

void applyOutline(const LayoutElement& element, TextNode& text) {
    if (const std::optional<Color> outline = element.color("outline")) {
        text.setOutline(*outline, std::clamp(element.number("outline-width", kUsualOutlineWidth), 0.f, 16.f));
    }
}

// Settles alignment, anchor, wrapping and measuring for label, richtext and number alike. It reads
// the box's edges and sizes, so these must be in place.
void setUpText(const Making& making, TextNode& text) {
    const LayoutBox::AxisRules& x = making.x();
    const LayoutBox::AxisRules& y = making.y();
    // Without a written alignment, a text pinned only at its right edge aligns right. One in a
    // flow or pinned at the left aligns left, and one placed freely by neither edge is centred.
    Align usual = making.isInFlow() || x.fromStart.isSet() ? Align::Start : Align::Center;
    if (x.fromEnd.isSet() && !x.fromStart.isSet()) usual = Align::End;
    const TextAlign align = toTextAlign(x.align.value_or(usual));
    text.setAlignment(align);
    // The anchor follows the alignment, 0, 0.5 or 1 across, so the edge that the text is aligned
    // to stays put when its width changes.
    making.anchorByDefault({align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5 : 1, 0.5});

    const bool growsDown = making.box.grow && making.isInFlow() && making.parent->flow == Flow::Column;
    // The box is not arranged yet, so a relative height is judged against a fixed length. At font
    // size 20 the limit is 60: a height of 80 makes a paragraph, and one of 50 does not.
    const bool high = growsDown || y.size.resolve(kAxisY, kLargestFontSize) > kParagraphHeight * making.fontSize();
    // Only left-aligned text starts at the top by default; centred or right-aligned text stays in
    // the middle of a high box.
    const Align valign = y.align.value_or(high && align == TextAlign::Left ? Align::Start : Align::Center);
    text.setVerticalAlignment(valign == Align::Start ? VerticalAlign::Top
                              : valign == Align::End ? VerticalAlign::Bottom
                                                     : VerticalAlign::Center);

    const bool wraps = making.element.flag("wrap", making.element.tag != "number");
    text.setWrapping(wraps);
    text.setShrinkToFit(true);
    auto content = std::make_unique<TextContent>();
    // Tells the measuring which sides the layout has fixed and which are to follow from the text.
    content->fixedWidth = x.size.isDefinite();
    content->fixedHeight = y.size.isDefinite();
    making.box.content = std::move(content);
    making.box.wraps = making.box.stretches = making.box.keepsLeft = true;
}

Ref<Node> makeLabel(const Making& making) {
    const LayoutElement& element = making.element;
    const Ref<Label> label = make<Label>("", making.fontSize(), making.textColor());
    label->setBold(element.flag("bold"));
    label->setUnderline(element.flag("underline"));
    applyOutline(element, *label);
    if (const std::optional<Color> shadow = element.color("shadow")) label->setShadow(*shadow);
    setUpText(making, *label);
    label->setString(making.text("text"));
    return label;
}

Ref<Node> makeRichText(const Making& making) {
    const Ref<RichText> text = make<RichText>();
    setUpText(making, *text);
    text->addRun({.text = making.text("text"), .color = making.textColor(), .fontSize = making.fontSize()});
    return text;
}

Ref<Node> makeNumber(const Making& making) {
    // The text is passed as written, without the translation and line breaks that making.text adds
    // for other texts.
    const Ref<NumberLabel> label = make<NumberLabel>(making.element.text("font"), making.element.text("text"));
    setUpText(making, *label);
    return label;
}

// Pictures.

Ref<Node> makeImage(const Making& making) {
    const LayoutElement& element = making.element;
    const Ref<ImageView> image = make<ImageView>(making.picture("src"));
    image->setFlippedX(element.flag("flip-x"));
    image->setFlippedY(element.flag("flip-y"));
    if (auto blend = element.choice<Blend>("blend", {{"normal", kBlendNormal}, {"add", kBlendAdditive}})) {
        image->setBlend(*blend);
    }
    const auto fit = element.choice<ImageFit>(
        "fit", {{"contain", ImageFit::Contain}, {"cover", ImageFit::Cover}, {"stretch", ImageFit::Stretch}});
    // An image has a box if it grows, has a definite size on some axis, or is pinned at both edges
    // of one: left="10" with right="10" counts, left="10" alone does not.
    const bool boxed = making.box.grow || std::ranges::any_of(making.box.axes, [](const auto& rules) {
                           return rules.size.isDefinite() || (rules.fromStart.isSet() && rules.fromEnd.isSet());
                       });
    if (boxed) {
        image->setFit(fit.value_or(ImageFit::Contain));
        making.box.content = std::make_unique<PictureContent>();
    } else {
        // Without a box the picture's own size counts, and "fit" has no effect.
        making.box.content = std::make_unique<OwnSizeContent>();
    }
    return image;
}

/// For a node that has a usual size, and takes a column's width.
Ref<Node> stretching(const Making& making, Ref<Node> node) {
    // The node's size is read at this moment, so a maker must finish whatever changes it before
    // calling this.
    making.box.content = std::make_unique<UsualSizeContent>(node->getContentSize());
    making.box.stretches = true;
    return node;
}

Ref<Node> makeFrame(const Making& making) {
    return stretching(making, make<NineSlice>(making.picture("src")));
}

// Widgets.

void setUpButton(const Making& making, Button& button) {
    const LayoutElement& element = making.element;
    button.setPictures(making.picture("src"), making.picture("pressed"), making.picture("disabled"));
    button.setSelectedPicture(making.picture("selected-src"));
    Label& label = button.getLabel();
    label.setFontSize(making.fontSize());
    label.setBold(element.flag("bold"));
    label.setColor(making.textColor());
    applyOutline(element, label);
    button.setCaption(making.text("text"));
    button.setCaptionColors(element.color("selected-color"), element.color("disabled-color"));
    // Read before the padding is cleared below, so a button with a plain picture still gets this
    // margin for its caption.
    button.setCaptionMargin(making.x().paddingStart);
    button.setSelected(element.flag("selected"));
    button.setEnabled(element.flag("enabled", true));

    // The least size of a style is meant for its own stretching picture, and not for an icon used as a button.
    if (button.getFrame() && !button.getFrame()->getSlice()) {
        for (LayoutBox::AxisRules& rules : making.box.axes) {
            rules.minimum = std::min(rules.minimum, kSmallestTapTarget);
            rules.paddingStart = rules.paddingEnd = 0;
        }
    }
    making.box.content = std::make_unique<ButtonContent>();
    making.box.growsAroundChildren = true;
}

Ref<Node> makeButton(const Making& making) {
    const Ref<Button> button = make<Button>();
    setUpButton(making, *button);
    if (making.element.has("icon")) button->setIcon(making.picture("icon"), making.element.number("icon-size"));
    return button;
}

Ref<Node> makeCheckBox(const Making& making) {
    const Ref<CheckBox> check = make<CheckBox>();
    setUpButton(making, *check);
    check->setCaptionInside(making.element.flag("text-inside"));
    // Overrides nothing that setUpButton set: only a check whose caption stands beside it keeps to
    // the left.
    making.box.keepsLeft = !making.element.flag("text-inside");
    return check;
}

Ref<Node> makeProgressBar(const Making& making) {
    using Direction = ProgressBar::Direction;
    const Ref<ProgressBar> bar = make<ProgressBar>(making.picture("src"), making.picture("track"));
    bar->setPercent(making.element.number("percent"));
    const auto direction = making.element.choice<Direction>(
        "direction",
        {{"right", Direction::Right}, {"left", Direction::Left}, {"up", Direction::Up}, {"down", Direction::Down}});
    bar->setDirection(direction.value_or(Direction::Right));
    return stretching(making, bar);
}

Ref<Node> makeSlider(const Making& making) {
    const Ref<Slider> slider = make<Slider>(making.picture("src"), making.picture("track"), making.picture("knob"));
    slider->setPercent(making.element.number("percent"));
    slider->setEnabled(making.element.flag("enabled", true));
    return stretching(making, slider);
}

Ref<Node> makeEditBox(const Making& making) {
    const LayoutElement& element = making.element;
    const Ref<EditBox> edit = make<EditBox>();
    edit->setBackground(making.picture("bg"));
    edit->setFontSize(making.fontSize());
    edit->setFontColor(making.textColor());
    // The optional may be read only when it holds a value, so whoever fills the box must have
    // stored a written "align" there first.
    if (element.has("align")) edit->setAlignment(toTextAlign(*making.x().align));
    edit->setMaxLength(element.integer("max-length"));
    edit->setPassword(element.flag("password"));
    edit->setDigitsOnly(element.flag("digits"));
    edit->setMultiline(element.flag("multiline"));
    edit->setPlaceholder(making.text("placeholder"));
    edit->setText(making.text("text"));
    edit->setEnabled(element.flag("enabled", true));
    return stretching(making, edit);
}

// Things that move by themselves.

Ref<Node> makeArmature(const Making& making) {
    const LayoutElement& element = making.element;
    const Ref<Armature> armature = make<Armature>(element.text("file"), element.text("armature"));
    if (element.has("play")) armature->animation().play(element.text("play"));
    // Has to wait until the armature exists, since its own anchor is the default.
    making.anchorByDefault(armature->getAnchorPoint());
    making.box.content = std::make_unique<OwnSizeContent>();
    return armature;
}

Ref<Node> makeParticles(const Making& making) {
    // No default anchor is set here, so the box keeps the one that it came with.
    making.box.content = std::make_unique<OwnSizeContent>();
    return make<ParticleSystem>(making.element.text("file"));
}

struct Maker {
    std::string_view tag;
    Ref<Node> (*make)(const Making&);
};

// Each tag here also stands in the table of LayoutSchema. A new element needs a row in both:
// without one there its attributes are refused, and without one here makeNode fails.
constexpr Maker kMakers[] = {
    {"node", makePoint},
    {"spacer", makeSpacer},
    {"panel", makePanel},
    {"row", makePanel},
    {"column", makePanel},
    {"grid", makePanel},
    {"label", makeLabel},
    {"richtext", makeRichText},
    {"number", makeNumber},
    {"image", makeImage},
    {"frame", makeFrame},
    {"button", makeButton},
    {"check", makeCheckBox},
    {"progress", makeProgressBar},
    {"slider", makeSlider},
    {"edit", makeEditBox},
    {"scroll", makeScrolling<ScrollView>},
    {"list", makeScrolling<ListView>},
    {"pages", makeScrolling<PageView>},
    {"table", makeScrolling<TableView>},
    {"armature", makeArmature},
    {"particles", makeParticles},
};

}  // namespace

// Tells how an element lays out its children, from its tag and attributes alone. Plain panels,
// pages and tables are free.
Flow flowOf(const LayoutElement& element) {
    if (element.tag == "row") return Flow::Row;
    if (element.tag == "column") return Flow::Column;
    if (element.tag == "grid") return Flow::Grid;
    // A scroll with an "inner" size has its children placed freely within that area, so it has no
    // flow; without one it flows like a list.
    if (element.tag != "list" && (element.tag != "scroll" || element.has("inner"))) return Flow::Free;
    const ScrollDirection direction = directionOf(element);
    // With two scrolling directions there is no single one for the children to follow.
    if (direction == ScrollDirection::Both) return Flow::Free;
    return direction == ScrollDirection::Horizontal ? Flow::Row : Flow::Column;
}

Ref<Node> makeNode(const LayoutElement& element, LayoutBox& box, const LayoutBox* parent) {
    const Maker* maker = std::ranges::find(kMakers, element.tag, &Maker::tag);
    // There is no maker to call past the end of the table, so this relies on fail not returning.
    if (maker == std::end(kMakers)) element.fail("unknown element");
    return maker->make({element, box, parent});
}

}  // namespace zorvy
