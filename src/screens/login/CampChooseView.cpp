/*
 * Shows the three camps as cards and keeps the chosen one in RoleCreation's selectCamp. Opening
 * the base screen binds the card taps and asks the server for a recommendation; the reply and a
 * tap both end in select(), which stores the camp and has the subclass redraw the cards through
 * showCard(). One subclass drops its cards in and leads from a join button to the name screen. The
 * other already carries a name and a portrait, and its join button sends the request that creates
 * the role.
 */
#include "screens/login/CampChooseView.h"

#include "core/Camp.h"
#include "core/events/AccountEvents.h"
#include "engine/timeline/Timeline.h"
#include "model/account/RoleCreation.h"
#include "protocol/player.pb.h"
#include "screens/login/BenameView.h"
#include "screens/login/NameField.h"
#include "ui/screen/ChannelLayout.h"
#include "ui/toolkit/CCTween.h"
#include "ui/toolkit/Decorations.h"

namespace zorvy {

namespace {

constexpr std::array kCamps{CAMP_ID::JUSTICE, CAMP_ID::HONOR, CAMP_ID::BLOOD};
constexpr float kSelectedScale = 1.1f;
constexpr float kJoinPressedScale = .9f;
/// The sparks that circle the chosen camp's join button run this far inside its edges.
constexpr float kJoinSparkInset = 15;
constexpr float kSideSparkBelow = 100;
constexpr float kSideSparkAbove = 10;

struct CardMotion {
    float delay;
    float fallTime;
    FrameRange glow;
};
// Indexed by camp - 1, so the camp ids have to run from 1 to 3. With the .2 s of settling in
// dropIn(), card 2 is home after .5 s, card 1 after .65 s and card 3 after .95 s.
constexpr CardMotion kCardMotions[] = {{.35f, .1f, {45, 84}}, {.1f, .2f, {90, 129}}, {.45f, .3f, {0, 39}}};

// Takes the card's present position as its home, so it has to run while the card still stands
// where the layout put it. A second call during the fall would make a point in mid-air the new
// home.
void dropIn(Node& card, const CardMotion& motion) {
    constexpr Vec2 kAbove{0, 627};
    constexpr Vec2 kOvershoot{0, -23};
    const Vec2 home = card.getPosition();
    card.setPosition(home + kAbove);
    card.runAction(act::sequence(act::delay(motion.delay), act::moveTo(motion.fallTime, home + kOvershoot),
                                 act::moveTo(.2f, home)));
}

// One round takes six seconds: two there, two of waiting at the far end, two back. The next round
// starts at once, without a wait at the near end. The spark is a child of the holder, so clearing
// the holder's children ends it.
void sweepEdge(Node& holder, Vec2 from, Vec2 to) {
    ParticleSystem& spark = holder.add<ParticleSystem>("duobaoqibing/duobaoqibing6");
    spark.setPosition(from);
    spark.runAction(act::sequence(
        act::delay(1.5f), act::repeatForever(act::sequence(act::moveTo(2, to), act::delay(2), act::moveTo(2, from)))));
}

}  // namespace

CampCardsView::CampCardsView(std::string layout) : ViewBaseLogic(std::move(layout)) {
    fullScene = true;
}

void CampCardsView::initNetListener() {
    registerNetListener<pb::DseRecommandCamp>([this](const pb::DseRecommandCamp& reply) {
        // The camp becomes part of node names and an index into the card motions, so a value that
        // is no camp has to stop here.
        if (!isCamp(reply.camp())) return;
        postEvent(event::CampChoose_Camp{reply.camp()});
        campNode("Sprite_rec_bg_0", reply.camp()).setVisible(true);
        onRecommended(reply.camp());
        select(reply.camp());
    });
}

void CampCardsView::onOpen() {
    for (const int camp : kCamps) onClick(campNode("Sprite_", camp), [this, camp] { select(camp); });
    sendRequest(pb::DceRecommandCamp{});
}

// Joins prefix and id into a node name: "Sprite_" and 2 give "Sprite_2". The layout therefore
// needs one node per camp for each prefix used.
Node& CampCardsView::campNode(std::string_view prefix, int camp) {
    return node(fmt::format("{}{}", prefix, camp));
}

void CampCardsView::select(int camp) {
    RoleCreation::get().selectCamp = camp;
    // All three cards are redrawn, so the previous choice loses its highlight without having to be
    // remembered.
    for (const int other : kCamps) showCard(other, other == camp);
}

CampChooseView::CampChooseView() : CampCardsView(channelLayout("campChoose", "PlayerCreat_campView")) {}

void CampChooseView::initEventListener() {
    registerEventListener<event::CampChoose_Close>([this] { closeView(); });
}

void CampChooseView::onOpen() {
    for (const int camp : kCamps) {
        dropIn(campNode("Sprite_", camp), kCardMotions[camp - 1]);
        button(fmt::format("Button_join{}", camp)).setPressedScale(kJoinPressedScale);
        // Stores the camp itself, so that joining does not rely on select() having run before.
        onClick(campNode("Button_join", camp), [camp] {
            RoleCreation::get().selectCamp = camp;
            openScreen<BenameView>(camp);
        });
    }
    // The override replaces the base's opening, so it has to be called here: without it the cards
    // would not react to taps and no recommendation would be requested.
    CampCardsView::onOpen();
}

void CampChooseView::showCard(int camp, bool selected) {
    Button& join = button(fmt::format("Button_join{}", camp));
    Node& sparks = campNode("sparks_", camp);
    join.setEnabled(selected);
    // The chosen card can be chosen again, so the old sparks go first in either case; otherwise
    // each tap would add another set.
    CCX::removeAroundParticleFrom(join);
    sparks.removeAllChildren();
    campNode("Sprite_camp_", camp).setScale(selected ? kSelectedScale : 1);
    campNode("campCreat_", camp).setVisible(selected);
    if (!selected) return;

    timeline().setTimeSpeed(.35f);
    // The cards share one timeline. Since an unselected card has returned by now, the chosen
    // card's frames are the ones that loop, whatever the order in which the cards are redrawn.
    playByName(kCardMotions[camp - 1].glow, true);
    CCX::createAroundParticleTo(join, {.inset = kJoinSparkInset});
    // The side sparks run from below the card to just above it, and back.
    const Size size = sparks.getContentSize();
    const float low = -kSideSparkBelow;
    const float high = size.height + kSideSparkAbove;
    // For a height of 400 the sparks run between -100 and 410. The left one starts at the bottom
    // and the right one at the top, so they move in opposite directions.
    sweepEdge(sparks, {0, low}, {0, high});
    sweepEdge(sparks, {size.width, high}, {size.width, low});
}

ENCampChooseView::ENCampChooseView(std::string name, int portraitTag)
    : CampCardsView("campChoose/ChooseCampView"), name_(std::move(name)), portraitTag_(portraitTag) {}

void ENCampChooseView::onOpen() {
    for (const int camp : kCamps) {
        auto& particles = node<ParticleSystem>(fmt::format("Particle_{}", camp));
        particles.setTotalParticles(particles.getTotalParticles() / 2);
        // No card looks chosen until the player taps one or the recommendation arrives.
        showCard(camp, false);
    }
    highlightAsMainAction(button("Button_join"));
    onClick("Button_join", [this] { join(); });
    onClick("Button_18", [this] { onESCClicked(); });
    CampCardsView::onOpen();
}

void ENCampChooseView::onESCClicked() {
    closeView();
    postEvent(event::BenameView_Show{});
}

void ENCampChooseView::onRecommended(int camp) {
    Node& recommended = campNode("Sprite_", camp);
    Node& middle = campNode("Sprite_", CAMP_ID::HONOR);
    const Vec2 place = recommended.getPosition();
    // The recommended card trades places with the HONOR card. When HONOR itself is recommended,
    // both references name the same node and it stays where it is.
    recommended.setPosition(middle.getPosition());
    middle.setPosition(place);
}

void ENCampChooseView::showCard(int camp, bool selected) {
    Node& glow = campNode("camp_box_", camp);
    campNode("Sprite_", camp).setScale(selected ? kSelectedScale : 1);
    campNode("Particle_", camp).setVisible(selected);
    campNode("Text_des_0", camp).setVisible(selected);
    glow.setVisible(selected);
    CCTween::remove(glow);
    if (selected) CCTween::fadeLoop(glow);
}

void ENCampChooseView::join() {
    const int camp = RoleCreation::get().selectCamp;
    // The portrait sent to the server combines camp and tag: camp 2 with portrait 8 gives 208. The
    // tag has to stay below 100 to keep the two apart. A name that fails the length check sends
    // nothing.
    if (NameCheck::checkLength(name_)) RoleCreation::get().reqCreateRole(name_, camp * 100 + portraitTag_, camp);
}

}  // namespace zorvy
