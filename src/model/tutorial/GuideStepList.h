// The tutorial's steps in their order, which is not the order of their keys.
#pragma once

#include "core/GuideType.h"

namespace zorvy {

/// What a step shows once its talk has been read.
enum class GuideScreen {
    Pointer,  ///< The overlay, which leaves one control open.
    GoHome,   ///< The same for a way back to the harbour; it brings a button of its own if need be.
    Video,
    FightStart,
    FightEnd,
    Typer,
    RoleCreation,
    FirstPve,
    PveTalk,
    None,  ///< The key only has a place in the order.
};

struct GuideData {
    int key = 0;
    GuideScreen logic = GuideScreen::Pointer;
    /// The talks before and after it, as ids of `GuideNpcTalkTemplate`; 0 for none.
    int guideStep = 0;
    int exitGuideStep = 0;
    /// The only player level at which it begins; 0 for any.
    int demandLevel = 0;
    /// How dark the overlay is, 0 to 255.
    int maskOpacity = 120;
};

namespace GuideStepList {

/// The position of a key, from 1; 0 for a number that is not in the order.
int getStepByKey(int key);
/// 0 for a position outside the order.
int getKeyByStep(int index);
/// The first key follows any number that is not in the order, and 0 follows the last.
int keyAfter(int key);
/// Null for a key that is never shown.
const GuideData* findRow(int key);

}  // namespace GuideStepList

}  // namespace zorvy
