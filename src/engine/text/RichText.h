#pragma once

#include <vector>

#include "engine/text/TextNode.h"

namespace zorvy {

/// A text of runs in their own colours and sizes, which share baselines and wrap as one paragraph.
class RichText : public TextNode {
public:
    explicit RichText(std::vector<TextRun> runs = {}) { setRuns(std::move(runs)); }

    void setRuns(std::vector<TextRun> runs) {
        runs_ = std::move(runs);
        layOut();
    }
    void addRun(TextRun run) {
        runs_.push_back(std::move(run));
        layOut();
    }
};

}  // namespace zorvy
