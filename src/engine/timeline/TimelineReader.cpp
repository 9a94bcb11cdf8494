/*
 * Fills a node's timeline from a `<timeline>` element and starts it if the element asks for that.
 * Ranges are read first, then events, tracks and presets in document order, and last the duration,
 * speed and autoplay, which depend on the content. Tracks and presets go through `forEachNode`,
 * which repeats them for the listed nodes with growing delays, and end up as keys on the timeline.
 * Mistakes collect in one shared `AttributeReader`, so reading goes on with fallbacks and the
 * outcome is decided at the end.
 */
#include "engine/timeline/TimelineReader.h"

#include <fmt/format.h>

#include "engine/render/Sprite.h"
#include "engine/timeline/AttributeReader.h"
#include "engine/timeline/TimelinePreset.h"

namespace zorvy {

namespace {

using Property = Track::Property;

// Pairs the attributes of a `<key>` with the properties they set. A new name must also join the
// list that `readKey` allows, or it is reported as unknown.
constexpr std::pair<const char*, Property> kProperties[] = {
    {"pos", Property::Position},      {"offset", Property::Offset},   {"scale", Property::Scale},
    {"rotation", Property::Rotation}, {"skew", Property::Skew},       {"opacity", Property::Opacity},
    {"color", Property::Color},       {"visible", Property::Visible}, {"picture", Property::Picture},
};

/// The most frames that a `stagger` may put between two nodes.
constexpr int kLongestStagger = 600;

// Lives for one call of `readTimeline`, and holds references to the root, its timeline and the
// attribute reader.
class TimelineReader {
public:
    TimelineReader(Node& root, AttributeReader& attributes)
        : root_(root), timeline_(Timeline::of(root)), read_(attributes) {}

    void readTimeline(pugi::xml_node element) {
        read_.allowOnly(element, "duration speed autoplay loop");
        // Ranges come first, since anything else may name one.
        for (const pugi::xml_node range : element.children("range")) readRange(range);
        for (const pugi::xml_node child : element.children()) readChild(child);
        // Comes after the content, which has already stretched the timeline. The attribute can
        // only lengthen it: with a last key on frame 40, a duration of 30 leaves 40 and one of 60
        // gives 60.
        timeline_.setDuration(std::max(timeline_.getDuration(), read_.count(element, "duration")));
        timeline_.setTimeSpeed(read_.number(element, "speed", timeline_.getTimeSpeed()));

        const std::string_view autoplay = element.attribute("autoplay").value();
        const FrameRange whole{0, timeline_.getDuration()};
        // "true" plays everything, and any other text is taken as the name of a range. An absent
        // or empty value must not reach `namedRange`, which would report it as unknown.
        const FrameRange range = autoplay.empty() || autoplay == "true" ? whole : namedRange(element, autoplay);
        const bool loop = read_.flag(element, "loop");
        // Playing comes last and only without errors, so no frame is shown while presets still
        // read the nodes' laid-out values.
        if (!autoplay.empty() && !read_.error()) timeline_.play(range, loop);
    }

private:
    void readChild(pugi::xml_node element) {
        const std::string_view kind = element.name();
        // Text and other nodes that are not elements are passed over, as are the ranges, which
        // have been read already.
        if (element.type() != pugi::node_element || kind == "range") return;
        if (kind == "event") return readEvent(element);
        if (kind == "track") return readTrack(element);
        // The element's own name picks the preset, as in `<popIn node="title"/>`.
        if (const TimelinePreset* preset = TimelinePreset::find(kind)) return readPreset(element, *preset);
        read_.fail(element, "is not a part of a timeline");
    }

    void readRange(pugi::xml_node element) {
        read_.allowOnly(element, "name from to");
        // With a default length of 0, a range without `to` is the single frame `from`.
        timeline_.addRange(std::string(read_.required(element, "name")), readFrames(element, 0));
    }

    void readEvent(pugi::xml_node element) {
        read_.allowOnly(element, "frame name");
        // Checked separately, since `count` would quietly take a missing frame as 0.
        read_.required(element, "frame");
        timeline_.addEvent(read_.count(element, "frame"), std::string(read_.required(element, "name")));
    }

    void readTrack(pugi::xml_node element) {
        read_.allowOnly(element, "node ease stagger");
        const Ease ease = readEase(element, Ease::Linear);
        // The keys are read again for each node, as their frames include that node's delay.
        forEachNode(element, [&](Node& node, int delay) {
            for (const pugi::xml_node key : element.children()) readKey(key, node, delay, ease);
        });
    }

    void readKey(pugi::xml_node element, Node& node, int delay, Ease trackEase) {
        if (std::string_view(element.name()) != "key") return read_.fail(element, "is not a part of a track");
        read_.allowOnly(element, "frame ease pos offset scale rotation skew opacity color visible picture");
        read_.required(element, "frame");
        // One element may set several properties: `frame="10" pos="1,2" opacity="128"` adds two
        // keys on frame 10, each to its own track.
        for (const auto& [name, property] : kProperties) {
            if (!element.attribute(name)) continue;
            // A key's own ease wins over the track's, and the node's delay is added to the written
            // frame.
            Track::Key key{read_.count(element, "frame") + delay, readValue(element, name, property),
                           readEase(element, trackEase)};
            // A picture travels as text beside the value, which stays empty. The node must be a
            // `Sprite`.
            if (property == Property::Picture) {
                key.picture = read_.required(element, name);
                if (!dynamic_cast<Sprite*>(&node)) read_.fail(element, "gives a picture to a node that shows none");
            }
            timeline_.addKey(node, property, std::move(key));
        }
    }

