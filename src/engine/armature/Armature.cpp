/*
 * Builds bones and slots from shared armature data, poses them for a frame of a movement and draws
 * the pictures that hang on them. An update passes the time to the nested armatures and then to
 * the animation, which comes back through `rememberPose` and `takePose`. The new pose is mixed
 * with the remembered one and turned into transforms by `placeBones`, and `draw` uses those.
 * Bones, slots and the key lists of a movement are matched by index, so a removed bone is only
 * marked and keeps its place.
 */
#include "engine/armature/Armature.h"

#include "base/Log.h"
#include "engine/action/Mix.h"
#include "engine/armature/ArmatureLibrary.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"

namespace zorvy {

namespace {

// Holds one default armature rather than none, as `namedOrLast` needs a last entry.
std::shared_ptr<const ArmatureFile> emptyFile() {
    return std::make_shared<const ArmatureFile>(1);
}

std::shared_ptr<const ArmatureFile> loadOrEmpty(std::string_view file, std::string_view name) {
    const Result<std::shared_ptr<const ArmatureFile>> loaded = ArmatureLibrary::get().load(file);
    if (!loaded) {
        programmingError("{}", loaded.error().message);
    } else if (!name.empty() && !findNamed(**loaded, name)) {
        programmingError("\"{}\" has no armature \"{}\"", file, name);
    } else {
        return *loaded;
    }
    return emptyFile();
}

const ArmatureData& namedOrLast(const ArmatureFile& file, std::string_view name) {
    const ArmatureData* named = findNamed(file, name);
    return named ? *named : file.back();
}

// The keys must be sorted by frame. With keys at 0 and 10, frame 4 gives a progress of 0.4 between
// them; the last key holds from its frame on. `next` lies after the whole frame and `held` does
// not, so the divisor is never 0, even with two keys on one frame. Integers cannot be mixed and
// change only at a key.
template <class T>
T sample(const ArmatureKeys<T>& keys, float frame, T withoutKeys) {
    const auto next = std::ranges::upper_bound(keys, static_cast<int>(frame), {}, &ArmatureKey<T>::frame);
    if (next == keys.begin()) return withoutKeys;
    const ArmatureKey<T>& held = *(next - 1);
    if constexpr (!std::is_integral_v<T>) {
        if (next != keys.end()) {
            const float progress =
                (frame - static_cast<float>(held.frame)) / static_cast<float>(next->frame - held.frame);
            return mix(held.value, next->value, held.tween.shape(progress));
        }
    }
    return held.value;
}

// Without keys the offset and the turn add nothing and the scale multiplies by 1, which leaves the
// rest pose.
BonePose poseAt(const BonePose& rest, const MovementData::BoneKeys& keys, float frame) {
    const Vec2 turn = sample(keys.turn, frame, Vec2());
    const Vec2 scale = sample(keys.scale, frame, Vec2(1, 1));
    return {rest.position + sample(keys.offset, frame, Vec2()),
            rest.rotation + turn.x,
            rest.skew + turn.y,
            {rest.scale.x * scale.x, rest.scale.y * scale.y}};
}

BonePose mixPoses(const BonePose& from, const BonePose& to, float share) {
    return {mix(from.position, to.position, share), mix(from.rotation, to.rotation, share),
            mix(from.skew, to.skew, share), mix(from.scale, to.scale, share)};
}

}  // namespace

Armature::Armature() : Armature(emptyFile(), {}) {}

Armature::Armature(std::string_view file, std::string_view name) : Armature(loadOrEmpty(file, name), name) {}

// `data_` refers into `*file_`, which the armature keeps alive by sharing it. The members must
// stay declared in this order, since `data_` needs `file_` and `animation_` needs `data_`.
Armature::Armature(std::shared_ptr<const ArmatureFile> file, std::string_view name)
    : file_(std::move(file)), data_(namedOrLast(*file_, name)), animation_(*this, data_) {
    for (const BoneData& bone : data_.bones) bones_.emplace_back(bone);
    for (const SlotData& data : data_.slots) {
        Slot& slot = slots_.emplace_back(Slot{{}, data.display, data.color});
        for (const DisplayData& display : data.displays) {
            slot.displays.push_back(display.isArmature ? Display{nullptr, make<Armature>(file_, display.name)}
                                                       : Display{TextureCache::get().getFrame(display.name), nullptr});
        }
    }
    // Gives the bones their transforms even when no default movement follows.
    placeBones();
    if (!data_.defaultMovement.empty()) animation_.play(data_.defaultMovement);
    setUpdating(true);
}

Armature::~Armature() = default;

Bone* Armature::getBone(std::string_view name) {
    const auto found = std::ranges::find(bones_, name, &Bone::getName);
    return found != bones_.end() && !found->removed_ ? &*found : nullptr;
}

void Armature::setBoneVisible(std::string_view name, bool visible) {
    if (Bone* bone = getBone(name)) bone->setVisible(visible);
}

void Armature::removeBone(std::string_view name) {
    if (Bone* bone = getBone(name)) bone->removed_ = true;
    // One pass reaches grandchildren too, as parents come first in the list and are already marked
    // when their children are looked at.
    for (Bone& bone : bones_) {
        if (bone.data_->parent && bones_[*bone.data_->parent].removed_) bone.removed_ = true;
    }
}

void Armature::update(float dt) {
    // The scale counts against 60 frames a second. Data of 24 frames starts with a scale of 0.4,
    // and 0.4 * 60 / 24 leaves `dt` as it is; a scale of 1 plays 2.5 times as fast.
    advance(static_cast<double>(dt) * animation_.getSpeedScale() * ArmatureAnimation::kBaseFrameRate / data_.frameRate);
}

void Armature::advance(double seconds) {
    if (animation_.paused_) return;
    // Displays that are not shown move on too. Nested armatures get seconds, not frames, because
    // each multiplies by its own frame rate. They stop when this one is paused, but not when its
    // movement has merely completed.
    for (const Slot& slot : slots_) {
        for (const Display& display : slot.displays) {
            if (display.armature) display.armature->advance(seconds);
        }
    }
    // This comes last because its callbacks may start something else or remove the armature.
    animation_.advance(seconds * data_.frameRate);
}

void Armature::rememberPose() {
    for (Bone& bone : bones_) bone.formerPose_ = bone.pose_;
}

void Armature::takePose(const MovementData& movement, float frame, float formerShare) {
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const BonePose pose = poseAt(data_.bones[i].rest, movement.bones[i], frame);
        bones_[i].pose_ = formerShare > 0 ? mixPoses(pose, bones_[i].formerPose_, formerShare) : pose;
    }
    // Displays and colours are not blended with the former pose; they switch to the new movement
    // at once.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].shown = sample(movement.slots[i].display, frame, data_.slots[i].display);
        slots_[i].color = sample(movement.slots[i].color, frame, data_.slots[i].color);
    }
    placeBones();
}

