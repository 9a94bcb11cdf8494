/*
 * Answers small lookups by number and holds two values that features share, the effect level and
 * the right menu's edge. Only the effect level is saved; the edge starts at 0 in each run.
 */
#include "core/Global.h"

#include <array>

#include "core/EventSystem.h"
#include "core/Lang.h"
#include "core/UserDefaultHelper.h"
#include "core/events/ViewEvents.h"

namespace zorvy {

namespace {

constexpr const char* kEffectLevelKey = "EffectLevel";

struct Remembered : Service<Remembered> {
    std::optional<int> effectLevel;
    float rightX = 0;
};

}  // namespace

std::string getCountry(int id) {
    constexpr std::array kCountries{"德国", "美国", "苏联", "英国", "法国", "意大利", "日本", "中国"};
    // Ids start at 1, so 8 is the last entry. The names are source-language keys that getLang
    // translates.
    return id >= 1 && id <= std::ssize(kCountries) ? getLang(kCountries[id - 1]) : "";
}

std::string getTankTypeImg(int type) {
    constexpr std::array kBadges{"id_big_04.png", "id_big_05.png", "id_big_03.png", "id_big_02.png", "id_big_01.png"};
    return type >= 1 && type <= std::ssize(kBadges) ? kBadges[type - 1] : "";
}

int getEffectLevel() {
    std::optional<int>& level = Remembered::get().effectLevel;
    // Reads the saved level on first use only; `level` is a reference, so this fills the cache.
    if (!level) level = UserDefaultHelper::get().getInteger(kEffectLevelKey, kHighEffects);
    return *level;
}

void setEffectLevel(int level) {
    if (level != kLowEffects && level != kHighEffects) return;
    // Set before the event goes out, so a listener that calls getEffectLevel already gets the new
    // level.
    Remembered::get().effectLevel = level;
    UserDefaultHelper::get().setInteger(kEffectLevelKey, level);
    postEvent(event::EffectLevel{level});
}

float getTheRightX() {
    return Remembered::get().rightX;
}

void setTheRightX(float x) {
    Remembered::get().rightX = x;
}

}  // namespace zorvy
