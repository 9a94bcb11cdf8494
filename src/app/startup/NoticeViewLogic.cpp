/*
 * Shows the operator's notice in an animated dialog and holds back a continuation until the dialog
 * has closed. onOpen builds the page from what NoticePage has so far, and its loaded signal builds
 * it again when the request ends. Visibility is handled apart from content: pageWanted_ says
 * whether the page may be seen, and the open_end event of the entrance reveals it. Where Config's
 * LAN is set, seven quick taps on two of the labels open further panels.
 */
#include "app/startup/NoticeViewLogic.h"

#include "app/startup/NoticePage.h"
#include "app/startup/TestCdnViewLogic.h"
#include "app/startup/WhiteListLogic.h"
#include "base/Clock.h"
#include "core/Config.h"
#include "core/DeviceHelper.h"
#include "core/Lang.h"
#include "core/Platform.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "net/Statistics.h"

namespace zorvy {
namespace {

constexpr FrameRange kShow{1, 15};
constexpr FrameRange kHide{30, 40};

constexpr int kTesterTaps = 7;
constexpr double kLongestTapGap = 0.5;

// The state of one label's taps, kept between clicks.
struct TapRow {
    int taps = 0;
    double lastTime = 0;
};

constexpr float kPageMargin = 20;

Ref<Label> makeLabel(const NoticeParagraph& paragraph, float width) {
    using Kind = NoticeParagraph::Kind;
    const Ref<Label> label = paragraph.kind == Kind::Title     ? make<Label>(paragraph.text, 26.f, palette::text)
                             : paragraph.kind == Kind::Heading ? make<Label>(paragraph.text, 22.f, palette::brass)
                                                               : make<Label>(paragraph.text, 20.f, palette::text);
    label->setBold(paragraph.kind != Kind::Text);
    // Anchored at the top left, so that showPage can place each label by its upper edge.
    label->setAnchorPoint({0, 1});
    // Only the width is fixed. The height follows from the wrapped text, and showPage reads it
    // from getTextSize().
    label->setDimensions({width, 0});
    return label;
}

float gapAbove(const NoticeParagraph& paragraph) {
    return paragraph.kind == NoticeParagraph::Kind::Text ? 8 : 18;
}

}  // namespace

NoticeViewLogic::NoticeViewLogic() : AnimatedViewLogic("notice/NoticeView", DIALOG_LYAER, kShow, kHide) {}

void NoticeViewLogic::onOpen() {
    Statistics::get().record(Statistics::ID::NOTICE);
    // Set anew on each opening, since the button clears it.
    pageWanted_ = true;
    button("btn_ok").setCaption(getWebLang("noitce_sure"));
    onClick("btn_ok", [this] {
        // A second press during the exit must not close the view again.
        if (isExiting()) return;
        // The page goes at once; the frame closes after it.
        pageWanted_ = false;
        node("panel_content").setVisible(false);
        closeView();
    });
    text("txt_version").setString(getWebLang("noitce_game_version", Platform::get().getAppVersion()));
    if (Config::get().LAN) {
        const std::string& deviceId = DeviceHelper::get().getDeviceId();
        text("txt_deviceId").setString("deviceId");
        openAfterSevenTaps("txt_title", [] { TestCdnViewLogic::show(); });
        openAfterSevenTaps("txt_deviceId", [deviceId] { WhiteListLogic::show(deviceId); });
    }
    // A page that comes while the frame pops up stands at once. One fetched before this opening waits for the frame
    // to have popped up, and once the player has gone on, a page that comes late waits for the next opening.
    keep(NoticePage::get().loaded.connect([this] {
        // Once the exit has begun, rebuilding the page could make it visible again in a closing
        // frame.
        if (isExiting()) return;
        showPage();
        node("panel_content").setVisible(pageWanted_);
    }));
    showPage();
    node("panel_content").setVisible(false);
    prepareEntrance(node("action_panel"));
}

void NoticeViewLogic::customFrameEvent(const std::string& event) {
    if (event == "open_end") node("panel_content").setVisible(pageWanted_);
}

void NoticeViewLogic::completeExit(const std::function<void()>& callback) {
    realCloseView(callback);
    // Runs after the view has really closed, and is taken out first so that it runs once and may
    // set another.
    if (const auto continuation = std::exchange(continuation_, nullptr)) continuation();
}

// Can be called again at any time: it empties the panel and rebuilds it from the current
// paragraphs. With none, it shows the line for loading or for no notice.
void NoticeViewLogic::showPage() {
    const NoticePage& page = NoticePage::get();
    text("txt_empty").setString(getWebLang(page.isLoading() ? "公告加载中…" : "暂无公告"));
    node("txt_empty").setVisible(page.paragraphs().empty());

    Node& area = node("panel_content");
    area.removeAllChildren();
    ScrollView& scroll = area.add<ScrollView>(area.getContentSize());
    Node& column = scroll.getContainer().add();
    float depth = 0;
    for (const NoticeParagraph& paragraph : page.paragraphs()) {
        const Ref<Label> label = makeLabel(paragraph, area.getContentSize().width - 2 * kPageMargin);
        // depth is the distance from the top of the column. A first text paragraph 24 high is
        // placed at -8 and brings depth to 32; a heading after it is placed at -50.
        depth += gapAbove(paragraph);
        label->setPosition({kPageMargin, -depth});
        depth += label->getTextSize().height;
        column.addChild(label);
    }
    scroll.setInnerSize({area.getContentSize().width, depth + kPageMargin});
    // Lifts the column's origin to the top of the inner area, so that the labels' negative
    // positions run down from there. It needs the inner size, which is known only after the loop.
    column.setPositionY(scroll.getInnerSize().height);
    scroll.jumpToTop();
}

void NoticeViewLogic::openAfterSevenTaps(std::string_view label, std::function<void()> openPanel) {
    // The row is held by a shared_ptr because std::function may copy the lambda, and all copies
    // must count the same taps.
    onClick(label, [openPanel = std::move(openPanel), row = std::make_shared<TapRow>()] {
        const double now = Clock::get().monotonic();
        // Taps at 10.0, 10.3 and 10.9 count 1, 2 and again 1, since the last gap of 0.6 is too
        // long. lastTime is renewed by each tap, so only the gap to the previous one matters.
        row->taps = now - std::exchange(row->lastTime, now) < kLongestTapGap ? row->taps + 1 : 1;
        // Tested for equality, so an eighth quick tap does not open the panel a second time.
        if (row->taps == kTesterTaps) openPanel();
    });
}

}  // namespace zorvy
