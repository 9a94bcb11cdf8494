/*
 * Runs the catalogue screen, where one filter state and one list serve three tabs. Opening wires
 * the nodes and hides the grids; nothing is listed until the opening event, a tab change or a
 * flipped tick reaches Update. Update rebuilds the list from the current tab and ticks, hands it
 * to that tab's grid, and then works out the bonus figures, progress bar and panel visibility.
 * Those later steps read the list, so it must be rebuilt first, and they count the filtered
 * entries rather than the whole collection.
 */
#include "screens/catalogue/IllustratedViewLogic.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "components/frame/BaseInfoHelper.h"
#include "core/ExplainId.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Utils.h"
#include "core/events/FleetEvents.h"
#include "core/events/GuideEvents.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ProgressBar.h"
#include "model/fleet/CollectionBonus.h"
#include "model/fleet/IllustratedData.h"
#include "model/gear/CaptainData.h"
#include "model/gear/MedalManager.h"
#include "model/gear/MedalRules.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "screens/catalogue/IllustratedManager.h"
#include "tables/CaptainTables.h"
#include "tables/MedalTables.h"
#include "tables/ShipTables.h"
#include "tables/SkillTables.h"

namespace zorvy {
namespace {

// Left out of the ordinary ships when the screen is opened as a link.
constexpr int kLinkedShip = 30300;
// Left out of the ordinary commanders in both modes, linked or not.
constexpr int kHiddenCaptain = 51900;
// The highest quality: the ordered lists count down from it to 1, and its tick also lets the
// special entries in.
constexpr int kOrange = 5;
constexpr int kButtons = 4;
constexpr int kFigureRows = 13;
/// Three cells a row in fixed places, however wide the list.
ListSettings gridSettings() {
    return {.slots = 3, .gap = 6, .pitch = 220, .firstMiddle = 105};
}

// One row of the panel: the buffType whose total it shows, and whether that total is printed as a
// percent or as a plain number.
struct Figure {
    int attribute;
    bool percent;
};

/// The attribute panel of the ships and commanders tabs, row by row.
constexpr Figure kShipFigures[kFigureRows] = {{2, true},  {4, true},  {6, true},   {41, true}, {8, true},
                                              {10, true}, {18, true}, {11, false}, {1, false}, {3, false},
                                              {5, false}, {7, false}, {9, false}};
// Differs from the ships' table in rows 7 and 8: attributes 19 and 13, both percents, stand where
// ships show 18 as a percent and 11 as a plain number.
constexpr Figure kCaptainFigures[kFigureRows] = {{2, true},  {4, true},  {6, true},  {41, true}, {8, true},
                                                 {10, true}, {19, true}, {13, true}, {1, false}, {3, false},
                                                 {5, false}, {7, false}, {9, false}};
// Rows 7 and 8 are blank because their captions depend on the tab; Update sets them on every
// rebuild.
constexpr const char* kFigureLabels[kFigureRows] = {
    "medalType_1", "medalType_3", "medalType_5", "medalType_22", "medalType_7", "medalType_9", "", "",
    "medalType_2", "medalType_4", "medalType_6", "medalType_8",  "medalType_10"};
// The attributes of the medals tab, shown as plain numbers in text_num_15 to text_num_19.
constexpr int kMedalFigures[] = {1, 3, 5, 7, 9};

/// The node names of each group's entries, and how many there are.
constexpr std::pair<const char*, int> kTickNodes[] = {
    {"node_{}", 5}, {"try_{}", 8}, {"type_{}", 5}, {"medaltype_{}", 4}, {"skill_{}", 6}};

/// The drop-down of each filter button on each tab; empty where the button is hidden.
const char* dropDownOf(int tab, int button) {
    constexpr const char* kShipsPanels[] = {"panel_quality", "panel_try", "panel_shipType", "panel_skill"};
    constexpr const char* kMedalPanels[] = {"panel_quality", "", "Panel_medaltype", ""};
    constexpr const char* kCaptainPanels[] = {"panel_quality", "panel_try", "", ""};
    const auto& panels = tab == IllustratedViewLogic::kShips    ? kShipsPanels
                         : tab == IllustratedViewLogic::kMedals ? kMedalPanels
                                                                : kCaptainPanels;
    // Buttons count from 1. On the medals tab button 3 gives Panel_medaltype, while buttons 2 and
    // 4 give an empty string, which callers detect by testing the first character.
    return panels[button - 1];
}

// Tells which tick group a drop-down fills. The names are compared exactly, capitals included, and
// whatever matches no test counts as quality, which is how panel_quality is handled.
IllustratedViewLogic::Group groupOf(const char* panel) {
    const std::string_view name = panel;
    if (name == "panel_try") return IllustratedViewLogic::kNation;
    if (name == "panel_shipType") return IllustratedViewLogic::kShipType;
    if (name == "Panel_medaltype") return IllustratedViewLogic::kMedalType;
    if (name == "panel_skill") return IllustratedViewLogic::kSkill;
    return IllustratedViewLogic::kQuality;
}

// The captions are indexed by Group, so their order must follow that enum.
const char* buttonCaption(IllustratedViewLogic::Group group) {
    constexpr const char* kCaptions[] = {"品质", "国家", "舰种", "类型", "技能"};
    return kCaptions[group];
}

/// The entry's value in a group, from its design row.
int valueIn(const CatalogueEntry& entry, IllustratedViewLogic::Group group, int tab) {
    // Nation is read from the commander or ship table according to the tab. Ship type and skill
    // read the ship table alone, which holds because only listShips narrows by them. Medal type
    // does not come through here: matches handles it.
    switch (group) {
        case IllustratedViewLogic::kNation:
            return static_cast<int>(tab == IllustratedViewLogic::kCaptains
                                        ? CaptainDataTemplate::findOrBlank(entry.id).country
                                        : TankDataTemplate::findOrBlank(entry.id).country);
        case IllustratedViewLogic::kShipType: return static_cast<int>(TankDataTemplate::findOrBlank(entry.id).tankType);
        case IllustratedViewLogic::kSkill: return static_cast<int>(TankDataTemplate::findOrBlank(entry.id).skilltype1);
        default: return entry.quality;
    }
}

bool matches(const CatalogueEntry& entry, IllustratedViewLogic::Group group, int value, int tab) {
    // Medal types need a rule instead of an equality test. The tick value is shifted by one to
    // give the MedalTab, so tick 1 asks for tab 2. A medal without a design row matches no tick.
    if (group != IllustratedViewLogic::kMedalType) return valueIn(entry, group, tab) == value;
    const MedalDataTemplate* row = MedalDataTemplate::find(entry.id);
    return row && MedalRules::getMedalType(static_cast<MedalTab>(value + 1), row->medalType);
}

// Gives the id of the bonus row an entry grants; showFigures takes 0 or less as no bonus.
int collectBuffOf(const CatalogueEntry& entry, int tab) {
    switch (tab) {
        case IllustratedViewLogic::kShips: return TankDataTemplate::findOrBlank(entry.id).collectBuffId;
        case IllustratedViewLogic::kCaptains: return CaptainDataTemplate::findOrBlank(entry.id).collectBuffId;
        default: return MedalDataTemplate::findOrBlank(entry.id).collectBuffId;
    }
}

bool isCollected(const CatalogueEntry& entry, int tab) {
    const IllustratedData& data = IllustratedData::get();
    switch (tab) {
        case IllustratedViewLogic::kShips: return data.IsHaveTank(entry.id);
        case IllustratedViewLogic::kCaptains: return data.IsHaveCaptain(entry.id);
        default: return data.IsHaveMedal(entry.id);
    }
}

/// "+2.5%" of a total in 1/100 of a percent, not rounded down.
std::string percentFigure(int total) {
    // Dividing by 100.0 keeps the fraction: 250 gives 2.5, where an integer division would give 2.
    return "+" + numberText(total / 100.0) + "%";
}

// Quality decides first and id breaks ties, both from high to low: quality 5 id 9, then quality 5
// id 7, then quality 4 id 20.
void sortDescending(std::vector<CatalogueEntry>& list) {
    std::ranges::stable_sort(list, [](const CatalogueEntry& a, const CatalogueEntry& b) {
        return std::pair(a.quality, a.id) > std::pair(b.quality, b.id);
    });
}

}  // namespace

// The tab is fixed here, so resetFilters in onOpen can already lay out the right filter buttons
// although no list has been built yet.
IllustratedViewLogic::IllustratedViewLogic(int openType, bool isLink)
    : ViewBaseLogic("collection/Collection_ship", BASE_II_LYAER), tab_(openType), isLink_(isLink) {}

void IllustratedViewLogic::initEventListener() {
    // This event brings the first list on screen; the rebuild uses the tab and ticks as they stand
    // when it arrives.
    registerEventListener<event::IllustratedView_OpenView>([this] { Update(); });
    registerEventListener<event::IllustratedView_SetBtn>(
        [this](const event::IllustratedView_SetBtn& set) { setTabButtons(set.st); });
}

void IllustratedViewLogic::onOpen() {
    BaseInfoHelper::showTopLeft(*this, {.title = "图 鉴"});
    BaseInfoHelper::showTopRight(*this);
    onClick("btn_info", [] { postEvent(event::Explain_Show{EXPLAIN_ID::ILLUSTART_BOOK}); });
    onClick("CheckBox_tank", [this] { showViewByType(kShips); });
    onClick("CheckBox_general", [this] { showViewByType(kCaptains); });
    onClick("CheckBox_medal", [this] { showViewByType(kMedals); });
    for (int button = 1; button <= kButtons; ++button) {
        onClick(fmt::format("btn_check{}", button), [this, button] { pressFilter(button); });
    }
    // A touch on either panel shuts an open drop-down; the ticks made in it stay in force.
    onClick("Panel_touch_block", [this] { closeDropDown(); });
    onClick("Panel_fix", [this] { closeDropDown(); });
    for (int group = 0; group < kGroups; ++group) {
        const auto [pattern, count] = kTickNodes[group];
        for (int value = 1; value <= count; ++value) {
            // The pattern is a run-time value, so it goes through vformat; fmt::format expects a
            // format string known at compile time. Group kNation with value 3 gives the node
            // try_3.
            Node& entry = node(fmt::vformat(pattern, fmt::make_format_args(value)));
            Label& caption = entry.child<Label>("Text_1");
            switch (group) {
                case kQuality:
                    caption.setString(PropertyKey::getQualityName(value));
                    caption.setColor(PropertyKey::getColor(value));
                    break;
                case kNation: caption.setString(PropertyKey::getNationName(static_cast<Nation>(value))); break;
                case kShipType: caption.setString(PropertyKey::getShipType(static_cast<ShipType>(value))); break;
                case kMedalType: {
                    // Values start at 1, so value 1 takes the first name. There must be as many
                    // names here as kTickNodes counts for medaltype_.
                    constexpr const char* kKinds[] = {"攻击", "防御", "生命", "其他"};
                    caption.setString(getLang(kKinds[value - 1]));
                    break;
                }
                default: caption.setString(PropertyKey::getShipSkillName(value)); break;
            }
            // The tap is taken on Panel_1, and flipTick then sets the check box from ticks_, so
            // the stored ticks decide what is drawn.
            onClick(entry.child("Panel_1"), [this, group, value] { flipTick(static_cast<Group>(group), value); });
        }
    }
    for (int row = 1; row <= kFigureRows; ++row) {
        if (*kFigureLabels[row - 1]) text(fmt::format("txt_name_{}", row)).setString(getLang(kFigureLabels[row - 1]));
    }
    // Special ships are dropped from the ordinary list because listShips adds them itself after
    // asking isShowTank; without this they could appear twice, or appear although isShowTank
    // refuses them.
    for (const int id : IllustratedData::specialTankList()) excludedShips_.insert(id);
    if (isLink_) excludedShips_.insert(kLinkedShip);
    for (const int id : IllustratedData::specialCaptainList()) excludedCaptains_.insert(id);
    excludedCaptains_.insert(kHiddenCaptain);
    // No grid exists, nor takes touches, until the first rebuild of its tab.
    for (const char* name :
         {"panel_bottom", "Panel_medal", "img_captain", "panel_tankList", "Panel_captainList", "panel_medalList"}) {
        node(name).setVisible(false);
    }
    // Update turns on the mark of the current tab.
    for (const char* name : {"check_tank", "check_general", "check_medal"}) node(name).setVisible(false);
    // Shuts the drop-downs, which closes off the touch block too, and shows the filter buttons
    // that the starting tab offers.
    resetFilters();
}

void IllustratedViewLogic::onClose() {
    excludedShips_.clear();
    excludedCaptains_.clear();
    list_.clear();
    IllustratedData::get()._tankDetailData.clear();
    isLink_ = false;
    // Without this the manager's open flag would stay set and openView would ignore every later
    // request.
    IllustratedManager::get().closeView();
}

void IllustratedViewLogic::showViewByType(int showType) {
    // The level checks come before any change, so a refused tab leaves the current tab, its ticks
    // and its list as they were.
    const int level = PlayerData::get().level;
    if (showType == kMedals && level < MedalManager::OPEN_MEDAL_LEVEL) {
        return showTips(getLang("该功能%d级开启", MedalManager::OPEN_MEDAL_LEVEL) + getLang("征战授勋，战力大涨！"));
    }
    if (showType == kCaptains && level < CaptainData::CAPTAIN_OPEN_LEVEL) {
        return showTips(getLang("该功能%s级开启！招募将领，横扫千军！", CaptainData::CAPTAIN_OPEN_LEVEL));
    }
    // Pressing the current tab again keeps its ticks, since the reset below is not reached.
    if (showType == tab_) return;
    tab_ = showType;
    // Must come after tab_ is set, because the buttons are chosen by tab, and before Update, so
    // that the new list is not narrowed by the old tab's ticks.
    resetFilters();
    Update();
}

// Returns the filters to their unticked state for the current tab. It does not rebuild the list;
// showViewByType calls Update afterwards, and onOpen leaves that to the opening event.
void IllustratedViewLogic::resetFilters() {
    closeDropDown();
    for (int index = 1; index <= kButtons; ++index) {
        Button& filter = button(fmt::format("btn_check{}", index));
        const char* panel = dropDownOf(tab_, index);
        filter.setVisible(*panel != '\0');
        filter.setEnabled(*panel != '\0');
        filter.setSelected(false);
        // The caption follows the drop-down's group, not the button's number: button 3 is
        // captioned for ship type on the ships tab and for medal type on the medals tab.
        if (*panel) setButtonName(fmt::format("btn_check{}", index), buttonCaption(groupOf(panel)));
    }
    // Stored ticks and check boxes are cleared together, in all groups, so that the boxes keep
    // showing what ticks_ holds.
    for (auto& ticks : ticks_) ticks.clear();
    for (int group = 0; group < kGroups; ++group) {
        const auto [pattern, count] = kTickNodes[group];
        for (int value = 1; value <= count; ++value) {
            node(fmt::vformat(pattern, fmt::make_format_args(value))).child<CheckBox>("CheckBox_1").setSelected(false);
        }
    }
}

void IllustratedViewLogic::pressFilter(int index) {
    if (openButton_ != 0) {
        // Remembered because closeDropDown zeroes openButton_. With drop-down 1 open, pressing 1
        // just shuts it, while pressing 2 shuts it and opens the second.
        const int was = openButton_;
        closeDropDown();
        if (was == index) return;
    }
    const char* panel = dropDownOf(tab_, index);
    // A button without a drop-down on this tab has no panel to look up.
    if (!*panel) return;
    node(panel).setVisible(true);
    node("Panel_touch_block").setVisible(true);
    button(fmt::format("btn_check{}", index)).setSelected(true);
    openButton_ = index;
}

// Hides all the panels whichever was open, so it can also be called when none is, as on the first
// reset. openButton_ at 0 means that none is open.
void IllustratedViewLogic::closeDropDown() {
    for (const char* panel : {"panel_quality", "panel_try", "panel_shipType", "Panel_medaltype", "panel_skill"}) {
        node(panel).setVisible(false);
    }
    node("Panel_touch_block").setVisible(false);
    for (int index = 1; index <= kButtons; ++index) button(fmt::format("btn_check{}", index)).setSelected(false);
    openButton_ = 0;
}

void IllustratedViewLogic::flipTick(Group group, int value) {
    std::set<int>& ticks = ticks_[group];
    // The new state is the opposite of the stored one. The drop-down is left open, so several
    // values can be ticked in a row, with a rebuild after each.
    const bool ticked = !ticks.contains(value);
    if (ticked) {
        ticks.insert(value);
    } else {
        ticks.erase(value);
    }
    const auto [pattern, count] = kTickNodes[group];
    node(fmt::vformat(pattern, fmt::make_format_args(value))).child<CheckBox>("CheckBox_1").setSelected(ticked);
    Update();
}

// Keeps the entries that match one of the group's ticked values; a group without ticks lets
// everything through. Values within a group are therefore alternatives, while chained calls for
// several groups must all be met.
std::vector<CatalogueEntry> IllustratedViewLogic::narrow(std::vector<CatalogueEntry> list, Group group) const {
    if (ticks_[group].empty()) return list;
    std::vector<CatalogueEntry> narrowed;
    // The outer loop runs over the ticks in ascending order, so the input order is lost: nations
    // 3, 1, 3 with ticks 1 and 3 come out as 1, 3, 3. Callers put the result in order afterwards.
    for (const int value : ticks_[group]) {
        for (const CatalogueEntry& entry : list) {
            if (matches(entry, group, value, tab_)) narrowed.push_back(entry);
        }
    }
    return narrowed;
}

std::vector<CatalogueEntry> IllustratedViewLogic::listShips() const {
    const IllustratedData& data = IllustratedData::get();
    const std::vector<int> qualities(ticks_[kQuality].begin(), ticks_[kQuality].end());
    std::vector<CatalogueEntry> all = data.GetTankDataList(qualities);
    sortDescending(all);
    std::vector<CatalogueEntry> list;
    // Special ships are added when no quality is ticked or the top one is, and not in link mode.
    // They go in before the narrowing, so nation, type and skill ticks apply to them as well.
    if ((qualities.empty() || ticks_[kQuality].contains(kOrange)) && !isLink_) {
        for (const int id : IllustratedData::specialTankList()) {
            if (data.isShowTank(id)) list.push_back({.id = id, .quality = TankDataTemplate::findOrBlank(id).quality});
        }
    }
    for (const CatalogueEntry& entry : all) {
        if (!excludedShips_.contains(entry.id)) list.push_back(entry);
    }
    // Quality is missing from this chain because its ticks were already passed to GetTankDataList.
    list = narrow(narrow(narrow(std::move(list), kNation), kShipType), kSkill);
    std::vector<CatalogueEntry> ordered;
    // Special ships lead the list, ahead of every quality block.
    std::ranges::copy_if(list, std::back_inserter(ordered),
                         [](const CatalogueEntry& entry) { return IllustratedData::isSpecialTank(entry.id); });
    // One block per quality, from 5 down to 1. A ship that is not special and has a quality
    // outside that range is not listed.
    for (int quality = kOrange; quality >= 1; --quality) {
        std::vector<CatalogueEntry> block;
        std::ranges::copy_if(list, std::back_inserter(block), [quality](const CatalogueEntry& entry) {
            return !IllustratedData::isSpecialTank(entry.id) && entry.quality == quality;
        });
        std::ranges::stable_sort(block, [](const CatalogueEntry& a, const CatalogueEntry& b) {
            const TankDataTemplate& ra = TankDataTemplate::findOrBlank(a.id);
            const TankDataTemplate& rb = TankDataTemplate::findOrBlank(b.id);
            // Within a block the order is nation, ship type, id, all ascending: (2, 1, 7), (1, 3,
            // 9) and (1, 2, 8) become ids 8, 9, 7.
            return std::tuple(ra.country, ra.tankType, a.id) < std::tuple(rb.country, rb.tankType, b.id);
        });
        ordered.insert(ordered.end(), block.begin(), block.end());
    }
    return ordered;
}

// Built like listShips, with special commanders first and then the quality blocks, but nation is
// the one group narrowed here, and a block is ordered by nation and id.
std::vector<CatalogueEntry> IllustratedViewLogic::listCaptains() const {
    const IllustratedData& data = IllustratedData::get();
    const std::vector<int> qualities(ticks_[kQuality].begin(), ticks_[kQuality].end());
    std::vector<CatalogueEntry> all = data.GetCaptainDataList(qualities);
    sortDescending(all);
    std::vector<CatalogueEntry> list;
    if ((qualities.empty() || ticks_[kQuality].contains(kOrange)) && !isLink_) {
        for (const int id : IllustratedData::specialCaptainList()) {
            if (data.isShowCaptain(id)) {
                list.push_back({.id = id, .quality = CaptainDataTemplate::findOrBlank(id).quality});
            }
        }
    }
    for (const CatalogueEntry& entry : all) {
        // The special commanders were added above if they are to be shown, so they are skipped
        // here, as is kHiddenCaptain.
        if (!excludedCaptains_.contains(entry.id)) list.push_back(entry);
    }
    list = narrow(std::move(list), kNation);
    std::vector<CatalogueEntry> ordered;
    std::ranges::copy_if(list, std::back_inserter(ordered),
                         [](const CatalogueEntry& entry) { return IllustratedData::isSpecialCaptain(entry.id); });
    for (int quality = kOrange; quality >= 1; --quality) {
        std::vector<CatalogueEntry> block;
        std::ranges::copy_if(list, std::back_inserter(block), [quality](const CatalogueEntry& entry) {
            return !IllustratedData::isSpecialCaptain(entry.id) && entry.quality == quality;
        });
        std::ranges::stable_sort(block, [](const CatalogueEntry& a, const CatalogueEntry& b) {
            return std::pair(CaptainDataTemplate::findOrBlank(a.id).country, a.id) <
                   std::pair(CaptainDataTemplate::findOrBlank(b.id).country, b.id);
        });
        ordered.insert(ordered.end(), block.begin(), block.end());
    }
    return ordered;
}

std::vector<CatalogueEntry> IllustratedViewLogic::listMedals() const {
    const std::vector<int> qualities(ticks_[kQuality].begin(), ticks_[kQuality].end());
    // Quality ticks go to GetMedalDataList and type ticks to narrow. The sort has to follow,
    // because narrow leaves the medals grouped by tick.
    std::vector<CatalogueEntry> list = narrow(IllustratedData::get().GetMedalDataList(qualities), kMedalType);
    sortDescending(list);
    return list;
}

void IllustratedViewLogic::updateTank() {
    list_ = listShips();
    IllustratedData::get()._tankDetailData = list_;
    // The grid is made on the first rebuild of its tab and reused after that; later rebuilds just
    // reload it.
    if (!ships_) {
        ships_ = make<TableViewLogic<CatalogueEntry, IllustratedTankItem>>(*this, "panel_tankList", gridSettings());
    }
    ships_->reloadData(list_);
}

void IllustratedViewLogic::updateCaptain() {
    list_ = listCaptains();
    IllustratedData::get()._captainDetailData = list_;
    if (!captains_) {
        captains_ =
            make<TableViewLogic<CatalogueEntry, IllustratedCaptainItem>>(*this, "Panel_captainList", gridSettings());
    }
    captains_->reloadData(list_);
}

void IllustratedViewLogic::updateMedal() {
    list_ = listMedals();
    if (!medals_) {
        medals_ = make<TableViewLogic<CatalogueEntry, IllustratedMedalItem>>(*this, "panel_medalList", gridSettings());
    }
    medals_->reloadData(list_);
}

// Rebuilds the whole screen for the current tab and ticks. A tab value that is neither ships nor
// commanders is handled as medals.
void IllustratedViewLogic::Update() {
    if (tab_ == kShips) {
        updateTank();
    } else if (tab_ == kCaptains) {
        updateCaptain();
    } else {
        updateMedal();
    }
    showFigures();
    // Rows 7 and 8 change meaning with the tab, in step with the two figure tables.
    text("txt_name_7").setString(getLang(tab_ == kCaptains ? "medalType_19" : "medalType_17"));
    text("txt_name_8").setString(getLang(tab_ == kCaptains ? "medalType_13" : "medalType_11"));
    node("check_tank").setVisible(tab_ == kShips);
    node("check_general").setVisible(tab_ == kCaptains);
    node("check_medal").setVisible(tab_ == kMedals);
    button("CheckBox_tank").setSelected(tab_ == kShips);
    button("CheckBox_general").setSelected(tab_ == kCaptains);
    button("CheckBox_medal").setSelected(tab_ == kMedals);
    updateLoadingBar();
    updatePanelState();
    // Comes last, once the texts and the visibility of the panels are settled.
    reflow(getView());
}

void IllustratedViewLogic::showFigures() {
    BonusSums totals;
    // Sums the bonuses of the listed entries that are collected, so ticking a filter changes the
    // totals.
    for (const CatalogueEntry& entry : list_) {
        if (!isCollected(entry, tab_)) continue;
        const int buffId = collectBuffOf(entry, tab_);
        // An entry with no bonus id, or with an id that has no row, adds nothing. Two bonuses of
        // 150 and 100 on attribute 2 make 250, shown as "+2.5%".
        const BuffDataTemplate* bonus = buffId > 0 ? BuffDataTemplate::find(buffId) : nullptr;
        if (bonus) totals[bonus->buffType] += bonus->buffValue;
    }
    if (tab_ == kMedals) {
        for (int row = 0; row < std::ssize(kMedalFigures); ++row) {
            // Row 0 puts attribute 1 into text_num_15 and row 4 puts attribute 9 into text_num_19.
            // The thirteen rows below are for the other two tabs.
            text(fmt::format("text_num_{}", 15 + row)).setString(fmt::format("+{}", totals[kMedalFigures[row]]));
        }
        return;
    }
    const auto& figures = tab_ == kCaptains ? kCaptainFigures : kShipFigures;
    for (int row = 0; row < kFigureRows; ++row) {
        const auto [attribute, percent] = figures[row];
        const int total = totals[attribute];
        text(fmt::format("txt_num_{}", row + 1)).setString(percent ? percentFigure(total) : fmt::format("+{}", total));
    }
}

void IllustratedViewLogic::updateLoadingBar() {
    const int total = static_cast<int>(list_.size());
    const int collected = static_cast<int>(
        std::ranges::count_if(list_, [this](const CatalogueEntry& entry) { return isCollected(entry, tab_); }));
    // An empty list shows 0 instead of dividing by zero. Rounding down keeps the bar below 100
    // until everything listed is collected: 199 of 200 is 99.5 and shows as 99.
    const float percent = total == 0 ? 0 : std::floor(collected * 100.0f / total);
    node<ProgressBar>("loading_bar").setPercent(percent);
    text("txt_2").setString(fmt::format("{}/{}", collected, total));
}

void IllustratedViewLogic::updatePanelState() {
    node("img_side").setVisible(tab_ == kShips);
    node("img_captain").setVisible(tab_ == kCaptains);
    node("panel_bottom").setVisible(tab_ != kMedals);
    node("Panel_medal").setVisible(tab_ == kMedals);
    // A grid is still null if its tab has not been rebuilt yet, so each is tested before it is
    // shown or hidden.
    if (ships_) ships_->getTableView().setVisible(tab_ == kShips);
    if (captains_) captains_->getTableView().setVisible(tab_ == kCaptains);
    if (medals_) medals_->getTableView().setVisible(tab_ == kMedals);
}

// Shows the one tab button that st names and hides the others; any other number hides all three.
// These numbers are not those of Tab: here 2 is commanders and 3 is medals, so the two must not be
// mixed.
void IllustratedViewLogic::setTabButtons(int st) {
    constexpr int kStShips = 1;
    constexpr int kStCaptains = 2;
    constexpr int kStMedals = 3;
    node("CheckBox_tank").setVisible(st == kStShips);
    node("CheckBox_general").setVisible(st == kStCaptains);
    node("CheckBox_medal").setVisible(st == kStMedals);
    // The commanders button is hidden in this case, and the ships button takes its place.
    if (st == kStShips) node("CheckBox_tank").setPosition(node("CheckBox_general").getPosition());
}

}  // namespace zorvy
