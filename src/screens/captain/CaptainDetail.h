#pragma once

#include <vector>

#include "routes/CaptainRoutes.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// One commander in full, in the variant that its opener asks for (route::CaptainDetail says which).
class CaptainDetail : public ViewBaseLogic {
public:
    explicit CaptainDetail(const route::CaptainDetail& wanted);

    int shownId() const { return _id; }

private:
    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;

    bool isTemplateView() const { return _showBottomType == 3 || _openType == 3; }
    bool isPreview() const { return _openType == 4; }
    bool isScout() const;
    /// The browse list, as template ids (or catalogue ids).
    std::vector<int> browseList() const;
    void refreshInfo();
    void showFigures(const struct CaptainDataTemplate& row);
    void showRank(const CaptainDataTemplate& row);
    void showPromotions(const CaptainDataTemplate& row, int rank);
    void showShip();
    void showMatchedShips();
    void showPieces(const CaptainDataTemplate& row, int rank);
    void browse(int step);
    void lock();
    std::string ownSid() const;

    int _id;
    int _openType;
    int _showBottomType;
    bool _bQuick;
    bool _isLock = false;
    bool showGetPiece_ = true;
};

}  // namespace zorvy
