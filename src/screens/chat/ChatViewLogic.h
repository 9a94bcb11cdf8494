#pragma once

#include <cstdint>
#include <string>

#include "engine/widgets/EditBox.h"
#include "screens/chat/ChatNode.h"
#include "ui/toolkit/TabGroup.h"
#include "ui/toolkit/TableViewLogic.h"

namespace pb {
class DseBattleReply;
}

namespace zorvy {

/// The chat panel, which slides in over whatever screen is showing. Once made, it stays open for the rest of the run.
class ChatViewLogic : public ViewBaseLogic {
public:
    ChatViewLogic();

    bool isShown() const { return _isOpen; }
    void toShow(bool force);
    void toHide();
    void showSideButton(bool visible);
    /// Shows the current tab and marks it read. After a tap the list goes to its newest line.
    void update(bool fromTap);
    void setPlayerName(const std::string& name);
    void sendPrivateContent();
    void onSendDone(int label);

    void closeView(CloseRequest = {}) override {}

private:
    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;
    void bindInputs();
    EditBox& inputOf(int label);
    void resetInputDef();
    void showUnreadDots();

    void onTapLabel(int label);
    void onTapSendAll();
    void onTapSendPlayer();
    void onTapClose();
    void onChatBattleReplay(const pb::DseBattleReply& reply);

    Ref<TabGroup> tabs_;
    Ref<TableViewLogic<ChatEntry, ChatNode>> lines_;
    bool _isOpen = false;
    /// In whole seconds. The tap that ends the editing must not also choose another receiver.
    std::int64_t privateEditEnd_ = 0;
};

}  // namespace zorvy
