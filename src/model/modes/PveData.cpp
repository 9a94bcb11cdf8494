/*
 * Keeps the player's campaign progress as the server reports it and answers the screens' questions
 * from it. The handlers registered in init fill the records, the highest cleared ids and the star
 * totals, then post events that tell the screens to read again. What is open or newest is not
 * stored: it is worked out through getNextStageId from the highest cleared id and the sorted id
 * lists that the constructor takes from the tables. Requests change no record themselves; their
 * replies come back through the same handlers.
 */
#include "model/modes/PveData.h"

#include <algorithm>

#include "core/Analytics.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Time.h"
#include "core/Utils.h"
#include "core/Wallet.h"
#include "core/events/BattleEvents.h"
#include "core/events/BattlePlaybackEvents.h"
#include "core/events/CampaignEvents.h"
#include "core/events/ContestEvents.h"
#include "core/events/MenuEvents.h"
#include "core/events/PlayerEvents.h"
#include "engine/art/PictureCatalogue.h"
#include "engine/layout/LayoutPictures.h"
#include "engine/scene/Director.h"
#include "model/modes/LittleViewManage.h"
#include "tables/CampaignTables.h"

namespace zorvy {
namespace {

constexpr int kNoResetsLeft = 3;
constexpr int kDiamondsShort = 4;

// Keeps the order of the table's rows. getNextStageId does a binary search on the result, so the
// rows must ascend by id.
template <class Row>
std::vector<int> idsBelow(int limit) {
    std::vector<int> ids;
    for (const Row& row : Row::all()) {
        if (row.id < limit) ids.push_back(row.id);
    }
    return ids;
}

// When the range is empty the low bound wins: within(5, 1, 0) is 1.
int within(int value, int low, int high) {
    return std::max(low, std::min(value, high));
}

/// Keeps the counts of a record in a range in which they can be added up.
pb::StageData checked(pb::StageData record) {
    // An absent star count stays absent, because getCustomStar treats a record without one
    // differently from a record with zero.
    if (record.has_star()) record.set_star(within(record.star(), 0, kStarsPerStage));
    record.set_todaycount(std::max(record.todaycount(), 0));
    record.set_todaybuycnt(std::max(record.todaybuycnt(), 0));
    return record;
}

}  // namespace

// Members are initialised in the order of their declaration, so _idsStageHard must stay declared
// before _stageHardMax, which takes its size. The limit on the elite ids keeps the daily events
// out of the way through the campaign.
PveData::PveData()
    : _idsStageNor(idsBelow<StageDataTemplate>(std::numeric_limits<int>::max())),
      _idsStageHard(idsBelow<StageSpecialDataTemplate>(kDailyEventBase)),
      _stageHardMax(static_cast<int>(_idsStageHard.size())),
      _campaignMax(CampaignDataTemplate::rowCount()),
      _areaIdMin(AreaDataTemplate::nearest(0).id),
      _areaIdMax(AreaDataTemplate::nearest(std::numeric_limits<int>::max()).id) {}

void PveData::init() {
    registerNetListener(&PveData::onDseResetStageCount);
    registerNetListener(&PveData::onDseStageData);
    registerNetListener(&PveData::onDseStageList);
    registerNetListener(&PveData::onDseLastStageID);
    registerNetListener(&PveData::setStageStarDataByType);
    registerNetListener(&PveData::onDseStageStarResData);
    registerEventListener<event::UserLevelUp>([this] { _bIsUserLevelIp = true; });
    registerEventListener<event::BaseScene_Done>([this] {
        // Set only while it is zero. If each return to the base scene renewed it, checkStar could
        // miss that the day has changed.
        if (criticalSec_ == 0) criticalSec_ = Time::getNewDayCriticalSec();
        reqStageList(0, StageKind::Elite);
    });
}

// Finds the first id above the given one, which need not be in the table itself. With ids 10, 20
// and 30, both 10 and 15 lead to 20, while 30 gives 30 again. Callers recognise the end by getting
// back the id they passed.
int PveData::getNextStageId(StageKind kind, std::optional<int> stageid) const {
    const bool normal = kind == StageKind::Normal;
    const std::vector<int>& ids = normal ? _idsStageNor : _idsStageHard;
    const int from = stageid.value_or(normal ? _lastStageid : _lastHardid);
    const auto next = std::ranges::upper_bound(ids, from);
    return next == ids.end() ? from : *next;
}

PveData::Position PveData::getCamId(StageKind kind) const {
    const StageIdParts next = parserStageID(getNextStageId(kind));
    if (kind == StageKind::Normal) return {next.area, next.campaign};
    // The stage part of an elite id is its campaign's number, and the area follows from that.
    return {areaOfCampaign(next.stage), next.stage};
}

bool PveData::canEntryCamByIdx(StageKind kind, int area, int camIdx) const {
    // camIdx starts again in each area while getCamId counts campaigns through all areas, so
    // campaignOf converts it before the comparison.
    return canEntryNextArea(kind, area) && campaignOf(area, camIdx) <= getCamId(kind).campaign;
}

bool PveData::canEntryNextArea(StageKind kind, int area) const {
    return (kind == StageKind::Normal || kind == StageKind::Elite) && area <= getCamId(kind).area;
}

// Once everything is cleared, the last stage remains the newest, since it is its own successor.
PveData::StageAccess PveData::canEntryNorByStageID(int stageid) const {
    const int newest = getNextStageId(StageKind::Normal);
    return {stageid <= newest, stageid == newest};
}

bool PveData::canRealEnterByStageID(StageKind kind, int stageid) const {
    if (kind == StageKind::Normal) return stageid <= _lastStageid;
    return kind == StageKind::Elite && stageid <= _lastHardid;
}

bool PveData::isTheEndStageId(int stageId) const {
    // The last stage is its own successor before and after it is won, so only the stars in its
    // record show the victory. Without a loaded record the answer is false.
    return getNextStageId(StageKind::Normal, stageId) == stageId && getStageData(StageKind::Normal, stageId).star() > 0;
}

PveData::NextStage PveData::isLastCustom(int stageid) const {
    const int next = getNextStageId(StageKind::Normal, stageid);
    return {next == stageid || parserStageID(stageid).campaign < parserStageID(next).campaign, next};
}

bool PveData::IsLastStageInArea() const {
    const int next = getNextStageId(StageKind::Normal, _lastBattleStageID);
    // The successor is the newest stage only after the victory has raised _lastStageid, so ask
    // after onDseStageData has run. An area closed long ago fails here because its successor has
    // been cleared too.
    return parserStageID(_lastBattleStageID).area < parserStageID(next).area && canEntryNorByStageID(next).newest;
}

// A dir of 0 only brings the area into range, which is how onDseLastStageID uses it.
int PveData::switchArea(int dir, int area) {
    return _curArea = within(area + dir, _areaIdMin, _areaIdMax);
}

std::string PveData::layoutOfArea(int area) {
    return fmt::format("campaign/Fighting_area{}", area - kFirstArea + 1);
}

void PveData::selectCampaign(int cam) {
    _curCam = within(cam, 1, _campaignMax);
}

int PveData::switchHardCustom(int campaign, int dir) {
    return _hardCustomIdx = within(campaign + dir, 1, _stageHardMax);
}

// The reference is to the held record, which store overwrites in place. Copy a value that must
// outlive the next update, as onDseStageData does with the former stars.
const pb::StageData& PveData::getStageData(StageKind kind, int id) const {
    const Records& records = recordsOf(kind);
    const auto found = records.find(id);
    return found == records.end() ? pb::StageData::default_instance() : found->second;
}

int PveData::getCustomStar(StageKind kind, int id) const {
    const pb::StageData& record = getStageData(kind, id);
    if (kind == StageKind::Normal) return record.has_star() ? record.star() : int{id <= _lastStageid};
    return kind == StageKind::Elite ? record.star() : 0;
}

PveData::CampaignStars PveData::getCamStar(StageKind kind, int area, int cam) const {
    if (kind != StageKind::Normal) {
        const int stars = getCustomStar(kind, eliteStageId(cam));
        return {stars, stars};
    }
    int stages = 0;
    int stars = 0;
    // Stage numbers start at 1, so the condition looks one ahead and the body then steps onto the
    // stage it found. Counting ends at the first number missing from the table.
    while (stages < kMostStagesInCampaign && StageDataTemplate::find(normalStageId(area, cam, stages + 1))) {
        stars += getStageData(kind, normalStageId(area, cam, ++stages)).star();
    }
    // The total from login stands in only when the loaded records add up to nothing.
    if (stars == 0 && campaignStars_.contains(cam)) stars = campaignStars_.at(cam);
    // The division rounds down, so a grade of 3 needs full stars everywhere: 14 stars in 5 stages
    // give 2, and 15 give 3. A campaign without stages gets 0 instead of a division by zero.
    return {stages == 0 ? 0 : std::min(stars / stages, kStarsPerStage), stars};
}

void PveData::AddSweepTimes(int times) {
    // Added as doubles, so the sum cannot overflow an int before saturate converts it.
    _sweeptimes = saturate(static_cast<double>(_sweeptimes) + times);
}

void PveData::checkStar(int cam, StageKind kind) {
    // Must come before the test below: it clears the marks of loaded lists, so that a new day
    // leads to a request and not to an answer from old records.
    if (Time::isNewDayFirst(criticalSec_)) forgetYesterday();
    if (kind == StageKind::Normal ? loadedCampaigns_.contains(cam) : eliteListLoaded_) {
        postEvent(event::StageListUpdate{});
    } else {
        reqStageList(cam, kind);
    }
}

// A normal stage keeps yesterday's counts until its campaign's list comes again.
void PveData::forgetYesterday() {
    loadedCampaigns_.clear();
    eliteListLoaded_ = false;
    // Elite counts drop to zero at once, without waiting for the new list. The stars stay, as they
    // do not belong to a day.
    for (auto& [id, record] : eliteRecords_) {
        record.set_todaycount(0);
        record.set_todaybuycnt(0);
    }
}

void PveData::checkHardStar() {
    // When the list is held nothing is posted, unlike in checkStar.
    if (!eliteListLoaded_) checkStar(0, StageKind::Elite);
}

void PveData::reqStageList(int campaignID, StageKind kind) {
    pb::DceStageList request;
    request.set_campaignid(campaignID);
    request.set_type(static_cast<int>(kind));
    sendRequest(request);
}

void PveData::reqResetStage(int stageID) {
    pb::DceResetStageCount request;
    request.set_stageid(stageID);
    sendRequest(request);
}

void PveData::reqStageStar() {
    sendRequest(pb::DceLastStageID{});
}

void PveData::reqBattleStart(int stageId, StageKind kind, SweepType sweep) {
    if (stageId == 0) return;
    // Noted before the fight, because a victory moves the newest stage on and the answer would
    // then be lost.
    _bShowNewStage = canEntryNorByStageID(stageId).newest;
    _bIsInBattle = true;
    const std::string target = std::to_string(stageId);
    Analytics::get().setQuest(target, static_cast<int>(kind), QuestStatus::Started);
    postEvent(
        event::Battle_Enter{.targetID = target, .type = static_cast<int>(kind), .sweep = static_cast<int>(sweep)});
}

void PveData::reqBattleSweet(int stageId, StageKind kind, SweepType sweep) {
    _bIsInBattle = false;
    _bEnterSweep = kind == StageKind::Normal;
    postEvent(event::Battle_Sweep{
        .targetID = std::to_string(stageId), .type = static_cast<int>(kind), .sweep = static_cast<int>(sweep)});
}

void PveData::store(StageKind kind, const pb::StageData& record) {
    if (kind == StageKind::Normal) {
        normalRecords_[record.stageid()] = checked(record);
    } else if (kind == StageKind::Elite) {
        eliteRecords_[record.stageid()] = checked(record);
        // Lists may come in any order, so only a higher id counts. The normal counterpart,
        // _lastStageid, is raised by the callers and not here.
        _lastHardid = std::max(_lastHardid, record.stageid());
    }
}

void PveData::onDseResetStageCount(const pb::DseResetStageCount& reply) {
    if (reply.res() == kNoResetsLeft) {
        flyWord(getLang("已经达到最大可够买次数"));
    } else if (reply.res() == kDiamondsShort) {
        showPayDlg();
    } else if (reply.res() == 0) {
        flyWord(getLang("征服次数已重置"));
        postEvent(event::StageReseted{reply.stageid()});
    }
}

void PveData::onDseStageData(const pb::DseStageData& news) {
    if (!news.has_stage()) return;
    const auto kind = static_cast<StageKind>(news.type());
    const int id = news.stage().stageid();
    // Read before store replaces the record. Going from 2 stars to 3 makes isFirst_ true; a repeat
    // with 3 does not.
    const int formerStars = getStageData(kind, id).star();
    isFirst_ = news.stage().star() == kStarsPerStage && formerStars < kStarsPerStage;
    postEvent(event::Battle_Skip_Show{formerStars});
    store(kind, news.stage());
    // The ids of the daily events lie among those of the later areas, which they must not open.
    if (kind == StageKind::Normal) _lastStageid = std::max(_lastStageid, id);
    postEvent(event::StageListUpdate{id});
}

void PveData::onDseStageList(const pb::DseStageList& list) {
    if (list.has_sweeptimes()) _sweeptimes = std::max(list.sweeptimes(), 0);
    const auto kind = static_cast<StageKind>(list.type());
    // An empty list counts as loaded too, so checkStar does not ask for it again that day.
    if (kind == StageKind::Normal) loadedCampaigns_.insert(list.campaignid());
    if (kind == StageKind::Elite) eliteListLoaded_ = true;
    for (const pb::StageData& record : list.stage()) store(kind, record);
    // store drops records of this kind, so they go to LittleViewManage.
    if (kind == StageKind::DailyEvent && !list.stage().empty()) {
        for (const pb::StageData& record : list.stage()) {
            LittleViewManage::get()._stagList[record.stageid()] = checked(record);
        }
        postEvent(event::Update_GoldAndTech{});
    }
    postEvent(event::StageListUpdate{});
}

void PveData::onDseLastStageID(const pb::DseLastStageID& progress) {
    for (const pb::StageData& total : progress.stagedatalist()) {
        campaignStars_[parserStageID(total.stageid()).campaign] = std::max(total.star(), 0);
    }
    // Replaces the held id even with a lower one, unlike onDseStageData, which only raises it.
    if (progress.has_laststageid()) _lastStageid = std::max(progress.laststageid(), kNoNormalStage);
    // Only the first such message places the selection; later ones must not move the page the
    // player is on. This needs _lastStageid from above, and drawAreaAhead needs the area chosen
    // here.
    if (!std::exchange(selectionSet_, true)) {
        const StageIdParts last = parserStageID(_lastStageid);
        // When the last cleared stage closed its area, the next stage lies in the following one,
        // and that area is opened.
        switchArea(0, std::max(last.area, getCamId(StageKind::Normal).area));
        selectCampaign(last.campaign);
        drawAreaAhead();
    }
    postEvent(event::StageLastStageId{});
}

void PveData::drawAreaAhead() const {
    // A run without pictures, such as a model's test, makes none for this.
    PictureCatalogue* catalogue = Run::current().find<PictureCatalogue>();
    const Director* director = Run::current().find<Director>();
    if (!catalogue || !director) return;
    // The common art draws every area's chart in the order of their names, so the one that the campaign opens on
    // may come late.
    catalogue->drawFirst("campaignArea", picturesOfLayout(layoutOfArea(_curArea)), director->getPixelScale());
}

}  // namespace zorvy
