#include "model/campwar/CampWarState.h"

namespace zorvy {
namespace {

/// The fields that both messages share under the same names.
template <class Data>
CampWarState common(const Data& data) {
    CampWarState state;
    state.morale = data.morale();
    state.score = data.score();
    state.cd = data.cd();
    state.portid = data.portid();
    state.camplist.assign(data.camplist().begin(), data.camplist().end());
    state.hasCampList = data.camplist_size() > 0;
    // Without a list the war stands as the three camps in their own order, with no resource and no city.
    if (!state.hasCampList) {
        for (int camp = 1; camp <= 3; ++camp) state.camplist.emplace_back().set_campid(camp);
    }
    state.moralelimit = data.moralelimit();
    state.starttime = data.starttime();
    state.endtime = data.endtime();
    state.detecttime = data.detecttime();
    state.bloodtimes = data.bloodtimes();
    state.bloodbuytimes = data.bloodbuytimes();
    state.countrybufflist.assign(data.countrybufflist().begin(), data.countrybufflist().end());
    state.autoplay = data.autoplay();
    state.openday = data.openday();
    return state;
}

}  // namespace

CampWarState CampWarState::of(const pb::DseCampBattleData& data) {
    CampWarState state = common(data);
    state.bosslist.assign(data.bosslist().begin(), data.bosslist().end());
    state.lastwinnercamp = data.lastwinnercamp();
    state.winning = data.winning();
    return state;
}

CampWarState CampWarState::of(const pb::DseGlobalCampBattleData& data) {
    CampWarState state = common(data);
    state.global = true;
    state.camp = data.camp();
    state.globalid = data.globalid();
    state.clearcdtimes = data.clearcdtimes();
    return state;
}

}  // namespace zorvy
