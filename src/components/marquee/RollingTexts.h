#pragma once

#include <vector>

#include "core/TextPiece.h"
#include "engine/text/Label.h"

namespace zorvy {

/// The texts that are crossing a bar from right to left, two at most.
class RollingTexts {
public:
    /// The texts look like `pattern`, which is hidden, and roll at its height through its parent; those with coloured
    /// values stand `highlightedRise` higher.
    RollingTexts(Label& pattern, Node& bar, float highlightedRise = 0);

    /// New texts enter at this share of the bar's width from its left, at its right edge unless told.
    void enterAt(float share) { entryShare_ = share; }

    bool empty() const { return texts_.empty(); }
    bool hasRoom() const;
    /// It enters where new texts enter, or else behind the text before it.
    void add(const TextPieces& text);
    /// True when a text has left the bar.
    bool moveLeft(float distance);
    /// Where the bar has narrowed past all the texts still to come in, they come in at once where new texts enter it,
    /// as far apart as they were.
    void comeInAtTheEntry();
    /// How far the end of the last text stands from the bar's left edge, where it leaves; 0 without texts.
    float wordsEnd() const;
    void clear();

private:
    Ref<Label> pattern_;
    Ref<Node> bar_;
    float highlightedRise_;
    float entryShare_ = 1;
    std::vector<Ref<Label>> texts_;
};

}  // namespace zorvy
