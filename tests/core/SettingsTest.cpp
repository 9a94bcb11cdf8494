/*
 * Checks under which keys settings are stored, how fallbacks behave and how the stored volumes
 * govern music and clicks. Expected keys are hashed by the tests themselves and looked up in the
 * host's store.
 */
#include <gmock/gmock.h>

#include "core/AudioManager.h"
#include "core/Digest.h"
#include "core/ServerConfig.h"
#include "core/UserDefaultHelper.h"
#include "engine/input/Input.h"
#include "tests/support/RunTest.h"

namespace zorvy {
namespace {

using KEY = UserDefaultHelper::KEY;
using testing::ElementsAre;

class SettingsTest : public RunTest {
protected:
    UserDefaultHelper& settings = UserDefaultHelper::get();
    AudioManager& audio = AudioManager::get();
};

TEST_F(SettingsTest, TheFirstUseOfANameDecidesWhoseItIs) {
    // This read comes before the login and fixes "early" to a key without the user id. "late" is
    // first used after it and becomes "42_late". The two KEY names stay without a prefix even
    // then, and so does a name first used while a binding is pending.
    settings.getString("early");
    ServerConfig::get().WEB_LOGINED = true;
    ServerConfig::get().UID = "42";
    for (const char* name : {"early", "late", KEY::OPEN_ID, KEY::BIND_DEVICE}) settings.setString(name, "x");
    settings.setBindingPending(true);
    settings.setString("binding", "x");

    for (const char* source : {"early", "42_late", "open_id", "bind_device", "binding"}) {
        EXPECT_EQ(host.settings.getString(md5Hex(source)), "x") << source;
    }
}

TEST_F(SettingsTest, TheFirstFallbackStandsUntilSomethingIsStored) {
    EXPECT_FALSE(settings.getBool("flag", false));
    // The first call's fallback of false still holds, although this one offers true.
    EXPECT_FALSE(settings.getBool("flag", true));
    settings.setBool("flag", true);
    EXPECT_TRUE(settings.getBool("flag", false));
}

TEST_F(SettingsTest, MusicThatIsOffIsNeitherPlayedNorRemembered) {
    settings.setInteger(KEY::MUSIC_VOLUME, 0);
    audio.init();
    audio.playBackgroud(ResConfig::AUDIO_BATTLE_BOSS);
    // This call switches the volume from 0 to 1. The boss music requested while it was off is not
    // taken up.
    audio.setMusicVolume();
    EXPECT_THAT(host.audio.played, ElementsAre());
    EXPECT_EQ(audio.getMusicName(), ResConfig::AUDIO_NORMAL_BG);
    EXPECT_EQ(settings.getInteger(KEY::MUSIC_VOLUME), 1);

    audio.playBackgroud(ResConfig::AUDIO_BATTLE_BOSS);
    // Asking for the music that is already current plays it again.
    audio.playBackgroud(audio.getMusicName());
    EXPECT_THAT(host.audio.played, ElementsAre(ResConfig::AUDIO_BATTLE_BOSS, ResConfig::AUDIO_BATTLE_BOSS));
}

TEST_F(SettingsTest, ClicksFollowTheSoundVolume) {
    audio.init();
    Input& input = Input::get();
    input.playClickSound(input.defaultClickSound);
    audio.setSoundVolume();
    input.playClickSound(input.defaultClickSound);
    EXPECT_EQ(audio.play(ResConfig::AUDIO_BOX_OPEN), std::nullopt);
    // The background music comes from init and the single click from before the sound was switched
    // off.
    EXPECT_THAT(host.audio.played, ElementsAre(ResConfig::AUDIO_NORMAL_BG, ResConfig::AUDIO_NORMAL_CLICK));
}

}  // namespace
}  // namespace zorvy
