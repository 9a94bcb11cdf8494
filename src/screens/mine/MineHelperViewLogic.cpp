/*
 * Lets the player choose which guild members an assist invitation reaches. The members and the
 * selection live in MineData; this view keeps its own flag for the select-all box, which
 * Mine_On_Helper_Changed overwrites when the selection changes elsewhere. Confirming posts the
 * resulting range as Mine_Alert_HelpInfo, which the confirmation popup listens for, and closes the
 * view.
 */
#include "screens/mine/MineHelperViewLogic.h"

#include "components/frame/BaseInfoHelper.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/events/MineEvents.h"
#include "engine/widgets/CheckBox.h"
#include "model/arena/MineData.h"

namespace zorvy {
namespace {
constexpr float kRowHeight = 127;  // with the gap below it, 135 from one row to the next
}  // namespace

MineHelperViewLogic::MineHelperViewLogic() : ViewBaseLogic("mine/GoldIslandInviteLayer") {
    fullScene = true;
}

void MineHelperViewLogic::initEventListener() {
    registerEventListener<event::Mine_On_Helper_Changed>([this](const event::Mine_On_Helper_Changed& e) {
        allSelected_ = e.allGuild;
        node<CheckBox>("CheckBox_1").setSelected(e.allGuild);
    });
}

void MineHelperViewLogic::onOpen() {
    node("Text_tips").setVisible(false);
    text("Text_2").setString(getLang("全选"));
    list_ = make<TableViewLogic<pb::GuildMemberData, GuildView_MemItem>>(
        *this, "Panel_1", ListSettings{.emptyNote = "txt_empty"}, static_cast<int>(GuildView_MemItem::kIslandHelp),
        GuildView_MemItem::IsChosen{});
    // The island's picker gives the shared member row more room than the guild's own lists do.
    list_->lineLength = [](int) { return kRowHeight; };
    BaseInfoHelper::showTopLeft(*this, {.title = "成 员"});
    BaseInfoHelper::showTopMiddle(*this);
    BaseInfoHelper::showTopRight(*this);
    CheckBox& all = node<CheckBox>("CheckBox_1");
    all.setSelected(true);
    all.onChanged = [this](bool) { selectAll(); };
    onClick("Button_25", [this] { confirm(); });
    list_->reloadData(MineData::get().getGuildMemberList());
}

// The value the check box reports is ignored: the flag is flipped and then written back to the
// box, so the two agree even after the event has set the flag.
void MineHelperViewLogic::selectAll() {
    allSelected_ = !allSelected_;
    auto members = MineData::get().getGuildMemberList();
    if (!allSelected_) MineData::get().setHelpNotSelectList();
    node<CheckBox>("CheckBox_1").setSelected(allSelected_);
    list_->reloadData(std::move(members), true);
}

void MineHelperViewLogic::confirm() {
    MineData& data = MineData::get();
    // An empty selection leaves the view open; otherwise range 4 means the whole guild and 5 some
    // of its members.
    if (!data.getHelpInviteList()) return showTips(getLang("请选择一个协助者"));
    postEvent(event::Mine_Alert_HelpInfo{data.getIsAllGuild() ? 4 : 5});
    closeView();
}

}  // namespace zorvy
