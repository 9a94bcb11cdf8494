/*
 * Lists two ways to get a kind of thing and sends the player to the one chosen. The constructor
 * keeps the kind; onOpen finds its row in a fixed table and fills one line of the layout for each
 * way. A tap closes the popup and posts the jump as an event, so the target views need not be
 * known here.
 */
#include "components/items/PopJumpViewLogic.h"

#include <fmt/format.h>

#include <array>

#include "core/Lang.h"
#include "core/events/MenuEvents.h"
#include "routes/MenuDirectory.h"

namespace zorvy {
namespace {

struct Way {
    MenuJump target;
    const char* icon;
    const char* name;
    const char* hint;
};

constexpr Way kCampaign{MenuJump::CampaignNor, "icon/campaign", "普通战役", "通关或扫荡关卡，有机会获得"};
constexpr Way kElite{MenuJump::CampaignAdv, "icon/boss", "精英战役", "击败精英舰队，有机会获得"};
constexpr Way kShop{MenuJump::ShopNor, "icon/shop", "商城", "在商城中直接购买"};
constexpr Way kGuildShop{MenuJump::GuildShop, "icon/guild", "军团商店", "使用军团贡献兑换"};
constexpr Way kRecruit{MenuJump::CaptainShop, "icon/recruit", "招募将领", "招募到已有的将领时获得"};

struct Sources {
    route::PopJump::Kind kind;
    const char* thing;
    // Exactly two, matching the nodes way_1 and way_2 that onOpen fills; a third would need a
    // way_3 in the layout.
    std::array<Way, 2> ways;
};

constexpr Sources kSources[] = {
    {route::PopJump::JUMP_TechDot, "科技点", {kCampaign, kShop}},
    {route::PopJump::JUMP_Skill, "技能书", {kElite, kShop}},
    {route::PopJump::JUMP_TainBoom, "训练弹", {kCampaign, kShop}},
    {route::PopJump::JUMP_TechBook, "科技图纸", {kElite, kGuildShop}},
    {route::PopJump::JUMP_CrewSeek, "乘员和乘员物资", {kShop, kGuildShop}},
    {route::PopJump::JUMP_CaptainPiece, "将领碎片", {kRecruit, kGuildShop}},
};

}  // namespace

PopJumpViewLogic::PopJumpViewLogic(route::PopJump wanted)
    : ViewBaseLogic("common/PopJumpView", THIRD_LYAER), kind_(wanted.kind) {}

void PopJumpViewLogic::onOpen() {
    closeOnClick();
    // The result is used straight away, so a kind that can be opened must have its row in
    // kSources.
    const Sources& sources = *std::ranges::find(kSources, kind_, &Sources::kind);
    text("txt_hint").setString(getLang("可以通过以下途径获得%s", getLang(sources.thing)));
    int number = 0;
    for (const Way& way : sources.ways) {
        Node& row = node(fmt::format("way_{}", ++number));
        row.child<Sprite>("img_way").setPicture(way.icon);
        row.child<Label>("txt_way").setString(getLang(way.name));
        row.child<Label>("txt_how").setString(getLang(way.hint));
        const event::MenuOpt_JumpView jump{way.target};
        onClick(row.child("btn_go"), [this, jump] { closeView([jump] { postEvent(jump); }); });
        // The tap handler is set in either case; the brightness tells whether the target exists.
        row.child<Button>("btn_go").setBright(MenuDirectory::get().exists(way.target));
    }
}

}  // namespace zorvy
