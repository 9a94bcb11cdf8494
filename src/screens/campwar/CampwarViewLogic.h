#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/TextPiece.h"
#include "engine/scene/FrameScheduler.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

class CountDownNode;
class CompRollText;
struct CampWarState;

/// The lines of the attacks on the player, newest brightest, and the dialog that tells a beaten player that they are
/// back at their home port, once their own clash has been shown.
class CampwarBattleMSGHelper {
public:
    struct Record {
        std::string name;
        int moraleLost = 0;
        int moraleLeft = 0;
        int camp = 0;
        std::string npcMark;
    };

    explicit CampwarBattleMSGHelper(ViewBaseLogic& screen);
    ~CampwarBattleMSGHelper();

    void onAttack(int id, const std::vector<std::string>& param, bool global);
    void onBattleShown(bool shown);
    const std::vector<Record>& records() const { return records_; }
    /// The opacity of the line of that record, counting from 0 in the order they came.
    int opacityOf(int index) const;
    static std::string shownName(const Record& record);

private:
    void checkDefeat();

    ViewBaseLogic& screen_;
    std::vector<Record> records_;
    bool battleShown_ = false;
    bool defeatWaits_ = false;
    Ref<TableViewLogic<int>> list_;
    std::vector<Subscription> listeners_;
};

/// The battle screen over the war map: morale, merit, the port, the camps, the cool-down, the time left, the
/// purchases, auto-play, the marquee and the attacks on the player.
class CampwarViewLogic : public ViewBaseLogic {
public:
    CampwarViewLogic();
    ~CampwarViewLogic() override;

    void refreshEndTime(const std::string& endTime);
    CampwarBattleMSGHelper* attacks() const { return attacks_.get(); }

private:
    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;
    void setCovered(bool visible, std::optional<LAYER_TYPE> by) override;

    void onData();
    /// The detection button's own caption, in the place of the one that says a detection runs.
    void offerDetection();
    void showAutoPlay(bool autoplay);
    void showCampNotice();
    void onMove(int res);
    void onAutoPlayReply(int res, int autoplay);
    void buyDetection();
    void buyBlood();
    void buyClearing();
    void confirm(bool& flag, const std::string& title, const std::string& text, const TextPieces& values,
                 std::function<void()> action);
    std::string tip() const;

    bool global_;
    std::int64_t detectTime_ = 0;
    int bloodTimes_ = 0;
    int bloodBought_ = 0;
    int morale_ = 0;
    int cleared_ = 0;
    int port_ = 0;
    double lastEndRefresh_ = 0;
    bool endRefreshed_ = false;
    bool doubleShown_ = false;
    TimerId autoTimer_{};
    int autoDots_ = 0;
    std::string autoText_;
    Ref<CountDownNode> endCountdown_;
    Ref<CountDownNode> actionCountdown_;
    Ref<CountDownNode> detectCountdown_;
    Ref<CompRollText> marquee_;
    std::unique_ptr<CampwarBattleMSGHelper> attacks_;
};

}  // namespace zorvy
