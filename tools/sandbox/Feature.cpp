/*
 * Passes what features ask for on to the current GameServer: messages to send, delayed actions,
 * and hooks, which become listeners of its signals. A message sent through here has its absent
 * zeros written out first, a step that a direct call of GameServer::sendAsIs skips.
 */
#include "tools/sandbox/Feature.h"

namespace zorvy::sandbox {

void send(const Message& message) {
    GameServer::get().pushChanges();
    sendBeforeChanges(message);
}

void sendBeforeChanges(const Message& message) {
    // The caller's message is const and the zeros are written in place, so a copy of the same
    // concrete type takes them.
    const std::unique_ptr<Message> complete(message.New());
    complete->CopyFrom(message);
    writeOutZeros(*complete);
    GameServer::get().sendAsIs(*complete);
}

void after(double seconds, std::function<void()> action) {
    GameServer::get().after(seconds, std::move(action));
}

void onNewPlayer(std::function<void()> hook) {
    GameServer::get().creatingPlayer.connect(std::move(hook)).detach();
}

void onVeteran(std::function<void()> hook) {
    GameServer::get().creatingVeteran.connect(std::move(hook)).detach();
}

void onLogin(std::function<void()> hook) {
    GameServer::get().loggedIn.connect(std::move(hook)).detach();
}

void onNewDay(std::function<void()> hook) {
    GameServer::get().newDay.connect(std::move(hook)).detach();
}

void onCatchUp(std::function<void()> hook) {
    GameServer::get().catchingUp.connect(std::move(hook)).detach();
}

void onRecompute(std::function<void()> hook) {
    GameServer::get().recomputing.connect(std::move(hook)).detach();
}

}  // namespace zorvy::sandbox
