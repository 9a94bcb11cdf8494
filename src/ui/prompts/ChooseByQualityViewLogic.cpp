/*
 * Offers a tick box per quality and, on confirming, hands the caller two lists, unticked first,
 * that together cover each quality on offer.
 */
#include "ui/prompts/ChooseByQualityViewLogic.h"

#include <fmt/format.h>

#include <algorithm>

namespace zorvy {

namespace {
constexpr int kHighestQuality = 5;
}

ChooseByQualityViewLogic::ChooseByQualityViewLogic(route::ChooseByQuality options)
    : ViewBaseLogic("common/ChooseByQualityView", THIRD_LYAER), options_(std::move(options)) {}

void ChooseByQualityViewLogic::onOpen() {
    closeOnClick();
    onClick("btn_ok", [this] { confirm(); });
    // With highest at 3, check_4 and check_5 are hidden; at 5 or above the loop does not run.
    for (int quality = options_.highest + 1; quality <= kHighestQuality; ++quality) {
        node(fmt::format("check_{}", quality)).setVisible(false);
    }
}

void ChooseByQualityViewLogic::confirm() {
    std::vector<int> unticked;
    std::vector<int> ticked;
    // The same range as the visible boxes, so a hidden box enters neither list.
    for (int quality = 1; quality <= std::min(options_.highest, kHighestQuality); ++quality) {
        (button(fmt::format("check_{}", quality)).isSelected() ? ticked : unticked).push_back(quality);
    }
    closeView();
    if (options_.onChosen) options_.onChosen(unticked, ticked);
}

}  // namespace zorvy
