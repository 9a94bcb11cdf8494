/*
 * Fills and times the champion's panel inside a view that it borrows. init() must come first, as
 * it stores the view and the label format that updateInfo() needs; updateInfo() and setTime() do
 * nothing while view_ is null. uninit() touches a label before it drops the view, so the view must
 * still exist when it is called.
 */
#include "screens/peak/GTWorshipHelper.h"

#include "core/EventSystem.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/events/ContestEvents.h"
#include "engine/render/Blend.h"
#include "engine/render/Sprite.h"
#include "model/modes/GlobalTournamentData.h"
#include "model/player/IconInfo.h"
#include "screens/peak/GT_WorshipDialog.h"
#include "ui/toolkit/CCX.h"
#include "ui/toolkit/Decorations.h"

namespace zorvy {

void GTWorshipHelper::init(ViewBaseLogic& view) {
    view_ = &view;
    Label& title = view.text("Text_like_title");
    title.setString(formatLang(title.getString(), GlobalTournamentManager::get()._curPeriod));
    view.text("Text_nexttime").setString("");
    view.onClick("Button_like", [this] {
        // Without data the tap does nothing, and after today's worship it only shows a tip.
        if (!data_) return;
        if (data_->isworship()) return showTips(getLang("今日已膜拜"));
        openScreen<GT_WorshipDialog>();
    });
    view.onClick("Button_review", [] {
        // The flag is set before the event is posted, so that whoever handles the event already
        // finds it on.
        GlobalTournamentManager::get()._isReview = true;
        postEvent(event::GT_refreshView{event::GT_refreshView::Name::huigu});
    });
    // The label's own text is the format. It is kept here because updateInfo() writes the filled
    // text over it.
    timesFormat_ = view.text("champ_like_times").getString();
    view.node("Sprite_player").setVisible(false);
    view.image("Sprite_215").setBlend(kBlendAdditive);
    CCX::replaceClippingNode(view.node("Sprite_bg2"));
}

void GTWorshipHelper::updateInfo(const pb::DseGlobalContestWorshipData* data) {
    if (!view_) return;
    // A copy is kept for the button's later taps, so the caller's message need not outlive this
    // call. Null clears the copy and leaves the labels as they stand.
    data_ = data ? std::optional(*data) : std::nullopt;
    if (!data) return;
    ViewBaseLogic& view = *view_;
    // With no player in the list, the champion's labels and portrait are left untouched.
    if (data->playerlist_size() > 0) {
        const pb::GlobalContestPlayerData& champion = data->playerlist(0);
        view.node("Sprite_player").setVisible(true);
        view.image("Sprite_player").setPicture(IconInfo::getGlobalRolePortrait(champion.head()));
        view.text("champ_server").setString(getLang("%s区", champion.region()));
        view.text("champ_name").setString(champion.name());
    }
    view.text("champ_like_times").setString(formatLang(timesFormat_, data->isworship() ? 0 : 1));
}

void GTWorshipHelper::setTime() {
    if (!view_) return;
    Label& label = view_->text("Text_nexttime");
    // A countdown from an earlier call is removed first, even when no new one follows, or it could
    // go on writing to the label.
    CCX::removeAsCountdownText(label);
    const std::int64_t left = GlobalTournamentManager::get().getNextActivityTime();
    // Only a countdown that runs can end and close the hub; with no next period known, the panel stays.
    if (left <= 0) return label.setString("");
    CCX::transformAsCountdownText(label, static_cast<double>(left),
                                  getLang("下一届开启时间") + getLang("peakArena_open_time"),
                                  [] { postEvent(event::GT_refreshView{event::GT_refreshView::Name::close}); });
}

void GTWorshipHelper::uninit() {
    if (view_) CCX::removeAsCountdownText(view_->text("Text_nexttime"));
    view_ = nullptr;
}

}  // namespace zorvy
