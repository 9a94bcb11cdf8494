/*
 * Builds the sample page from its layout and connects its widgets to callbacks. The constructor
 * puts the layout into the scene, binds the controls and lists, fills the drawing page and then
 * shows the first tab. Widgets are found by their names in the layout, so a renamed element has to
 * be renamed here too. The callbacks hold a pointer to the page, which therefore has to stay at
 * its address while they can still run. Closing and the back key share one path, which depends on
 * whether a popup is open.
 */
#include "tools/sample/SamplePage.h"

#include <fmt/format.h>

#include <array>

#include "base/Log.h"
#include "engine/armature/Armature.h"
#include "engine/input/Input.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TableView.h"
#include "host/AppLifecycle.h"
#include "tools/sample/Exhibits.h"

namespace zorvy {
namespace {

constexpr int kCaptainCount = 10000;
// The height of a table cell. A row lower than this sits at the cell's top, and the rest becomes
// the gap below it.
constexpr float kRowPitch = 76;
constexpr float kScrollBarRoom = 10;

// Sets everything that differs between rows, because the cell may have shown another captain
// before. With 7 names and 5 icons, index 7 has the first name again but the third icon, and the
// pairs repeat after 35 rows.
void fillRankingRow(Node& row, int index) {
    constexpr std::array kNames{"怒海狂涛", "北洋提督", "深蓝之刃", "Albatross", "破浪者", "远洋孤星", "铁甲雄心"};
    constexpr std::array kIcons{"icon/honour", "icon/medal", "icon/prestige", "icon/courage", "icon/exploit"};
    row.child<Label>("txt_rank").setString(std::to_string(index + 1));
    row.child<Label>("txt_name").setString(kNames[index % kNames.size()]);
    // Falls with the rank: 370000 for the first row and 37 for the last.
    row.child<Label>("txt_power").setString(fmt::format("战力 {}", (kCaptainCount - index) * 37));
    row.child<Sprite>("img_icon").setPicture(kIcons[index % kIcons.size()]);
}

}  // namespace

SamplePage::SamplePage() : root_(loadLayout("sample/SamplePage").root) {
    Director::get().getScene().addChild(root_);
    root_->child<Label>("txt_gold").setString("1284500");
    root_->child<Label>("txt_diamond").setString("2360");
    root_->child<Label>("txt_oil").setString("118/120");
    // A mark on the second tab, which showTab takes away once that tab has been opened.
    root_->child("dot_2").setVisible(true);
    for (int tab = 1; tab <= kTabCount; ++tab) {
        setOnClick(root_->child(fmt::format("tab_{}", tab)), [this, tab] { showTab(tab); });
    }
    setOnClick(root_->child("btn_close"), [this] { goBack(); });
    backKey_ = Input::get().backPressed.connect([this] { goBack(); });

    bindControls();
    bindLists();
    addExhibits(root_->child("page_3"));
    showTab(1);
}

void SamplePage::showTab(int tab) {
    for (int each = 1; each <= kTabCount; ++each) {
        root_->child<Button>(fmt::format("tab_{}", each)).setSelected(each == tab);
        root_->child(fmt::format("page_{}", each)).setVisible(each == tab);
    }
    root_->child(fmt::format("dot_{}", tab)).setVisible(false);
    logInfo("tab {} shown", tab);
}

void SamplePage::bindControls() {
    Armature& ship = root_->child<Armature>("ship");
    setOnClick(root_->child("btn_fire"), [&ship] { ship.animation().play("attack"); });
    setOnClick(root_->child("btn_hit"), [&ship] { ship.animation().play("hit"); });
    setOnClick(root_->child("btn_popup"), [this] { openPopup(); });

    root_->child<Slider>("slider").onChanged = [this](float percent) {
        root_->child<ProgressBar>("bar_hull").setPercent(percent);
        root_->child<Label>("txt_hull").setString(fmt::format("耐久 {:.0f}%", percent));
    };
    root_->child<CheckBox>("check_grey").onChanged = [this](bool grey) {
        root_->child("sea").setGrey(grey);
        logInfo("grey mode {}", grey ? "on" : "off");
    };
    // Two check boxes act as one choice. Each click sets both, so clicking the chosen one again
    // cannot leave neither selected.
    for (const int speed : {1, 2}) {
        setOnClick(root_->child(fmt::format("radio_{}", speed)), [this, speed] {
            root_->child<CheckBox>("radio_1").setSelected(speed == 1);
            root_->child<CheckBox>("radio_2").setSelected(speed == 2);
            Director::get().setTimeScale(static_cast<float>(speed));
        });
    }

    EditBox& name = root_->child<EditBox>("edit_name");
    name.onEvent = [this, &name](EditEvent event) {
        if (event != EditEvent::Return) return;
        Label& log = root_->child<Label>("txt_log");
        // The new line goes before the old text, so the latest captain stands on top.
        log.setString(fmt::format("{} 舰长登舰。\n{}", name.getText(), log.getString()));
        logInfo("captain {} came aboard", name.getText());
    };
}

void SamplePage::bindLists() {
    TableView& table = root_->child<TableView>("ranking");
    table.cellsCount = [] { return kCaptainCount; };
    table.cellSize = [&table](int) { return Size(table.getContentSize().width, kRowPitch); };
    table.tableCell = [this, &table](int index) {
        Ref<TableViewCell> cell = table.dequeueCell();
        // A cell that comes back for reuse already has its row and its click handler, so both are
        // made just once per cell.
        if (!cell) {
            cell = make<TableViewCell>();
            const Ref<Node> row = loadLayout("sample/RankingRow").root;
            row->setContentSize({table.getContentSize().width - kScrollBarRoom, row->getContentSize().height});
            row->setPositionY(kRowPitch - row->getContentSize().height);
            // The handler holds a bare pointer, since a Ref would have the cell keep itself alive
            // through its own button. The index is read at the click, so a reused cell names the
            // captain it shows now: index 41 is logged as captain 42.
            setOnClick(row->child("btn_challenge"), [this, shown = cell.get()] {
                logInfo("captain {} challenged", shown->getIndex() + 1);
                openPopup();
            });
            cell->addChild(row);
        }
        fillRankingRow(*cell, index);
        return cell;
    };
    // Comes after the three callbacks are set, because the table gets its count, sizes and cells
    // from them.
    table.reloadData();

    PageView& seas = root_->child<PageView>("seas");
    seas.onPageChanged = [this, &seas](int page) {
        root_->child<Label>("txt_page").setString(fmt::format("{}/{}", page + 1, seas.getPages().size()));
    };
    // Called once by hand, so that the label shows the first page before anyone has turned one.
    seas.onPageChanged(0);
}

void SamplePage::openPopup() {
    popup_ = loadLayout("sample/SamplePopup").root;
    Director::get().getScene().addChild(popup_);
    for (const char* name : {"shade", "btn_close", "btn_cancel", "btn_again"}) {
        setOnClick(popup_->child(name), [this] { goBack(); });
    }
    logInfo("popup opened");
}

// Closes the popup if there is one, and otherwise asks the application to quit.
void SamplePage::goBack() {
    if (!popup_) return AppLifecycle::get().quit();
    // The member is cleared before the node is removed, and the returned Ref keeps the node alive
    // during its removal.
    std::exchange(popup_, nullptr)->removeFromParent();
    logInfo("popup closed");
}

}  // namespace zorvy
