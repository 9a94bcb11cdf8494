/*
 * Types a talk out page by page. A tap goes through onNext, which completes the page being typed,
 * or starts the next, or closes the view and runs cb_. The timer and onNext both move typed_
 * through typeUpTo, which redraws the text.
 */
#include "screens/tutorial/GuideDialogue.h"

#include <numeric>

#include "core/BroadcastManager.h"
#include "model/text/SensitiveWordManager.h"
#include "tables/TextTables.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {

namespace {
constexpr double kSecondsPerCharacter = 0.02;
}

GuideDialogue::GuideDialogue(std::string layout, std::function<void()> cb, int talkId)
    : ViewBaseLogic(std::move(layout), GUIDE_LYAER),
      row_(GuideNpcTalkTemplate::findOrBlank(talkId)),
      cb_(std::move(cb)) {}

void GuideDialogue::onOpen() {
    onClick("Panel_fix", [this] { onNext(); });
    every(kSecondsPerCharacter, [this] {
        if (isTyping()) typeUpTo(typed_ + 1);
    });
    if (!row_.content.empty()) updateProgress();
}

void GuideDialogue::onNext() {
    if (isTyping()) return typeUpTo(characters_.size());
    if (pagesShown_ < row_.content.size()) return updateProgress();
    closeView();
    if (cb_) cb_();
}

void GuideDialogue::updateProgress() {
    onPage(pagesShown_);
    // The index moves on here, after onPage has used it, so pagesShown_ is one past the page on
    // screen.
    characters_ = SensitiveWordManager::getStrArrToReg(row_.content[pagesShown_++]);
    typeUpTo(0);
}

void GuideDialogue::typeUpTo(std::size_t count) {
    typed_ = count;
    // The count may not exceed the characters: the timer adds one only while typing, and onNext
    // passes the full size.
    std::string prefix = std::accumulate(characters_.begin(), characters_.begin() + count, std::string());
    // Half a placeholder is not for reading.
    if (isTyping() && prefix.ends_with('%')) prefix.pop_back();
    CCX::transformTextWithKVs(text("Text_msg"), BroadcastManager::formateContent(prefix, row_.color, row_.values));
    node("hint_next").setVisible(!isTyping());
}

}  // namespace zorvy
