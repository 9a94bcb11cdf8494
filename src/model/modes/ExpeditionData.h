#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/Model.h"
#include "protocol/expedition.pb.h"
#include "tables/ExpeditionTables.h"
#include "tables/Reward.h"

namespace zorvy {

struct DropDataTemplate;

/// The expedition, a daily run of stages in which damage carries over: the run's state, its rules and prices, and the
/// flags that its screens share. It opens the next screen as each reply arrives. Stages and difficulties count from 1,
/// as in the messages.
class ExpeditionData : public Model<ExpeditionData> {
public:
    static constexpr int MAX_COUNT = kExpeditionStages;

    using Formation = std::vector<pb::ExpeditionFormation>;

    enum class BoxOpenType { None, One, Several };
    /// The fireworks of a finished run, as the device remembers them.
    enum class Fireworks { Due = 1, NotEarned = 2, Played = 3 };

    void init();

    // The rules.

    static int getMinLevel();
    /// The multiplier of a battle's stars; 0 for an unknown difficulty.
    static int getStarRate(int difficult);
    static int getFreeTimes();
    static int getCanBuyTimes();
    /// The diamonds of the day's first, second... bought challenge.
    static const std::vector<int>& getCostByChallengeTimes();
    /// The diamonds of the next one; nothing when none is left to buy.
    std::optional<int> nextChallengeCost() const;
    /// Whether a challenge is left. If not, offers one, or says that there are no more.
    bool checkChallenge();
    /// Asks whether to buy one more.
    void offerChallenge();
    /// A battle background.
    static int getRandomMap();
    /// What beating that opponent of the stage to fight pays.
    int getExpeditionMoney(int difficult) const;
    /// Empty for an unknown code.
    static std::string getErrorInfo(int code);

    // The run.

    /// Empty until the server has sent one.
    const pb::DseExpeditionEnter& getAttributeData() const { return run_; }
    /// The stage to fight next; 0 until it is known.
    int getCurrIndex() const { return run_.index(); }
    /// The stage cleared last, whose box or buff is on offer.
    int rewardStage() const;
    const pb::ExpeditionEnemy* getEnemyInfoByDifficult(int difficult) const;
    /// The opponent of the next battle; null while the player only adjusts the line-up.
    const pb::ExpeditionEnemy* getEnemyData() const { return enemy_ ? &*enemy_ : nullptr; }
    void setEnemyData(const pb::ExpeditionEnemy* enemy);
    const Formation& getOwnFormationList() const { return ownFormation_; }
    const Formation& getEnemyFormationList() const { return enemyFormation_; }
    /// The fleet's hit points after the last battle.
    int getHpPercent() const { return hpPercent_; }
    int getExpeditionOwnMoney() const;
    bool isNeedShowBoxOrBuffView() const;
    void showBoxOrBuffView();
    static Fireworks fireworks();
    static void setFireworks(Fireworks state);

    // The line-ups. Each request opens the line-up screen, or refreshes the open one.

    void showOwnFormation();
    void chooseEnemy(const pb::ExpeditionEnemy& enemy);
    /// Exchanges two positions, counted from 0, and tells the server. A refusal undoes it.
    void swapOwnShips(int first, int second);

    // The box of the reward stage.

    void openBox(int times) const;
    static void skipBox();
    int getBoxOpeningsLeft() const { return freeOpens_ + paidOpens_; }
    int getCurrFreeTimes() const { return freeOpens_; }
    int getCurrBuyTimes() const { return paidOpens_; }
    /// The paid openings that the box allows in all.
    int getTmpBuyTimes() const;
    /// The price of the n-th paid opening, from 1; 0 when there is no such.
    int getCurrDiamondByBuyTimes(int n) const;
    /// The sum of those prices, both ends included.
    int getAllDiamondByBuyTimes(int first, int last) const;
    /// What opening so many boxes costs now, the free ones first.
    int priceOfOpening(int count) const;
    /// 1 purple, 2 orange.
    int getBoxOpenQuality() const;
    /// What the box may hold, with one piece standing for all pieces of its part.
    std::vector<const DropDataTemplate*> getPreviewRewards() const;
    /// The rewards of the last opening.
    const std::vector<Reward>& getBoxOpenList() const { return boxRewards_; }
    void setBoxOpenType(BoxOpenType type) { boxOpenType_ = type; }

