#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

struct GuideNpcTalkTemplate;

/// A talk whose pages are typed out into "Text_msg". A tap on "Panel_fix" completes the page, or else turns it.
class GuideDialogue : public ViewBaseLogic {
protected:
    /// `cb` runs after the last page, when it has closed. A talk without a row is empty, and the first tap closes it.
    GuideDialogue(std::string layout, std::function<void()> cb, int talkId);

    void onOpen() override;
    void onNext();
    /// Comes before the typing of that page, which counts from 0.
    virtual void onPage(std::size_t page) = 0;
    const GuideNpcTalkTemplate& row() const { return row_; }

private:
    void updateProgress();
    void typeUpTo(std::size_t count);
    bool isTyping() const { return typed_ < characters_.size(); }

    const GuideNpcTalkTemplate& row_;
    std::function<void()> cb_;
    std::size_t pagesShown_ = 0;
    std::vector<std::string> characters_;
    std::size_t typed_ = 0;
};

}  // namespace zorvy
