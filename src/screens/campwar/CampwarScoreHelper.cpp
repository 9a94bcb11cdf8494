// The entrance's rankings of merit, on one server and by level group across servers.

#include "screens/campwar/CampwarScoreHelper.h"

#include "core/Lang.h"
#include "model/campwar/CampWarRules.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "net/NetMessageSystem.h"
#include "routes/HomeRoutes.h"
#include "screens/campwar/CampwarRankingItemLogic.h"
#include "screens/campwar/GlobalCampwarRankViews.h"
#include "tables/CampWarTables.h"
#include "tables/RankTypes.h"

namespace zorvy {
namespace {

/// The filter boxes by filter: all camps, then the camps 1 to 3.
constexpr const char* kFilterBoxes[] = {"CheckBox_8", "CheckBox_6", "CheckBox_5", "CheckBox_7"};

// The one gate for filter values before they index kFilterBoxes or cache_, both of four entries.
// Filter numbers come from the player's camp, from callers and from server replies, so each is
// checked here first.
bool isFilter(int filter) {
    return filter >= 0 && filter <= 3;
}

}  // namespace

CampwarScoreHelper::CampwarScoreHelper(ViewBaseLogic& host) : host_(host) {
    for (const char* shown : {"Panel_bottom_2_normal", "ScrollView_1", "txt_nolist"}) host.node(shown).setVisible(true);
    host.node("Panel_global").setVisible(false);
    // A camp outside 0 to 3 falls back to 0, the list of all camps, because selected_ is used as
    // an index into cache_ without another check.
    selected_ = isFilter(PlayerData::get().camp) ? PlayerData::get().camp : 0;
    // The labels still hold their format texts here. They have to be read before redraw overwrites
    // them with filled-in values, or the placeholders are lost.
    scoreFormat_ = host.text("Text_contribution").getString();
    rankFormat_ = host.text("Text_ranking").getString();
    list_ =
        make<TableViewLogic<pb::RankPlayer, CampwarRankingItemLogic>>(host, "ScrollView_1", ListSettings{}, &selected_);
    listener_ =
        NetMessageSystem::get().listen<pb::DseRankList>([this](const pb::DseRankList& reply) { onReply(reply); });
    // The click handlers capture the helper by address, as the reply listener does, so the helper
    // has to stay where it was built while the host can still call them.
    for (int filter = 0; filter < 4; ++filter) {
        host.button(kFilterBoxes[filter]).setSelected(false);
        host.onClick(kFilterBoxes[filter], [this, filter] { choose(filter); });
    }
    // An empty list is not yet known to be empty: the notice and the player's own figures stay
    // hidden until redraw has a fetched entry to judge by.
    host.node("txt_nolist").setVisible(false);
    for (const char* own : {"img_textbg1", "img_textbg2"}) host.node(own).setVisible(false);
    // The player's own camp is asked for as a tap would, and counts as on show only once its reply is there.
    request(selected_);
}

CampwarScoreHelper::~CampwarScoreHelper() {
    if (list_) list_->close();
}

// The filter travels as the camp, with 0 for all camps. The reply brings type and camp back, and
// onReply files it by those two rather than by what was asked last.
void CampwarScoreHelper::request(int filter) {
    pb::DceRankList request;
    request.set_type(RANKLIST_TYPE::CAMPWAR);
    request.set_camp(filter);
    sendRequest(request);
}

void CampwarScoreHelper::choose(int filter) {
    if (!isFilter(filter)) return;
    const Entry& entry = cache_[static_cast<std::size_t>(filter)];
    // Fetched entries are drawn from the cache without a request. For a filter not fetched yet,
    // selected_ stays as it is until onReply moves it, so the rows on show and the selection keep
    // belonging together.
    if (filter == selected_ && entry.fetched) return redraw(false);
    if (entry.fetched) {
        selected_ = filter;
        return redraw(false);
    }
    request(filter);
    redraw(false);
}

void CampwarScoreHelper::onReply(const pb::DseRankList& reply) {
    // Replies for other rankings come through the same message type, including those the
    // cross-server panel asks for, so the type is compared first. The camp is checked before it
    // becomes an index.
    if (reply.type() != RANKLIST_TYPE::CAMPWAR || !isFilter(reply.camp())) return;
    Entry& entry = cache_[static_cast<std::size_t>(reply.camp())];
    entry.fetched = true;
    entry.ownRank = reply.rank();
    entry.rows.assign(reply.data().list().begin(), reply.data().list().end());
    // The merit is kept once for all filters, since it is the player's own, while the rank depends
    // on the list and is stored per entry.
    ownScore_ = reply.score();
    selected_ = reply.camp();
    redraw(true);
}

void CampwarScoreHelper::redraw(bool showSelection) {
    for (int filter = 0; filter < 4; ++filter) {
        host_.button(kFilterBoxes[filter]).setSelected(showSelection && filter == selected_);
    }
    const Entry& entry = cache_[static_cast<std::size_t>(selected_)];
    // Without a fetched entry only the boxes are updated; the list, the labels and the empty
    // notice keep what they showed.
    if (!entry.fetched) return;
    // The player's own figures make sense in the list of all camps and in that of their own camp.
    // A player of camp 2 sees them under filters 0 and 2, and not under 1 and 3.
    const bool own = selected_ == 0 || selected_ == PlayerData::get().camp;
    for (const char* label : {"img_textbg1", "img_textbg2"}) host_.node(label).setVisible(own);
    if (own) {
        host_.text("Text_contribution").setString(formatLang(scoreFormat_, ownScore_));
        host_.text("Text_ranking")
            .setString(formatLang(rankFormat_, entry.ownRank == 0 ? getLang("未上榜") : std::to_string(entry.ownRank)));
    }
    list_->reloadData(entry.rows);
    host_.node("txt_nolist").setVisible(entry.rows.empty());
}

GlobalCampwarScoreHelper::GlobalCampwarScoreHelper(ViewBaseLogic& host, std::function<int()> currentTab)
    : host_(host), currentTab_(std::move(currentTab)) {
    // The panel stands once a level group has answered: until then it has no group, nor anything of one, to show.
    host.node("Panel_global").setVisible(false);
    // These are the nodes that the one-server ranking makes visible in its constructor; the two
    // helpers share one host and take turns with its nodes.
    for (const char* hidden : {"Panel_bottom_2_normal", "ScrollView_1", "txt_nolist"})
        host.node(hidden).setVisible(false);
    titleFormat_ = host.text("txt_kuafu_title").getString();
    titleMaxFormat_ = host.text("txt_kuafu_title_max").getString();
    // The detail button looks up the group on show, while the bonus button below looks up the
    // player's own group. Either tap does nothing as long as the group it needs is not cached.
    host.onClick("btn_rankdetail", [this] {
        const auto found = cache_.find(shown_);
        if (found != cache_.end()) openScreen<GlobalCampwarRankDetailViewLogic>(found->second.reply);
    });
    host.onClick("btn_bonusview", [this] {
        const auto found = cache_.find(own_);
        if (found != cache_.end()) openScreen<GlobalCampwarRewardViewLogic>(own_, found->second.reply);
    });
    host.onClick("btn_left", [this] { page(-1); });
    host.onClick("btn_right", [this] { page(1); });
    for (int slot = 1; slot <= 3; ++slot) {
        const auto index = static_cast<std::size_t>(slot - 1);
        nameFormats_[index] = host.text(fmt::format("Text_name{}", slot)).getString();
        scoreFormats_[index] = host.text(fmt::format("Text_zhangong{}", slot)).getString();
        powerFormats_[index] = host.text(fmt::format("Text_zhandouli{}", slot)).getString();
        host.onClick(fmt::format("img_bg_{}_global", slot), [this, index] {
            const auto found = cache_.find(shown_);
            // A group may have fewer than three ranked players, and the group on show may still
            // await its reply. With two rows, a tap on the third place has index 2 and stops here.
            if (found == cache_.end() || index >= found->second.rows.size()) return;
            const pb::RankPlayer& row = found->second.rows[index];
            open(route::PlayerCard{row.uid(), row.name(), row.head(), row.level(), row.power(), true});
        });
    }
    listener_ =
        NetMessageSystem::get().listen<pb::DseRankList>([this](const pb::DseRankList& reply) { onReply(reply); });
    // Group 0 names no group in particular; onReply takes the group that the first answer reports
    // as the player's own.
    request(0);
}

GlobalCampwarScoreHelper::~GlobalCampwarScoreHelper() = default;

void GlobalCampwarScoreHelper::request(int group) {
    pb::DceRankList request;
    request.set_type(RANKLIST_TYPE::GLOBAL_CAMPWAR);
    request.set_globalid(group);
    sendRequest(request);
}

void GlobalCampwarScoreHelper::onReply(const pb::DseRankList& reply) {
    if (reply.type() != RANKLIST_TYPE::GLOBAL_CAMPWAR) return;
    // Set by the first reply, while own_ is still 0, and left alone afterwards, so paging to other
    // groups does not change which group counts as the player's.
    if (own_ == 0) own_ = reply.globalid();
    shown_ = reply.globalid();
    Entry& entry = cache_[shown_];
    entry.reply = reply;
    entry.rank = reply.rank();
    entry.rows.assign(reply.data().list().begin(), reply.data().list().end());
    updateDisplay();
}

// A cached group is drawn at once. Otherwise the panel stays as it is until onReply stores the
// answer and draws it.
void GlobalCampwarScoreHelper::show(int group) {
    if (cache_.contains(group)) return updateDisplay();
    request(group);
}

void GlobalCampwarScoreHelper::page(int step) {
    if (shown_ == 0) return;
    // At either end there is no neighbour, so shown_ stays and show merely redraws it. Otherwise
    // shown_ moves before the reply arrives, and a second quick tap steps on from the new group.
    if (const std::optional<int> next = CampWarRules::neighbourGroup(shown_, step)) shown_ = *next;
    show(shown_);
}

void GlobalCampwarScoreHelper::updateDisplay() {
    // A reply can arrive while another tab is open, and drawing then would put the panel over that
    // tab. The data is cached already, so a later call can draw it.
    if (currentTab_() != 2 || shown_ == 0) return;
    host_.node("Panel_global").setVisible(true);
    const GlobalCampBattleLevelDataTemplate* group = CampWarRules::levelGroup(shown_);
    const bool last = CampWarRules::isLastGroup(shown_);
    // With a table row exactly one of the two titles shows: the last group has its own title,
    // which is given a start level and no end level. Without a row both are hidden.
    host_.node("txt_kuafu_title").setVisible(group && !last);
    host_.node("txt_kuafu_title_max").setVisible(group && last);
    if (group) {
        host_.text("txt_kuafu_title").setString(formatLang(titleFormat_, group->startLevel, group->endLevel));
        host_.text("txt_kuafu_title_max").setString(formatLang(titleMaxFormat_, group->startLevel));
    }
    host_.node("btn_left").setVisible(!CampWarRules::isFirstGroup(shown_));
    host_.node("btn_right").setVisible(!last);
    host_.node("btn_rankdetail").setVisible(shown_ == own_);
    const auto found = cache_.find(shown_);
    // An empty list stands in for a group that is not cached, so the loop below shows three vacant
    // places instead of needing a case of its own. It must outlive the reference bound to it.
    const std::vector<pb::RankPlayer> none;
    const std::vector<pb::RankPlayer>& rows = found != cache_.end() ? found->second.rows : none;
    for (int slot = 1; slot <= 3; ++slot) {
        const auto index = static_cast<std::size_t>(slot - 1);
        const bool filled = index < rows.size();
        host_.node(fmt::format("node_{}_global", slot)).setVisible(filled);
        host_.node(fmt::format("Text_zhangong{}", slot)).setVisible(filled);
        host_.node(fmt::format("Text_zhandouli{}", slot)).setVisible(filled);
        host_.node(fmt::format("txt_wenhao{}", slot)).setVisible(!filled);
        Label& name = host_.text(fmt::format("Text_name{}", slot));
        if (!filled) {
            name.setString(getLang("no_player_present"));
            // The rest of the loop body reads rows[index], which does not exist for a vacant
            // place.
            continue;
        }
        const pb::RankPlayer& row = rows[index];
        name.setString(formatLang(nameFormats_[index], row.region(), row.name()));
        host_.text(fmt::format("Text_zhangong{}", slot)).setString(formatLang(scoreFormats_[index], row.score()));
        host_.text(fmt::format("Text_zhandouli{}", slot)).setString(formatLang(powerFormats_[index], row.power()));
        host_.image(fmt::format("img_head_{}_global", slot)).setPicture(IconInfo::getGlobalRolePortrait(row.head()));
    }
}

}  // namespace zorvy
