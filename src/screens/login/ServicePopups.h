#pragma once

// The small screens beside the start screen.

#include "routes/LoginRoutes.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

class VideoNode;

/// Leads to the announcement, the forum and the customer service.
class SystemNoticeViewLogic : public ViewBaseLogic {
public:
    SystemNoticeViewLogic();

private:
    void onOpen() override;
};

/// The choice between a WeChat and a QQ login, for the store that has both.
class TXLoginSelectViewLogic : public ViewBaseLogic {
public:
    TXLoginSelectViewLogic();

private:
    void initEventListener() override;
    void onOpen() override;
};

/// Plays the opening video over everything.
class CgVideoViewLogic : public ViewBaseLogic {
public:
    explicit CgVideoViewLogic(route::OpeningVideo options);

private:
    void onOpen() override;
    void onVideoEnded();

    bool isBtnPlay_;
    /// None on a desktop.
    Ref<VideoNode> player_;
    TimerId starting_{};
    bool playing_ = false;
};

}  // namespace zorvy
