#pragma once

#include <array>
#include <map>
#include <optional>

#include "model/battle/BattleStage.h"
#include "protocol/battle.pb.h"
#include "screens/battle/BattleSkillManager.h"
#include "screens/battle/BattleSlots.h"
#include "screens/battle/TankBullet.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

class TankLogic;
class TankTextLogic;
enum class BossKind;

/// The sea on which a battle is played back. It decides nothing: it turns the playback's events into work for its ship
/// units. It stays open for a replay and for the next battle, and sets its fleets up again in place.
class BattleViewLogic : public ViewBaseLogic {
public:
    explicit BattleViewLogic(BattleScenery scenery);
    ~BattleViewLogic() override;

    /// Dims or restores all ships.
    void setAllOpacity(int opacity);
    /// Darkens the sea behind the ships; hidden unless a skill shows it.
    Node& getMask() { return *mask_; }
    /// By the ship's id in the record; null for one that is not, and has not been, on the field.
    TankLogic* findUnit(const std::string& id) const;

protected:
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;

private:
    struct Slot {
        Node* node = nullptr;
        Vec2 home;
        float scale = 1;
        int zOrder = 0;
        Ref<TankTextLogic> text;
        Ref<TankLogic> unit;
    };
    using Side = std::array<Slot, kFieldSlots>;

    void chooseBgByID(int bgId);
    void bindSlots(bool right);
    void setBattle(bool replay);
    void clearUnits();
    void setUpSide(bool right);
    void preloadReserveTank(bool right);
    BossKind bossKindOf(const pb::BattleTank& defender) const;
    void placeSlot(Slot& slot, bool right, BossKind boss);
    TankLogic& createTankData(const pb::BattleTank& ship, bool right, int index, BossKind boss);
    const pb::BattlePlayer& playerOf(bool right) const {
        return right ? battleInfo_.defplayer() : battleInfo_.atkplayer();
    }

    void activeTank(const pb::BattleAction& action, bool active);
    void playAttack(const pb::BattleAction& action);
    void playReserveUp(const pb::BattleAction& action);
    void playReserveUpEnd();
    void battleEnd();
    void battleReplay();
    void stopShaking();

    BattleScenery scenery_;
    pb::DseBattleStart battleInfo_;
    Vec2 posOrg_;
    Ref<Node> mask_;
    /// The left side, then the right.
    std::array<Side, 2> sides_;
    std::map<std::string, Ref<TankLogic>> tanksData_;
    /// Also those whose id another ship has taken.
    std::vector<Ref<TankLogic>> units_;
    /// Those that sailed in during the battle, which leave with its end.
    std::vector<Ref<TankLogic>> reserves_;
    TankBullet bullets_;
    std::optional<BattleSkillManager> skills_;
    /// The ships of the current reserve step, and how many of them have arrived.
    int reserveUpNum_ = 0;
    int reserveCompleteNum_ = 0;
};

}  // namespace zorvy
