/*
 * Supplies the battle's models with their views and resource calls through the BattleStage
 * interface. It holds the scene and the head-up display weakly, so either may be gone before
 * closeViews() runs.
 */
#include "screens/battle/Install.h"

#include "model/battle/BattleStage.h"
#include "screens/battle/BattleResManager.h"
#include "screens/battle/BattleUIViewLogic.h"
#include "screens/battle/BattleViewLogic.h"
#include "ui/screen/ArmatureDataCache.h"

namespace zorvy {

namespace {

class BattleScreens : public BattleStage {
public:
    void openViews(const BattleScenery& scenery) override {
        scene_ = openScreen<BattleViewLogic>(scenery);
        hud_ = openScreen<BattleUIViewLogic>();
    }

    void closeViews() override {
        if (hud_) hud_->closeAtOnce();
        if (scene_) scene_->closeAtOnce();
    }

    void startLoad() override { BattleResManager::get().startLoad(); }
    void preloadSkills(const pb::BattleInfo& record) override { BattleResManager::parsetRegeSillTank(record); }
    // The qualifier reaches the free function; the bare name would make this method call itself
    // without end.
    void cleanCache() override { zorvy::cleanCache(); }

private:
    Weak<BattleViewLogic> scene_;
    Weak<BattleUIViewLogic> hud_;
};

}  // namespace

void installBattle() {
    Run::current().provide<BattleStage>(std::make_unique<BattleScreens>());
}

}  // namespace zorvy
