#pragma once

#include <deque>
#include <vector>

#include "base/Run.h"
#include "core/TextPiece.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// Queues toasts, so that they start one after another, each pushing the earlier ones up.
class TipsManager : public Service<TipsManager> {
public:
    void show(TextPieces pieces, bool showBg = true);

private:
    struct Waiting {
        TextPieces pieces;
        bool showBg;
    };

    void realShow();

    std::deque<Waiting> readyTipsPool_;
    std::vector<Ref<ViewBaseLogic>> tipsPool_;
    bool canShow_ = true;
};

}  // namespace zorvy
