// The panels that the cross-server arena's main screen hosts in its own layout: the exchange, the ranking, the
// worship and the highlights. Each is built the first time its tab is chosen in a visit, and let go when the screen
// closes.
#pragma once

#include <optional>
#include <vector>

#include "base/Signal.h"
#include "components/shop/ShopItem.h"
#include "model/modes/GlobalArenaRecords.h"
#include "protocol/ranking.pb.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

class RankNode;

/// Goods bought with the fuel.
class GlobalArenaExchangeHelper {
public:
    void show(ViewBaseLogic& viewLogic);
    void update();
    /// The fuel, as the tab shows it.
    void showScore();
    void uninit();

private:
    ViewBaseLogic* view_ = nullptr;
    Ref<WareList> list_;
    std::vector<Subscription> listeners_;
};

/// One row of the cross-server ranking.
class GlobalArenaRankRow : public ViewBaseLogic {
public:
    GlobalArenaRankRow();
    void UpdateInfo(const pb::RankPlayer& row, int index = 0);
};

/// The cross-server ranking, which the main screen asks for each time the tab is chosen.
class GlobalArenaRankHelper {
public:
    void show(ViewBaseLogic& viewLogic);
    void uninit();

private:
    void onRankList(const pb::DseRankList& reply);

    ViewBaseLogic* view_ = nullptr;
    std::string rankFormat_;
    Ref<TableViewLogic<pb::RankPlayer, GlobalArenaRankRow>> list_;
    std::optional<Subscription> listening_;
};

/// The champions of each level band, paged, with the worship button of the main screen's bottom bar.
class GlobalArenaWorshipLogic : public ViewBaseLogic {
public:
    explicit GlobalArenaWorshipLogic(ViewBaseLogic& host);

    void refreshData();
    void refreshPlayerData();
    void update();
    /// The main screen's worship button.
    void tapWorship();

private:
    void initEventListener() override;
    void onOpen() override;
    void openChampion(int slot);

    ViewBaseLogic& host_;
    std::vector<std::pair<int, std::vector<GlobalArenaEntry>>> data_;
    int index_ = 1;
    int selfIndex_ = 1;
    int levelRange_ = 0;
    std::string titlePrefix_;
    std::string powerFormat_;
    std::string countFormat_;
};

/// Opens the worship panel once in each visit.
class GlobalArenaWorshipHost {
public:
    void show(ViewBaseLogic& viewLogic);
    void tapWorship();
    void uninit();

private:
    Weak<GlobalArenaWorshipLogic> panel_;
};

/// The champion of the player's band and the two ways to worship them.
class GlobalArenaWorshipDialog : public ViewBaseLogic {
public:
    GlobalArenaWorshipDialog();

    void refreshData();

private:
    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;
    void buy(int choice);
};

/// The animated badge of the two top grades.
class GlobalArenaZuanshi : public ViewBaseLogic {
public:
    static constexpr const char* Zuanshi_Icon = "Energywar_duanwei12.png";
    static constexpr const char* Chuanqi_Icon = "Energywar_duanwei13.png";

    explicit GlobalArenaZuanshi(const std::string& icon);

private:
    void onOpen() override;

    std::string icon_;
};

/// One notable fight, with its two sides, its age and how often it was watched.
class GlobalArenaGlobalReplayNode : public ViewBaseLogic {
public:
    GlobalArenaGlobalReplayNode();
    void UpdateInfo(GlobalArenaHighlight* data, int index = 0);

private:
    void onOpen() override;
    void updatePlayer(const pb::BattlePlayer& side, int index, bool win);
    void clearPlayer(int index);
    void showWatched();

    GlobalArenaHighlight* data_ = nullptr;
    std::string levelFormat_;
    std::string powerFormat_;
    std::string watchedFormat_;
    Color winColour_{};
    Color loseColour_{};
};

/// The season's highlights, each of which can be watched again.
class GlobalArenaGlobalReplayHelper {
public:
    void show(ViewBaseLogic& viewLogic);
    void uninit();

private:
    void showList();

    ViewBaseLogic* view_ = nullptr;
    Ref<TableViewLogic<GlobalArenaHighlight*, GlobalArenaGlobalReplayNode>> list_;
    std::optional<Subscription> listening_;
};

/// "%s日之前" and the like: how long ago a fight was; empty for one in the future.
std::string battleAgeText(std::int64_t elapsed);

}  // namespace zorvy
