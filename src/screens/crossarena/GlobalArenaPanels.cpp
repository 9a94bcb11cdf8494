/*
 * Fills shop, ranking, champion and battle views from shared data singletons, writing into widgets
 * that are looked up by name in the host's layout. The exchange, ranking and highlight helpers
 * live alike: the first show() builds a list and subscribes, events or network replies reload it,
 * and uninit() ends the subscriptions before it closes the list and forgets the view. The worship
 * panel is a view of its own inside the host, and its dialog sends the request and waits for the
 * server's reply before closing. Battle rows hold pointers into the highlight store, so the store
 * and the rows must change together.
 */
#include "screens/crossarena/GlobalArenaPanels.h"

#include <algorithm>

#include <fmt/format.h>

#include "components/ranking/RankNode.h"
#include "components/shop/Wares.h"
#include "core/EventSystem.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Time.h"
#include "core/Wallet.h"
#include "core/events/GlobalArenaEvents.h"
#include "core/events/MenuEvents.h"
#include "core/events/ShopEvents.h"
#include "engine/particles/ParticleSystem.h"
#include "model/arena/GlobalArenaManager.h"
#include "model/arena/RankData.h"
#include "model/modes/GlobalArenaData.h"
#include "model/player/BagData.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "net/NetMessageSystem.h"
#include "protocol/global_arena.pb.h"
#include "tables/GlobalArenaTables.h"
#include "tables/RewardTables.h"

