/*
 * Fills the preview popup once, from the request that it took over at construction, and closes on
 * a click on the view.
 */
#include "components/rewards/ZR_RewardPreviewView.h"

#include "components/rewards/AwardCenterListItem.h"
#include "core/Lang.h"

namespace zorvy {

ZR_RewardPreviewView::ZR_RewardPreviewView(route::RewardPreview preview)
    : ViewBaseLogic("task/mission_preview", SECOND_LYAER), preview_(std::move(preview)) {}

void ZR_RewardPreviewView::onOpen() {
    onClick(getView(), [this] { closeView(); });
    // Title and note are language keys, and without them the layout's texts stay. `stars` is shown
    // as it comes.
    if (preview_.title) text("txt_title").setString(getLang(*preview_.title));
    if (preview_.note) text("txt_note").setString(getLang(*preview_.note));
    node("panel_stars").setVisible(preview_.stars.has_value());
    text("txt_stars").setString(preview_.stars.value_or(""));
    node("txt_empty").setVisible(preview_.rewards.empty());
    showRewardLines(*this, "list", preview_.rewards);
}

}  // namespace zorvy
