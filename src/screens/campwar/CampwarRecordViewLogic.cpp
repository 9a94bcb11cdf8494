// The camp war's rules, record and buffs.

#include "screens/campwar/CampwarRecordViewLogic.h"

#include "core/Camp.h"
#include "core/ExplainId.h"
#include "core/Lang.h"
#include "core/Time.h"
#include "core/events/CampWarEvents.h"
#include "engine/text/TextLayout.h"
#include "engine/widgets/ScrollView.h"
#include "model/campwar/CampwarManager.h"
#include "model/player/BroadcastInfo.h"
#include "tables/CampWarTables.h"
#include "tables/TextTables.h"
#include "ui/toolkit/CCX.h"
#include "ui/toolkit/TabGroup.h"

namespace zorvy {
namespace {

// Font size and wrap width used to measure a record line before it is drawn. The row heights fit
// only while the record cell draws its text at this size and width.
constexpr float kRecordFont = 20;
constexpr float kRecordWidth = 625;
// Row heights in the record list. Text that lays out at 35 or less gets the short row, anything
// taller the long one: 24 gives 35, 48 gives 60.
constexpr float kShortRow = 35;
constexpr float kLongRow = 60;
// While the reader is away from the top, a refresh passes keep to the list only when more than
// this much time has gone by since the last one that did.
constexpr std::int64_t kKeepPositionGap = 5;
constexpr float kExplainSpacing = 4;
constexpr float kExplainMargin = 20;

// The label's own text serves as the format, and the result overwrites it. Each label can
// therefore be filled once per opening; a second call would format the finished text.
void fillFormat(Label& label, const auto& value) {
    label.setString(formatLang(label.getString(), value));
}

/// A camp's name in its colour, then the texts, each in its own colour.
TextPieces line(std::initializer_list<TextPiece> pieces) {
    return pieces;
}

void replaceWithRichLine(ViewBaseLogic& screen, const std::string& name, const TextPieces& pieces) {
    Label& label = screen.text(name);
    CCX::transformTextWithKVs(label, pieces);
}

}  // namespace

CampWarExplainViewLogic::CampWarExplainViewLogic(int topic)
    : ViewBaseLogic("campWar/MalaccaWarExplain", SECOND_LYAER), topic_(topic) {}

void CampWarExplainViewLogic::onOpen() {
    closeOnClick("btn_ok");
    const CampwarManager& manager = CampwarManager::get();
    // The topic alone can make the page global, even while the manager reports a war that is not.
    const bool global = topic_ == EXPLAIN_ID::GLOBAL_CAMP_WAR || manager.isGlobal();
    // Hidden first, then shown again only if the war is not global, its state has arrived and the
    // last winner's streak has a row in the table.
    node("node_camp_buff").setVisible(false);
    node("countrybuff_des_1_1").setVisible(!global);
    node("countrybuff_des_2_1").setVisible(!global);
    node("countrybuff_des_1_1_kuafu").setVisible(global);
    node("countrybuff_des_2_1_kuafu").setVisible(global);
    const CampWarState* data = manager.getCampBattleData();
    if (!global && data) {
        if (const CampBattleWinningDataTemplate* row = CampWarRules::campBuff(data->lastwinnercamp, data->winning)) {
            node("node_camp_buff").setVisible(true);
            Label& camp = text("campbuff_camp_2");
            camp.setString(getCampNameById(data->lastwinnercamp));
            // A camp without a colour of its own leaves the label as the layout drew it.
            if (const std::optional<Color> colour = getCampColorById(data->lastwinnercamp)) camp.setColor(*colour);
            fillFormat(text("campbuff_buff_2_1"), CampWarRules::percentOf(row->rate));
            fillFormat(text("campbuff_buff_2_2"), CampWarRules::percentOf(row->dmgrate));
        }
    }
    // Layout names count from 1, so buffs[0] fills countrybuff_country_1 and countrybuff_buff_1_1.
    // A buff beyond the slots in the layout finds no node and is skipped. The casts are unchecked,
    // so nodes with these names must be labels.
    const std::vector<CampWarRules::CountryBuff> buffs = manager.getCountryBuff();
    for (std::size_t i = 0; i < buffs.size(); ++i) {
        if (Node* name = getChildByName(fmt::format("countrybuff_country_{}", i + 1))) {
            static_cast<Label&>(*name).setString(buffs[i].name);
        }
        if (Node* value = getChildByName(fmt::format("countrybuff_buff_{}_1", i + 1))) {
            fillFormat(static_cast<Label&>(*value), buffs[i].value);
        }
    }
    node("node_country_buff").setVisible(!buffs.empty());
    // A topic without a table row still opens the page, with placeholder texts.
    const ExplainTemplate* row = ExplainTemplate::find(topic_);
    text("txt_title").setString(row ? row->title : "no title");
    Label& content = text("txt_explain");
    content.setLineSpacing(kExplainSpacing);
    content.setString(row ? row->content : "no content");
    (void)kExplainMargin;
}

CampwarRecordViewLogic::CampwarRecordViewLogic() : ViewBaseLogic("campWar/MalaccaWar_recordView", SECOND_LYAER) {}

// Tabs above 0 are compared with the number of the broadcast's kind, so the order of the check
// boxes must follow the values of CampWarBCType. An id without a kind appears on tab 0 alone.
bool CampwarRecordViewLogic::isOnTab(int tab, int id) {
    if (tab == 0) return true;
    const std::optional<BroadcastInfo::CampWarBCType> kind = BroadcastInfo::campWarTabOf(id);
    return kind && static_cast<int>(*kind) == tab;
}

void CampwarRecordViewLogic::initEventListener() {
    registerEventListener<event::CampWarBroadCast>([this] {
        const std::int64_t now = Time::getTime();
        // Limits how often a burst of broadcasts rebuilds the list. After a refresh at 100, an
        // event at 101 is dropped and one at 102 refreshes again. Dropped events do not move
        // lastBroadcast_, and their entries appear with the next refresh. heardBroadcast_ lets the
        // first event through whatever the clock says.
        if (heardBroadcast_ && now - lastBroadcast_ <= 1) return;
        heardBroadcast_ = true;
        lastBroadcast_ = now;
        refresh();
    });
}

void CampwarRecordViewLogic::onOpen() {
    closeOnClick("Button_close");
    // The list must exist before the tabs, because the tab callback runs refresh, which uses list_
    // without a check.
    list_ = make<TableViewLogic<CampwarManager::BroadcastEntry>>(
        *this, "list", "campWar/MalaccaWar_recordNode",
        [](ViewBaseLogic& cell, const CampwarManager::BroadcastEntry& entry, int) {
            CCX::transformTextWithKVs(cell.text("txt_record"), entry.kvs);
        },
        ListSettings{.gap = 0});
    // Heights come from shown_, the same copy that the rows are drawn from. A line outside it, as
    // after onClose has emptied it, counts as a short row.
    list_->lineLength = [this](int line) {
        if (line < 0 || line >= std::ssize(shown_)) return kShortRow;
        return shown_[static_cast<std::size_t>(line)].rowHeight.value_or(kShortRow);
    };
    tabs_ = make<TabGroup>(*this, std::vector<std::string>{"CheckBox_1", "CheckBox_2", "CheckBox_3", "CheckBox_4"},
                           [this](int tab) {
                               tab_ = tab;
                               refresh();
                           });
    tabs_->retap = true;
    refresh();
}

void CampwarRecordViewLogic::onClose() {
    shown_.clear();
    if (list_) list_->close();
}

// Measures new entries, copies those of the current tab into shown_ and reloads the list. Opening,
// tab changes and broadcasts all come through here.
void CampwarRecordViewLogic::refresh() {
    auto& record = CampwarManager::get().getCampwarBroadcast();
    for (CampwarManager::BroadcastEntry& entry : record) {
        // The height is stored in the manager's own entry, so each entry is measured once and
        // later refreshes reuse it. This has to happen before the copy below, which takes the
        // height along.
        if (entry.rowHeight) continue;
        const std::vector<TextRun> runs = CCX::toRuns(entry.kvs, palette::text, kRecordFont);
        const TextLayout laid = layOutText(runs, {.wrapWidth = kRecordWidth});
        entry.rowHeight = laid.size.height <= kShortRow ? kShortRow : kLongRow;
    }
    // The record keeps the newest entry first, and so does the list, from the top down.
    shown_.clear();
    for (const CampwarManager::BroadcastEntry& entry : record) {
        if (isOnTab(tab_, entry.id)) shown_.push_back(entry);
    }
    const std::int64_t now = Time::getTime();
    // A reader at the newest entries keeps them in view as a new one comes in above them.
    const bool atTop = CCX::isTableViewAtTop(list_->getTableView());
    // With lastKeep_ at 100 and the reader further down, a refresh at 105 passes false and one at
    // 106 passes true, which restarts the count.
    const bool keep = atTop || now - lastKeep_ > kKeepPositionGap;
    if (keep) lastKeep_ = now;
    list_->reloadData(shown_, keep);
}

CampwarBuffViewLogic::CampwarBuffViewLogic() : ViewBaseLogic("campWar/MalaccaWarBuff", SECOND_LYAER) {}

void CampwarBuffViewLogic::onOpen() {
    closeOnClick("btn");
    const CampwarManager& manager = CampwarManager::get();
    const bool global = manager.isGlobal();
    const CampWarState* data = manager.getCampBattleData();
    // Stays null when there is no war state or the streak has no row. A non-null streak therefore
    // implies that data is set, which the block below relies on.
    const CampBattleWinningDataTemplate* streak =
        data ? CampWarRules::campBuff(data->lastwinnercamp, data->winning) : nullptr;
    const std::vector<CampWarRules::CountryBuff> buffs = manager.getCountryBuff();
    node("node_camp_buff").setVisible(streak != nullptr);
    node("node_country_buff").setVisible(!buffs.empty());
    // The "no buff" text stands in only when both blocks are hidden.
    node("txt_nobuff").setVisible(!streak && buffs.empty());
    node("countrybuff_des_1_1").setVisible(!global);
    node("countrybuff_des_2_1").setVisible(!global);
    node("countrybuff_des_1_1_kuafu").setVisible(global);
    node("countrybuff_des_2_1_kuafu").setVisible(global);
    // Hidden blocks collapse, so without a camp buff the country block stands at the top.
    const Color green{92, 237, 47};
    const Color yellow{255, 255, 0};
    const Color red{255, 0, 0};
    if (streak) {
        // Shared by the three lines below, so the camp has the same name and colour in each.
        const TextPiece camp{getCampNameById(data->lastwinnercamp), getCampColorById(data->lastwinnercamp)};
        replaceWithRichLine(
            *this, "Text_camp_1",
            line({camp, {getLang("已取得")}, {std::to_string(data->winning), green}, {getLang("次连胜！")}}));
        replaceWithRichLine(*this, "Text_camp_2", line({camp, {getLang("将在下次决战马六甲期间获得阵营连胜效果；")}}));
        replaceWithRichLine(*this, "Text_camp_3",
                            line({{getLang("全体")},
                                  camp,
                                  {getLang("玩家")},
                                  {getLang("金币奖励"), yellow},
                                  {getLang("增加%d%%", CampWarRules::percentOf(streak->rate)), green},
                                  {getLang("技能伤害"), yellow},
                                  {getLang("降低%d%%", CampWarRules::percentOf(streak->dmgrate)), green}}));
    }
    // The cross-server line names the world war alone.
    const std::string during =
        getLang(global ? "战舰将在下次决战欧洲期间将在下次世界大战期间" : "坦克将在下次决战欧洲期间");
    // Two lines exist, Text_camp_4 and Text_camp_5, and a line without a buff is hidden. The
    // position decides the meaning: buffs[0] is worded as damage dealt, in green, and buffs[1] as
    // damage taken, in red. getCountryBuff must keep that order.
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string name = fmt::format("Text_camp_{}", i + 4);
        if (i >= buffs.size()) {
            node(name).setVisible(false);
            continue;
        }
        // The country value is already a percentage and is printed as it is, so 10 reads as 10%.
        // The streak's rates go through percentOf first.
        replaceWithRichLine(*this, name,
                            line({{buffs[i].name, red},
                                  {during},
                                  {getLang(i == 0 ? "造成伤害" : "受到伤害"), yellow},
                                  {getLang("增加%d%%", buffs[i].value), i == 0 ? green : red}}));
    }
}

}  // namespace zorvy