namespace zorvy {
namespace {

constexpr int kChampionSlots = 3;
/// The goods' cards, as wide as the shop's own; the exchange shows only whole ones.
constexpr float kCardWidth = 348;
/// How often the worship panel finds the middle of its holder again.
constexpr double kRecentre = 0.1;
constexpr float kPortraitScale = 0.7F;
constexpr FrameRange Campwar_interfaceView_Global_Rank{200, 300};
constexpr FrameRange GlobalArena_zuanshi{0, 100};
constexpr std::int64_t kWeek = 7 * 24 * 3600;
constexpr std::int64_t kDaySeconds = 24 * 3600;

// A region of zero or less is passed on as no region, so the manager never gets 0 as if it were a
// real one.
std::string regionAndName(int region, const std::string& name) {
    return GlobalArenaManager::get().getRegionAndNameString(region > 0 ? std::optional(region) : std::nullopt, name);
}

}  // namespace

// Tests run from the longest span down, and division drops the part day: 200000 seconds give
// 200000 / 86400 = 2 days, and anything above 604800 stays at 7. The bounds are exclusive, so
// exactly 86400 still goes through FormatTime, while exactly 604800 divides to 7.
std::string battleAgeText(std::int64_t elapsed) {
    if (elapsed < 0) return {};
    if (elapsed > kWeek) return getLang("%s日之前", 7);
    if (elapsed > kDaySeconds) return getLang("%s日之前", elapsed / kDaySeconds);
    return Time::FormatTime(elapsed) + getLang("之前");
}

// The exchange.

void GlobalArenaExchangeHelper::show(ViewBaseLogic& viewLogic) {
    // view_ doubles as the mark that the tab is built: later calls in the same visit return here,
    // and the subscriptions below keep the content current.
    if (view_) return;
    view_ = &viewLogic;
    EventSystem& events = EventSystem::get();
    // A change of the fuel only rewrites the number, while a purchase or a new shop package
    // rebuilds the whole list.
    listeners_.push_back(events.registerEventListener<event::GlobalArenaMineChange>([this] { showScore(); }));
    listeners_.push_back(events.registerEventListener<event::Shop_BuySuccess>([this] { update(); }));
    listeners_.push_back(events.registerEventListener<event::ShopDataPkg_Update>([this] { update(); }));
    // The list must exist before update() runs, because update() checks view_ but not list_.
    list_ = make<WareList>(viewLogic, "ListView_exchange", ListSettings{.slots = 0, .gap = 10});
    list_->fitWholeLines(kCardWidth);
    update();
}

void GlobalArenaExchangeHelper::update() {
    if (!view_) return;
    std::vector<Ware> wares;
    // The manager's goods decide both the choice and the order of the rows: goods 5 and 2 give
    // ware 5, then ware 2. Goods without a ware of the same id add no row, and wares that the
    // manager does not name are left out.
    for (const ShopDataTemplate* goods : GlobalArenaManager::getShopData()) {
        for (Ware& ware : waresOf(ShopType::GlobalArena)) {
            if (ware.id == goods->id) wares.push_back(std::move(ware));
        }
    }
    list_->reloadData(std::move(wares), true);
    showScore();
}

void GlobalArenaExchangeHelper::showScore() {
    if (view_) view_->text("txt_element_num").setString(std::to_string(GlobalArenaData::get().getMineNumber()));
}

// The subscriptions go first, so that no event reaches a list that is being closed. Clearing view_
// is what lets the next show() build the tab again.
void GlobalArenaExchangeHelper::uninit() {
    listeners_.clear();
    if (list_) list_->close();
    list_ = nullptr;
    view_ = nullptr;
}

// The ranking.

GlobalArenaRankRow::GlobalArenaRankRow() : ViewBaseLogic("Energywar/EnergywarRankNode") {}

void GlobalArenaRankRow::UpdateInfo(const pb::RankPlayer& row, int /*index*/) {
    // This writes shared state in RankData, not in the row: filling any row makes the global arena
    // the current ranking label.
    RankData::get().setRankCurLabel(RankData::_CONST_GLOBAL_ARENA);
    text("txt_rank").setString(std::to_string(row.rank()));
    image("img_head").setPicture(IconInfo::getHeadImage(row.head()));
    text("txt_name").setString(regionAndName(row.region(), row.name()));
    text("txt_level").setString(fmt::format("Lv.{}", row.level()));
    text("txt_power").setString(std::to_string(row.power()));
    text("txt_guild").setString(row.guildname().empty() ? getLang("无") : row.guildname());
}

// Building the list and subscribing happen once until uninit(), each behind its own check. The
// player's own place is written on every call, so choosing the tab again brings it up to date.
void GlobalArenaRankHelper::show(ViewBaseLogic& viewLogic) {
    if (!view_) {
        view_ = &viewLogic;
        // The label's designed text is the format for the player's place. It has to be read here,
        // before the code below writes over the same label.
        rankFormat_ = viewLogic.text("txt_playerrank_num").getString();
        list_ = make<TableViewLogic<pb::RankPlayer, GlobalArenaRankRow>>(viewLogic, "ListView_rank",
                                                                         ListSettings{.gap = 4});
        viewLogic.text("txt_playerpower_num").setString(std::to_string(PlayerData::get().power));
    }
    if (!listening_) {
        // onRankList() uses list_ without a check, so the subscription starts only after the list
        // is made.
        listening_ = NetMessageSystem::get().listen<pb::DseRankList>(
            [this](const pb::DseRankList& reply) { onRankList(reply); });
    }
    const GlobalArenaPlayer* own = GlobalArenaData::get().getPlayerData();
    Label& label = view_->text("txt_playerrank_num");
    // Missing player data and a place of zero or less both count as unranked.
    if (!own || own->record.graderank() <= 0) {
        label.setString(getLang("未上榜"));
    } else {
        // The place shown is the one within the grade, which is why the grade's name goes into the
        // text with it.
        const GlobalArenaGrade grade = GlobalArenaManager::get().band().getGradeInfo(own->record.gradeid());
        label.setString(getLang(rankFormat_, grade.name, own->record.graderank()));
    }
}

// A reply without rows leaves the list as it stands instead of emptying it, and a reply of another
// ranking type is dropped.
void GlobalArenaRankHelper::onRankList(const pb::DseRankList& reply) {
    if (!reply.has_data() || reply.data().list().empty()) return;
    if (reply.type() != RankData::_CONST_GLOBAL_ARENA) return;
    list_->reloadData({reply.data().list().begin(), reply.data().list().end()}, true);
}

void GlobalArenaRankHelper::uninit() {
    // show() tests listening_ apart from view_, so both must be reset. A subscription that
    // outlived the list would call onRankList() with list_ null.
    listening_.reset();
    if (list_) list_->close();
    list_ = nullptr;
    view_ = nullptr;
}

// The worship.

GlobalArenaWorshipLogic::GlobalArenaWorshipLogic(ViewBaseLogic& host)
    : ViewBaseLogic("Energywar/EnergywarWorship"), host_(host) {}

void GlobalArenaWorshipLogic::initEventListener() {
    registerEventListener<event::GlobalArenaWorshipDataChange>([this] { refreshData(); });
    registerEventListener<event::GlobalArenaPlayerChange>([this] { refreshPlayerData(); });
}

// The designed texts are kept as prefix and formats, so they must be read before the two refreshes
// at the end overwrite the labels. The first slot's power text serves for all three slots, and the
// count's label belongs to the host, not to this panel.
void GlobalArenaWorshipLogic::onOpen() {
    titlePrefix_ = text("txt_kuafu_title").getString();
    powerFormat_ = text("Text_zhandouli1").getString();
    countFormat_ = host_.text("txt_timedes_Copy").getString();
    onClick("btn_left", [this] {
        if (index_ <= 1) return;
        --index_;
        update();
    });
    onClick("btn_right", [this] {
        // index_ counts from 1, so the last page equals the size. With no data the size is 0 and
        // the tap ends here.
        if (index_ >= std::ssize(data_)) return;
        ++index_;
        update();
    });
    for (int slot = 1; slot <= kChampionSlots; ++slot) {
        // The whole card opens the champion, so that overlays that pass over the screen keep clear of it too.
        for (const std::string& name : {fmt::format("img_bg_{}_global", slot), fmt::format("card_{}", slot)}) {
            onClick(name, [this, slot] { openChampion(slot); });
        }
    }
    playByName(Campwar_interfaceView_Global_Rank, true);
    levelRange_ = GlobalArenaManager::get().getLevelRange();
    index_ = selfIndex_ = 1;
    refreshData();
    refreshPlayerData();
}

// Copies the bands into data_ and goes back to the page of the player's own band, whatever page
// was open. It runs at opening and on each change of the champions' data.
void GlobalArenaWorshipLogic::refreshData() {
    const GlobalArenaData::Champions& bands = GlobalArenaData::get().getWorshipData();
    // Until the player's own band is there the panel shows nothing, but the worship stays open to the player.
    const auto hide = [this] {
        // The empty data_ is also a signal: update() and openChampion() return at once when they
        // find it.
        data_.clear();
        for (const char* name : {"btn_left", "btn_right", "Panel_2"}) node(name).setVisible(false);
    };
    if (bands.empty()) return hide();
    const int first = bands.begin()->first;
    // Compares only the hundreds. With levelRange_ 305, a first key of 301 keeps 305 since both
    // give 3, while a first key of 401 replaces it with 401. A kept value may still be missing
    // among the bands, hence the check that follows.
    if (first / 100 != levelRange_ / 100) levelRange_ = first;
    if (!bands.contains(levelRange_)) return hide();
    data_.assign(bands.begin(), bands.end());
    node("Panel_2").setVisible(true);
    const auto own = std::ranges::find(data_, levelRange_, &std::pair<int, std::vector<GlobalArenaEntry>>::first);
    // Turns a position from 0 into a page from 1: an own band at position 2 is page 3. selfIndex_
    // remembers that page, so update() can tell it from the others.
    index_ = selfIndex_ = static_cast<int>(own - data_.begin()) + 1;
    update();
}

void GlobalArenaWorshipLogic::update() {
    if (data_.empty()) return;
    const auto& [band, champions] = data_[index_ - 1];
    text("txt_kuafu_title").setString(titlePrefix_ + GlobalArenaManager::getLevelRangeStringByGradeLevelID(band));
    for (int slot = 1; slot <= kChampionSlots; ++slot) {
        // A band may have fewer than three champions. With two of them slot 3 is not present, and
        // its card, portrait and texts are hidden, to be shown again on a fuller page.
        const bool present = slot <= std::ssize(champions);
        for (const std::string& name : {fmt::format("card_{}", slot), fmt::format("img_bg_{}_global", slot),
                                        fmt::format("Text_name{}", slot), fmt::format("Text_zhandouli{}", slot)}) {
            node(name).setVisible(present);
        }
        if (!present) continue;
        const pb::GlobalArenaPlayerData& champion = champions[slot - 1].record;
        Sprite& portrait = image(fmt::format("img_bg_{}_global", slot));
        portrait.setPicture(IconInfo::getGlobalRolePortrait(champion.head()));
        portrait.setScale(kPortraitScale);
        text(fmt::format("Text_name{}", slot)).setString(regionAndName(champion.region(), champion.name()));
        text(fmt::format("Text_zhandouli{}", slot)).setString(getLang(powerFormat_, champion.power()));
    }
    node("btn_left").setVisible(index_ > 1);
    node("btn_right").setVisible(index_ < std::ssize(data_));
    // This button belongs to the host. Paging away from the player's own band hides it, and coming
    // back shows it again.
    host_.node("btn_worship").setVisible(index_ == selfIndex_);
}

void GlobalArenaWorshipLogic::refreshPlayerData() {
    // The number is the worships left: 1 before the player has worshiped and 0 afterwards.
    host_.text("txt_timedes_Copy").setString(getLang(countFormat_, GlobalArenaManager::hasWorshiped() ? 0 : 1));
}

void GlobalArenaWorshipLogic::openChampion(int slot) {
    // The taps are bound once for all slots, so a slot may have no champion on the current page.
    // This check keeps the lookup below in range.
    if (data_.empty() || slot > std::ssize(data_[index_ - 1].second)) return;
    const pb::GlobalArenaPlayerData& champion = data_[index_ - 1].second[slot - 1].record;
    if (GlobalArenaManager::isNpc(champion.uid())) return showTips(getLang("该玩家信息不可查看"));
    const event::PlayerOptRequest request{.mode = 4,
                                          .uid = champion.uid(),
                                          .name = champion.name(),
                                          .camp = champion.head() / 10,
                                          .level = champion.level(),
                                          .head = champion.head(),
                                          .power = champion.power()};
    // The event carries the address of a local that ends with this method, so a handler must copy
    // what it needs and not keep the pointer.
    postEvent(event::MenuOpt_OpenView{.name = MenuView::playerOpt, .player = &request});
}

void GlobalArenaWorshipLogic::tapWorship() {
    if (GlobalArenaManager::hasWorshiped()) return showTips(getLang("今日已膜拜"));
    openScreen<GlobalArenaWorshipDialog>();
}

void GlobalArenaWorshipHost::show(ViewBaseLogic& viewLogic) {
    GlobalArenaWorshipLogic* fresh = nullptr;
    // panel_ is weak, so the Ref inside this block does not keep the panel beyond it. From there
    // on the panel has to live through the view it was opened in, and fresh relies on that.
    if (!panel_) {
        Ref<GlobalArenaWorshipLogic> panel = make<GlobalArenaWorshipLogic>(viewLogic);
        panel->openView(&viewLogic.node("Panel_worship"), &viewLogic);
        panel->getView().setAnchorPoint({.5F, .5F});
        panel_ = panel;
        fresh = panel.get();
    }
    // The holder takes its size once the screen has flowed again without the panels of the other tabs, which may be
    // some frames later, and again whenever the window changes; the panel follows it for as long as it is open.
    const auto centre = [this, &viewLogic] {
        const Node& holder = viewLogic.node("Panel_worship");
        if (GlobalArenaWorshipLogic* panel = panel_.get()) {
            panel->getView().setPosition({holder.getContentSize().width / 2, holder.getContentSize().height / 2});
        }
    };
    centre();
    // Only a newly opened panel starts the timer. Choosing the tab again centres the panel once
    // and does not add a second timer.
    if (fresh) fresh->every(kRecentre, centre);
}

// Does not go through panel_, so the button answers even when no panel is open.
void GlobalArenaWorshipHost::tapWorship() {
    if (GlobalArenaManager::hasWorshiped()) return showTips(getLang("今日已膜拜"));
    openScreen<GlobalArenaWorshipDialog>();
}

void GlobalArenaWorshipHost::uninit() {
    // The link is weak, so this closes nothing. It only makes the next show() open a new panel.
    panel_ = nullptr;
}

GlobalArenaWorshipDialog::GlobalArenaWorshipDialog()
    : ViewBaseLogic("Energywar/EnergywarWorshipdetail", SECOND_LYAER) {}

void GlobalArenaWorshipDialog::initNetListener() {
    registerNetListener<pb::DseGlobalArenaWorshipChampion>([this](const pb::DseGlobalArenaWorshipChampion& reply) {
        // A refused request leaves the dialog open, so that the player can choose again; only
        // success shows the tip and closes it.
        if (!GlobalArenaData::checkRemoteData(reply.res())) return;
        showTips(getLang("膜拜成功"));
        closeView();
    });
}

void GlobalArenaWorshipDialog::initEventListener() {
    registerEventListener<event::GlobalArenaPlayerChange>([this] { refreshData(); });
}

void GlobalArenaWorshipDialog::onOpen() {
    closeOnClick("Button_close");
    // Read before the server number is written into the same label further down.
    const std::string serverFormat = text("Text_lv_num").getString();
    for (int choice = 1; choice <= 2; ++choice) {
        onClick(fmt::format("Button_buy_{}", choice), [this, choice] { buy(choice); });
        const GlobalArenaWorshipTemplate& row = GlobalArenaWorshipTemplate::nearest(choice);
        std::vector<Reward> gifts = giftRewards(row.gift);
        for (int line = 1; line <= 2; ++line) {
            // Each choice has two lines for gifts. A count of 50 reads "+50", a missing gift
            // blanks its line, and gifts after the second are not shown.
            const bool present = line <= std::ssize(gifts);
            Label& label = text(fmt::format("Text_num_{}_{}", line, choice));
            label.setString(present ? "+" + std::to_string(gifts[line - 1].count) : "");
        }
        text(fmt::format("Text_cost_{}", choice)).setString(std::to_string(row.cost));
    }
    const GlobalArenaData::Champions& bands = GlobalArenaData::get().getWorshipData();
    const auto own = bands.find(GlobalArenaManager::get().getLevelRange());
    // Without a champion for the player's level range only the three texts are hidden. The buttons
    // are already set up above, so worshiping does not depend on this lookup.
    const bool shown = own != bands.end() && !own->second.empty();
    for (const char* name : {"Text_name", "Text_lv_num", "Text_contri_num"}) node(name).setVisible(shown);
    if (!shown) return;
    const pb::GlobalArenaPlayerData& champion = own->second.front().record;
    text("Text_name").setString(champion.name());
    // A champion whose record has no region is shown under region 1.
    text("Text_lv_num").setString(getLang(serverFormat, champion.has_region() ? champion.region() : 1));
    text("Text_contri_num").setString(std::to_string(champion.level()));
    image("head").setPicture(IconInfo::getGlobalRolePortrait(champion.head()));
}

// Bound to the player's data, so the buttons turn off as soon as that data says the worship is
// done.
void GlobalArenaWorshipDialog::refreshData() {
    const bool done = GlobalArenaManager::hasWorshiped();
    for (int choice = 1; choice <= 2; ++choice) {
        Button& buy = button(fmt::format("Button_buy_{}", choice));
        buy.setBright(!done);
        buy.setEnabled(!done);
    }
}

void GlobalArenaWorshipDialog::buy(int choice) {
    const GlobalArenaWorshipTemplate& row = GlobalArenaWorshipTemplate::nearest(choice);
    // A player short of cash gets the pay dialog and no request is sent. Otherwise the outcome
    // comes through the net listener, not from this call.
    if (PlayerData::get().cash < row.cost) return showPayDlg();
    GlobalArenaData::get().requestDoWorship(choice);
}

// Any icon other than Zuanshi_Icon takes the second layout. onOpen() repeats the same test, and
// the two must agree because it looks up different particle nodes for each layout.
GlobalArenaZuanshi::GlobalArenaZuanshi(const std::string& icon)
    : ViewBaseLogic(icon == Zuanshi_Icon ? "Energywar/Energywar_zuanshi" : "Energywar/Energywar_chuanqi"),
      icon_(icon) {}

void GlobalArenaZuanshi::onOpen() {
    // The badge sits on the main screen among other effects, so its particles run at half their count.
    const auto halve = [this](const char* name) {
        // A node that is not a particle system gives null here and is left as it is.
        if (auto* sparks = dynamic_cast<ParticleSystem*>(&node(name))) {
            sparks->setTotalParticles(sparks->getTotalParticles() / 2);
        }
    };
    if (icon_ == Zuanshi_Icon) {
        halve("particle_1");
    } else {
        halve("particle_fire");
        halve("particle_chibang");
    }
    playByName(GlobalArena_zuanshi, true);
}

// The highlights.

GlobalArenaGlobalReplayNode::GlobalArenaGlobalReplayNode() : ViewBaseLogic("Energywar/EnergywarVSNode") {}

// Takes formats and colours from the layout: the first name's colour stands for the winner and the
// second's for the loser. This must run before the first UpdateInfo(), which writes over those
// labels and may swap their colours.
void GlobalArenaGlobalReplayNode::onOpen() {
    levelFormat_ = text("lv1").getString();
    powerFormat_ = text("power1").getString();
    watchedFormat_ = text("txt_des2").getString();
    winColour_ = text("name1").getColor();
    loseColour_ = text("name2").getColor();
    onClick("Button_1", [this] {
        if (!data_) return;
        // The count is raised in the stored highlight, not in the row, so the new number shows at
        // once and stays when the row is filled again.
        ++data_->watchtimes;
        showWatched();
        GlobalArenaData::get().requestGlobalReplay(data_->record.id(), data_->record.globalid());
    });
}

void GlobalArenaGlobalReplayNode::UpdateInfo(GlobalArenaHighlight* data, int /*index*/) {
    // The row borrows this pointer and uses it again on a later tap, so it must not be null and
    // the highlight has to stay in place until the row is refilled.
    data_ = data;
    const pb::GlobalBattleReplyInfo& record = data->record;
    // A row is reused for another battle, so a side that the record leaves out must not keep another one's players.
    for (int index : {1, 2}) clearPlayer(index);
    // iswin is told from the attacker's side. The attacker is always side 1, and the defender on
    // side 2 gets the opposite.
    if (record.has_atkplayer()) updatePlayer(record.atkplayer(), 1, record.iswin());
    if (record.has_defplayer()) updatePlayer(record.defplayer(), 2, !record.iswin());
    showWatched();
    text("txt_des1").setString(battleAgeText(Time::getTime() - record.time()));
}

void GlobalArenaGlobalReplayNode::updatePlayer(const pb::BattlePlayer& side, int index, bool win) {
    // A side without a head counts as absent and keeps the blanks that clearPlayer() has just set.
    if (!side.has_head()) return;
    const auto named = [index](std::string_view stem) { return fmt::format("{}{}", stem, index); };
    text(named("name")).setString(regionAndName(side.region(), side.name()));
    // Mind the names: img_head takes the face, while head takes the frame of the camp.
    image(named("img_head")).setPicture(IconInfo::getHeadImage(side.head()));
    image(named("head")).setPicture(IconInfo::getHeadFrameByCamp(side.camp()));
    image(fmt::format("Sprite_frame_{}", index)).setPicture(IconInfo::getHeadFrameById(side.headframe()));
    text(named("lv")).setString(getLang(levelFormat_, side.level()));
    text(named("power")).setString(getLang(powerFormat_, side.power()));
    for (const char* stem : {"name", "lv", "power"}) text(named(stem)).setColor(win ? winColour_ : loseColour_);
}

// Blanks the same six widgets that updatePlayer() fills. A widget added to one must be added to
// the other, or a reused row shows the old battle's value.
void GlobalArenaGlobalReplayNode::clearPlayer(int index) {
    const auto named = [index](std::string_view stem) { return fmt::format("{}{}", stem, index); };
    for (const char* stem : {"name", "lv", "power"}) text(named(stem)).setString("");
    for (const std::string& picture : {named("img_head"), named("head"), fmt::format("Sprite_frame_{}", index)})
        image(picture).setPicture("");
}

void GlobalArenaGlobalReplayNode::showWatched() {
    text("txt_des2").setString(getLang(watchedFormat_, data_ ? data_->watchtimes : 0));
}

void GlobalArenaGlobalReplayHelper::show(ViewBaseLogic& viewLogic) {
    if (!view_) {
        view_ = &viewLogic;
        // A newer list keeps the place the player has read down to, so that one at the top still sees the newest.
        list_ = make<TableViewLogic<GlobalArenaHighlight*, GlobalArenaGlobalReplayNode>>(
            viewLogic, "ListView_vs", ListSettings{.gap = 6, .growth = CCX::Growth::AtTail});
        listening_ =
            EventSystem::get().registerEventListener<event::GlobalArenaGlobalReplayChange>([this] { showList(); });
    }
    // Shows the stored highlights at once, then asks for the list on every call. The change event
    // runs showList() again when the store changes.
    showList();
    GlobalArenaData::get().requestGlobalReplayList();
}

void GlobalArenaGlobalReplayHelper::showList() {
    std::vector<GlobalArenaHighlight>& highlights = GlobalArenaData::get().getGlobalReplayList();
    std::vector<GlobalArenaHighlight*> rows;
    // The loop variable must be a reference, since the rows keep the address of each stored
    // element. Anything that makes the store's vector move its elements leaves those pointers
    // dangling until showList() runs again.
    for (GlobalArenaHighlight& each : highlights) rows.push_back(&each);
    view_->node("txt_vs_des").setVisible(rows.empty());
    list_->reloadData(std::move(rows), true);
}

void GlobalArenaGlobalReplayHelper::uninit() {
    // showList() uses view_ and list_ unchecked, so its subscription must end before they become
    // null.
    listening_.reset();
    if (list_) list_->close();
    list_ = nullptr;
    view_ = nullptr;
}

}  // namespace zorvy
