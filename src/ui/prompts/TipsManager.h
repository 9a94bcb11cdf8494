#pragma once

#include <deque>
#include <vector>

#include "base/Run.h"
#include "core/TextPiece.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// Queues toasts, so that they start one after another, each pushing the earlier ones up. The lane stands 120 below
/// the top edge, unless that would cover a control or a heading: it then moves to the nearest clear place, and a toast
/// that finds the lane's place taken, or the earlier ones no room to rise, takes a clear place of its own. One
/// that a screen opening or growing later comes to lie over moves to the nearest clear place.
class TipsManager : public Service<TipsManager> {
public:
    void show(TextPieces pieces, bool showBg = true);

private:
    struct Waiting {
        TextPieces pieces;
        bool showBg;
    };

    void realShow();
    /// Moves a toast that a screen opened or grown since has come to lie over.
    void keepClear(ViewBaseLogic& toast);

    std::deque<Waiting> readyTipsPool_;
    struct Shown {
        Ref<ViewBaseLogic> toast;
        float width;
    };
    std::vector<Shown> tipsPool_;
    /// Where the newest toast of the lane starts.
    Vec2 lane_;
    bool canShow_ = true;
};

}  // namespace zorvy
