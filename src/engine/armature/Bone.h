#pragma once

#include <string>

#include "base/Geometry.h"
#include "engine/armature/ArmatureData.h"

namespace zorvy {

/// One bone of an Armature, as it stands now. It lives as long as the armature.
class Bone {
public:
    explicit Bone(const BoneData& data) : data_(&data), pose_(data.rest) {}

    const std::string& getName() const { return data_->name; }
    /// In the armature's space; `armature.convertToWorldSpace` takes it further.
    Vec2 getPosition() const { return {transform_.tx, transform_.ty}; }
    const Transform& getTransform() const { return transform_; }

    /// Hides the bone's own pictures, and not those of its child bones.
    void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }

private:
    friend class Armature;

    const BoneData* data_;
    BonePose pose_;
    /// Where it stood when the movement began, to blend from.
    BonePose formerPose_;
    Transform transform_;
    bool visible_ = true;
    bool removed_ = false;
};

}  // namespace zorvy
