/*
 * Fills the greeting once at opening, putting the level range and the lowest grade's name into the
 * label's own text.
 */
#include "screens/crossarena/GlobalArenaFirstLogic.h"

#include "core/Lang.h"
#include "model/arena/GlobalArenaManager.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

constexpr Color kHighlight{0x00, 0xFF, 0x72};

}  // namespace

GlobalArenaFirstLogic::GlobalArenaFirstLogic() : ViewBaseLogic("Energywar/EnergywarFirst", SECOND_LYAER) {}

void GlobalArenaFirstLogic::onOpen() {
    closeOnClick("btn");
    GlobalArenaManager& rules = GlobalArenaManager::get();
    const std::vector<GlobalArenaGrade>& grades = rules.band().getGradeList();
    // The last grade in the list is taken as the lowest; an empty list gives a default one, since
    // back() needs an element.
    const GlobalArenaGrade lowest = grades.empty() ? GlobalArenaGrade{} : grades.back();
    Label& description = text("txt_des_1");
    const float size = description.getFontSize();
    // The label's font size goes with both parameters, so they differ from the text around them in
    // colour alone.
    CCX::transformTextWithParams(description, description.getString(),
                                 {{rules.getLevelRangeString(), kHighlight, size}, {lowest.name, kHighlight, size}});
    image("Sprite_1").setPicture(lowest.icon);
}

}  // namespace zorvy
