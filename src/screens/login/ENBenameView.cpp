/*
 * Lets the player choose a sex, one of six portraits and a name, then passes the name and the
 * portrait's tag to the camp screen. Choosing a sex refills the six cells and goes on to choose
 * the first portrait, which sets the tag and the large picture. The camp screen opens only with a
 * name that NameCheck has accepted.
 */
#include <fmt/format.h>

#include "core/events/AccountEvents.h"
#include "model/player/IconInfo.h"
#include "screens/login/BenameView.h"
#include "screens/login/CampChooseView.h"
#include "screens/login/NameField.h"
#include "ui/toolkit/Decorations.h"

namespace zorvy {

namespace {

constexpr int kPortraitsPerSex = 6;

std::string portraitOf(int tag) {
    const IconInfo::Portrait head = IconInfo::portraitOfTag(tag);
    return fmt::format("role_portrait_{}_{}.png", head.camp, head.index);
}

std::string cellName(int position) {
    return fmt::format("portrait_{}", position);
}

}  // namespace

ENBenameView::ENBenameView() : ViewBaseLogic("campChoose/ChoosePortraitView") {
    fullScene = true;
}

void ENBenameView::initEventListener() {
    registerEventListener<event::CampChoose_Close>([this] { closeView(); });
}

void ENBenameView::onOpen() {
    cutWhenEditingEnds(node<EditBox>("TextField_Hint"));
    for (int position = 1; position <= kPortraitsPerSex; ++position) {
        onClick(cellName(position), [this, position] { choosePortrait(position); });
    }
    onClick("Button_Male", [this] { chooseSex(SEXCHOICE::MALE); });
    onClick("Button_Female", [this] { chooseSex(SEXCHOICE::FEMALE); });
    onClick("Button_Create", [this] { create(); });
    highlightAsMainAction(button("Button_Create"));
    chooseSex(SEXCHOICE::MALE);
}

// Males have the tags 1 to 6 and females 7 to 12, so the third female portrait is 9. It reads
// sex_, which therefore has to be set before any portrait is looked up.
int ENBenameView::tagAt(int position) const {
    return sex_ == SEXCHOICE::MALE ? position : position + kPortraitsPerSex;
}

void ENBenameView::chooseSex(SEXCHOICE sex) {
    // Stores the new sex and compares the old one in a single step. sex_ starts empty, so the call
    // from onOpen() gets through and fills the cells, while a tap on the sex already chosen
    // returns and keeps the portrait.
    if (std::exchange(sex_, sex) == sex) return;
    button("Button_Male").setSelected(sex == SEXCHOICE::MALE);
    button("Button_Female").setSelected(sex == SEXCHOICE::FEMALE);
    for (int position = 1; position <= kPortraitsPerSex; ++position) {
        node(cellName(position)).child<Sprite>("Sprite_1").setPicture(portraitOf(tagAt(position)));
    }
    choosePortrait(1);
}

void ENBenameView::choosePortrait(int chosen) {
    portraitTag_ = tagAt(chosen);
    image("Image_4").setPicture(portraitOf(portraitTag_));
    for (int position = 1; position <= kPortraitsPerSex; ++position) {
        Button& cell = button(cellName(position));
        cell.setSelected(position == chosen);
        // Sparks are taken off every cell, the chosen one included, so that repeated taps do not
        // stack them.
        CCX::removeAroundParticleFrom(cell);
        if (position == chosen) CCX::createAroundParticleWith(cell, CCX::AroundStyle::Justice, true);
    }
}

void ENBenameView::create() {
    pulse(node("Button_Create"));
    if (const auto name = NameCheck::checkRoleName(node<EditBox>("TextField_Hint").getText())) {
        openScreen<ENCampChooseView>(*name, portraitTag_);
    }
}

}  // namespace zorvy
