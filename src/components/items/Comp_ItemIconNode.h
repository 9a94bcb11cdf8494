#pragma once

#include <optional>

#include "model/player/Rewards.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

inline constexpr FrameRange TL_ItemShow{5, 40};

/// How an icon with a name words its count.
enum class CountWording {
    /// An amount of oil or of challenge tokens with its unit before the name, and other resources' counts straight
    /// before it; a crew's count after its name; the other counts on the badge.
    Standard,
    /// Every resource's count straight before its name, and every other count, a crew's too, on the badge.
    Plain,
};

/// Any reward or owned thing as an icon: quality frame, picture, name and count. A tap opens its detail popup.
/// Screens usually reach one through `itemIcon`; it can also be opened into a node like any other view.
class Comp_ItemIconNode : public ViewBaseLogic {
public:
    /// Its own size, with the name below the picture.
    static constexpr Size kSize{120, 128};

    explicit Comp_ItemIconNode(bool allowClick = true);

    /// `hideOther` leaves only the picture and its frames.
    void UpdateInfo(const Reward& reward, bool hideOther = false);
    /// The same for a record whose name, count or quality the screen has chosen.
    void UpdateInfoEx(const DropInfo& info);
    /// The look of an empty slot.
    void hideOther();

    // Settings, which take effect at the next update.

    /// Writes the count into the name, in place of the badge.
    void setFixName(bool fix) { fixName_ = fix; }
    void setForceHideName(bool hide) { forceHideName_ = hide; }
    void setCountWording(CountWording wording) { wording_ = wording; }

    // Changes to what is shown, until the next update.

    void setNameVisible(bool visible) { nameLabel().setVisible(visible); }
    Label& nameLabel() { return text("item_txt"); }
    void setNumBGVisible(bool visible) { node("num_bg").setVisible(visible); }
    /// The sparks that run round the frame, which rare rewards get by themselves.
    void setAroundEffect(bool on);
    /// The frame's own panel, for sparks of another kind.
    Node& effectPanel() { return node("Panel_effect"); }

    /// Switched off, taps reach what lies below the icon.
    void setAllowClick(bool allow);
    /// Gives the icon that size. A square one has no name, and shows every count on its badge.
    void fitTo(Size size);

    /// Drops in, unseen until the delay is over. With `shine` it stays as it is.
    void playItemIn(float delay = 0, bool shine = false);
    void stopEffect();

private:
    void onOpen() override;
    void showPicture(const DropInfo& info);
    void showNameAndCount(const DropInfo& info);

    std::optional<Reward> shown_;
    TimerId entrance_{};
    bool allowClick_;
    bool fixName_ = false;
    CountWording wording_ = CountWording::Standard;
    bool forceHideName_ = false;
    bool square_ = false;
    bool sparkling_ = false;
};

using ItemNode = Comp_ItemIconNode;

/// The icon that fills an `<itemicon>` of a layout, made on first use: `itemIcon(node("prize")).UpdateInfo(reward);`
Comp_ItemIconNode& itemIcon(Node& slot);

void showItemDetail(const Reward& reward, bool offerPieces = true);

}  // namespace zorvy
