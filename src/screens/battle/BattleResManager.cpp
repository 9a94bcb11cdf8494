#include "screens/battle/BattleResManager.h"

#include <set>

#include "core/Prompts.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "protocol/battle_record.pb.h"
#include "tables/SkillTables.h"

namespace zorvy {

namespace {

constexpr std::array kCommonPictures{
    "battle/marker",     "battle/muzzle", "battle/plume",  "battle/ribbon",   "battle_fire",      "battle_torpedo_body",
    "battle_daodan_new", "battle_feiji1", "battle/flash",  "battle/fireball", "battle/foam_ring", "battle/debris",
    "battle/streak",     "battle/wave_0", "battle/wave_1", "battle/wave_2",   "fx/smoke",         "fx/flame",
    "fx/drop",           "spray_trail",   "kit/glow",
};

/// Particles show one picture at many sizes at once. Copies that were made one by one in mid-battle would lie on
/// different pages of the atlas, and each particle would take a draw call.
void makeSmallerAndLargerCopies(SpriteFrame& picture) {
    for (const float zoom : {.2f, .4f, 2.f}) picture.getRegion(zoom);
}

}  // namespace

void BattleResManager::startLoad() {
    if (pending_ > 0) return;
    completed_ = false;
    // The battle's pictures take few draw calls only while they share one page of the atlas.
    TextureCache::get().purge();
    pending_ = kCommonPictures.size();
    for (const char* picture : kCommonPictures) {
        TextureCache::get().loadInBackground(picture, [this](const auto&) { onLoaded(); });
    }
}

void BattleResManager::onLoaded() {
    if (--pending_ > 0) return;
    completed_ = true;
    for (const char* name : kCommonPictures) {
        if (const auto picture = TextureCache::get().getFrame(name)) makeSmallerAndLargerCopies(*picture);
    }
    Prompts::get().loadingCoverAsyncDone();
}

void BattleResManager::parsetRegeSillTank(const pb::BattleInfo& record) {
    std::set<int> skills;
    for (const pb::BattleRound& round : record.roundlist()) {
        for (const pb::BattleAction& action : round.actionlist()) skills.insert(action.skillid());
    }
    std::set<std::string> pictures;
    for (const int id : skills) {
        const SkillDataTemplate& skill = SkillDataTemplate::findOrBlank(id);
        if (skill.action_new.empty()) continue;
        for (const std::string& glyph : skill.skillname) pictures.insert({glyph + ".png", "light_" + glyph + ".png"});
    }
    for (const std::string& picture : pictures) TextureCache::get().loadInBackground(picture, [](const auto&) {});
}

}  // namespace zorvy
