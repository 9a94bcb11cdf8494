#pragma once

#include "engine/armature/Armature.h"
#include "ui/screen/BaseLogic.h"

namespace zorvy {

/// A logic whose view is a skeletal animation. Its bones and its player are reached through `getArmature`.
class ArmatureBaseLogic : public BaseLogic {
public:
    /// The armature `name` of a skeleton file, or the file's last.
    explicit ArmatureBaseLogic(std::string file, std::string name = {});
    ~ArmatureBaseLogic() override;

    /// The frames a second of its data.
    float armatureFPS = 24;

    Node& getView() override { return getArmature(); }
    Armature& getArmature();
    ArmatureAnimation& getAnimation() { return getArmature().animation(); }
    const std::string& getArmatureFileName() const { return armatureFileName_; }

    /// It stands at its parent's origin unless it was given a position.
    Node& openView(Node* parent = nullptr, BaseLogic* parentLogic = nullptr) override;
    void closeView(CloseRequest request = {}) override;

    /// Opens a closed logic first. `loop` 0 plays once; by default the movement's data decides that and the blending.
    void play(std::string_view movement, int durationTo = -1, int loop = -1);
    void playWithIndex(int index, int durationTo = -1, int loop = -1);
    /// In the current movement, unless another is named.
    void gotoAndPause(int frame, std::string_view movement = {});
    void gotoEnd(std::string_view movement = {});
    int getMovementDuration(std::string_view movement = {});
    void stop();

    // These three outlast closing.

    /// 1 is the data's own speed.
    void setSpeedScale(float scale);
    void setAnimationEvent(std::function<void(MovementEvent, const std::string& movement)> handler);
    void setFrameEvent(std::function<void(Bone*, const std::string& event)> handler);

protected:
    void dropView() override;

private:
    std::string armatureFileName_;
    std::string armatureName_;
    Ref<Armature> armature_;
    float speedScale_ = 1;
    std::function<void(MovementEvent, const std::string&)> onAnimationEvent_;
    std::function<void(Bone*, const std::string&)> onFrameEvent_;
};

}  // namespace zorvy
