// The cross-server war's whole ranking of a level group and its rewards by band.

#include "screens/campwar/GlobalCampwarRankViews.h"

#include "components/frame/BaseInfoHelper.h"
#include "components/ranking/RankNode.h"
#include "core/Lang.h"
#include "model/arena/RankData.h"
#include "model/campwar/CampWarRules.h"
#include "tables/CampWarTables.h"
#include "tables/RankTypes.h"

namespace zorvy {
namespace {

std::string rankText(int rank) {
    return rank == 0 ? getLang("未上榜") : std::to_string(rank);
}

}  // namespace

// Fits RankNode to TableViewLogic, which hands a row its data and index: the index is dropped and
// the kind of ranking is fixed for update.
struct GlobalCampwarRankDetailViewLogic::Row : RankNode {
    void UpdateInfo(const pb::RankPlayer& player, int /*index*/) { update(player, RankData::_GLOBAL_CAMPWAR); }
};

GlobalCampwarRankDetailViewLogic::GlobalCampwarRankDetailViewLogic(pb::DseRankList reply)
    : ViewBaseLogic("campWar/MalaccaWarallserverRankdetail", BASE_II_LYAER), reply_(std::move(reply)) {}

void GlobalCampwarRankDetailViewLogic::initNetListener() {
    // Rankings of other kinds can arrive in the same message type, so the type is checked before
    // fill; without that, another ranking would replace these rows.
    registerNetListener<pb::DseRankList>([this](const pb::DseRankList& reply) {
        if (reply.type() == RANKLIST_TYPE::GLOBAL_CAMPWAR) fill(reply);
    });
}

void GlobalCampwarRankDetailViewLogic::onOpen() {
    BaseInfoHelper::showTopBar(*this, "世界大战排行", std::nullopt);
    closeOnClick("btn_close");
    // The layout's texts are the format patterns. They are kept before fill overwrites them, since
    // fill runs again for later replies and must format from the pattern, not from an already
    // filled text.
    top_ = text("txt_top").getString();
    topMax_ = text("txt_top_max").getString();
    range_ = text("txt_rankrange").getString();
    rangeMax_ = text("txt_rankrange_max").getString();
    rank_ = text("txt_rank").getString();
    contribution_ = text("txt_contribution").getString();
    // Row is only declared in the header, which therefore holds the list as TableViewLogicBase;
    // fill casts it back, so the type made here and the type in that cast must stay the same.
    list_ = make<TableViewLogic<pb::RankPlayer, Row>>(*this, "Panel_list");
    fill(reply_);
}

void GlobalCampwarRankDetailViewLogic::fill(const pb::DseRankList& reply) {
    // onOpen passes reply_ itself, so this can be a self-assignment, which a protobuf message
    // takes as no change.
    reply_ = reply;
    const std::vector<pb::RankPlayer> rows(reply.data().list().begin(), reply.data().list().end());
    static_cast<TableViewLogic<pb::RankPlayer, Row>&>(*list_).reloadData(rows);
    node("txt_no_list").setVisible(rows.empty());
    const GlobalCampBattleLevelDataTemplate* group = CampWarRules::levelGroup(reply.globalid());
    const bool last = CampWarRules::isLastGroup(reply.globalid());
    // In both pairs the first text has a start and an end level and the second, for the last
    // group, a start level alone. An unknown group leaves group null and hides both.
    for (const auto& [plain, max] :
         {std::pair{"txt_top", "txt_top_max"}, std::pair{"txt_rankrange", "txt_rankrange_max"}}) {
        node(plain).setVisible(group && !last);
        node(max).setVisible(group && last);
    }
    if (group) {
        text("txt_top").setString(formatLang(top_, group->startLevel, group->endLevel));
        text("txt_top_max").setString(formatLang(topMax_, group->startLevel));
        text("txt_rankrange").setString(formatLang(range_, group->startLevel, group->endLevel));
        text("txt_rankrange_max").setString(formatLang(rangeMax_, group->startLevel));
    }
    text("txt_rank").setString(formatLang(rank_, rankText(reply.rank())));
    text("txt_contribution").setString(formatLang(contribution_, reply.score()));
}

GlobalCampwarRewardNodeLogic::GlobalCampwarRewardNodeLogic() : ViewBaseLogic("campWar/MalaccaWarallserverBonusnode") {}

void GlobalCampwarRewardNodeLogic::onOpen() {
    rankFormat_ = text("txt_rank").getString();
    goldFormat_ = text("txt_gold").getString();
    reputationFormat_ = text("txt_shengwang").getString();
}

// Turns a band number into its places. A band ends at its own key and starts one after the key
// before it: with keys 1, 2, 3, 10, band 4 has threshold 10 and previous 3 and reads 4~10, while
// band 3 has threshold 3, equal to previous + 1, and takes the single-place branch. A band number
// outside the keys leaves the row as it was.
void GlobalCampwarRewardNodeLogic::UpdateInfo(const Band& band, int /*index*/) {
    const std::vector<int>& keys = CampWarRules::scoreKeys();
    if (band.lvlId < 1 || band.lvlId > std::ssize(keys)) return;
    const int threshold = keys[static_cast<std::size_t>(band.lvlId - 1)];
    const int previous = band.lvlId > 1 ? keys[static_cast<std::size_t>(band.lvlId - 2)] : 0;
    const bool beyond = threshold == CampWarRules::kBeyondLastBand;
    // For the open-ended band the marker in the key list is swapped for 0 before its table row is
    // looked up.
    const GlobalCampBattleScoreDataTemplate& row =
        GlobalCampBattleScoreDataTemplate::findOrBlank(beyond ? 0 : threshold);
    for (int place = 1; place <= 3; ++place) node(fmt::format("img_rank_{}", place)).setVisible(threshold == place);
    node("txt_rank").setVisible(threshold > 3);
    if (beyond) {
        text("txt_rank").setString(getLang("%d名以上", previous));
    } else if (threshold > previous + 1) {
        text("txt_rank").setString(formatLang(rankFormat_, fmt::format("{}~{}", previous + 1, threshold)));
    } else {
        text("txt_rank").setString(formatLang(rankFormat_, threshold));
    }
    const GlobalCampBattleLevelDataTemplate* group = CampWarRules::levelGroup(band.globalId);
    // entryOf takes the battlefield of the band's group to pick the gold and reputation; a group
    // without a table row uses 0.
    const int battlefield = group ? group->battlefield : 0;
    text("txt_gold").setString(formatLang(goldFormat_, CampWarRules::entryOf(row.goldAward, battlefield)));
    const int reputation = CampWarRules::entryOf(row.score, battlefield);
    text("txt_shengwang").setString(formatLang(reputationFormat_, reputation));
    node("txt_shengwang").setVisible(reputation > 0);
    node("img_shengwang").setVisible(reputation > 0);
}

GlobalCampwarRewardViewLogic::GlobalCampwarRewardViewLogic(int group, pb::DseRankList reply)
    : ViewBaseLogic("campWar/MalaccaWarallserverBonus", BASE_II_LYAER),
      ownGroup_(group),
      shown_(group),
      reply_(std::move(reply)) {}

void GlobalCampwarRewardViewLogic::onOpen() {
    BaseInfoHelper::showTopBar(*this, "世界大战奖励", std::nullopt);
    closeOnClick("btn_close");
    onClick("btn_left", [this] { page(-1); });
    onClick("btn_right", [this] { page(1); });
    title_ = text("text_title2").getString();
    titleMax_ = text("text_title2_max").getString();
    left_ = text("txt_left").getString();
    right_ = text("txt_right").getString();
    rightMax_ = text("txt_right_max").getString();

    const GlobalCampBattleLevelDataTemplate* own = CampWarRules::levelGroup(ownGroup_);
    const bool last = CampWarRules::isLastGroup(ownGroup_);
    node("txt_bottom1").setVisible(own && !last);
    node("txt_bottom1_max").setVisible(own && last);
    if (own) {
        // The bottom lines describe the player's own group and are written once, so the pattern is
        // read and overwritten in one statement. The title and side texts are rewritten by draw on
        // paging and need saved patterns.
        text("txt_bottom1").setString(formatLang(text("txt_bottom1").getString(), own->startLevel, own->endLevel));
        text("txt_bottom1_max").setString(formatLang(text("txt_bottom1_max").getString(), own->startLevel));
    }
    text("txt_bottom2").setString(formatLang(text("txt_bottom2").getString(), rankText(reply_.rank())));
    text("txt_bottom3").setString(formatLang(text("txt_bottom3").getString(), reply_.score()));
    list_ = make<TableViewLogic<GlobalCampwarRewardNodeLogic::Band, GlobalCampwarRewardNodeLogic>>(*this, "Panel_list");
    draw();
}

void GlobalCampwarRewardViewLogic::page(int step) {
    // When neighbourGroup gives nothing, shown_ keeps its value and the same page is drawn again.
    if (const std::optional<int> next = CampWarRules::neighbourGroup(shown_, step)) shown_ = *next;
    draw();
}

void GlobalCampwarRewardViewLogic::draw() {
    const GlobalCampBattleLevelDataTemplate* group = CampWarRules::levelGroup(shown_);
    const bool last = CampWarRules::isLastGroup(shown_);
    const bool first = CampWarRules::isFirstGroup(shown_);
    node("text_title2").setVisible(group && !last);
    node("text_title2_max").setVisible(group && last);
    if (group) {
        text("text_title2").setString(formatLang(title_, group->startLevel, group->endLevel));
        text("text_title2_max").setString(formatLang(titleMax_, group->startLevel));
    }
    node("btn_left").setVisible(!first);
    node("txt_left").setVisible(!first);
    node("btn_right").setVisible(!last);
    const std::optional<int> before = CampWarRules::neighbourGroup(shown_, -1);
    const std::optional<int> after = CampWarRules::neighbourGroup(shown_, 1);
    if (before) {
        const GlobalCampBattleLevelDataTemplate& row = *CampWarRules::levelGroup(*before);
        text("txt_left").setString(formatLang(left_, row.startLevel, row.endLevel));
    }
    // The right label names the next group, so its wording follows that group and not the one
    // shown: if the next is the last, the start-level text replaces the range text. With no next
    // group both are hidden.
    const bool secondToLast = after && CampWarRules::isLastGroup(*after);
    node("txt_right").setVisible(after && !secondToLast);
    node("txt_right_max").setVisible(secondToLast);
    if (after) {
        const GlobalCampBattleLevelDataTemplate& row = *CampWarRules::levelGroup(*after);
        text("txt_right").setString(formatLang(right_, row.startLevel, row.endLevel));
        text("txt_right_max").setString(formatLang(rightMax_, row.startLevel));
    }
    std::vector<GlobalCampwarRewardNodeLogic::Band> bands;
    // Bands count from 1 to match the lvlId that UpdateInfo turns back into an index; five keys
    // give bands 1 to 5.
    for (int band = 1; band <= std::ssize(CampWarRules::scoreKeys()); ++band) bands.push_back({shown_, band});
    list_->reloadData(std::move(bands));
}

}  // namespace zorvy
