/*
 * Sets the portrait and the name tags for each page before its text is typed, so a change of
 * speaker never lags behind the words.
 */
#include "screens/tutorial/GuideTalkViewLogic.h"

#include "core/Lang.h"
#include "model/player/PlayerData.h"
#include "tables/TextTables.h"

namespace zorvy {

GuideTalkViewLogic::GuideTalkViewLogic(std::function<void()> cb, int step)
    : GuideDialogue("guide/NewPlayerTalkView", std::move(cb), step) {}

void GuideTalkViewLogic::onPage(std::size_t page) {
    using Speaker = GuideNpcTalkTemplate::Speaker;
    const Speaker speaker = row().speakerOf(page);
    const PlayerData& player = PlayerData::get();
    // A speaker who is neither the adjutant nor the player hides all three nodes.
    node("Sprite_girl").setVisible(speaker == Speaker::Adjutant);
    node("tag_adjutant").setVisible(speaker == Speaker::Adjutant);
    node("tag_player").setVisible(speaker == Speaker::Player);
    // Until createrole is set, the tag reads "我" instead of the name.
    text("txt_player").setString(player.createrole ? player.name : getLang("我"));
}

}  // namespace zorvy
