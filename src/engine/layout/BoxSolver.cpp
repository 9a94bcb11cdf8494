/*
 * Measuring climbs from the leaves, asking how much room each box needs, while arranging goes down
 * from a given size and hands every child its rectangle. Both passes share the measurements cached
 * in the boxes, so refresh has to run before either of them to read the nodes anew and empty that
 * cache. Lengths passed between a parent and a child include the child's scale, and are divided by
 * it before they reach the child's node or its own children. Vertical starts count down from the
 * parent's top until place turns them into upward coordinates.
 */
#include "engine/layout/BoxSolver.h"

#include <algorithm>
#include <numeric>

#include "engine/scene/Director.h"

namespace zorvy {
namespace {

/// In less room than this, a freely placed text is a count on an icon or the like, and had better stick out than break.
constexpr float kNarrowestWrap = 160;

using Unit = Length::Unit;
using Lengths = std::vector<float>;

// Declared ahead because measuring recurses: a box asks its children, which ask theirs. The
// results are in the parent's units, with the box's own scale applied.
float measureWidth(LayoutBox& box);
float measureHeight(LayoutBox& box, float width);

/// The children that take part in a box's flow.
std::vector<LayoutBox*> flowOf(LayoutBox& box) {
    // The order of this list is the index that widths, heights and growth share below, so one call
    // must use one list throughout.
    std::vector<LayoutBox*> flow;
    if (box.flow == Flow::Free) return flow;
    for (LayoutBox& child : box.children) {
        // A hidden child of a collapsing box drops out, so the others close the gap. A child whose
        // node no longer exists is not counted as hidden and keeps its room.
        const bool collapsed = box.collapses && child.node && !child.node->isVisible();
        if (!child.floats() && !collapsed) flow.push_back(&child);
    }
    return flow;
}

// The start value has to be a float, since accumulate adds in the type of its start and an int
// would drop the fractions.
float sum(const Lengths& lengths) {
    return std::accumulate(lengths.begin(), lengths.end(), 0.f);
}

// An empty range has no maximum to ask for, so a flow without children counts as 0.
float longest(const Lengths& lengths) {
    return lengths.empty() ? 0 : std::ranges::max(lengths);
}

// Three children have two gaps between them. The test also keeps the unsigned `count - 1` from
// wrapping round when there are no children.
float gaps(const LayoutBox& box, Axis axis, std::size_t count) {
    return count > 1 ? box.axes[axis].gap * static_cast<float>(count - 1) : 0;
}

// The part of the free room that goes before a child. Spread counts as a half, so a lone child in
// a spread line ends up in the middle.
float shareOf(Align align) {
    return align == Align::Start ? 0 : align == Align::End ? 1 : 0.5f;
}

/// The length that a box has in any parent, if there is one.
std::optional<float> fixedLength(const LayoutBox& box, Axis axis) {
    // Points and window lengths need no parent, so the 0 passed to resolve is not used. Minimum
    // and maximum are not applied: 100 points at scale 0.5 give 50, whatever the limits say.
    const LayoutBox::AxisRules& rules = box.axes[axis];
    if (rules.size.unit != Unit::Points && rules.size.unit != Unit::Window) return std::nullopt;
    return rules.size.resolve(axis, 0) * rules.scale;
}

// Only fixed lengths are scaled. A share is already in the parent's units, so half of a room of
// 300 is 150 at any scale.
float statedLength(const LayoutBox& box, Axis axis, float room) {
    return fixedLength(box, axis).value_or(box.axes[axis].size.resolve(axis, room));
}

// Children that are placed freely.

float freeLength(const LayoutBox& parent, const LayoutBox& child, Axis axis, float length, float natural) {
    // The tests run from the most explicit rule to the least, and the first that fits decides.
    // `natural` must already include the child's scale.
    const LayoutBox::AxisRules& rules = child.axes[axis];
    const float margins = rules.fromStart.resolve(axis, length) + rules.fromEnd.resolve(axis, length);
    // A placed child measures against the parent's whole length, any other against what the
    // padding leaves.
    const float whole = rules.isPlaced() ? length : length - parent.axes[axis].padding();
    const float room = std::max(0.f, whole - margins);
    // The maximum is stated in the child's own units, so it is scaled before the comparison.
    const auto bounded = [&](float own) { return std::min(own, rules.maximum * rules.scale); };
    if (rules.size.unit == Unit::Fill) return bounded(room);
    if (rules.size.isDefinite()) return bounded(statedLength(child, axis, whole));
    // Held at both ends, the child stretches between them: 30 and 50 from the edges of 400 leave
    // it 320.
    if (rules.fromStart.isSet() && rules.fromEnd.isSet()) return bounded(room);
    // While the parent has no length yet there is nothing to fill or wrap in, so the child keeps
    // its natural length.
    if (rules.size.isSet() || length <= 0 || rules.position.isSet()) return natural;
    if (child.container && !rules.at && (!rules.isPlaced() || rules.greedy)) return bounded(room);
    // A text of 500 in a room of 300 is cut to 300 and wraps, but in a room of 100, below the
    // limit, it keeps its 500 and sticks out.
    return axis == kAxisX && child.wraps && room >= kNarrowestWrap ? std::min(natural, room) : natural;
}

// Gives the distance from the parent's left or top edge. `own` must be the final length, as all
// but the case of a set start edge depend on it.
float freeStart(const LayoutBox& parent, const LayoutBox& child, Axis axis, float length, float own) {
    const LayoutBox::AxisRules& rules = child.axes[axis];
    if (rules.position.isSet()) {
        // The stated position is where the child's anchor goes. A stated y counts upwards, hence
        // the flip: in a height of 200, y 50 with a length of 40 and anchor 0.5 has its low edge
        // at 30, so it starts 200 - 30 - 40 = 130 from the top.
        const float low = rules.position.resolve(axis, length) - own * along(child.anchor, axis);
        return axis == kAxisX ? low : length - low - own;
    }
    if (rules.fromStart.isSet()) return rules.fromStart.resolve(axis, length);
    if (rules.fromEnd.isSet()) return length - rules.fromEnd.resolve(axis, length) - own;
    // The middle of the child goes on the point: 0.25 of 200 with a length of 40 starts at 30.
    if (rules.at) return length * *rules.at - own / 2;
    return parent.axes[axis].paddingStart + (length - parent.axes[axis].padding() - own) / 2;
}

/// The length that a free parent needs to hold a child of that length.
float freeExtent(const LayoutBox& parent, const LayoutBox& child, Axis axis, float own) {
    // A child whose length or place follows from the parent's asks for nothing, or else each would
    // wait for the other. The parent's length is unknown here, so margins and positions given as
    // shares resolve against 0.
    const LayoutBox::AxisRules& rules = child.axes[axis];
    if (rules.at || rules.size.unit == Unit::Fill || rules.size.unit == Unit::Share) return 0;
    // Reaches from the parent's origin to the child's far edge: position 100, length 40 and anchor
    // 0.5 need 120.
    if (rules.position.isSet()) return rules.position.resolve(axis, 0) + own * (1 - along(child.anchor, axis));
    if (!rules.isPlaced()) return own + parent.axes[axis].padding();
    return own + rules.fromStart.resolve(axis, 0) + rules.fromEnd.resolve(axis, 0);
}

// Children in a flow.

float acrossLength(const LayoutBox& child, Axis axis, float room, float natural) {
    // A stated size wins, then stretching, then the natural length. Stating a size or a `self`
    // alignment stops a container from stretching, as a child that fills the room could not be
    // aligned in it.
    const LayoutBox::AxisRules& rules = child.axes[axis];
    if (rules.size.isDefinite()) return statedLength(child, axis, room);
    const bool stretches = child.container || (axis == kAxisX && child.stretches);
    if (stretches && !rules.size.isSet() && !rules.self) return room;
    return axis == kAxisX && child.wraps ? std::min(natural, room) : natural;
}

// An explicit `grow` decides even when it is 0, which is how a child that would otherwise be
// greedy is kept at its natural length.
float growthOf(const LayoutBox& child, Axis axis, bool alone) {
    const LayoutBox::AxisRules& rules = child.axes[axis];
    if (child.grow) return *child.grow;
    if (rules.size.isSet()) return rules.size.unit == Unit::Fill ? 1 : 0;
    // A container that is alone in its flow takes all the room, though it has not asked for it.
    return rules.greedy || (alone && child.container) ? 1 : 0;
}

/// Takes `excess` from the widest children that can break their text, so that short captions stay whole.
void squeeze(const std::vector<LayoutBox*>& flow, Lengths& widths, float excess) {
    // The pointers lead into `widths`, so sorting them leaves the order of the children alone, but
    // `widths` must not change its size meanwhile.
    std::vector<float*> wrapping;
    // Ends up as the width that the wrapping children may keep together: their sum less the
    // excess.
    float room = -excess;
    for (std::size_t i = 0; i < flow.size(); ++i) {
        if (!flow[i]->wraps || flow[i]->axes[kAxisX].size.isDefinite()) continue;
        wrapping.push_back(&widths[i]);
        room += widths[i];
    }
    // Nothing can be gained, either because no child wraps or because the others already fill the
    // row. The widths stay and the row overflows.
    if (room <= 0) return;
    // From the narrowest up, each child takes at most an equal part of what is left, and what it
    // does not need passes to the wider ones. Widths of 50, 100 and 300 with 150 too much may keep
    // 300: the first two stay whole, and the last gets 150.
    std::ranges::sort(wrapping, {}, [](const float* width) { return *width; });
    for (std::size_t i = 0; i < wrapping.size(); ++i) {
        *wrapping[i] = std::min(*wrapping[i], room / static_cast<float>(wrapping.size() - i));
        room -= *wrapping[i];
    }
}

/// Keeps a long text in one container of a row from starving a list beside it, which has no width of its own to claim.
void leaveRoomForGreedy(const std::vector<LayoutBox*>& flow, const Lengths& growth, Lengths& widths, float room) {
    // `room` shrinks to what the wordy columns and the greedy containers have to split between
    // them.
    std::vector<float*> wordy;
    int greedy = 0;
    for (std::size_t i = 0; i < flow.size(); ++i) {
        const LayoutBox& child = *flow[i];
        if (growth[i] > 0) {
            // Adds 1 only for a container that is greedy along both axes. Other growing children
            // neither count nor take anything off the room.
            greedy += child.container && child.axes[kAxisX].greedy && child.axes[kAxisY].greedy;
        } else if (child.flow == Flow::Column && child.wraps && !child.axes[kAxisX].size.isSet()) {
            wordy.push_back(&widths[i]);
        } else {
            room -= widths[i];
        }
    }
    if (greedy == 0 || room <= 0) return;
    // Caps the wordy columns at an equal part. With 600 of room, an icon of 100, one list and a
    // text column of 500, both parts are (600 - 100) / 2 = 250, so the column drops to 250.
    for (float* width : wordy) *width = std::min(*width, room / static_cast<float>(wordy.size() + greedy));
}

/// Shares the room along a row or column among children of these natural lengths.
Lengths shareOut(const LayoutBox& box, const std::vector<LayoutBox*>& flow, float room, Lengths lengths) {
    // Lengths start out natural, are replaced for shares and growing children, and only then is
    // the room that is left over, or lacking, dealt with.
    const Axis axis = box.mainAxis();
    // Gaps go first, so that shares add up: two children of 50% in 208 with a gap of 8 get 100
    // each.
    room -= gaps(box, axis, flow.size());
    Lengths growth;
    for (std::size_t i = 0; i < flow.size(); ++i) {
        const LayoutBox& child = *flow[i];
        const Length size = child.axes[axis].size;
        // Where the box does not place its children, none of them grows by itself.
        growth.push_back(box.placesChildren ? growthOf(child, axis, flow.size() == 1) : 0);
        if (size.unit == Unit::Share) lengths[i] = size.resolve(axis, room);
        // Children that ask for equal shares of a row get equal widths, whatever they hold.
        const bool asked = child.grow > 0.f && axis == kAxisX && !box.axes[axis].scrolls;
        if (size.unit == Unit::Fill || asked) lengths[i] = child.axes[axis].minimum;
    }
    if (axis == kAxisX) leaveRoomForGreedy(flow, growth, lengths, room);
    const float free = room - sum(lengths);
    const float totalGrowth = sum(growth);
    // Too wide a row takes width from its texts only. A column that is too high goes on to the
    // branch below instead, where growing children give up height.
    if (free < 0 && axis == kAxisX) {
        squeeze(flow, lengths, -free);
    } else if (totalGrowth > 0) {
        for (std::size_t i = 0; i < flow.size(); ++i) {
            // Free room of 100 with growths of 1 and 3 is dealt out as 25 and 75. In a column
            // `free` can be negative, and the same shares are then taken away, down to 0 at the
            // least.
            lengths[i] = std::max(0.f, lengths[i] + free * growth[i] / totalGrowth);
        }
    }
    return lengths;
}

// Cheap to repeat within a pass, as measureWidth keeps its result until the next refresh.
Lengths naturalWidths(const std::vector<LayoutBox*>& flow) {
    Lengths widths;
    for (LayoutBox* child : flow) widths.push_back(measureWidth(*child));
    return widths;
}

// `widths` must be the final widths of the same flow, in its order, or wrapped texts report the
// wrong height.
Lengths naturalHeights(const std::vector<LayoutBox*>& flow, const Lengths& widths) {
    Lengths heights;
    for (std::size_t i = 0; i < flow.size(); ++i) heights.push_back(measureHeight(*flow[i], widths[i]));
    return heights;
}

// gridOf leaves at least one column, so `columns` can be divided by. `rows` is 0 for an empty
// flow.
struct Grid {
    std::size_t columns = 1;
    std::size_t rows = 0;
    float cellWidth = 0;
};

// Without `room` the grid is being asked for its own width. It then puts all its children in one
// row, unless a number of columns is stated.
Grid gridOf(const LayoutBox& box, const std::vector<LayoutBox*>& flow, std::optional<float> room) {
    const LayoutBox::AxisRules& x = box.axes[kAxisX];
    Grid grid{.cellWidth = x.cell > 0 ? x.cell : longest(naturalWidths(flow))};
    if (box.columns > 0) {
        grid.columns = box.columns;
        // Three columns in 320 with gaps of 10 get (320 - 20) / 3 = 100 each.
        if (room && x.cell <= 0) grid.cellWidth = (*room - gaps(box, kAxisX, box.columns)) / box.columns;
    } else {
        // The last cell needs no gap after it, so one gap is added to the room: cells of 100 with
        // gaps of 10 in 430 give 440 / 110 = 4 columns. The lower bound of 1 prevents a division
        // by 0 for empty cells.
        const float fitting = room ? (*room + x.gap) / std::max(1.f, grid.cellWidth + x.gap) : flow.size();
        grid.columns = static_cast<std::size_t>(std::max(1.f, fitting));
    }
    // Rounds up, so 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
    grid.rows = (flow.size() + grid.columns - 1) / grid.columns;
    return grid;
}

// All rows share one height, so a single tall child makes every row taller.
float cellHeightOf(const LayoutBox& box, const Lengths& heights) {
    return box.axes[kAxisY].cell > 0 ? box.axes[kAxisY].cell : longest(heights);
}

// Measuring and arranging both take widths from here, so a text is measured at the width that it
// will later get.
Lengths flowWidths(const LayoutBox& box, const std::vector<LayoutBox*>& flow, float width) {
    float room = std::max(0.f, width - box.axes[kAxisX].padding());
    Lengths widths = naturalWidths(flow);
    if (box.flow == Flow::Row) return shareOut(box, flow, room, std::move(widths));
    // For a grid the cell takes the part of the room, and the children then fit into it as they
    // would across a column.
    if (box.flow == Flow::Grid) room = gridOf(box, flow, room).cellWidth;
    for (std::size_t i = 0; i < flow.size(); ++i) widths[i] = acrossLength(*flow[i], kAxisX, room, widths[i]);
    return widths;
}

// Measuring.

float childrenWidth(LayoutBox& box) {
    // The list of extents starts with the padding, so a free box without children still asks for
    // that much.
    const float padding = box.axes[kAxisX].padding();
    if (box.flow == Flow::Free) {
        Lengths extents{padding};
        for (LayoutBox& child : box.children) extents.push_back(freeExtent(box, child, kAxisX, measureWidth(child)));
        return longest(extents);
    }
    const std::vector<LayoutBox*> flow = flowOf(box);
    if (box.flow == Flow::Row) return padding + sum(naturalWidths(flow)) + gaps(box, kAxisX, flow.size());
    if (box.flow == Flow::Column) return padding + longest(naturalWidths(flow));
    const Grid grid = gridOf(box, flow, std::nullopt);
    return padding + grid.cellWidth * grid.columns + gaps(box, kAxisX, grid.columns);
}

// `width` is in the box's own units, before its scale, and includes the padding.
float childrenHeight(LayoutBox& box, float width) {
    const float padding = box.axes[kAxisY].padding();
    if (box.flow == Flow::Free) {
        Lengths extents{padding};
        for (LayoutBox& child : box.children) {
            // The same rule as in arrangeFreely, so that a text breaks into the same lines here as
            // when it is placed.
            const float childWidth = freeLength(box, child, kAxisX, width, measureWidth(child));
            extents.push_back(freeExtent(box, child, kAxisY, measureHeight(child, childWidth)));
        }
        return longest(extents);
    }
    const std::vector<LayoutBox*> flow = flowOf(box);
    const Lengths heights = naturalHeights(flow, flowWidths(box, flow, width));
    if (box.flow == Flow::Row) return padding + longest(heights);
    if (box.flow == Flow::Column) return padding + sum(heights) + gaps(box, kAxisY, flow.size());
    const Grid grid = gridOf(box, flow, width - box.axes[kAxisX].padding());
    return padding + cellHeightOf(box, heights) * grid.rows + gaps(box, kAxisY, grid.rows);
}

// A fixed width is returned as it stands, without limits or cache.
float measureWidth(LayoutBox& box) {
    if (const std::optional<float> fixed = fixedLength(box, kAxisX)) return *fixed;
    if (!box.measuredWidth) {
        const LayoutBox::AxisRules& rules = box.axes[kAxisX];
        float width = box.seenSize.width;
        const std::optional<float> height = fixedLength(box, kAxisY);
        // A stated height can settle the width, as for a picture that keeps its proportions. The
        // content knows nothing of scale, so it is taken out first.
        if (box.node && height) width = box.content->widthFor(*box.node.get(), *height / box.axes[kAxisY].scale);
        // A scrolling box does not widen for its children, since they may reach beyond it.
        if (box.growsAroundChildren && !rules.scrolls) width = std::max(width, childrenWidth(box));
        // Limits apply before the scale: a width of 50 with a minimum of 80 at scale 0.5 becomes
        // 40.
        box.measuredWidth = std::clamp(width, rules.minimum, rules.maximum) * rules.scale;
    }
    return *box.measuredWidth;
}

// The cache holds one height with the width that it was measured for, and another width measures
// again. Comparing exactly is enough, as a miss only costs time.
float measureHeight(LayoutBox& box, float width) {
    if (const std::optional<float> fixed = fixedLength(box, kAxisY)) return *fixed;
    if (!box.measuredHeight || box.measuredHeight->width != width) {
        const LayoutBox::AxisRules& rules = box.axes[kAxisY];
        // A box that is 100 wide in its parent at scale 0.5 lays its content out in 200.
        const float ownWidth = width / box.axes[kAxisX].scale;
        float height = box.node ? box.content->heightFor(*box.node.get(), ownWidth) : box.seenSize.height;
        if (box.growsAroundChildren && !rules.scrolls) height = std::max(height, childrenHeight(box, ownWidth));
        box.measuredHeight = Size(width, std::clamp(height, rules.minimum, rules.maximum) * rules.scale);
    }
    return box.measuredHeight->height;
}

// Arranging.

void arrangeChildren(LayoutBox& box, Size size);

/// `room` counts its y from the top of a parent of that height.
void place(const LayoutBox& parent, LayoutBox& box, Rect room, float parentHeight) {
    // A node that was destroyed or moved to another parent is left alone, along with the boxes
    // below it.
    Node* node = box.node.get();
    if (!node || node->getParent() != box.holder.get()) return;
    const Size size(room.width / box.axes[kAxisX].scale, room.height / box.axes[kAxisY].scale);
    box.content->resize(*node, size);
    // The children get the size that the node really has, since resize may have left it as it was.
    arrangeChildren(box, node->getContentSize());
    box.content->childrenArranged(*node);

    // A node that is no longer where it was last put has been moved by something else, and stays
    // there. Its size and children have been dealt with by now.
    if (!parent.placesChildren || (box.givenPosition && node->getPosition() != *box.givenPosition)) return;
    // A corner on a whole unit keeps text and thin lines sharp.
    const Vec2 corner(std::round(room.x + box.axes[kAxisX].offset),
                      std::round(parentHeight - room.top() + box.axes[kAxisY].offset));
    // The corner is the bottom left one, and the anchor's share of the size leads from there to
    // the point that is set.
    Vec2 position = corner + Vec2(room.width * box.anchor.x, room.height * box.anchor.y);
    // Takes the rounding back for a stated position, so that it is met exactly. For x 100, width
    // 25 and anchor 0.5 the corner 87.5 rounds to 88 and gives 100.5, which the difference of -0.5
    // puts right.
    if (box.axes[kAxisX].position.isSet()) position.x += room.x + box.axes[kAxisX].offset - corner.x;
    if (box.axes[kAxisY].position.isSet()) position.y += parentHeight - room.top() + box.axes[kAxisY].offset - corner.y;
    node->setPosition(position);
    box.givenPosition = position;
}

// The width has to come first, because the height is measured for it, and the starts need both
// lengths.
void arrangeFreely(const LayoutBox& box, LayoutBox& child, Size size) {
    const float width = freeLength(box, child, kAxisX, size.width, measureWidth(child));
    const float height = freeLength(box, child, kAxisY, size.height, measureHeight(child, width));
    const float x = freeStart(box, child, kAxisX, size.width, width);
    const float y = freeStart(box, child, kAxisY, size.height, height);
    place(box, child, {x, y, width, height}, size.height);
}

// The child's own `self` goes first, then the box's alignment, then the usual one. In a grid the
// box's alignment moves the grid as a whole, so the cells ignore it. A child longer than the room
// gets a negative start when it is centered.
float acrossStart(const LayoutBox& box, const LayoutBox& child, Axis axis, float room, float own) {
    const Align usual = axis == kAxisX && child.keepsLeft ? Align::Start : Align::Center;
    const Align shared = box.flow == Flow::Grid ? usual : box.axes[axis].align.value_or(usual);
    return (room - own) * shareOf(child.axes[axis].self.value_or(shared));
}

void arrangeLine(LayoutBox& box, const std::vector<LayoutBox*>& flow, Size size) {
    const Axis main = box.mainAxis();
    const Axis across = main == kAxisX ? kAxisY : kAxisX;
    const float mainRoom = along(size, main) - box.axes[main].padding();
    const float acrossRoom = std::max(0.f, along(size, across) - box.axes[across].padding());
    // For a row the widths come back already shared out, so only a column needs shareOut for its
    // heights.
    std::array<Lengths, 2> lengths{flowWidths(box, flow, size.width)};
    lengths[kAxisY] = naturalHeights(flow, lengths[kAxisX]);
    if (main == kAxisY) lengths[kAxisY] = shareOut(box, flow, mainRoom, lengths[kAxisY]);

    const float free = mainRoom - sum(lengths[main]) - gaps(box, main, flow.size());
    const Align align = box.axes[main].align.value_or(Align::Start);
    const bool spread = align == Align::Spread && flow.size() > 1;
    // Three children of 60 with gaps of 10 in 300 leave 100 free, so each gap becomes 10 + 100 / 2
    // = 60 and the last child ends at 300.
    const float step = box.axes[main].gap + (spread ? free / static_cast<float>(flow.size() - 1) : 0);
    std::array<float, 2> start{};
    start[main] = box.axes[main].paddingStart + (spread ? 0 : free * shareOf(align));
    for (std::size_t i = 0; i < flow.size(); ++i) {
        LayoutBox& child = *flow[i];
        // Heights across a row are stretched only here, whereas widths across a column were
        // settled in flowWidths.
        if (across == kAxisY) lengths[kAxisY][i] = acrossLength(child, kAxisY, acrossRoom, lengths[kAxisY][i]);
        start[across] = box.axes[across].paddingStart + acrossStart(box, child, across, acrossRoom, lengths[across][i]);
        place(box, child, {start[kAxisX], start[kAxisY], lengths[kAxisX][i], lengths[kAxisY][i]}, size.height);
        start[main] += lengths[main][i] + step;
    }
}

// Needs a flow that is not empty, since the number of rows is divided by.
void arrangeGrid(LayoutBox& box, const std::vector<LayoutBox*>& flow, Size size) {
    const LayoutBox::AxisRules& x = box.axes[kAxisX];
    const LayoutBox::AxisRules& y = box.axes[kAxisY];
    const Grid grid = gridOf(box, flow, size.width - x.padding());
    const Lengths widths = flowWidths(box, flow, size.width);
    const Lengths heights = naturalHeights(flow, widths);
    const Size room(size.width - x.padding() - gaps(box, kAxisX, grid.columns),
                    size.height - y.padding() - gaps(box, kAxisY, grid.rows));
    // Rows divide the whole height only if no cell height is stated.
    const bool fills = y.cell <= 0 && (y.greedy || y.align == Align::Spread);
    const Size cell(x.align == Align::Spread ? room.width / grid.columns : grid.cellWidth,
                    fills ? room.height / grid.rows : cellHeightOf(box, heights));
    // What the cells leave over goes before the grid by its alignment: two columns of 100 in 300,
    // gaps already taken off, start 50 in when centered. Spread cells leave nothing over.
    const Vec2 origin(
        x.paddingStart + (room.width - cell.width * grid.columns) * shareOf(x.align.value_or(Align::Center)),
        y.paddingStart + (room.height - cell.height * grid.rows) * shareOf(y.align.value_or(Align::Start)));
    for (std::size_t i = 0; i < flow.size(); ++i) {
        LayoutBox& child = *flow[i];
        const float height = acrossLength(child, kAxisY, cell.height, heights[i]);
        // Rows fill from the left: in 3 columns, index 7 is in row 2, column 1, both counted from
        // 0.
        const std::size_t row = i / grid.columns;
        const Vec2 corner = origin + Vec2((cell.width + x.gap) * (i % grid.columns), (cell.height + y.gap) * row);
        place(box, child,
              {corner.x + acrossStart(box, child, kAxisX, cell.width, widths[i]),
               corner.y + acrossStart(box, child, kAxisY, cell.height, height), widths[i], height},
              size.height);
    }
}

// Recurses through place, which calls it again for each child's own children.
void arrangeChildren(LayoutBox& box, Size size) {
    if (box.axes[kAxisX].scrolls || box.axes[kAxisY].scrolls) {
        Size needed = size;
        if (box.axes[kAxisX].scrolls) needed.width = std::max(size.width, childrenWidth(box));
        // Uses the width found just above, as a wider container breaks texts into fewer lines.
        if (box.axes[kAxisY].scrolls) needed.height = std::max(size.height, childrenHeight(box, needed.width));
        // From here on the children are arranged in the size that the content answers with, not in
        // the one that was passed in.
        size = box.content->holdChildren(*box.node.get(), size, needed);
    }
    // Floating children are placed against the box itself, and take no room from the flow.
    for (LayoutBox& child : box.children) {
        if (box.flow == Flow::Free || child.floats()) arrangeFreely(box, child, size);
    }
    const std::vector<LayoutBox*> flow = flowOf(box);
    if (flow.empty()) return;
    box.flow == Flow::Grid ? arrangeGrid(box, flow, size) : arrangeLine(box, flow, size);
}

/// A node that code has put in the place of an empty panel, under its name, takes over that panel's box.
void adoptReplacement(LayoutBox& box) {
    const Node* holder = box.holder.get();
    const bool gone = !box.node || box.node->getParent() != holder;
    // A box with children is passed over, as their nodes hang under the old panel and not under
    // the newcomer.
    if (!gone || !holder || box.name.empty() || !box.container || !box.children.empty()) return;
    if (box.axes[kAxisX].scrolls || box.axes[kAxisY].scrolls) return;
    const auto& siblings = holder->getChildren();
    const auto found = std::ranges::find(siblings, box.name, [](const Ref<Node>& node) { return node->getName(); });
    if (found != siblings.end()) box.node = *found;
}

// Adopting comes first, so that the size and visibility are read from the new node. A box whose
// node is gone keeps its last seen size and goes on being measured with it.
void refresh(LayoutBox& box) {
    adoptReplacement(box);
    if (Node* node = box.node.get()) {
        box.seenSize = box.content->naturalSize(*node);
        box.seenVisible = node->isVisible();
    }
    box.measuredWidth.reset();
    box.measuredHeight.reset();
    for (LayoutBox& child : box.children) refresh(child);
}

}  // namespace

// The result is in the root's own units, so measured lengths are divided by the scale, and the
// width is multiplied by it again for measureHeight, which expects it included.
Size measureRoot(LayoutBox& root) {
    refresh(root);
    const Size window = Director::get().getWinSize();
    const auto stated = [&](Axis axis) { return root.axes[axis].size.resolve(axis, along(window, axis)); };
    const auto [x, y] = std::tie(root.axes[kAxisX], root.axes[kAxisY]);
    const float width = x.size.isDefinite() ? stated(kAxisX) : measureWidth(root) / x.scale;
    return {width, y.size.isDefinite() ? stated(kAxisY) : measureHeight(root, width * x.scale) / y.scale};
}

// Refreshes again, since nodes may have changed after measuring. The root's own node is neither
// resized nor moved here.
void arrangeRoot(LayoutBox& root, Size size) {
    refresh(root);
    arrangeChildren(root, size);
}

// Compares with what refresh last noted. The root's own size is not looked at, a child without a
// node is skipped with all below it, and visibility counts only where the box collapses.
bool hasChanged(const LayoutBox& box) {
    return std::ranges::any_of(box.children, [&](const LayoutBox& child) {
        Node* node = child.node.get();
        if (!node) return false;
        return child.content->naturalSize(*node) != child.seenSize ||
               (box.collapses && node->isVisible() != child.seenVisible) || hasChanged(child);
    });
}

}  // namespace zorvy
