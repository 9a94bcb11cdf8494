/*
 * Tests the unpacking of shipped archives at the first start. The fixture writes real zip files
 * into a temporary folder that it adds to the resources, lists them in the shared FirstStartUnpack
 * object, and runs frames until that is idle. The settings keep a mark once the work is done, and
 * the tests read it to tell success from refusal. On Android the host does the unpacking and the
 * game only polls its progress.
 */
#include <sys/stat.h>
#include <zip.h>

#include <thread>

#include "app/startup/DecompressViewLogic.h"
#include "app/startup/FirstStartUnpack.h"
#include "base/Files.h"
#include "base/Resources.h"
#include "core/Digest.h"
#include "host/HostInfo.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/TemporaryFolder.h"

namespace zorvy {
namespace {

class UnpackTest : public ScreenTest {
protected:
    UnpackTest() { Resources::get().addFolder(package.path()); }

    // Archives are named by their place in the list: 0.zip, 1.zip and so on. Each holds one entry
    // with the four bytes "data".
    void shipArchive(const std::string& entry, unsigned mode = S_IFREG | 0644) {
        const std::string name = fmt::format("{}.zip", unpack.zipList.size());
        zip_t* archive = zip_open((package.path() / name).c_str(), ZIP_CREATE, nullptr);
        const auto index = zip_file_add(archive, entry.c_str(), zip_source_buffer(archive, "data", 4, 0), 0);
        // Unix file modes sit in the upper 16 bits of a zip entry's attributes. This is how an
        // entry can be made a symbolic link.
        zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, mode << 16);
        // libzip writes the archive only when it is closed, so a failure to write shows up here.
        ASSERT_EQ(zip_close(archive), 0);
        unpack.zipList.push_back(name);
    }

    void runToTheEnd() {
        bool finished = false;
        DecompressViewLogic::show();
        // Frames have to keep running until the callback comes; the yield gives other threads
        // their turn in between.
        unpack.whenIdle([&] { finished = true; });
        while (!finished) {
            nextFrame();
            std::this_thread::yield();
        }
    }

    bool isMarkedDone() { return host.settings.getBool(md5Hex("decompress_tag")); }

    TemporaryFolder package;
    FirstStartUnpack& unpack = FirstStartUnpack::get();
};

TEST_F(UnpackTest, UnpacksOnceForAnInstallation) {
    const auto file = host.storage.writableFolder() / "res/a/b.txt";
    shipArchive("res/a/b.txt");
    runToTheEnd();
    EXPECT_EQ(*readFile(file), "data");
    EXPECT_EQ(textOf("txt_progress"), "100%");

    // With the file deleted, a second run that unpacked again would bring it back. The mark has to
    // prevent that, and the progress panel must not show either.
    std::filesystem::remove(file);
    DecompressViewLogic::hide();
    runToTheEnd();
    EXPECT_FALSE(exists(file));
    EXPECT_FALSE(findShown("Panel_progress"));
}

TEST_F(UnpackTest, WritesNothingOutsideItsFolder) {
    const auto folder = host.storage.writableFolder();
    const TemporaryFolder outside;
    // A link inside the folder that leads out of it, so "door/through" would land outside although
    // its path looks harmless.
    std::filesystem::create_directory_symlink(outside.path(), folder / "door");
    shipArchive("../escaped");
    shipArchive(outside.path() / "absolute");
    shipArchive("door/through");
    shipArchive("link", S_IFLNK | 0777);
    runToTheEnd();
    EXPECT_TRUE(is_empty(outside.path()));
    EXPECT_FALSE(exists(folder / "../escaped") || exists(folder / "link"));
    // A refused entry leaves the mark unset, so the unpacking does not count as done.
    EXPECT_FALSE(isMarkedDone());
}

TEST_F(UnpackTest, AndroidLeavesItToTheHostAndAsksHowFarItIs) {
    HostInfo::get().setPlatform(PlatformKind::Android);
    // The host has no count to give at first; the later answer of 2 out of 3 archives shows as
    // 67%.
    host.bridge.answer("getCount", std::nullopt);
    unpack.zipList = {"a", "b", "c"};
    DecompressViewLogic::show();
    nextFrame();
    host.messageBox.press();  // The fake phone has no free storage.
    advance(1);
    EXPECT_EQ(std::get<std::string>(host.bridge.callsTo("decompressAllZip").at(0).arguments[0].value), "a,b,c");

    host.bridge.answer("getCount", "2");
    advance(0.3);
    EXPECT_EQ(textOf("txt_progress"), "67%");
    screenshot("unpack");
    // The screen is gone before the end, and the mark has to be set all the same.
    DecompressViewLogic::hide();
    advance(1.5);
    EXPECT_TRUE(isMarkedDone());
}

}  // namespace
}  // namespace zorvy