    // How many numbers a value holds depends on the property: one for rotation, opacity and
    // visibility, three for a colour, whose alpha is not passed on, and two for the rest. As pairs
    // accept a single number, `scale="2"` means {2, 2}.
    Track::Value readValue(pugi::xml_node element, const char* name, Property property) {
        switch (property) {
            case Property::Picture: return {};
            case Property::Rotation:
            case Property::Opacity: return {read_.number(element, name)};
            case Property::Visible: return {read_.flag(element, name) ? 1.f : 0.f};
            case Property::Color: {
                const Color color = read_.color(element, name);
                return {static_cast<float>(color.r), static_cast<float>(color.g), static_cast<float>(color.b)};
            }
            default: {
                const Vec2 pair = read_.pair(element, name);
                return {pair.x, pair.y};
            }
        }
    }

    void readPreset(pugi::xml_node element, const TimelinePreset& preset) {
        read_.allowOnly(element, "node range from to by ease stagger times");
        const FrameRange frames = readFrames(element, preset.frames);
        const Vec2 by = read_.pair(element, "by", preset.by);
        const Ease ease = readEase(element, preset.ease);
        // In 64 bits, because `length * round` below can reach about 1e12 when both are near the
        // largest number allowed.
        const std::int64_t length = frames.to - frames.from;
        // 0 counts as 1, and the upper bound ties the number of rounds to the frames there are: 4
        // frames take at most 5 rounds.
        const std::int64_t times = std::clamp<std::int64_t>(read_.count(element, "times", 1), 1, length + 1);
        forEachNode(element, [&](Node& node, int delay) {
            const auto start = [&](int round) {
                // Multiplying before dividing spreads the remainder, so that rounds meet without
                // gaps: 10 frames in 3 rounds start on 0, 3 and 6, and the last ends on 10.
                return frames.from + delay + static_cast<int>(length * round / times);
            };
            for (int round = 0; round < times; ++round) {
                preset.addKeys({timeline_, node, {start(round), start(round + 1)}, by, ease});
            }
        });
    }

    FrameRange readFrames(pugi::xml_node element, int defaultLength) {
        // A named range wins over `from` and `to`, which are then not read.
        if (const pugi::xml_attribute range = element.attribute("range")) return namedRange(element, range.value());
        const int from = read_.count(element, "from");
        // Without `to` the default length counts from `from`: a `popIn` of 14 frames from frame 20
        // ends on 34.
        const int to = read_.count(element, "to", from + defaultLength);
        if (to < from) read_.fail(element, "ends before it starts");
        // Even after the error the range is kept in order, so the code that goes on reading never
        // meets a negative length.
        return {from, std::max(from, to)};
    }

    FrameRange namedRange(pugi::xml_node element, std::string_view name) {
        const std::optional<FrameRange> range = timeline_.findRange(name);
        if (!range) read_.fail(element, fmt::format("names the unknown range \"{}\"", name));
        // An unknown name gives {0, 0}, which lets reading continue.
        return range.value_or(FrameRange{});
    }

    // An unknown name is reported and the fallback used; an absent one gives the fallback without
    // an error.
    Ease readEase(pugi::xml_node element, Ease fallback) {
        const pugi::xml_attribute name = element.attribute("ease");
        if (!name) return fallback;
        const std::optional<Ease> ease = findEase(name.value());
        if (!ease) read_.fail(element, fmt::format("names the unknown ease \"{}\"", name.value()));
        return ease.value_or(fallback);
    }

    /// Calls back with each node that the element lists, or with the root, and the frames by which it starts later.
    void forEachNode(pugi::xml_node element, const std::function<void(Node&, int delay)>& use) {
        const std::vector<std::string_view> paths = AttributeReader::words(element.attribute("node").value());
        // Without a node list the root is meant, and `stagger` has no effect.
        if (paths.empty()) return use(root_, 0);
        const int stagger = std::min(read_.count(element, "stagger"), kLongestStagger);
        int delay = 0;
        for (const std::string_view path : paths) {
            Node* node = findNode(root_, path);
            // Stops at the first unknown node; those listed before it have had their turn.
            if (!node) return read_.fail(element, fmt::format("names the unknown node \"{}\"", path));
            // Passes the present delay and then raises it: three nodes with a stagger of 5 start
            // 0, 5 and 10 frames late.
            use(*node, std::exchange(delay, delay + stagger));
        }
    }

    /// "a/b" is the node b somewhere below the node a.
    static Node* findNode(Node& parent, std::string_view path) {
        const std::size_t slash = path.find('/');
        Node* node = parent.findChild(path.substr(0, slash));
        // Takes one name at a time: "a/b/c" looks for a, then for b below it, then for c below
        // that. A name that is not found ends the search with null.
        return node && slash != path.npos ? findNode(*node, path.substr(slash + 1)) : node;
    }

    Node& root_;
    Timeline& timeline_;
    AttributeReader& read_;
};

}  // namespace

// A null element, which pugixml gives for a missing child, is no mistake: the root's timeline
// comes back as it is, empty if it is new.
Result<Ref<Timeline>> readTimeline(const pugi::xml_node& element, Node& root, std::string_view file,
                                   std::string_view text) {
    AttributeReader attributes(file, text);
    if (element) TimelineReader(root, attributes).readTimeline(element);
    if (attributes.error()) return *attributes.error();
    return Ref<Timeline>(Timeline::of(root));
}

}  // namespace zorvy
