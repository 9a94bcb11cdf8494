/*
 * Fills and wires the bar across the top of a page, using one table that ties each resource
 * counter to its panel, its button and the place where the player can get more. A page reaches its
 * bar through `of`, then sets the left part, the counters and the close button in separate calls.
 * The numbers come from two sources: a refresh reads the player and bag models, while values that
 * the page supplies are pushed in by `setPageCounters`. User data and bag events trigger the same
 * refresh, which leaves the pushed values alone.
 */
#include "components/frame/TopBar.h"

#include <fmt/format.h>

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/ResConfig.h"
#include "core/Utils.h"
#include "core/events/GuideEvents.h"
#include "core/events/MenuEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/events/ShopEvents.h"
#include "core/events/ViewEvents.h"
#include "engine/input/Clickable.h"
#include "engine/layout/Layout.h"
#include "model/arena/ContendData.h"
#include "model/player/BagData.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "routes/RewardRoutes.h"

namespace zorvy {
namespace {

using namespace BaseInfoHelper;

constexpr int kAboveThePage = 100;
constexpr int kMoneyDigits = 6;
constexpr int kWorkshopShopPage = 4;

// The view is a template parameter so that each use is a plain function without captures, which
// the table's function pointer can hold.
template <MenuView kView>
void openMenuView() {
    postEvent(event::MenuOpt_OpenView{.name = kView});
}

template <MenuJump kTarget>
void jump() {
    postEvent(event::MenuOpt_JumpView{kTarget});
}

template <route::PopJump::Kind kKind>
void showWays() {
    open(route::PopJump{kKind});
}

void openWorkshopShop() {
    postEvent(event::MenuOpt_OpenView{.name = MenuView::shopNew, .type = kWorkshopShopPage});
}

void openContest() {
    postEvent(event::Contend_Open{});
}

// Below the level `_OPEN_PVP` a tap only shows a tip that names this level; from that level on the
// contest opens.
void winHonour() {
    if (PlayerData::get().level < ContendData::_OPEN_PVP)
        return showTips(getLang("txt_honour", ContendData::_OPEN_PVP));
    openContest();
}

/// A counter is the panel "panel_<name>" with the button "btn_<name>".
struct Counter {
    const char* name;
    Resource shownFor;
    void (*getMore)();
};

// A resource may have two rows: JUNGONG and WORKSHOP each show two panels together. The name must
// match both nodes in the layout, because the panel and the button are looked up by it.
constexpr Counter kCounters[] = {
    {"oil", OIL, openMenuView<MenuView::OilSupply>},
    {"train", TRAIN, showWays<route::PopJump::JUMP_TainBoom>},
    {"skill_book", SKILL_BOOK, showWays<route::PopJump::JUMP_Skill>},
    {"tech_point", TECH_POINT, showWays<route::PopJump::JUMP_TechDot>},
    {"tech_book", TECH_BOOK, showWays<route::PopJump::JUMP_TechBook>},
    {"gongcheng", TALENT, openContest},
    {"honour", HONOUR, winHonour},
    {"normal_star", JUNGONG, jump<MenuJump::NormalStars>},
    {"special_star", JUNGONG, jump<MenuJump::SpecialStars>},
    {"workshop_book", WORKSHOP, openWorkshopShop},
    {"workshop_res", WORKSHOP, openWorkshopShop},
};

}  // namespace

TopBar::TopBar() : ViewBaseLogic("common/TopBar") {}

// Looks among the page's children first, so repeated calls set up the same bar instead of opening
// another one over it.
TopBar& TopBar::of(ViewBaseLogic& page) {
    for (const Ref<BaseLogic>& child : page.getChildLogics()) {
        if (auto* bar = dynamic_cast<TopBar*>(child.get())) return *bar;
    }
    return page.openChild<TopBar>(page.getView());
}

void TopBar::initEventListener() {
    registerEventListener<event::UserDataUpdate>([this] { refreshView(); });
    registerEventListener<event::BagListRefresh>([this] { refreshView(); });
}

void TopBar::onOpen() {
    getView().setZOrder(kAboveThePage);
    onClick("btn_gold", [] {
        // Goes out before the gold view is asked for; no other button of the bar posts it.
        postEvent(event::Guide_Exit{});
        openMenuView<MenuView::GoldSupply>();
    });
    onClick("btn_gem", openMenuView<MenuView::pay>);
    for (const Counter& counter : kCounters) onClick(fmt::format("btn_{}", counter.name), counter.getMore);
}

void TopBar::showLeft(const TopLeft& left) {
    // The title is a language key, so an empty one clears the label without a lookup.
    text("title_txt").setString(left.title.empty() ? "" : getLang(left.title));
    node("btn_home").setVisible(left.home);
    onClick(
        "btn_home", left.func ? left.func : [] { postEvent(event::MenuOpt_ClearVO{}); });
    reflow(getView());
}

// Without a resource the whole middle part hides, and no counter matches, since an empty optional
// equals no `shownFor`; the gem panel stays visible. With JUNGONG the two star panels show and the
// gem panel hides.
void TopBar::showCounters(std::optional<Resource> resource) {
    node("p_top_middle").setVisible(resource.has_value());
    node("panel_gem").setVisible(!resource || (*resource != JUNGONG && *resource != WORKSHOP));
    for (const Counter& counter : kCounters) {
        node(fmt::format("panel_{}", counter.name)).setVisible(resource == counter.shownFor);
    }
    refreshView();
    reflow(getView());
}

void TopBar::showClose(std::function<void()> close) {
    Node& button = onClick("btn_close", std::move(close));
    button.setVisible(true);
    setClickSound(button, ResConfig::AUDIO_CLOSE_CLICK);
}

void TopBar::onRefresh() {
    const PlayerData& player = PlayerData::get();
    text("oil_txt").setString(fmt::format("{}/{}", player.oil, player.oilMax));
    text("gold_txt").setString(formatNum(player.gold, ",", kMoneyDigits));
    text("gem_txt").setString(formatNum(player.cash, ",", kMoneyDigits));
    setCount("train_txt", BagData::get().getPropCountByID(PropertyKey::ITEM_TankTrain));
    // The counter named skill_book counts ITEM_TechBook in the bag. The tech_book counter gets its
    // number from `setPageCounters` instead.
    setCount("skill_book_txt", BagData::get().getPropCountByID(PropertyKey::ITEM_TechBook));
    setCount("tech_point_txt", player.technology);
    setCount("honour_txt", player.honour);
}

// TECH_BOOK and TALENT show `value2` and ignore `value1`. JUNGONG with 3 and 7 shows 3 normal and
// 7 special stars.
void TopBar::setPageCounters(Resource type, std::int64_t value1, std::int64_t value2) {
    refreshView();
    if (type == TECH_BOOK) setCount("tech_book_txt", value2);
    if (type == TALENT) setCount("gongcheng_txt", value2);
    // The choices below know only two cases, so without this return another type would overwrite
    // the workshop counters.
    if (type != JUNGONG && type != WORKSHOP) return;
    setCount(type == JUNGONG ? "txt_normal_star" : "txt_workshop_book", value1);
    setCount(type == JUNGONG ? "txt_special_star" : "txt_workshop_res", value2);
}

void TopBar::setCount(std::string_view name, std::int64_t count) {
    text(name).setString(std::to_string(count));
}

}  // namespace zorvy
