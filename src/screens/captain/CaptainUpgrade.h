#pragma once

#include <vector>

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

struct CaptainDataTemplate;

/// Raises one owned commander: a level at a time for gold (mode 2), or a rank for gold and pieces (mode 1), which for
/// an orange or red commander at rank 5 is the advance into red.
class CaptainUpgrade : public ViewBaseLogic {
public:
    CaptainUpgrade(int id, int openType = 1, int showBottomType = 1);

    int shownId() const { return _id; }

private:
    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;

    void refresh();
    void showPromotePanel(const CaptainDataTemplate& row);
    void showLevelPanel(const CaptainDataTemplate& row);
    void levelUp(bool automatic);
    void promote(bool advance);
    void redAdvance();
    void browse(int step);
    std::vector<int> arrowList() const;
    std::string sid() const;

    int _id;
    int _openType;
    int _showBottomType;
    std::vector<int> _captainList;
    bool _isAdvance = false;
};

/// The advance into red, played once.
class CaptainAdvanceViewLogic : public ViewBaseLogic {
public:
    explicit CaptainAdvanceViewLogic(int captainID);

private:
    void onOpen() override;

    int _captainid;
};

}  // namespace zorvy
