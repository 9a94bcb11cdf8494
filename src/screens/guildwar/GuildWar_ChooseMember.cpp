/*
 * Picks or shows the members who take part in the guild war, and shows the champion guild's
 * participants in the same layout. The choosing screen keeps its selection in a map by uid: the
 * stored roster or the automatic choice fills it, row clicks change it, and the rows and the
 * counter read it back. Confirming checks the minimum, asks the player and passes the uids to the
 * route's callback. The champions' screen only reads GuildWarData and refills on its news.
 */
#include "screens/guildwar/GuildWar_ChooseMember.h"

#include <algorithm>

#include "components/frame/BaseInfoHelper.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/events/GuildEvents.h"
#include "core/events/ViewEvents.h"
#include "engine/widgets/CheckBox.h"
#include "model/guild/GuildInfo.h"
#include "model/guild/GuildWarData.h"
#include "model/player/PropertyKey.h"
#include "tables/GuildWarTables.h"

namespace zorvy {
namespace {

using Selected = event::GuildMemberSelected;
using Mode = route::GuildWar_ChooseMember::Mode;

constexpr double kUndoDelay = .1;
constexpr int kChampionRoster = 20;

// memberApplyCount is the largest roster, memberNumLimit the smallest that can be confirmed, and
// memberLevelLimit the level a member needs to be offered for choice.
const GlobalGuildBattleBaseDataTemplate& limits() {
    return GuildWarData::settings();
}

/// Descending by the first key that both hold and that differs.
bool before(std::initializer_list<std::pair<std::optional<std::int64_t>, std::optional<std::int64_t>>> keys) {
    for (const auto& [left, right] : keys) {
        // A key missing on either side is passed over: with power 500 on both and levels 30 and
        // 40, level 40 comes first. If no key decides, the result is false both ways and the
        // stable sorts keep the given order.
        if (!left || !right || *left == *right) continue;
        return *left > *right;
    }
    return false;
}

// Keeps an unset field apart from a real 0, so that before skips it instead of ranking it as the
// lowest value.
template <class T>
std::optional<T> present(bool has, T value) {
    return has ? std::optional(value) : std::nullopt;
}

}  // namespace

void sortForWar(std::vector<pb::GuildMemberData>& members) {
    std::ranges::stable_sort(members, [](const pb::GuildMemberData& a, const pb::GuildMemberData& b) {
        return before({{present<int>(a.has_power(), a.power()), present<int>(b.has_power(), b.power())},
                       {present<int>(a.has_level(), a.level()), present<int>(b.has_level(), b.level())},
                       {present<int>(a.has_totalcontribute(), a.totalcontribute()),
                        present<int>(b.has_totalcontribute(), b.totalcontribute())}});
    });
}

GuildWar_ChooseMember::GuildWar_ChooseMember(const route::GuildWar_ChooseMember& route)
    : ViewBaseLogic("mine/GoldIslandInviteLayer"), route_(route) {
    fullScene = true;
}

void GuildWar_ChooseMember::initEventListener() {
    registerEventListener<Selected>([this](const Selected& news) {
        // The reset that onSelected posts is the same event type; it must not touch the selection,
        // so only clicks pass.
        if (news.type == Selected::Type::clicked) onSelected(news.uid, news.sel);
    });
}

void GuildWar_ChooseMember::onOpen() {
    onClick("Button_25", [this] { confirm(); });
    text("Text_2").setString(getLang("自动选择"));
    // The label's text serves as the format and has to be saved before showCount overwrites it.
    countFormat_ = text("Text_tips").getString();
    CheckBox& autoChoice = node<CheckBox>("CheckBox_1");
    autoChoice.setSelected(false);
    autoChoice.onChanged = [this](bool ticked) {
        _autoSel = ticked;
        updateList(ticked, false);
    };
    const int mode = static_cast<int>(route_.mode);
    // The predicate given to the rows looks up _objJoinTemp, where a missing uid means not chosen.
    // It holds the screen weakly, so a call after the screen is gone answers false.
    list_ = make<TableViewLogic<pb::GuildMemberData, GuildView_MemItem>>(
        *this, "Panel_1", ListSettings{.gap = 0, .emptyNote = "txt_empty"}, mode,
        GuildView_MemItem::IsChosen([self = Weak<GuildWar_ChooseMember>(this)](const std::string& uid) {
            if (!self) return false;
            const auto found = self->_objJoinTemp.find(uid);
            return found != self->_objJoinTemp.end() && found->second;
        }));
    BaseInfoHelper::showTopLeft(*this, {.home = true, .func = [] { postEvent(event::MenuOpt_ClearVO{}); }});
    BaseInfoHelper::showTopRight(*this);
    if (!GuildWarData::get()._pkgGuildWarSelfData.memberlist().empty()) autoChoice.setSelected(true);
    _autoSel = autoChoice.isSelected();
    // Comes last so that the screen opens with the stored roster even when the box is ticked, not
    // with an automatic choice.
    updateList(false, true);
    autoChoice.setVisible(route_.mode == Mode::Choose);
    node("Text_2").setVisible(route_.mode == Mode::Choose);
}

void GuildWar_ChooseMember::updateList(bool autoSel, bool showDef) {
    _objJoinTemp.clear();
    int count = 0;
    for (const pb::GuildBattleMemberData& member : GuildWarData::get()._pkgGuildWarSelfData.memberlist()) {
        _objJoinTemp[member.uid()] = true;
        ++count;
    }
    std::vector<pb::GuildMemberData> members = GuildInfo::get().getMemList();
    std::vector<pb::GuildMemberData> shown;
    if (route_.mode == Mode::Choose) {
        // Only the opening fill keeps the stored roster. A change of the box starts from nothing,
        // so unticking it leaves nobody chosen.
        if (!showDef) {
            _objJoinTemp.clear();
            count = 0;
        }
        sortForWar(members);
        for (const pb::GuildMemberData& member : members) {
            if (!member.has_level() || member.level() < limits().memberLevelLimit) continue;
            shown.push_back(member);
            // The list is already sorted, so the strongest are taken first: with 30 eligible
            // members and room for 20, the first 20 are ticked. The lookup also adds a false entry
            // for a uid it doesn't find.
            if (!showDef && autoSel && !_objJoinTemp[member.uid()] && count < limits().memberApplyCount) {
                _objJoinTemp[member.uid()] = true;
                ++count;
            }
        }
    } else {
        for (const pb::GuildMemberData& member : members) {
            const auto found = _objJoinTemp.find(member.uid());
            if (found != _objJoinTemp.end() && found->second) shown.push_back(member);
        }
        sortForWar(shown);
    }
    list_->reloadData(std::move(shown), true);
    showCount();
}

int GuildWar_ChooseMember::chosenCount() const {
    // Counts the true entries and not the map's size, since deselected members stay in the map as
    // false.
    return static_cast<int>(std::ranges::count_if(_objJoinTemp, [](const auto& entry) { return entry.second; }));
}

void GuildWar_ChooseMember::onSelected(const std::string& uid, bool sel) {
    // Tested before the click is recorded: with room for 20, the 20th member still passes and the
    // 21st is refused. Deselecting is never refused.
    if (sel && chosenCount() >= limits().memberApplyCount) {
        showTips(getLang("最多只能选择%s名参赛成员", limits().memberApplyCount));
        // The map is left as it was; the delayed event tells the row to go back. The lambda copies
        // the uid and uses nothing of the screen.
        after(kUndoDelay, [uid] { postEvent(Selected{.type = Selected::Type::reset, .uid = uid, .sel = false}); });
    } else {
        _objJoinTemp[uid] = sel;
    }
    showCount();
}

void GuildWar_ChooseMember::showCount() {
    const int count = chosenCount();
    const std::string format = route_.mode == Mode::Choose ? countFormat_ : getLang("参赛成员：%d/%d");
    Label& line = text("Text_tips");
    line.setString(formatLang(format, count, limits().memberApplyCount));
    line.setColor(PropertyKey::getColor(count < limits().memberNumLimit ? 6 : 1));
}

void GuildWar_ChooseMember::confirm() {
    if (route_.mode == Mode::ViewOnly) return closeView();
    std::vector<std::string> uids;
    for (const auto& [uid, chosen] : _objJoinTemp) {
        if (chosen) uids.push_back(uid);
    }
    if (std::ssize(uids) < limits().memberNumLimit)
        return showTips(getLang("请至少选择%s名参战成员", limits().memberNumLimit));
    // The callback holds its own copy of the uids, so onChosen gets the same roster whose size the
    // dialog names.
    createDiagBase({.title = getLang("报名"),
                    .content = getLang("您选择了%d名参赛成员，确认要报名吗？\n报名阶段截止后无法修改"),
                    .rightCallback = guard([this, uids] {
                        if (route_.onChosen) route_.onChosen(uids);
                        closeView();
                    })},
                   {{std::to_string(uids.size())}});
}

GuildWar_WorshipJoinList::GuildWar_WorshipJoinList() : ViewBaseLogic("mine/GoldIslandInviteLayer") {
    fullScene = true;
    // Asks the server only when no champion members are held; the news heard below then fills the
    // list.
    if (GuildWarData::get()._pkgWorship_Champion.memberlist().empty()) GuildWarData::reqChampion_Worship();
}

void GuildWar_WorshipJoinList::initEventListener() {
    registerEventListener<event::GuildWarView>([this](const event::GuildWarView& news) {
        if (news.kind == event::GuildWarView::Kind::update_Worship_Champion) UpdateList();
    });
}

void GuildWar_WorshipJoinList::onOpen() {
    for (const char* name : {"Button_25", "CheckBox_1", "Text_2"}) node(name).setVisible(false);
    // The champions' members are only looked at: the bar of the confirm button would stand empty.
    if (Node* bar = node("Button_25").getParent()) bar->setVisible(false);
    list_ = make<TableViewLogic<pb::GuildBattleMemberData, GuildView_MemItem>>(
        *this, "Panel_1", ListSettings{.gap = 0, .emptyNote = "txt_empty"},
        static_cast<int>(GuildView_MemItem::kChampions), GuildView_MemItem::IsChosen{});
    BaseInfoHelper::showTopLeft(*this, {.home = true, .func = [] { postEvent(event::MenuOpt_ClearVO{}); }});
    BaseInfoHelper::showTopRight(*this);
    UpdateList();
}

void GuildWar_WorshipJoinList::UpdateList() {
    const auto& list = GuildWarData::get()._pkgWorship_Champion.memberlist();
    std::vector<pb::GuildBattleMemberData> members(list.begin(), list.end());
    // before puts larger values first, so the position is turned round: 0, 1 and 2 become 2, 1 and
    // 0, and the lowest position leads. A missing position counts as 2.
    const auto rank = [](const pb::GuildBattleMemberData& m) { return 2 - std::int64_t{m.has_pos() ? m.pos() : 2}; };
    std::ranges::stable_sort(members, [&](const pb::GuildBattleMemberData& a, const pb::GuildBattleMemberData& b) {
        return before({{rank(a), rank(b)},
                       {present<int>(a.has_power(), a.power()), present<int>(b.has_power(), b.power())},
                       {present<int>(a.has_level(), a.level()), present<int>(b.has_level(), b.level())},
                       {present<int>(a.has_head(), a.head()), present<int>(b.has_head(), b.head())}});
    });
    // Reads the size before reloadData takes the members by move. The roster number after the
    // slash is only text and doesn't cap the list.
    text("Text_tips")
        .setString(members.empty()
                       ? ""
                       : getLang("参赛成员：%d", std::ssize(members)) + "/" + std::to_string(kChampionRoster));
    list_->reloadData(std::move(members), true);
}

}  // namespace zorvy
