/*
 * Forwards chat calls to a panel made on first need and decides when its side button shows. Only
 * show, and a wish to see the button, create the panel; hiding, refreshing and the calls about
 * sending do nothing without one. Each view event restarts a short timer, and when it runs out the
 * top screen and the stack settle the button.
 */
#include "screens/chat/ChatWindow.h"

#include "core/events/SocialEvents.h"
#include "core/events/ViewEvents.h"
#include "model/player/PlayerData.h"
#include "ui/screen/ViewStack.h"

namespace zorvy {
namespace {

/// Lets the screens that open and close together finish first.
constexpr double kButtonCheckDelay = 0.06;

bool isOnStack(std::string_view className) {
    return ViewStack::get().getLogicLvByName(className).depth < ViewStack::kNotFound;
}

bool wantsSideButton(BaseLogic& top) {
    const bool isNewcomer = PlayerData::get().level <= 1 && top.viewLevel <= BASE_LYAER;
    if (isNewcomer || isOnStack("BattleViewLogic")) return false;
    return isOnStack("TournamentViewLogic") || isOnStack("WorldBossViewLogic") ||
           top.getFramedLogic().getClassName() == "PopPlayerInfo";
}

}  // namespace

ChatWindow::ChatWindow() {
    registerEventListener<event::ViewOpt>([this] { onViewOpt(); });
    registerEventListener<event::Chat_ShowBtn>([this](const event::Chat_ShowBtn& wish) { showBtn(wish.visible); });
}

ChatViewLogic& ChatWindow::panel() {
    if (!panel_) panel_ = Weak<ChatViewLogic>(&openScreen<ChatViewLogic>());
    return *panel_.get();
}

void ChatWindow::show(const std::string& name, bool force) {
    if (!name.empty()) panel().setPlayerName(name);
    panel().toShow(force);
}

void ChatWindow::hide() {
    if (!panel_) return;
    panel_->toHide();
    // Has to follow toHide: the panel ignores the button while it is open, so the check must find
    // it closed.
    onViewOpt();
}

void ChatWindow::refresh() {
    if (panel_ && panel_->isShown()) panel_->update(false);
}

void ChatWindow::sendPrivateContent() {
    if (panel_) panel_->sendPrivateContent();
}

void ChatWindow::onSendDone(int label) {
    if (panel_) panel_->onSendDone(label);
}

bool ChatWindow::isOverCampWar() const {
    BaseLogic* top = ViewStack::get().getTopLogic();
    return top && top->getFramedLogic().getClassName() == "CampwarViewLogic";
}

void ChatWindow::onViewOpt() {
    // A burst of view events thus leaves one check, 0.06 seconds after the last of them.
    Scheduler::get().unschedule(buttonCheck_);
    buttonCheck_ = Scheduler::get().scheduleOnce(
        [this] {
            // With no top screen the button stays as it is.
            if (BaseLogic* top = ViewStack::get().getTopLogic()) showBtn(wantsSideButton(*top));
        },
        kButtonCheckDelay);
}

void ChatWindow::showBtn(bool visible) {
    // A wish to hide the button makes no panel just for that.
    if (visible || panel_) panel().showSideButton(visible);
    // After the panel is made, since its opening asks for a check too.
    Scheduler::get().unschedule(buttonCheck_);
}

}  // namespace zorvy
