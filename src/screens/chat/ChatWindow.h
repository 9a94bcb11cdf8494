#pragma once

#include "core/Scheduler.h"
#include "model/social/ChatPanel.h"
#include "net/Listener.h"
#include "screens/chat/ChatViewLogic.h"

namespace zorvy {

/// Keeps the run's one chat panel, and decides over which screens its side button shows.
class ChatWindow : public ChatPanel, public Listener {
public:
    ChatWindow();

    void show(const std::string& name, bool force) override;
    void hide() override;
    void refresh() override;
    void sendPrivateContent() override;
    void onSendDone(int label) override;
    bool isOverCampWar() const override;

private:
    /// Made on first use.
    ChatViewLogic& panel();
    void onViewOpt();
    void showBtn(bool visible);

    Weak<ChatViewLogic> panel_;
    TimerId buttonCheck_{};
};

}  // namespace zorvy