    // Buffs. An unknown id gives 0, or an empty text.

    void buyBuff(int buffid, const std::vector<std::string>& shipIds);
    void skipBuff();
    static ExpeditionBuffType getBuffTypeById(int buffid);
    static std::string getBuffNameById(int buffid);
    /// In 1/10000.
    static int getBuffValueById(int buffid);
    /// The hexadecimal colours of the description's placeholders; white for an unknown id.
    static std::vector<std::string> getBuffColorById(int buffid);
    static std::string getBuffDescById(int buffid);
    /// How many ships may be picked for healing or repair.
    static int getCanUseBuffNum(int buffid);
    static std::string getBuffImgById(int buffid);
    /// In stars.
    static int getBuffCostById(int buffid);
    /// Shows the toast of a bought buff.
    static void getFlyDes(ExpeditionBuffType buffType);

    // What the screens tell each other.

    void setExpeditionViewShow(bool show) { mainScreenOpen_ = show; }
    void setFormationViewFlag(bool open) { formationScreenOpen_ = open; }
    /// Whether the first battle still asks for a confirmation that the line-up will be locked.
    bool getIsShowPrompt() const { return showPrompt_; }
    void setIsShowPrompt(bool show) { showPrompt_ = show; }
    /// The player fights the last opponent again.
    bool getBattleAgainFlag() const { return battleAgain_; }
    void setBattleAgainFlag(bool again) { battleAgain_ = again; }
    bool getTreasureBoxCanTouch() const { return treasureCanTouch_; }
    void setTreasureBoxCanTouch(bool can) { treasureCanTouch_ = can; }

    bool _isMatch = false;        ///< this stage's search for opponents has been shown
    int _resettimes = 0;          ///< used today
    bool _isNewDay = false;       ///< the run was reset under the open screens, which close at the next tap
    bool _isSkip = false;         ///< the pending buff request takes none
    bool _showFormation = false;  ///< the next line-up that arrives is to be shown

private:
    void buyChallenge(int price);
    bool isRewardTaken(int stage) const;
    const ExpeditionTreasureTemplate* box() const;

    void onDseExpeditionEnter(const pb::DseExpeditionEnter& run);
    void onDseExpeditionEnemyData(const pb::DseExpeditionEnemyData& reply);
    void onDseExpeditionSetFormationData(const pb::DseExpeditionSetFormationData& reply);
    void onDseExpeditionSetFormation(const pb::DseExpeditionSetFormation& reply);
    void onDseExpeditionAttack(const pb::DseExpeditionAttack& reply);
    void onDseExpeditionBoxData(const pb::DseExpeditionBoxData& counts);
    void onDseExpeditionBoxOpen(const pb::DseExpeditionBoxOpen& reply);
    void showBoxRewards();
    void onDseExpeditionBuffUse(const pb::DseExpeditionBuffUse& reply);
    void onNewDay();

    pb::DseExpeditionEnter run_;
    bool hasRun_ = false;
    std::vector<pb::ExpeditionEnemy> enemies_;
    std::optional<pb::ExpeditionEnemy> enemy_;
    Formation ownFormation_;
    Formation enemyFormation_;
    int hpPercent_ = 0;

    int freeOpens_ = 0;
    int paidOpens_ = 0;
    std::vector<Reward> boxRewards_;
    BoxOpenType boxOpenType_ = BoxOpenType::None;

    bool mainScreenOpen_ = false;
    bool formationScreenOpen_ = false;
    bool showPrompt_ = true;
    bool battleAgain_ = false;
    bool treasureCanTouch_ = true;
};

}  // namespace zorvy
