/*
 * Shows the result of a ship draw as cards that turn over on a ground, with buttons to draw again.
 * LimitTankReveal::show picks the single or the ten-card kind from the reply, then opens or
 * refills first the ground and then the card screen inside it. The parts work together through
 * events: the ground locks its close button and posts a start, the card screen has its cards turn,
 * and the end of its animation unlocks the button. Points come from the reply, but the total and
 * the rank come from the state shared in LuckActivities.
 */
#include "screens/limitActivity/LimitTankReveal.h"

#include "core/AudioManager.h"
#include "core/BroadcastManager.h"
#include "core/Global.h"
#include "core/Lang.h"
#include "core/ResConfig.h"
#include "core/Wallet.h"
#include "core/events/MenuEvents.h"
#include "core/events/ShopEvents.h"
#include "model/activity/LimitActivityManager.h"
#include "model/activity/LuckActivities.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "routes/PlayerRoutes.h"
#include "screens/limitActivity/DrawRecord.h"
#include "screens/limitActivity/LA_LimitTankView.h"
#include "tables/ShipTables.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

// The first frame of this range is the card's back: hold() stops there, and the turn plays on from
// it.
constexpr FrameRange kTurn{1, 16};
constexpr FrameRange kOnceReveal{0, 40};
constexpr FrameRange kTenIntro{50, 55};
constexpr FrameRange kTenShowCards{0, 38};
constexpr double kCardsTurnAfter = 0.4;
constexpr double kRepeatGuard = 2;
constexpr int kCost = LimitActivityManager::LIMIT_TANK_COST;
constexpr int kOnceFontSize = 24;
// A line of 45 belongs to a card drawn large and shown at about a third of its size. Ours is drawn at the size it is
// shown, 176 wide: 14 reads alike there, and the longest piece name with its count still fits on one line.
constexpr int kTenFontSize = 14;

/// The secondary drop of card `index`, as the line's format fills it: the piece's name and "x" with the count.
TextPieces pieceLine(std::string_view format, const pb::DseLimitTank& reply, int index, int fontSize) {
    // There may be fewer pieces than cards: with 3 in the list, index 3 gives an empty line. A
    // piece missing from the tables does the same.
    if (index >= reply.seconddrop().droplist_size()) return {};
    const pb::DropData& drop = reply.seconddrop().droplist(index);
    const TankPieceDataTemplate* piece = TankPieceDataTemplate::find(drop.id());
    if (!piece) return {};
    const std::string colour = PropertyKey::getHexColor(piece->quality);
    // Name and count both take the colour of the piece's quality; a count of 5 reads "x5".
    TextPieces pieces =
        BroadcastManager::formateContent(format, {colour, colour}, {piece->name, "x" + std::to_string(drop.count())});
    // Overrides the size of each part, so the caller decides it for the card it fills.
    for (TextPiece& each : pieces) each.size = static_cast<float>(fontSize);
    return pieces;
}

// Labels and formats are matched by position: points of this draw, points held, rank. The last two
// show whatever the shared state holds at the time of the call.
void fillValues(ViewBaseLogic& screen, const pb::DseLimitTank& reply, std::array<std::string_view, 3> labels,
                std::array<const std::string*, 3> formats) {
    const pb::DseLimitTankData& state = LuckActivities::get()._limitTankData;
    screen.text(labels[0]).setString(BroadcastManager::concatStr(*formats[0], {std::to_string(reply.score())}));
    screen.text(labels[1]).setString(BroadcastManager::concatStr(*formats[1], {std::to_string(state.score())}));
    // Rank 0 means not ranked and gets a fixed text instead of the format.
    screen.text(labels[2]).setString(state.rank() != 0
                                         ? BroadcastManager::concatStr(*formats[2], {std::to_string(state.rank())})
                                         : getLang("当前排名：未上榜"));
}

/// The ships of the main drop that the tables know, in order.
std::vector<const TankDataTemplate*> drawnShips(const pb::DseLimitTank& reply) {
    std::vector<const TankDataTemplate*> ships;
    for (const pb::DropData& drop : reply.maindrop().droplist()) {
        if (const TankDataTemplate* ship = TankDataTemplate::find(drop.id())) ships.push_back(ship);
    }
    return ships;
}

// Sends a draw for diamonds, or opens the pay dialog and sends nothing when cash is short. Ten
// cards cost ten times kCost. `report` decides only whether the spend is reported, not whether the
// draw is sent.
void sendPaidDraw(bool ten, bool report) {
    const int cost = ten ? kCost * LA_LimitTank_FlashCardTenViewLogic::kCards : kCost;
    if (PlayerData::get().cash < cost) return showPayDlg();
    if (report) reportSpend("限时战舰(钻石)", cost, ten ? LA_LimitTank_FlashCardTenViewLogic::kCards : 1);
    pb::DceLimitTank request;
    request.set_mode(2);
    if (ten) request.set_ten(true);
    sendRequest(request);
}

