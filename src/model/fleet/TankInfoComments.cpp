// TankInfo: the players' comments on a ship kind.

#include <algorithm>

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Utils.h"
#include "core/events/FleetEvents.h"
#include "model/fleet/TankInfo.h"

namespace zorvy {
namespace {

/// So many comments can stand above the separator.
constexpr std::size_t kBestLiked = 3;

ShipCommentRow markerRow(ShipCommentRow::State state, std::size_t index) {
    ShipCommentRow row{.state = state};
    // The rank is the row's place counted from 1, so a separator at index 2 gets 3.
    row.comment.set_crank(static_cast<int>(index) + 1);
    return row;
}

}  // namespace

std::vector<ShipCommentRow> TankInfo::getShipCommentonData(const pb::DseGTCShipCommentDate& comments) {
    std::vector<ShipCommentRow> rows;
    for (const pb::ShipGTCCommentDetail& comment : comments.shipcommnetdetail()) {
        if (comment.has_ishow() && comment.ishow()) rows.push_back({.comment = comment});
    }
    // Sorting has to come first, because the count below looks only at the leading rows.
    sortOn(rows, SortOrder::Ascending, [](const ShipCommentRow& row) { return row.comment.crank(); });

    // The count doubles as the separator's position, which relies on liked comments ranking ahead
    // of the others.
    const auto liked = std::count_if(rows.begin(), rows.begin() + std::min(kBestLiked, rows.size()),
                                     [](const ShipCommentRow& row) { return row.comment.likwnum() > 0; });
    // A separator needs rows on both sides, so there is none when no comment is liked or all are.
    // Five comments with likes 9, 4, 0, 0, 0 get it at index 2, and the end row then has rank 7.
    if (liked != 0 && liked != std::ssize(rows)) {
        rows.insert(rows.begin() + liked, markerRow(ShipCommentRow::State::Separator, liked));
    }
    rows.push_back(markerRow(ShipCommentRow::State::End, rows.size()));
    return rows;
}

void TankInfo::onDseGTCShipCommentDate(const pb::DseGTCShipCommentDate& message) {
    comments_ = message;
    postEvent(event::Ship_Commenton_Update{});
}

void TankInfo::onDseWtGRes(const pb::DseWtGRes& reply) {
    static constexpr const char* kTexts[] = {"txt_tips_success_1", "txt_tips_success_2", "txt_tips_failed_1",
                                             "txt_tips_failed_2"};
    // Results 1 to 4 pick a text by position; other values show nothing.
    if (reply.res() >= 1 && reply.res() <= std::ssize(kTexts)) showTips(getLang(kTexts[reply.res() - 1]));
}

}  // namespace zorvy
