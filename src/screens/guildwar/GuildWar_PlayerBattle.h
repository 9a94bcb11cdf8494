#pragma once

#include <string>
#include <vector>

#include "core/events/GuildWarEvents.h"
#include "ui/screen/ViewBaseLogic.h"

namespace pb {
class GuildBattleData;
}

namespace zorvy {

class GuildWar_PlayerNode;
class Label;
class ScrollView;
struct GuildWarMap;

/// One round of the guild war: the twenty places of one side on a sea map that scrolls, both guilds' standing, the
/// countdown, and the stars won flying home after a battle.
class GuildWar_PlayerBattle : public ViewBaseLogic {
public:
    static constexpr int kPlaces = 20;

    GuildWar_PlayerBattle();

    void UpdateList(bool isReview = false);
    void updateTitle();
    void updateNode();
    void TickSec();
    /// The node from which won stars fly.
    void setFlightOrigin(GuildWar_PlayerNode* node);

private:
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;

    void guarded(std::string_view name, std::function<void()> action);
    void hear(event::GuildWarView::Kind kind);
    void hearOption(const event::GuildWarOpt& option);
    void showBuyButton();
    void showSide(bool own);
    /// The mark under the button of the side on show.
    void showSideMarks();
    void buildMap();
    void scrollToNode(const std::string& id);
    void showTitle(int side, const pb::GuildBattleData& guild, const GuildWarMap& map, std::int64_t stars);
    void endOfAttack(int starTemp, int starLast);
    void flyStars(int count);

    ScrollView* map_ = nullptr;
    std::vector<Ref<GuildWar_PlayerNode>> _voList;
    Weak<GuildWar_PlayerNode> _fxOrgLogic;
    Ref<Label> emptyEnemy_;
    bool _isWarAttackUpdate = false;
    TimerId nodeRefresh_{};
    TimerId starFlight_{};
    std::string attacksFormat_;
    std::string nameFormat_;
};

}  // namespace zorvy