/// Where sharing is not offered, the share button gives its place to the one beside it.
void showSharing(ViewBaseLogic& screen, std::string_view neighbour) {
    Button& share = screen.button("btn_share");
    screen.node("Text_71").setVisible(false);
    screen.node("Text_first_share").setVisible(false);
    if (canUseWeChatShare()) {
        screen.onClick(share, [] { open(route::WeChatShare{}); });
        return;
    }
    share.setVisible(false);
    share.setEnabled(false);
    screen.node(neighbour).setPosition(share.getPosition());
}

}  // namespace

// The cards.

FlashCardNodeLogic::FlashCardNodeLogic(const TankDataTemplate& row, bool ofTen)
    : ViewBaseLogic(ofTen ? "limitActivity/FlashCardNode" : "limitActivity/FlashCardNewNode"),
      row_(&row),
      ofTen_(ofTen) {}

void FlashCardNodeLogic::initEventListener() {
    registerEventListener<event::FlashCard_Show_Card>([this](const event::FlashCard_Show_Card& turn) {
        // A card of ten turns only when the event carries its own view name, so "card_3" turns the
        // third card alone. The single card answers the event that carries no name.
        const bool mine = ofTen_ ? turn.frameEvent == getView().getName() : turn.frameEvent.empty();
        if (mine) playByName(kTurn);
    });
}

void FlashCardNodeLogic::onOpen() {
    // The format must be read before the label is emptied; from then on formatExtraGet() is the
    // place to get it.
    extraFormat_ = text("Text_2").getString();
    text("Text_2").setString("");
    showRow();
    hold();
}

// Refills the card without moving its animation, so a caller that wants it face down again calls
// hold() afterwards. Just the address of the row is kept, so the row must outlive the card.
void FlashCardNodeLogic::update(const TankDataTemplate& row, bool ofTen) {
    row_ = &row;
    ofTen_ = ofTen;
    showRow();
}

void FlashCardNodeLogic::hold() {
    gotoFrameAndPause(kTurn.from);
}

void FlashCardNodeLogic::showRow() {
    const Color colour = PropertyKey::getColor(row_->quality);
    image("img_sea").setPicture(IconInfo::getTankQualityBgImage(row_->quality));
    image("img_ship").setPicture(IconInfo::getTankImage(row_->id));
    image("img_type").setPicture(IconInfo::getTankTypeImage(row_->tankType));
    text("txt_name").setString(row_->name);
    text("txt_name").setColor(colour);
    node("img_halo").setColor(colour);
    // The id is copied into the click handler, which therefore opens the ship shown by this call
    // and does not read row_ later.
    const int id = row_->id;
    onClick("face", [id] { postEvent(event::MenuOpt_OpenView{.name = MenuView::tank_showOne, .id = id}); });
}

// The grounds.

FlashCardBGViewLogic::FlashCardBGViewLogic() : ViewBaseLogic("limitActivity/FlashCardBG", BASE_II_LYAER) {}

void FlashCardBGViewLogic::initEventListener() {
    registerEventListener<event::FlashCard_View_Show_End>([this] { button("btn_close").setEnabled(true); });
}

void FlashCardBGViewLogic::onOpen() {
    // The button only announces the exit; closing the screens is left to whoever handles the
    // event.
    onClick("btn_close", [] { postEvent(event::FlashCard_Exit{}); });
    update();
}

void FlashCardBGViewLogic::lockClose() {
    button("btn_close").setEnabled(false);
}

// Serves the first opening as well as a repeated ten draw. The close button stays locked from here
// until FlashCard_View_Show_End arrives.
void FlashCardBGViewLogic::update() {
    lockClose();
    after(kCardsTurnAfter, [] { postEvent(event::FlashCard_Show_Card_Start{}); });
}

void FlashCardBGViewLogic::updateLimitTankPanel() {
    const TankDataTemplate* ship = TankDataTemplate::find(LA_LimitTankView::featuredShip());
    // Without a known featured ship the title is the plain one, with no name in it.
    text("txt_activity").setString(ship ? getLang("限时战舰·%s", ship->name) : getLang("限时战舰"));
}

// One card.

LA_LimitTank_FlashCardOnceViewLogic::LA_LimitTank_FlashCardOnceViewLogic(const pb::DseLimitTank& reply)
    : ViewBaseLogic("limitActivity/TenCardOnceView"), reply_(reply) {}

