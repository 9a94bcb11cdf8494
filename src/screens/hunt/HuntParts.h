// What the screens of the treasure hunt share.
#pragma once

#include <string>

#include "core/TextPiece.h"
#include "tables/Reward.h"

namespace zorvy {

class Node;

/// Seconds after which a screen that waits for a reply lets the player go all the same.
inline constexpr double kReplyPatience = 10;

/// What a one-key hunt may spend beside the tokens held.
struct TokenSources {
    static constexpr int kPack = 1036;
    static constexpr int kLargePack = 1037;

    static TokenSources now();
    bool hasPacks() const { return packs > 0 || largePacks > 0; }

    int packs = 0;
    int largePacks = 0;
    /// Friends' tokens taken today.
    int giftsDrawn = 0;
};

bool isMedal(int itemID);
/// A part or a medal.
Reward huntedItem(int itemID, int count = 1);
Reward huntedPiece(int pieceID);
/// Its name, in the colour of its quality.
TextPiece colouredName(const Reward& reward);
TextPiece colouredPieceName(int pieceID);
/// Fills an `<itemicon>` with the picture alone, and lets taps through.
void showBareIcon(Node& slot, const Reward& reward);

/// "7/30".
std::string tokensText();
/// "3次", as a value of a coloured text.
TextPiece timesText(std::size_t count);

}  // namespace zorvy
