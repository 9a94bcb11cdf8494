#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/Alarm.h"
#include "net/Model.h"

namespace zorvy {

/// The rules of the treasure hunt, the recovery of challenge tokens, and what the hunt's screens share.
class GrabTreasureManager : public Model<GrabTreasureManager> {
public:
    /// The `type` of the hunt's requests.
    enum RequestType : int { kPart = 1, kMedal = 2 };
    /// What the last press on a compose button asked for.
    enum class ClickType { None, Several, One };

    struct RobberyCheck {
        /// Callers answer this one by offering tokens, and any other with a toast of `errInfo`.
        static constexpr int kNoTokens = 1;

        bool isErr = false;
        std::string errInfo{};
        int errType = 0;
    };

    static constexpr int LIMIT_LEVEL = 10;
    /// Seconds for each token.
    static constexpr int RECOVERY_TIME = 1200;
    /// No token comes back by itself beyond this many.
    static constexpr int _max_rob_num = 30;
    static constexpr int _silverMedalID = 10906;
    static constexpr int _goldMedalID = 10907;

    void init();

    static void OpenMainView();
    /// Asks who holds the piece, and makes it the one that is hunted.
    void SendRobPiece(int pieceID, RequestType type);
    static RobberyCheck canRobbery();

    // Both take the id of a part or of a medal.
    static bool CanCompose(int itemID) { return getLeastPieceNum(itemID) > 0; }
    /// How many the held pieces make.
    static int getLeastPieceNum(int itemID);

    static bool judgePieceIsMedalByPID(int pieceID);
    static RequestType getRequestType(int id, bool isPiece = false);

    /// The seconds until the next token.
    static std::int64_t GetRobRecoverTime();
    /// The seconds until the cap.
    static std::int64_t GetRobAllCD();
    /// Asks for the token that is due, unless the player is at the cap.
    void sendRobUpdate();

    ClickType getClickType() const { return clickType_; }
    void setClickType(ClickType type) { clickType_ = type; }
    /// How many items the last compose request asked for.
    int getSuccessComposeNum() const { return composeCount_; }
    void setSuccessComposeNum(int count) { composeCount_ = count; }

    std::optional<int> _pieceID;
    /// The item selected on the main screen.
    std::optional<int> _curSelectID;

private:
    void onEvtUserData();

    Alarm tokenAlarm_;
    ClickType clickType_ = ClickType::None;
    int composeCount_ = 0;
};

}  // namespace zorvy
