#pragma once

#include <string>
#include <vector>

#include "model/modes/OneKeySweep.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// One source of a commander's pieces, as the popup lists it.
struct CaptainSource {
    int nTargetId = 0;
    int type = 0;  ///< of GetCaptainTemplate
    int id = 0;    ///< the elite stage, for type 2
    std::string name{};
    bool isOpen = false;
    int curTimes = 0;  ///< attacks left today
    int totalTimes = 0;
    int chapter = 0;
};

/// Where the pieces of one commander come from; sweeps or opens the elite stages among them.
class CaptainSeekViewLogic : public ViewBaseLogic {
public:
    explicit CaptainSeekViewLogic(int captainid);

    static std::vector<CaptainSource> buildSources(int captainid);

private:
    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;
    void fillSources();
    void showCount();
    void showSource(ViewBaseLogic& row, const CaptainSource& source);
    void tap(const CaptainSource& source);

    int _id;
    std::vector<CaptainSource> sources_;
    std::vector<OneKeySweep::Stage> sweepStateList;
    bool _showSweepResult = false;
    Ref<TableViewLogic<CaptainSource>> table_;
    std::string countTemplate_;
    std::string nameTemplate_;
};

}  // namespace zorvy
