#pragma once

#include "model/social/ChatEntry.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// A row of the chat panel, for any kind of entry on any tab.
class ChatNode : public ViewBaseLogic {
public:
    /// The `type` of a request for a shared battle.
    static constexpr int kReplayFromChat = 2;

    ChatNode();
    void UpdateInfo(const ChatEntry& entry, int index);

private:
    void onOpen() override;
    void showSender();
    void showAction();
    void onTapHead();
    void onTapPanel();
    void onTapRelease();
    /// A shared battle, which the world tab shows as such with its replay.
    bool showsBattle() const;

    ChatEntry entry_;
    /// The tab that it was filled for.
    int label_ = 0;
};

}  // namespace zorvy