void Armature::placeBones() {
    for (Bone& bone : bones_) {
        const Transform own = bone.pose_.toTransform();
        // The parent's transform is already the new one here, as parents come before their
        // children.
        bone.transform_ = bone.data_->parent ? bones_[*bone.data_->parent].transform_ * own : own;
    }
}

void Armature::draw(DrawList& list, const DrawState& state) {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const Slot& slot = slots_[i];
        const SlotData& data = data_.slots[i];
        const Bone& bone = bones_[data.bone];
        const bool showsOne = slot.shown >= 0 && slot.shown < std::ssize(slot.displays);
        if (!showsOne || !bone.visible_ || bone.removed_ || slot.color.a == 0) continue;

        const Display& display = slot.displays[slot.shown];
        const DisplayData& placing = data.displays[slot.shown];
        // Read from the right: the display's place on the bone, the bone's place in the armature,
        // then the node's own.
        const DrawState inner{state.transform * bone.transform_ * placing.transform, state.color * slot.color,
                              state.grey};
        if (display.armature) display.armature->draw(list, inner);
        if (!display.picture) continue;
        const Size size = display.picture->getSize();
        // An anchor of (0.5, 0.5) on a picture of 40 by 20 puts the corner at (-20, -10), so its
        // middle lies on the origin.
        const Rect box{-placing.anchor.x * size.width, -placing.anchor.y * size.height, size.width, size.height};
        list.addFrame(*display.picture, inner.transform, box,
                      {inner.color, data.additive ? kBlendAdditive : kBlendNormal, inner.grey});
    }
}

}  // namespace zorvy
