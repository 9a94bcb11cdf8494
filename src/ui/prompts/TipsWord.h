#pragma once

#include <deque>
#include <string>
#include <vector>

#include "base/Run.h"
#include "engine/scene/Node.h"
#include "ui/screen/ClearPlace.h"

namespace zorvy {

/// A stack of short lines below the top of the window. Each stays for two seconds, and then the stack slides up.
class TipsWord : public Service<TipsWord> {
public:
    void add(std::string text);
    void close();

private:
    void addLine(const std::string& text);
    void startSlide();
    void fadeFinishedLine();
    void finishLine();
    /// Where the lines stand, and where they rise to while the stack slides.
    std::vector<Rect> room() const;

    std::deque<std::string> waiting_;
    Ref<Node> container_;
    /// The lines of this stack are tagged 1 to `added_`.
    int added_ = 0;
    int done_ = 0;
    bool sliding_ = false;
    OverlayRoom::Claim claim_ = 0;
};

}  // namespace zorvy