void LA_LimitTank_FlashCardOnceViewLogic::initEventListener() {
    // Passes the start on as a turn without a name, which is the kind a single card answers.
    registerEventListener<event::FlashCard_Show_Card_Start>([] { postEvent(event::FlashCard_Show_Card{}); });
}

void LA_LimitTank_FlashCardOnceViewLogic::onOpen() {
    // The end of the reveal animation is what unlocks the ground's close button.
    setLastFrameCallFunc([] { postEvent(event::FlashCard_View_Show_End{}); });
    node("Text_give_gold").setVisible(false);
    node("img_banner").setVisible(false);
    text("txt_count").setString(std::to_string(kCost));
    // The four formats must be read before onAgain() below writes over their labels.
    pointFormat_ = text("Text_get_point").getString();
    heldFormat_ = text("Text_cur_point").getString();
    rankFormat_ = text("Text_point_rank").getString();
    pieceFormat_ = text("Text_get_piece").getString();
    showSharing(*this, "btn_info");
    onClick("btn_info", [this] {
        // Looks at reply_ when pressed, so after a repeated draw it opens the new ship.
        const std::vector<const TankDataTemplate*> ships = drawnShips(reply_);
        if (!ships.empty()) postEvent(event::MenuOpt_OpenView{.name = MenuView::tank_showOne, .id = ships.front()->id});
    });
    onClick("btn_again", [] { sendPaidDraw(false, true); });
    onAgain(reply_);
}

void LA_LimitTank_FlashCardOnceViewLogic::onAgain(const pb::DseLimitTank& reply) {
    // onOpen() passes reply_ itself, so this can be a self-assignment, which a protobuf message
    // survives unchanged.
    reply_ = reply;
    const std::vector<const TankDataTemplate*> ships = drawnShips(reply);
    // With no known ship the card and its name are left out, but points, piece and animation still
    // follow.
    node("FlashCard2_Node").setVisible(!ships.empty());
    text("txt_name").setString(ships.empty() ? "" : ships.front()->name);
    if (!ships.empty()) {
        if (!card_) {
            // The card goes inside its place, so that the place's stamp brings it in.
            card_ = make<FlashCardNewNodeLogic>(*ships.front());
            card_->openView(&node("FlashCard2_Node"), this);
        } else {
            card_->update(*ships.front(), false);
            // Back to the first frame before the turn is posted, since the card still shows its
            // face from the last draw. The single ground posts no start on a repeat, so the turn
            // has to come from here. A newly made card waits for the ground's start instead.
            card_->hold();
            postEvent(event::FlashCard_Show_Card{});
        }
    }
    showValues();
    showPiece();
    // Needed even when there is no card, because its last frame is what lets the player close the
    // reveal.
    playByName(kOnceReveal);
}

void LA_LimitTank_FlashCardOnceViewLogic::showValues() {
    fillValues(*this, reply_, {"Text_get_point", "Text_cur_point", "Text_point_rank"},
               {&pointFormat_, &heldFormat_, &rankFormat_});
}

void LA_LimitTank_FlashCardOnceViewLogic::showPiece() {
    CCX::transformTextWithKVs(text("Text_get_piece"), pieceLine(pieceFormat_, reply_, 0, kOnceFontSize));
}

// Ten cards.

LA_LimitTank_FlashCardTenViewLogic::LA_LimitTank_FlashCardTenViewLogic(const pb::DseLimitTank& reply)
    : ViewBaseLogic("limitActivity/TenCardView"), reply_(reply) {}

void LA_LimitTank_FlashCardTenViewLogic::initEventListener() {
    registerEventListener<event::FlashCard_Show_Card_Start>([this] { playByName(kTenShowCards); });
}

void LA_LimitTank_FlashCardTenViewLogic::onOpen() {
    // The animation's frame events drive the cards. "view_show_end" ends the reveal; any other
    // name is passed on as the card to turn, so it has to equal a view name set in showCards().
    setFrameEventCallFunc([](const std::string& name) {
        if (name == "view_show_end") return postEvent(event::FlashCard_View_Show_End{});
        postEvent(event::FlashCard_Show_Card{name});
    });
    text("txt_gem_count_1").setString(std::to_string(kCost));
    text("txt_gem_count_10").setString(std::to_string(kCost * kCards));
    pointFormat_ = text("Text_points_1").getString();
    heldFormat_ = text("Text_points_2").getString();
    rankFormat_ = text("Text_points_3").getString();
    showSharing(*this, "btn_again_1");
    // Leaves the ten-card reveal before asking for one card, because show() puts a single draw on
    // a different ground.
    onClick("btn_again_1", [] {
        postEvent(event::FlashCard_Exit{});
        sendPaidDraw(false, false);
    });
    onClick("btn_again_10", [this] {
        // Presses are ignored until the kRepeatGuard delay has passed, so a quick double press
        // sends one ten draw.
        if (isCarom_) return;
        isCarom_ = true;
        after(kRepeatGuard, [this] { isCarom_ = false; });
        sendPaidDraw(true, true);
    });
    showCards();
    playByName(kTenIntro);
}

