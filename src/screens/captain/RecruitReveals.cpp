/*
 * Shows recruited commanders on one large card or on a set of small ones, and lets the player draw
 * again from there. A result enters through updateInfo, which fills the cards and starts a
 * timeline; its frame events lead to Captain_Show_Card, the event on which the cards flip. Both
 * reveals share result_, whose second drops mark a limited draw, and isPlaying_, which holds back
 * the buttons while a draw or its animation runs. The recruit type kept by CaptainData decides the
 * prices and icons shown. In the one-card reveal clear() must run between two results, since it
 * resets the flag that lets the card appear.
 */
#include "screens/captain/RecruitReveals.h"

#include "core/AudioManager.h"
#include "core/Global.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/ResConfig.h"
#include "core/Wallet.h"
#include "core/events/CaptainEvents.h"
#include "core/events/LimitActivityEvents.h"
#include "model/activity/LimitActivityManager.h"
#include "model/activity/LuckActivities.h"
#include "model/gear/CaptainRules.h"
#include "model/gear/RecruitOffers.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "net/NetMessageSystem.h"
#include "protocol/activity_draw.pb.h"
#include "routes/CaptainRoutes.h"
#include "ui/toolkit/CCX.h"
#include "ui/toolkit/Motions.h"

namespace zorvy {
namespace {

using Kind = CaptainData::RecruitType;
using namespace RecruitOffers;

constexpr FrameRange kFlip{1, 40};
constexpr FrameRange kOnceShow{280, 302};
constexpr FrameRange kTenShow{0, 50};
// The one-card timeline holds the nation banners one after another, 40 frames apart and 35 long.
// The seventh runs from 240 to 275, so all of them end before kOnceShow begins at 280; an eighth
// would run into it.
constexpr int kFramesPerNation = 40;
constexpr int kNationFrames = 35;
constexpr int kNationsAnimated = 7;
// The one-card buttons appear with the card but stay locked for this long, so a tap during the
// start of the flip does nothing.
constexpr double kUnlockDelay = 0.5;
constexpr double kSparkleDelay = 0.5;
constexpr double kTenStartDelay = 0.1;
constexpr double kCardInterval = 0.06;
constexpr float kSparkleLap = 4;
constexpr Color kLavender{149, 139, 226};
constexpr Color kPieceYellow{255, 241, 0};
constexpr float kPieceFontSize = 24;
// A small card is drawn at the size it is shown, 150 wide: the piece's name at the size of its line stays on one line
// below the rank, where a larger one wraps over the portrait.
constexpr float kSmallCardPieceFontSize = 14;
constexpr float kFlagScale = 1.5F;

/// Puts a card's view in the middle of its place.
void centreIn(Node& place, Node& view) {
    // The position is that of the view's origin, hence the subtraction of half its size: a view
    // 150 wide in a place 200 wide lands at x = 100 - 75 = 25.
    view.setPosition(place.getContentSize().center() - view.getContentSize().center());
}

// An id without a row gives an empty name, which callers take as having no piece to announce.
std::string pieceName(int pieceId) {
    const CaptainPieceDataTemplate* row = CaptainPieceDataTemplate::find(pieceId);
    return row ? row->name : "";
}

// Besides answering, this opens the payment dialog when diamonds are short, so a caller that gets
// false just returns without a message of its own.
bool canPayDiamonds(std::int64_t price) {
    if (PlayerData::get().cash >= price) return true;
    showPayDlg();
    return false;
}

/// Shows the icon of the payment at one place: 1 diamonds, 2 normal orders, 3 ace orders.
void showIcon(ViewBaseLogic& screen, const std::string& prefix, int shown) {
    // Icons are told apart by suffix: prefix "img_gem" with 2 shows img_gem_2 and hides img_gem_1
    // and img_gem_3.
    for (int icon = 1; icon <= 3; ++icon) screen.node(fmt::format("{}_{}", prefix, icon)).setVisible(icon == shown);
}

}  // namespace

// The card.

RecruitOnceNode::RecruitOnceNode(int captainid, bool ispiece, int type, int seconddrop, int position)
    : ViewBaseLogic("shipmaster/shipmasterCardNode"),
      captainid_(captainid),
      ispiece_(ispiece),
      type_(type),
      seconddrop_(seconddrop),
      position_(position) {}

// The event turns one card or all: without a number every listening card flips, as the one-card
// reveal uses it, while number 3 flips the card at position 3 alone. Positions count from 1.
void RecruitOnceNode::initEventListener() {
    registerEventListener<event::Captain_Show_Card>([this](const event::Captain_Show_Card& shown) {
        if (!shown.card || *shown.card == position_) playByName(kFlip);
    });
}

// The layout holds both card sizes, told apart by the suffix 1 or 10 that half() appends from
// type_. The unused half has to be hidden here, because updateInfo writes to the chosen half and
// leaves the other as it is.
void RecruitOnceNode::onOpen() {
    getView().setName(fmt::format("card_{}", position_));
    const bool large = type_ == 1;
    node("Panel_result1").setVisible(large);
    node("Panel_8").setVisible(large);
    node("Panel_result10").setVisible(!large);
    node("Panel_9").setVisible(!large);
    const auto detail = [this] {
        open(route::CaptainDetail{.captainId = captainid_, .openType = 3, .showBottomType = 4});
    };
    onClick(half("Panel_result"), detail);
    onClick(node(large ? "Panel_8" : "Panel_9"), detail);
    // The sparkles wait for the end of the flip, so they do not circle a card that has yet to
    // turn.
    setFrameEventCallFunc([this](const std::string& name) {
        if (name == "view_show_end") addSparkles();
    });
    updateInfo(captainid_, ispiece_, seconddrop_);
    // The card rests on the first frame of the flip until Captain_Show_Card reaches it.
    gotoFrameAndPause(kFlip.from);
}

void RecruitOnceNode::onClose() {
    removeSparkles();
}

// Refills an open card in place, so one node can serve several results in a row. For an id without
// a row only the portrait, the badge, the piece line and the sparkles are touched; the name, frame
// and flag keep what they showed before.
void RecruitOnceNode::updateInfo(int captainid, bool ispiece, int seconddrop) {
    captainid_ = captainid;
    ispiece_ = ispiece;
    seconddrop_ = seconddrop;
    half<Sprite>("img_captain").setPicture(IconInfo::getCaptainImage(captainid));
    const CaptainDataTemplate* row = CaptainDataTemplate::find(captainid);
    if (row) {
        half<Sprite>("img_cardbg").setPicture(CaptainRules::getCaptainHeadImgByQuality(row->quality).big);
        half<Sprite>("img_frame").setPicture(IconInfo::getCaptainBgImage(row->quality));
        Sprite& flag = half<Sprite>("img_flag");
        flag.setPicture(IconInfo::getCaptainFlagImage(row->country));
        flag.setScale(kFlagScale);
        half<Sprite>("img_piece").setPicture(CaptainRules::getPieceImg(1));
        Label& name = half<Label>("txt_name");
        name.setString(row->name);
        const auto color = CaptainRules::getNameColor(row->quality);
        // Purple names take a fixed lavender in place of the rules' colour; for the other
        // qualities a colour that cannot be parsed falls back to white.
        name.setColor(row->quality == Quality::Purple ? kLavender
                                                      : Color::fromHex(color.value_or("")).value_or(palette::white));
        half<Label>("txt_rank").setString(CaptainData::get().getMilitaryByCaptainID(0));
        half<Label>("txt_level").setString(getLang("%d级", 1));
    }
    // The badge tells that the commander was already owned and became pieces. It needs the row for
    // the number of pieces, so an unknown id hides it.
    half("Panel_badge").setVisible(ispiece && row);
    if (ispiece && row) half<Label>("txt_badge").setString(getLang("已拥有，转化为%d", row->turnPiece));

    const std::string extra = type_ == 10 ? pieceName(seconddrop) : "";
    if (type_ == 10) {
        // One line names the piece: the same words twice would only crowd the small card.
        Label& label = text("Text_piece_1");
        // The label's own text is the pattern. It is kept on the first pass because the label is
        // then overwritten, and a second pass would otherwise find no placeholder left to fill.
        if (pieceTemplate_.empty()) pieceTemplate_ = label.getString();
        label.setVisible(!extra.empty());
        if (!extra.empty()) {
            CCX::transformTextWithParams(label, getLang(pieceTemplate_),
                                         {{.str = extra, .color = kPieceYellow, .size = kSmallCardPieceFontSize}});
        }
    }
    // Sparkles belong to the previous commander's quality. Dropping them here also lets
    // addSparkles work again, as it does nothing while the list is filled.
    removeSparkles();
}

// Gives purple and orange cards two particle trails that circle the frame. It returns early while
// trails exist, so a repeated end-of-flip event does not double them.
void RecruitOnceNode::addSparkles() {
    const CaptainDataTemplate* row = CaptainDataTemplate::find(captainid_);
    if (!sparkles_.empty() || !row || (row->quality != Quality::Purple && row->quality != Quality::Orange)) return;
    const char* file = row->quality == Quality::Purple ? "choukatexiao/choukatexiao8" : "choukatexiao/choukatexiao7";
    const Size frame = half("img_frame").getContentSize();
    // The track is inset from the frame: a frame of 150 by 200 gives a rectangle at 10, 10 that is
    // 135 wide and 185 high.
    const Rect track{10, 10, frame.width - 15, frame.height - 15};
    // Starting at opposite corners keeps the two trails from lying on top of each other.
    for (const Corner start : {Corner::TopLeft, Corner::BottomRight}) {
        Ref<ParticleSystem> sparkle = make<ParticleSystem>(file);
        sparkle->setPosition(cornerOf(track, start));
        sparkle->setVisible(false);
        sparkle->runAction(getAroundAction(start, track, kSparkleLap));
        half("Panel_result").addChild(sparkle, 99);
        sparkles_.push_back(sparkle);
    }
    // The list is read when the delay ends, not when it starts, so trails removed in between are
    // simply no longer in it.
    after(kSparkleDelay, [this] {
        for (const Ref<ParticleSystem>& sparkle : sparkles_) sparkle->setVisible(true);
    });
}

void RecruitOnceNode::removeSparkles() {
    // The list holds references of its own, so each trail must be detached from the panel as well
    // as dropped from the list.
    for (const Ref<ParticleSystem>& sparkle : sparkles_) sparkle->removeFromParent();
    sparkles_.clear();
}

// What both reveals share.

RecruitRevealLogic::RecruitRevealLogic(std::string layout, route::RecruitResult result)
    : ViewBaseLogic(std::move(layout)), result_(std::move(result)) {
    fullScene = true;
    // The piece flags are brought to the length of the ids, so both can be read by one index. With
    // ten ids and four flags, the last six cards count as not turned into pieces.
    result_.ispiecelist.resize(result_.idlist.size());
}

void RecruitRevealLogic::initEventListener() {
    registerEventListener<event::UpdateLimitCaptain>([this] { showPoints(); });
    // This event ends the lock from outside, without the animation having to reach its end.
    registerEventListener<event::CaptainRecruitUnLock>([this] { unlock(); });
}

// clear() runs first because the overrides still ask isLimited(), which depends on the second
// drops in result_. Emptying the result earlier would make a limited reveal tidy up as an ordinary
// one.
void RecruitRevealLogic::onClose() {
    clear();
    result_ = {};
    isPlaying_ = false;
    // The pointer is dropped only while it still names this screen; another reveal may have
    // registered itself in the meantime and must stay reachable.
    if (Shop::get()._bRecuritView == this) Shop::get()._bRecuritView = nullptr;
    postEvent(event::CloseRecruitViewLogic{});
}

void RecruitRevealLogic::playSound(const char* file) {
    // Playing the sound also takes the lock, so the reveal ignores its buttons from the sound
    // until unlock() is called.
    isPlaying_ = true;
    AudioManager::get().play(file);
}

// The second drops may be fewer than the cards, or none at all in an ordinary draw; a place
// without one yields 0.
int RecruitRevealLogic::secondDropAt(std::size_t index) const {
    return index < result_.secondDroplist.size() ? result_.secondDroplist[index] : 0;
}

void RecruitRevealLogic::unlock() {
    isPlaying_ = false;
    // The hook lets a reveal release a wait of its own; the one-card reveal ends its pending
    // limited draw here.
    onUnlocked();
}

void RecruitRevealLogic::openDetail(int captainid) {
    open(route::CaptainDetail{.captainId = captainid, .openType = 3, .showBottomType = 4});
}

void RecruitRevealLogic::initPoints(const std::array<std::string, 3>& labels) {
    pointLabels_ = labels;
    // The patterns are read before showPoints replaces the label texts, so this must run once on a
    // fresh layout and ahead of any points update.
    for (std::size_t line = 0; line < labels.size(); ++line) pointTemplates_[line] = text(labels[line]).getString();
    showPoints();
}

void RecruitRevealLogic::showPoints() {
    // An update may arrive before initPoints has named the labels; there is nothing to write to
    // then.
    if (pointLabels_[0].empty()) return;
    const LuckActivities& luck = LuckActivities::get();
    text(pointLabels_[0]).setString(getLang(pointTemplates_[0], luck._limitCaptain.score()));
    text(pointLabels_[1]).setString(getLang(pointTemplates_[1], luck._limitCaptainData.score()));
    // Rank 0 stands for not being placed and gets its own wording instead of a number.
    const int rank = luck._limitCaptainData.rank();
    text(pointLabels_[2]).setString(rank != 0 ? getLang(pointTemplates_[2], rank) : getLang("当前排名：未上榜"));
}

// Pays for a limited draw and sends it. Every check comes before the recruit type is changed, so a
// refused draw leaves prices and icons as they were. The result tells the caller whether to wait
// for a reply.
bool RecruitRevealLogic::drawLimited(bool ten) {
    const int price = LimitActivityManager::LIMIT_CAPTAIN_COST * (ten ? kBatch : 1);
    // A batch is never free: the free draw covers a single card, and ten has to be paid for in
    // full.
    const bool free = !ten && LuckActivities::get().getLimitCaptainFreeTime() >= 0;
    if (!free && !canPayDiamonds(price)) return false;
    CaptainData::get().setRecruitType(ten ? Kind::SeniorTen : Kind::SeniorOnce);
    pb::DceLimitCaptain request;
    request.set_mode(free ? 1 : 2);
    request.set_ten(ten);
    sendRequest(request);
    return true;
}

// One card.

RecruitOnceViewLogic::RecruitOnceViewLogic(const route::RecruitResult& result)
    : RecruitRevealLogic("shipmaster/shipmasterCardOnceView", result) {}

void RecruitOnceViewLogic::onOpen() {
    // Registering here is what lets a further result be shown in this reveal rather than in a new
    // one.
    Shop::get()._bRecuritView = this;
    onClick("btn_again", [this] { recruitAgainClick(); });
    onClick("btn_info", [this] {
        if (!isPlaying_ && card_) openDetail(card_->captainId());
    });
    onClick("btn_share", [] {});
    onClick("Button_close", [this] {
        if (!isPlaying_) closeView();
    });

    // The card is created with the first result, and updateInfo below fills it again through the
    // path that later results take. Missing ids or flags are read as 0 and false.
    Node& place = node("FlashCard2_Node");
    RecruitOnceNode& card =
        openChild<RecruitOnceNode>(place, result_.idlist.empty() ? 0 : result_.idlist[0],
                                   !result_.ispiecelist.empty() && result_.ispiecelist[0], 1, secondDropAt(0), 1);
    centreIn(place, card.getView());
    card_ = &card;
    if (isLimited()) setButtonName("btn_again", "继续抽取");
    node("Panel_limitCaptain").setVisible(isLimited());
    initPoints({"Text_get_point", "Text_cur_point", "Text_point_rank"});

    // The buttons are hidden before the animation starts; showStep brings them back together with
    // the card.
    refreshNodes(false);
    updateInfo(result_);
    refreshResIcon();
    setFrameEventCallFunc([this](const std::string& name) { onFrameEvent(name); });
}

void RecruitOnceViewLogic::onClose() {
    // The card is let go first, so nothing that runs during the closing can reach it.
    card_ = nullptr;
    RecruitRevealLogic::onClose();
}

// Makes the reveal ready for another run. The two flags are reset even when the screen is closed,
// but its nodes are touched only while it is open.
void RecruitOnceViewLogic::clear() {
    shownThisRun_ = false;
    awaitingDraw_ = false;
    if (!isOpen()) return;
    refreshNodes(false);
    refreshResIcon();
}

void RecruitOnceViewLogic::playAudio() {
    playSound(ResConfig::AUDIO_FLASHCARD_ONCE);
}

void RecruitOnceViewLogic::updateInfo(const route::RecruitResult& result) {
    result_ = result;
    // The new result replaces the one adjusted in the constructor, so its flags need the same
    // matching to the ids.
    result_.ispiecelist.resize(result_.idlist.size());
    const int captainid = result_.idlist.empty() ? 0 : result_.idlist[0];
    if (card_) {
        card_->updateInfo(captainid, result_.ispiecelist.empty() ? false : bool(result_.ispiecelist[0]),
                          secondDropAt(0));
        card_->gotoFrameAndPause(kFlip.from);
    }
    showPoints();

    const int gold = goldOf(CaptainData::get().getRecruitType());
    Label& goldLine = text("Text_give_gold");
    if (!isLimited()) {
        // An ordinary draw names the gold that was bought and calls the commander a gift; a
        // limited draw names the piece that came along, and an unknown piece leaves the line as it
        // is.
        goldLine.setString(gold == 0 ? getLang("赠送以下将领") : getLang("获得%d金币，额外赠送以下将领", gold));
    } else if (const std::string piece = pieceName(secondDropAt(0)); !piece.empty()) {
        goldLine.setColor(palette::white);
        CCX::transformTextWithParams(goldLine, getLang("获得%s碎片×1"),
                                     {{.str = piece, .color = kPieceYellow, .size = kPieceFontSize}});
    }

    const CaptainDataTemplate* row = CaptainDataTemplate::find(captainid);
    const int nation = row ? static_cast<int>(row->country) : 0;
    if (nation >= 1 && nation <= kNationsAnimated) {
        image("img_nation_flag").setPicture(IconInfo::getCaptainFlagImage(row->country));
        text("txt_nation").setString(CaptainRules::getNationByID(row->country));
        // Nation 3 starts at 40 * 2 = 80 and plays to 115. The range check above keeps the clip
        // inside the banners.
        const int from = kFramesPerNation * (nation - 1);
        playByName({from, from + kNationFrames});
    } else {
        // A nation without a banner of its own goes straight to the card.
        onFrameEvent("showcard");
    }
}

void RecruitOnceViewLogic::onFrameEvent(const std::string& name) {
    if (name == "view_show_end") postEvent(event::Captain_Show_Card_End{});
    // Either event may bring the card, and the first one wins. The flag matters because the clip
    // started by showStep can raise the same events, which would otherwise start the step over and
    // over.
    if ((name != "showcard" && name != "view_show_end") || shownThisRun_) return;
    shownThisRun_ = true;
    // The step starts another clip, so it is put off until the current callback has returned.
    after(0, [this] { showStep(); });
}

// Brings in the card and the buttons. The card is set back to its first frame before the event
// goes out, as doing so afterwards would halt the flip that the event starts.
void RecruitOnceViewLogic::showStep() {
    if (card_) {
        card_->setVisible(true);
        card_->gotoFrameAndPause(kFlip.from);
    }
    playByName(kOnceShow);
    postEvent(event::Captain_Show_Card{});
    refreshNodes(true);
    after(kUnlockDelay, [this] { unlock(); });
}

// Hides or shows all that surrounds the card. The limited panel needs both conditions, so an
// ordinary draw never shows it.
void RecruitOnceViewLogic::refreshNodes(bool visible) {
    node("btn_info").setVisible(visible);
    node("btn_again").getParent()->setVisible(visible);
    node("Image_own_money").setVisible(visible);
    node("Panel_limitCaptain").setVisible(visible && isLimited());
    // Sharing is not offered in this client, so the info button stands in the share button's place.
    const bool share = visible && canUseWeChatShare();
    node("btn_share").getParent()->setVisible(share);
    button("btn_share").setEnabled(share);
    node("Text_71").setVisible(share && !PlayerData::get().firstwechatshare && !isLimited());
}

// Shows what the player holds and what the next draw costs, by the type of the last one. With 7
// normal orders after a normal draw, it shows icon 2, a stock of 7 and a price of 1. Batch types
// change nothing here.
void RecruitOnceViewLogic::refreshResIcon() {
    const auto show = [this](int icon, std::int64_t stock, std::int64_t count) {
        showIcon(*this, "img_gem", icon);
        showIcon(*this, "img_gem_btn", icon);
        text("Text_own_money_num").setString(std::to_string(stock));
        text("txt_count").setString(std::to_string(count));
    };
    const std::int64_t cash = PlayerData::get().cash;
    switch (CaptainData::get().getRecruitType()) {
        case Kind::JuniorOnce: return show(2, ordersHeld(kJunior), 1);
        case Kind::Middle: return show(1, cash, onceDiamonds(kMiddle));
        case Kind::SeniorOnce:
            return show(1, cash, isLimited() ? LimitActivityManager::LIMIT_CAPTAIN_COST : onceDiamonds(kSenior));
        case Kind::Ace: return show(3, ordersHeld(kAce), 1);
        default: return;
    }
}

// Repeats the last kind of draw. The two guards differ: isPlaying_ also blocks closing, while
// awaitingDraw_ blocks only another draw.
void RecruitOnceViewLogic::recruitAgainClick() {
    if (isPlaying_ || awaitingDraw_) return;
    if (isLimited()) {
        awaitingDraw_ = drawLimited(false);
        return;
    }
    // The free draw is tried first, so diamonds are not spent while one is available. The lock is
    // taken only once the payment is certain, or a refusal would leave the buttons dead.
    const auto paid = [this](RecruitId id, Kind kind) {
        if (isFree(id)) {
            isPlaying_ = true;
            return send(kind, id, kFree, false);
        }
        if (!canPayDiamonds(onceDiamonds(id))) return;
        isPlaying_ = true;
        send(kind, id, kDiamonds, false);
    };
    const auto ordered = [this](RecruitId id, Kind kind, const char* shortage) {
        if (ordersHeld(id) <= 0) return showTips(getLang(shortage), kTipsRed);
        isPlaying_ = true;
        send(kind, id, kOrder, false);
    };
    switch (const Kind kind = CaptainData::get().getRecruitType()) {
        case Kind::JuniorOnce: return ordered(kJunior, kind, "普通招募令不足");
        case Kind::Middle: return paid(kMiddle, kind);
        case Kind::SeniorOnce: return paid(kSenior, kind);
        case Kind::Ace: return ordered(kAce, kind, "王牌招募令不足");
        default: return;
    }
}

// Ten cards.

RecruitTenViewLogic::RecruitTenViewLogic(const route::RecruitResult& result)
    : RecruitRevealLogic("shipmaster/shipmasterCardTenView", result) {}

void RecruitTenViewLogic::onOpen() {
    Shop::get()._bRecuritView = this;
    setFrameEventCallFunc([this](const std::string& name) { onFrameEvent(name); });
    onClick("btn_again_1", [this] { recruitAgainClick(); });
    onClick("btn_again_10", [this] { recruitAgainTenClick(); });
    onClick("btn_share", [] {});
    onClick("Button_close", [this] {
        if (isPlaying_) return;
        postEvent(event::CloseRecruitViewLogic{});
        closeView();
    });

    // Places count from 1 in the layout and from 0 in the result: card_node_3 shows the third id,
    // idlist[2], and flips on event number 3. A result with fewer ids still creates all the cards.
    for (int index = 1; index <= kBatch; ++index) {
        const auto at = static_cast<std::size_t>(index - 1);
        Node& place = node(fmt::format("card_node_{}", index));
        RecruitOnceNode& card = openChild<RecruitOnceNode>(place, at < result_.idlist.size() ? result_.idlist[at] : 0,
                                                           at < result_.ispiecelist.size() && result_.ispiecelist[at],
                                                           10, secondDropAt(at), index);
        centreIn(place, card.getView());
        cards_.emplace_back(&card);
    }
    node("btn_share").getParent()->setVisible(canUseWeChatShare());
    node("Text_first_share").setVisible(canUseWeChatShare() && !PlayerData::get().firstwechatshare && !isLimited());
    if (isLimited()) {
        setButtonName("btn_again_1", "继续抽取");
        setButtonName("btn_again_10", "抽取10次");
        text("txt_gem_count_10").setString("2800");
    }
    node("Panel_limitcaptain").setVisible(isLimited());
    initPoints({"Text_points_1", "Text_points_2", "Text_points_3"});

    refreshNodes(false);
    refreshRes();
    // The animation starts a moment after opening, through the same updateInfo that later results
    // use.
    after(kTenStartDelay, [this] { updateInfo(result_); });
}

void RecruitTenViewLogic::onClose() {
    // The timer has to stop before the cards are dropped and the rest is torn down, or it would go
    // on posting flips for a closed reveal.
    stopCards();
    cards_.clear();
    RecruitRevealLogic::onClose();
}

void RecruitTenViewLogic::clear() {
    index_ = 1;
    if (isOpen()) refreshRes();
}

void RecruitTenViewLogic::playAudio() {
    playSound(ResConfig::AUDIO_FLASHCARD_TEN);
}

void RecruitTenViewLogic::updateInfo(const route::RecruitResult& result) {
    const int gold = goldOf(CaptainData::get().getRecruitType());
    text("Text_give_gold")
        .setString(gold == 0 ? getLang("赠送以下将领") : getLang("获得%d金币，额外赠送以下将领", gold));
    result_ = result;
    result_.ispiecelist.resize(result_.idlist.size());
    node("Text_give_gold").setVisible(!isLimited());
    index_ = 1;
    // A result that arrives while cards are still turning stops that run; with index_ back at 1,
    // the new one begins at the first card.
    stopCards();
    for (std::size_t at = 0; at < cards_.size(); ++at) {
        if (!cards_[at]) continue;
        const int captainid = at < result_.idlist.size() ? result_.idlist[at] : 0;
        cards_[at]->updateInfo(captainid, at < result_.ispiecelist.size() && result_.ispiecelist[at], secondDropAt(at));
        cards_[at]->gotoFrameAndPause(kFlip.from);
        // A place that this result leaves without a known commander shows no card, rather than the one before.
        cards_[at]->setVisible(CaptainDataTemplate::find(captainid) != nullptr);
    }
    // The points of this draw are those of the reply being shown, whichever message came first.
    showPoints();
    playByName(kTenShow);
    // The points panel is out of sight during the flips; refreshNodes returns it at the end when
    // the draw is limited.
    node("Panel_limitcaptain").setVisible(false);
}

void RecruitTenViewLogic::onFrameEvent(const std::string& name) {
    if (name == "view_show_end") postEvent(event::Captain_Show_Card_End{});
    // The timeline only gives the start signal. The check for a running timer keeps a repeated
    // signal from turning cards at double pace.
    if (name == "showcard" && cardTimer_ == TimerId{}) cardTimer_ = every(kCardInterval, [this] { tick(); });
}

// Each tick flips one card, the first after 0.06 seconds and the second after 0.12. The tick after
// the last card finds index_ beyond kBatch and ends the run: the timer stops, the buttons appear
// and the lock opens.
void RecruitTenViewLogic::tick() {
    if (index_ <= kBatch) {
        postEvent(event::Captain_Show_Card{index_});
        ++index_;
        return;
    }
    stopCards();
    refreshNodes(true);
    unlock();
}

void RecruitTenViewLogic::stopCards() {
    if (cardTimer_ != TimerId{}) unschedule(cardTimer_);
    // Clearing the id is what allows the next showcard event to start a timer again.
    cardTimer_ = {};
}

void RecruitTenViewLogic::refreshNodes(bool visible) {
    node("btn_again_1").getParent()->setVisible(visible);
    node("btn_again_10").getParent()->setVisible(visible);
    node("Image_own_money").setVisible(visible);
    node("Text_give_gold").setVisible(visible && !isLimited());
    node("Panel_limitcaptain").setVisible(visible && isLimited());
    node("btn_share").getParent()->setVisible(visible && canUseWeChatShare());
}

// Sets prices and stock for both buttons, by the type of the last draw. Only the two batch types
// are handled, paid with normal orders or diamonds, which is why the third icon stays hidden.
void RecruitTenViewLogic::refreshRes() {
    node("img_gem_3").setVisible(false);
    node("img_gem_10_3").setVisible(false);
    const auto icons = [this](int icon) {
        for (const char* place : {"img_gem", "img_gem_10", "img_gem_own"}) {
            node(fmt::format("{}_1", place)).setVisible(icon == 1);
            node(fmt::format("{}_2", place)).setVisible(icon == 2);
        }
        node("img_gem_own_3").setVisible(false);
    };
    switch (CaptainData::get().getRecruitType()) {
        case Kind::JuniorTen:
            icons(2);
            text("txt_gem_count_1").setString("1");
            text("txt_gem_count_10").setString("10");
            text("Text_own_money_num").setString(std::to_string(ordersHeld(kJunior)));
            return;
        case Kind::SeniorTen:
            icons(1);
            text("Text_own_money_num").setString(std::to_string(PlayerData::get().cash));
            if (isLimited()) {
                setButtonName("btn_again_1", "继续抽取");
                setButtonName("btn_again_10", "抽取10次");
                text("txt_gem_count_10").setString("2800");
            } else {
                text("txt_gem_count_1").setString(std::to_string(onceDiamonds(kSenior)));
                text("txt_gem_count_10").setString(std::to_string(tenDiamonds()));
            }
            return;
        default: return;
    }
}

void RecruitTenViewLogic::recruitAgainClick() {
    if (isPlaying_) return;
    // A single draw gives one card, which this screen does not show. It therefore takes itself out
    // of the shop's pointer and closes, leaving the reply to open a one-card reveal. The lock
    // stops further taps while it closes.
    const auto leave = [this] {
        isPlaying_ = true;
        Shop::get()._bRecuritView = nullptr;
        closeView();
    };
    if (isLimited()) {
        // The screen leaves only after the draw was sent; when diamonds are short it stays, with
        // its cards still in view.
        if (drawLimited(false)) leave();
        return;
    }
    switch (CaptainData::get().getRecruitType()) {
        case Kind::JuniorTen:
            if (ordersHeld(kJunior) <= 0) return showTips(getLang("普通招募令不足"), kTipsRed);
            send(Kind::JuniorOnce, kJunior, kOrder, false);
            return leave();
        case Kind::SeniorTen:
            if (isFree(kSenior)) {
                send(Kind::SeniorOnce, kSenior, kFree, false);
                return leave();
            }
            if (!canPayDiamonds(onceDiamonds(kSenior))) return;
            send(Kind::SeniorOnce, kSenior, kDiamonds, false);
            return leave();
        default: return;
    }
}

// Unlike the single draw, a batch keeps this reveal open for the reply. The lock taken here lasts
// until the last card has turned or an unlock event arrives.
void RecruitTenViewLogic::recruitAgainTenClick() {
    if (isPlaying_) return;
    if (isLimited()) {
        if (PlayerData::get().cash < kBatch * LimitActivityManager::LIMIT_CAPTAIN_COST) return showPayDlg();
        // The lock follows the answer, so a draw that was not sent leaves the buttons usable.
        isPlaying_ = drawLimited(true);
        return;
    }
    switch (CaptainData::get().getRecruitType()) {
        case Kind::JuniorTen:
            if (ordersHeld(kJunior) < kBatch) return showTips(getLang("普通招募令不足"), kTipsRed);
            isPlaying_ = true;
            return send(Kind::JuniorTen, kJunior, kOrder, true);
        case Kind::SeniorTen:
            if (!canPayDiamonds(tenDiamonds())) return;
            isPlaying_ = true;
            return send(Kind::SeniorTen, kSenior, kDiamonds, true);
        default: return;
    }
}

}  // namespace zorvy
