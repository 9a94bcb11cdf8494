#pragma once

#include <map>
#include <string>

#include "model/campwar/CampWarRules.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

class ScrollView;
class CampwarMapNodeBossLogic;

/// One port of the war map: its owner's flag and colour, whether the player may act on it, the player's place, its
/// garrison, and the tap that moves or attacks.
class CampwarMapNodeLogic : public ViewBaseLogic {
public:
    CampwarMapNodeLogic(int portId, std::string name);

    int portId() const { return portId_; }
    int owner() const { return owner_; }
    bool acceptsMoves() const { return acceptsMoves_; }
    bool isCapturing() const { return capturing_; }
    void tap();

private:
    void initEventListener() override;
    void onOpen() override;
    void onData();
    void showFlag();
    void playCapture();

    int portId_;
    std::string name_;
    CampWarRules::PortLevel level_;
    int owner_;
    bool active_ = false;
    int cooldown_ = 0;
    bool acceptsMoves_ = false;
    bool takesTaps_ = true;
    bool capturing_ = false;
    bool seenChange_ = false;
    int playerPort_ = 0;
};

/// The boss fleet that stands on a port, in the war on one server.
class CampwarMapNodeBossLogic : public ViewBaseLogic {
public:
    explicit CampwarMapNodeBossLogic(int portId);

private:
    void initEventListener() override;
    void onOpen() override;
    void onData();

    int portId_;
    int fireCamp_ = 0;
    Weak<Node> fire_;
};

/// The war's sea chart of ports, with the player's marker and the glow of doubled morale loss. It answers the
/// purchases that the battle screen sends.
class CampwarMapViewLogic : public ViewBaseLogic {
public:
    CampwarMapViewLogic();

    CampwarMapNodeLogic* port(int id) const;
    /// Centres on the player's port, within the map's edges.
    void centre();

private:
    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;
    void onData();
    void onBuy(int type, int res);

    ScrollView* scroll_ = nullptr;
    std::map<int, Weak<CampwarMapNodeLogic>> ports_;
    int headPort_ = 0;
};

}  // namespace zorvy
