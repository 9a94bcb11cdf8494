/*
 * Shows the comments on one ship kind and sends likes and new comments. The data runs in a loop:
 * ask() requests the comments, the update event refreshes the view, and onRefresh() rebuilds the
 * rows from TankInfo. A like or a post changes no row locally; its reply only leads to another
 * ask().
 */
#include "screens/fleet/ShipCommentViewLogic.h"

#include <charconv>

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/ServerConfig.h"
#include "core/events/FleetEvents.h"
#include "engine/widgets/EditBox.h"
#include "model/player/PlayerData.h"
#include "model/text/SensitiveWordManager.h"
#include "net/NetMessageSystem.h"
#include "tables/ShipTables.h"

namespace zorvy {
namespace {

constexpr int kLiked = 1;
constexpr int kPosted = 2;

// Reads the textual user id as a number. from_chars leaves the target untouched on failure, so an
// empty or non-numeric id gives 0, while "12a" gives 12.
std::int64_t playerUid() {
    const std::string& uid = PlayerData::get().userid;
    std::int64_t number = 0;
    std::from_chars(uid.data(), uid.data() + uid.size(), number);
    return number;
}

// The name, head and level are those of the moment of posting, copied into the request.
pb::ShipCommentUser author() {
    const PlayerData& player = PlayerData::get();
    pb::ShipCommentUser user;
    user.set_uid(playerUid());
    user.set_name(player.name);
    user.set_gameid(ServerConfig::get().SELECTED_SERVER);
    user.set_head(player.head);
    user.set_headframe(player.headframe);
    user.set_level(player.level);
    return user;
}

}  // namespace

ShipCommentViewLogic::ShipCommentViewLogic(const route::ShipComments& wanted)
    : ViewBaseLogic("fleet/ShipCommentView", SECOND_LYAER), shipid_(wanted.shipid) {}

void ShipCommentViewLogic::initNetListener() {
    // A like or a new comment shows in the list that the server sends next.
    registerNetListener<pb::DseWtGRes>([this](const pb::DseWtGRes& reply) {
        if (reply.res() == kLiked || reply.res() == kPosted) ask();
    });
}

void ShipCommentViewLogic::initEventListener() {
    registerEventListener<event::Ship_Commenton_Update>([this] { refreshView(); });
}

void ShipCommentViewLogic::onOpen() {
    closeOnClick("btn_close");
    text("txt_ship").setString(TankDataTemplate::findOrBlank(shipid_).name);
    rows_ = make<TableViewLogic<ShipCommentRow>>(
        *this, "list", std::string("fleet/ShipCommentCell"),
        [this](ViewBaseLogic& cell, const ShipCommentRow& row, int) { showRow(cell, row); },
        ListSettings{.emptyNote = "txt_empty"});
    onClick("btn_post", [this] { post(); });
    // Draws from what TankInfo already holds; the answer to ask() brings the next refresh.
    refreshView();
    ask();
}

void ShipCommentViewLogic::onRefresh() {
    const TankInfo& ships = TankInfo::get();
    // TankInfo may still hold the comments of another ship. Its rows and remaining count are then
    // kept off this page, which stays empty until the right ones arrive.
    const bool ours = ships.getPkgShipId() == shipid_;
    std::vector<ShipCommentRow> rows =
        ours ? TankInfo::getShipCommentonData(ships.getShipListData()) : std::vector<ShipCommentRow>{};
    // Without a comment the list is only its end.
    if (rows.size() == 1) rows.clear();
    if (rows_) rows_->reloadData(std::move(rows), true);
    text("txt_left").setString(ours ? getLang("今日还可评论%d次", ships.getPkgTimes()) : "");
}

void ShipCommentViewLogic::ask() const {
    pb::DceShipCommentData request;
    request.set_shipid(shipid_);
    sendRequest(request);
}

// Filters the text first, so that input which filters down to nothing counts as empty. The field
// is cleared only once the request has gone out, so a refused text stays there for editing.
void ShipCommentViewLogic::post() {
    EditBox& input = node<EditBox>("input");
    const std::string written = SensitiveWordManager::filterChar(input.getText());
    if (written.empty()) return showTips(getLang("请输入评论内容"));
    if (TankInfo::get().getPkgTimes() <= 0) return showTips(getLang("今日的评论次数已用完"));
    const SensitiveWordManager::Verdict verdict = SensitiveWordManager::sensitive(written);
    if (verdict.found) return;
    pb::DceAddCommment request;
    request.set_shipid(shipid_);
    // The text sent is the one the check returned, not the filtered input itself.
    request.set_commentdateail(verdict.text);
    *request.mutable_commenuser() = author();
    sendRequest(request);
    input.setText("");
}

// Draws a comment, the separator or the end note in the same cell. Visibility is set both ways, so
// a cell that showed another kind of row before comes out right.
void ShipCommentViewLogic::showRow(ViewBaseLogic& cell, const ShipCommentRow& row) {
    const bool isComment = row.state == ShipCommentRow::State::Comment;
    cell.node("head").setVisible(isComment);
    cell.node("txt_content").setVisible(isComment);
    cell.node("txt_note").setVisible(!isComment);
    if (!isComment) {
        const bool separator = row.state == ShipCommentRow::State::Separator;
        cell.text("txt_note").setString(getLang(separator ? "—— 最新评论 ——" : "没有更多评论了"));
        return;
    }
    const pb::ShipGTCCommentDetail& comment = row.comment;
    cell.text("txt_name").setString(comment.name());
    cell.text("txt_server").setString(getLang("S%d  Lv.%d", comment.region(), comment.level()));
    cell.text("txt_content").setString(SensitiveWordManager::correctWords(comment.content()));
    cell.text("txt_likes").setString(getLang("%d赞", comment.likwnum()));
    // The comment id is captured by value, because row is only a reference and may be gone by the
    // time of the click.
    cell.onClick("btn_like", [this, cid = comment.cid()] {
        pb::DcelikeCommment request;
        request.set_shipid(shipid_);
        request.set_commentid(cid);
        sendRequest(request);
    });
}

}  // namespace zorvy
