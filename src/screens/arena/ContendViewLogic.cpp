/*
 * Shows a card for each mode of kCards and sends a tap on it to ContendData::openViewByID. Opening
 * the screen and both player events lead to showModes, which matches the model's entries to the
 * cards by mode and redraws them all. A timer calls showRecovery alone each second, so the
 * countdown moves without touching the cards.
 */
#include "screens/arena/ContendViewLogic.h"

#include <fmt/format.h>

#include "core/GuideType.h"
#include "core/Lang.h"
#include "core/Time.h"
#include "core/events/ContestEvents.h"
#include "core/events/PlayerEvents.h"
#include "model/arena/ContendData.h"
#include "model/arena/GrabTreasureManager.h"
#include "model/player/PlayerData.h"

namespace zorvy {
namespace {

using Mode = ContendData::STATE_PVP;

struct ModeCard {
    Mode mode;
    const char* node;
};

constexpr ModeCard kCards[] = {{Mode::_PVP_1, "mode_arena"}, {Mode::_PVP_2, "mode_hunt"}, {Mode::_PVP_3, "mode_mine"}};

void fillCard(Node& card, const ContendData::Entry& entry) {
    card.child("picture").setGrey(!entry.isOpen);
    card.child("open").setVisible(entry.isOpen);
    card.child("locked").setVisible(!entry.isOpen);
    card.child<Label>("txt_tokens").setString(fmt::format("{}/{}", entry.tokens, entry.maxTokens));
    card.child<Label>("txt_level").setString(getLang("%d级开启", entry.openLevel));
}

}  // namespace

ContendViewLogic::ContendViewLogic() : GuidedViewLogic("arena/Contend") {
    mainMenuEvent = true;
}

void ContendViewLogic::initEventListener() {
    registerEventListener<event::Update_Contend>([this] { showModes(); });
    registerEventListener<event::UserDataUpdate>([this] { showModes(); });
}

void ContendViewLogic::onOpen() {
    showTopBar("挑 战", BaseInfoHelper::HONOUR);
    for (const ModeCard& card : kCards) {
        // A closed mode keeps its handler too: isOpen changes only how the card looks, and is not
        // checked before the call.
        onGuidedClick(node(card.node), [mode = card.mode] { ContendData::openViewByID(mode); });
    }
    showModes();
    everySecond([this] { showRecovery(); });
}

std::vector<GuidedViewLogic::Target> ContendViewLogic::guideTargets() {
    return {{{GuideType::ArenaView_Open}, &node("mode_arena")}, {{GuideType::GrabView_Open}, &node("mode_hunt")}};
}

void ContendViewLogic::showModes() {
    // Must come before getData, so that the entries read are those it has just set.
    ContendData::get().setData();
    const std::vector<ContendData::Entry>& entries = ContendData::get().getData();
    for (const ModeCard& card : kCards) {
        // A mode without an entry hides its card, while one with a closed entry stays in view and
        // shows its lock.
        const auto entry = std::ranges::find(entries, card.mode, &ContendData::Entry::id);
        node(card.node).setVisible(entry != entries.end());
        if (entry != entries.end()) fillCard(node(card.node), *entry);
    }
    showRecovery();
}

void ContendViewLogic::showRecovery() {
    // A count above the maximum reads as full as well.
    const bool full = PlayerData::get().rob >= GrabTreasureManager::_max_rob_num;
    const std::string wait = Time::gap(GrabTreasureManager::GetRobRecoverTime(), Time::GapForm::Full);
    text("txt_recovery").setString(full ? getLang("挑战令已满") : getLang("下一枚挑战令恢复：%s", wait));
}

}  // namespace zorvy
