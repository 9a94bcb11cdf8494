// The reveals of recruited commanders: one card, or ten that turn one after another. The shop's relay and the
// limited-captain activity open them, and show each further result in the one that is open (`Shop::_bRecuritView`).
#pragma once

#include <fmt/format.h>

#include <array>

#include "engine/particles/ParticleSystem.h"
#include "model/player/Shop.h"
#include "routes/ShopRoutes.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// A recruited commander's card. Type 1 is the large card of the one-card reveal, 10 the small one of the ten.
class RecruitOnceNode : public ViewBaseLogic {
public:
    RecruitOnceNode(int captainid, bool ispiece, int type, int seconddrop, int position);

    void updateInfo(int captainid, bool ispiece, int seconddrop);
    int captainId() const { return captainid_; }

private:
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;
    void addSparkles();
    void removeSparkles();
    template <class T = Node>
    T& half(std::string_view name) {
        return node<T>(fmt::format("{}{}", name, type_));
    }

    int captainid_;
    bool ispiece_;
    int type_;
    int seconddrop_;
    int position_;  ///< from 1
    std::vector<Ref<ParticleSystem>> sparkles_;
    std::string pieceTemplate_;
};

/// What both reveals share: the result, the lock and the way they close.
class RecruitRevealLogic : public ViewBaseLogic, public RecruitReveal {
public:
    bool isLocked() const { return isPlaying_; }

protected:
    RecruitRevealLogic(std::string layout, route::RecruitResult result);

    void initEventListener() override;
    void onClose() override;
    void playSound(const char* file);
    bool isLimited() const { return !result_.secondDroplist.empty(); }
    int secondDropAt(std::size_t index) const;
    void unlock();
    void openDetail(int captainid);
    /// The three lines of the limited draw's points, whose layout texts are their patterns.
    void initPoints(const std::array<std::string, 3>& labels);
    void showPoints();
    /// Sends the limited draw; false when the diamonds are short.
    bool drawLimited(bool ten);
    virtual void onUnlocked() {}

    route::RecruitResult result_;
    bool isPlaying_ = false;

private:
    std::array<std::string, 3> pointLabels_;
    std::array<std::string, 3> pointTemplates_;
};

class RecruitOnceViewLogic : public RecruitRevealLogic {
public:
    explicit RecruitOnceViewLogic(const route::RecruitResult& result);

    void clear() override;
    void updateInfo(const route::RecruitResult& result) override;
    void playAudio() override;

private:
    void onOpen() override;
    void onClose() override;
    void onUnlocked() override { awaitingDraw_ = false; }
    void onFrameEvent(const std::string& name);
    void showStep();
    void refreshNodes(bool visible);
    void refreshResIcon();
    void recruitAgainClick();

    Weak<RecruitOnceNode> card_;
    bool shownThisRun_ = false;
    /// A limited draw waits unlocked, and ignores further taps until its result or refusal.
    bool awaitingDraw_ = false;
};

class RecruitTenViewLogic : public RecruitRevealLogic {
public:
    explicit RecruitTenViewLogic(const route::RecruitResult& result);

    void clear() override;
    void updateInfo(const route::RecruitResult& result) override;
    void playAudio() override;

private:
    void onOpen() override;
    void onClose() override;
    void onFrameEvent(const std::string& name);
    void tick();
    void refreshNodes(bool visible);
    void refreshRes();
    void recruitAgainClick();
    void recruitAgainTenClick();
    void stopCards();

    std::vector<Weak<RecruitOnceNode>> cards_;
    int index_ = 1;
    TimerId cardTimer_{};
};

}  // namespace zorvy
