/*
 * Turns the text of a skeleton file into armatures, walking the JSON from its top value down to
 * the single keys of a movement. Names are looked up in the lists filled so far, so the order of
 * reading matters: bones, then slots, then the skin, then movements. A fault does not stop the
 * walk: it is recorded through the JsonField, reading goes on with a fallback, and
 * readArmatureFile gives the error in place of the armatures.
 */
#include "engine/armature/ArmatureReader.h"

#include <fmt/format.h>

#include "engine/armature/JsonField.h"

namespace zorvy {

namespace {

constexpr int kMostFrames = 100'000;
constexpr int kMostDisplays = 1000;
constexpr int kHighestFrameRate = 240;

/// The index of the entry that the field names.
template <class List>
std::optional<std::size_t> lookUp(const JsonField& field, const List& list, std::string_view kind) {
    const std::string name = field.text();
    if (const auto* entry = findNamed(list, name)) return entry - list.data();
    field.fail(fmt::format("names the unknown {} \"{}\"", kind, name));
    return std::nullopt;
}

// The owner must not be in the list yet, or it would clash with its own name. A faulty name is
// still returned, since the recorded error discards the file in the end.
template <class List>
std::string readNewName(const JsonField& owner, const List& list) {
    std::string name = owner["name"].text();
    if (name.empty() || findNamed(list, name)) owner["name"].fail("is missing or used twice");
    return name;
}

// The file's y axis points down.
Vec2 readPoint(const JsonField& field) {
    return {field["x"].number(), -field["y"].number()};
}

// skY counts as the rotation and what skX has beyond it is kept beside it: skX 30 and skY 20 give
// 20 and 10. Equal angles are a plain rotation. Absent scales are 1.
BonePose readPose(const JsonField& field) {
    const float rotation = field["skY"].number();
    return {
        readPoint(field), rotation, field["skX"].number() - rotation, {field["scX"].number(1), field["scY"].number(1)}};
}

Color readColor(const JsonField& field) {
    const auto channel = [&field](const char* percent) {
        // Adding 50 before the division rounds to the nearest: 50 percent is (12750 + 50) / 100 =
        // 128. An absent channel is 100 percent, so a missing colour reads as opaque white.
        return static_cast<std::uint8_t>((field[percent].integer(100, 0, 100) * 255 + 50) / 100);
    };
    return {channel("rM"), channel("gM"), channel("bM"), channel("aM")};
}

KeyTween readTween(const JsonField& frame) {
    KeyTween tween;
    if (frame["tweenEasing"]) tween.easing = std::clamp(frame["tweenEasing"].number(), -1.f, 2.f);
    // No curve, or an empty list, is no fault; any other length than four is.
    if (const std::vector<JsonField> curve = frame["curve"].items(); curve.size() == 4) {
        tween.curve = {curve[0].number(), curve[1].number(), curve[2].number(), curve[3].number()};
    } else if (!curve.empty()) {
        frame["curve"].fail("does not have four numbers");
    }
    return tween;
}

/// A frame of the file starts where the one before it ends.
int frameAfter(int start, const JsonField& frame) {
    // Both the duration and the sum are capped, so a long list cannot overflow the int. A duration
    // of 0 puts the next key on the same frame.
    return std::min(kMostFrames, start + frame["duration"].integer(1, 0, kMostFrames));
}

// The keys take their type from what readValue returns. Durations of 5 and 3 give keys at frames 0
// and 5; the end at 8 gets none. The movement's duration and playTimes must be set before.
template <class Read>
auto readKeys(const JsonField& frames, const MovementData& movement, Read readValue) {
    ArmatureKeys<decltype(readValue(frames))> keys;
    int start = 0;
    for (const JsonField& frame : frames.items()) {
        keys.push_back({start, readValue(frame), readTween(frame)});
        start = frameAfter(start, frame);
    }
    // In a loop the last key leads back to the first.
    if (movement.playTimes == 0 && !keys.empty() && keys.back().frame < movement.duration) {
        // With keys at 0 and 10 in a loop of 20 frames, this adds the value of key 0 at frame 20.
        keys.push_back({movement.duration, keys.front().value, {}});
    }
    return keys;
}

MovementData::BoneKeys readBoneKeys(const JsonField& field, const MovementData& movement) {
    const auto turn = [](const JsonField& frame) { return Vec2(frame["rotate"].number(), frame["skew"].number()); };
    const auto scale = [](const JsonField& frame) { return Vec2(frame["x"].number(1), frame["y"].number(1)); };
    return {readKeys(field["translateFrame"], movement, readPoint), readKeys(field["rotateFrame"], movement, turn),
            readKeys(field["scaleFrame"], movement, scale)};
}

MovementData::SlotKeys readSlotKeys(const JsonField& field, const MovementData& movement, const SlotData& slot) {
    // At least 0, so that the fallback 0 stays within the limits even for a slot without displays.
    // Three displays allow -1 to 2. The skin must have been read before, since it fills the
    // displays.
    const int last = std::max(0, static_cast<int>(slot.displays.size()) - 1);
    const auto display = [last](const JsonField& frame) { return frame["value"].integer(0, -1, last); };
    const auto color = [](const JsonField& frame) { return readColor(frame["value"]); };
    return {readKeys(field["displayFrame"], movement, display), readKeys(field["colorFrame"], movement, color)};
}

void readEvents(const JsonField& frames, MovementData& movement) {
    int start = 0;
    for (const JsonField& frame : frames.items()) {
        for (const JsonField& event : frame["events"].items()) {
            if (start > movement.duration) event.fail("comes after the movement's end");
            movement.events.push_back({start, event["name"].text(), event["bone"].text()});
        }
        start = frameAfter(start, frame);
    }
}

MovementData readMovement(const JsonField& field, const ArmatureData& armature) {
    MovementData movement;
    movement.name = readNewName(field, armature.movements);
    movement.duration = std::max(1, field["duration"].integer(1, 0, kMostFrames));
    movement.playTimes = field["playTimes"].integer(1, 0, kMostFrames);
    // Seconds become frames: 0.3 at a rate of 24 is 7.2, which rounds to 7.
    movement.blendFrames = static_cast<int>(std::lround(field["fadeInTime"].number() * armature.frameRate));
    // Stored unchecked, as it may name a movement further down; readArmature checks it once all
    // are read.
    movement.next = field["next"].text();
    // One entry per bone and per slot, in the armature's order, so that the same index serves both
    // lists. Those without keys stay empty.
    movement.bones.resize(armature.bones.size());
    movement.slots.resize(armature.slots.size());
    for (const JsonField& keys : field["bone"].items()) {
        if (const auto bone = lookUp(keys["name"], armature.bones, "bone")) {
            movement.bones[*bone] = readBoneKeys(keys, movement);
        }
    }
    for (const JsonField& keys : field["slot"].items()) {
        if (const auto slot = lookUp(keys["name"], armature.slots, "slot")) {
            movement.slots[*slot] = readSlotKeys(keys, movement, armature.slots[*slot]);
        }
    }
    readEvents(field["frame"], movement);
    return movement;
}

// The parent is looked up among the bones read so far, so it has to stand before its children in
// the file. That also rules out cycles.
BoneData readBone(const JsonField& field, const ArmatureData& armature) {
    return {readNewName(field, armature.bones),
            field["parent"] ? lookUp(field["parent"], armature.bones, "bone") : std::nullopt,
            readPose(field["transform"])};
}

SlotData readSlot(const JsonField& field, const ArmatureData& armature) {
    SlotData slot;
    slot.name = readNewName(field, armature.slots);
    slot.bone = lookUp(field["parent"], armature.bones, "bone").value_or(0);
    slot.display = field["displayIndex"].integer(0, -1, kMostDisplays);
    slot.color = readColor(field["color"]);
    slot.additive = field["blendMode"].text() == "add";
    return slot;
}

bool holdsArmatures(const ArmatureData& armature) {
    return std::ranges::any_of(armature.slots, [](const SlotData& slot) {
        return std::ranges::any_of(slot.displays, &DisplayData::isArmature);
    });
}

DisplayData readDisplay(const JsonField& field, const ArmatureFile& earlier) {
    const std::string type = field["type"].text("image");
    const JsonField name = field["path"] ? field["path"] : field["name"];
    // The pivot defaults to the middle. Its y is turned over, so 0.25 in the file becomes 0.75.
    const DisplayData display{name.text(),
                              type == "armature",
                              readPose(field["transform"]).toTransform(),
                              {field["pivot"]["x"].number(0.5), 1 - field["pivot"]["y"].number(0.5)}};
    if (display.isArmature) {
        // Just the armatures earlier in the file are known here, and they may not hold armatures
        // themselves, so nesting ends after one level and cannot be circular.
        const auto inner = lookUp(name, earlier, "armature");
        if (inner && holdsArmatures(earlier[*inner])) name.fail("holds armatures itself");
    } else if (type != "image") {
        field["type"].fail("is neither \"image\" nor \"armature\"");
    }
    return display;
}

void readSkin(const JsonField& skin, ArmatureData& armature, const ArmatureFile& earlier) {
    for (const JsonField& field : skin["slot"].items()) {
        const auto slot = lookUp(field["name"], armature.slots, "slot");
        if (!slot) continue;
        for (const JsonField& display : field["display"].items()) {
            armature.slots[*slot].displays.push_back(readDisplay(display, earlier));
        }
    }
}

ArmatureData readArmature(const JsonField& field, int fileFrameRate, const ArmatureFile& earlier) {
    ArmatureData armature;
    armature.name = readNewName(field, earlier);
    armature.frameRate = static_cast<float>(field["frameRate"].integer(fileFrameRate, 1, kHighestFrameRate));
    const JsonField box = field["aabb"];
    const float height = box["height"].number();
    // The flipped box needs its lower edge: y -100 with height 120 gives 100 - 120 = -20, so the
    // box reaches from -20 to 100.
    armature.bounds = {readPoint(box).x, readPoint(box).y - height, box["width"].number(), height};

    for (const JsonField& bone : field["bone"].items()) armature.bones.push_back(readBone(bone, armature));
    for (const JsonField& slot : field["slot"].items()) armature.slots.push_back(readSlot(slot, armature));
    if (const std::vector<JsonField> skins = field["skin"].items(); !skins.empty())
        readSkin(skins[0], armature, earlier);

    const std::vector<JsonField> movements = field["animation"].items();
    for (const JsonField& movement : movements) armature.movements.push_back(readMovement(movement, armature));
    // A second pass, because a movement may be followed by one that stands after it in the file.
    for (const JsonField& movement : movements) {
        if (movement["next"]) lookUp(movement["next"], armature.movements, "movement");
    }
    for (const JsonField& action : field["defaultActions"].items()) {
        lookUp(action["gotoAndPlay"], armature.movements, "movement");
        // With several default actions the last one wins.
        armature.defaultMovement = action["gotoAndPlay"].text();
    }
    return armature;
}

}  // namespace

Result<ArmatureFile> readArmatureFile(std::string_view file, std::string_view text) {
    ArmatureFile armatures;
    const std::optional<Error> error = JsonField::read(file, text, [&armatures](const JsonField& top) {
        const int frameRate = top["frameRate"].integer(24, 1, kHighestFrameRate);
        for (const JsonField& field : top["armature"].items()) {
            armatures.push_back(readArmature(field, frameRate, armatures));
        }
        if (armatures.empty()) top["armature"].fail("lists no armature");
    });
    if (error) return *error;
    return armatures;
}

}  // namespace zorvy
