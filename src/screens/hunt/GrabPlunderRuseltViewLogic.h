#pragma once

#include "screens/hunt/HuntReportViewLogic.h"

namespace pb {
class DseBattleStartBySweep;
}

namespace zorvy {

/// Reports up to ten robberies of one computer opponent, which end when the hunted piece is found.
class GrabPlunderRuseltViewLogic : public HuntReportViewLogic {
public:
    GrabPlunderRuseltViewLogic();

private:
    void initEventListener() override;
    void onOpen() override;
    void leaveReport() override;

    void Update(const pb::DseBattleStartBySweep& reply);
    void robAgain() const;

    bool _isFind = false;
};

}  // namespace zorvy
