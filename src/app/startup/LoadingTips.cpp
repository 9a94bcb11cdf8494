/*
 * Looks up tips by row number, counted from 1: with ten rows, getOneTip draws from 1 to 9 and
 * getTheOneTip takes row 10.
 */
#include "app/startup/LoadingTips.h"

#include "base/Random.h"
#include "tables/TipsTables.h"

namespace zorvy {

std::string getOneTip() {
    return TipsTemplate::findOrBlank(Random::get().integer(1, TipsTemplate::rowCount() - 1)).content;
}

std::string getTheOneTip() {
    return TipsTemplate::findOrBlank(TipsTemplate::rowCount()).content;
}

}  // namespace zorvy