void LA_LimitTank_FlashCardTenViewLogic::onAgainTen(const pb::DseLimitTank& reply) {
    reply_ = reply;
    showCards();
    playByName(kTenIntro);
}

void LA_LimitTank_FlashCardTenViewLogic::showCards() {
    // Only the ships that came, and that the tables know, get a card.
    const std::vector<const TankDataTemplate*> ships = drawnShips(reply_);
    for (int index = 0; index < kCards; ++index) {
        // Holder names count from 1 and indexes from 0: index 0 fills card_node_1. With 7 known
        // ships, holders 8 to 10 are hidden.
        Node& holder = node(fmt::format("card_node_{}", index + 1));
        const bool shown = index < std::ssize(ships);
        holder.setVisible(shown);
        if (!shown) continue;
        // Cards are made when first needed and then reused. Indexes rise one by one, so a new card
        // always lands at its own index, and a smaller draw leaves the spare cards in the list.
        if (index >= std::ssize(cardList_)) {
            Ref<FlashCardNodeLogic> card = make<FlashCardNodeLogic>(*ships[index], true);
            card->openView(&holder, this);
            cardList_.push_back(card);
        } else {
            cardList_[index]->update(*ships[index], true);
        }
        FlashCardNodeLogic& card = *cardList_[index];
        // This is the name that the frame events must carry to turn the card.
        card.getView().setName(fmt::format("card_{}", index + 1));
        card.getView().setPosition({0, 0});
        card.hold();
        // The format comes from the card and not from its label, which was emptied on opening and
        // may hold the last draw's piece.
        CCX::transformTextWithKVs(card.text("Text_2"), pieceLine(card.formatExtraGet(), reply_, index, kTenFontSize));
    }
    showValues();
}

void LA_LimitTank_FlashCardTenViewLogic::showValues() {
    fillValues(*this, reply_, {"Text_points_1", "Text_points_2", "Text_points_3"},
               {&pointFormat_, &heldFormat_, &rankFormat_});
}

// The reveal as a whole.

void LimitTankReveal::show(const pb::DseLimitTank& reply) {
    if (reply.ten()) {
        // The members are weak, so a ground that is gone reads as empty and is built anew, while a
        // living one is refilled. The ground comes first because the card screen is opened inside
        // its Panel_cards.
        if (!tenBg_) {
            Ref<FlashCardBGViewLogic> ground = make<FlashCardBGViewLogic>();
            ground->openView();
            ground->node("img_light").setVisible(false);
            tenBg_ = ground.get();
        } else {
            tenBg_->update();
        }
        tenBg_->updateLimitTankPanel();
        AudioManager::get().play(ResConfig::AUDIO_FLASHCARD_TEN);
        if (!ten_) {
            ten_ = &tenBg_->openChild<LA_LimitTank_FlashCardTenViewLogic>(tenBg_->node("Panel_cards"), reply);
        } else {
            ten_->onAgainTen(reply);
        }
        return;
    }
    // Opening this ground schedules the card's first turn; update() on an open one only locks the
    // close button, and onAgain() does the turning.
    if (!onceBg_) {
        Ref<FlashCardBGOnceViewLogic> ground = make<FlashCardBGOnceViewLogic>(reply);
        ground->openView();
        onceBg_ = ground.get();
    } else {
        onceBg_->update(reply);
    }
    onceBg_->updateLimitTankPanel();
    AudioManager::get().play(ResConfig::AUDIO_FLASHCARD_ONCE);
    if (!once_) {
        once_ = &onceBg_->openChild<LA_LimitTank_FlashCardOnceViewLogic>(onceBg_->node("Panel_cards"), reply);
    } else {
        once_->onAgain(reply);
    }
}

void LimitTankReveal::close() {
    // Closes the card screens before the grounds that hold them, and covers both kinds, since a
    // single and a ten-card reveal can each have left screens behind.
    for (BaseLogic* screen : std::initializer_list<BaseLogic*>{ten_.get(), once_.get(), tenBg_.get(), onceBg_.get()}) {
        if (screen) screen->closeAtOnce();
    }
}

bool LimitTankReveal::isOpen() const {
    // Only the grounds are asked, as each card screen lives inside one.
    return (tenBg_ && tenBg_->isOpen()) || (onceBg_ && onceBg_->isOpen());
}

}  // namespace zorvy
