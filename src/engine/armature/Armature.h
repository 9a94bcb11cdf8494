#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/Bone.h"
#include "engine/scene/Node.h"

namespace zorvy {

class SpriteFrame;

/// A skeletal animation: pictures on a tree of bones. It is drawn around its position and has no size of its own, so
/// its anchor makes no difference; a negative x scale makes it face the other way.
class Armature : public Node {
public:
    Armature();
    /// The armature `name` of a file of the ArmatureLibrary, or the file's last. A missing or malformed one is a
    /// programming error, and shows nothing.
    explicit Armature(std::string_view file, std::string_view name = {});
    Armature(std::shared_ptr<const ArmatureFile> file, std::string_view name);
    ~Armature() override;

    ArmatureAnimation& animation() { return animation_; }
    /// What the pictures cover at rest, in the node's own space.
    Rect getBounds() const { return data_.bounds; }

    /// Null when absent.
    Bone* getBone(std::string_view name);
    /// These two do nothing for an absent bone. A bone is removed together with its child bones.
    void setBoneVisible(std::string_view name, bool visible);
    void removeBone(std::string_view name);

protected:
    void draw(DrawList& list, const DrawState& state) override;
    void update(float dt) override;

private:
    friend class ArmatureAnimation;

    /// Either a picture or an armature.
    struct Display {
        std::shared_ptr<SpriteFrame> picture;
        Ref<Armature> armature;
    };
    struct Slot {
        std::vector<Display> displays;
        int shown = 0;
        Color color;
    };

    void advance(double seconds);
    void rememberPose();
    /// `formerShare` is how much is left of the remembered pose.
    void takePose(const MovementData& movement, float frame, float formerShare);
    void placeBones();

    std::shared_ptr<const ArmatureFile> file_;
    const ArmatureData& data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    ArmatureAnimation animation_;
};

}  // namespace zorvy
