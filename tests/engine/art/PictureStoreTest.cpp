/*
 * Checks the store that keeps drawn pictures as files, first alone and then through a catalogue.
 * The store puts its files into a folder named after an edition, and one opened with another
 * edition starts empty. The catalogue tests make a new catalogue for each supposed run over the
 * same folder, and count files or plant other pixels to tell reading from drawing. Drawing ahead
 * happens in the background, so those tests wait until the catalogue says it has finished.
 */
#include "engine/art/PictureStore.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "base/Resources.h"
#include "engine/art/PictureCatalogue.h"
#include "tests/support/RunTest.h"
#include "tests/support/TemporaryFolder.h"

namespace zorvy {
namespace {

namespace fs = std::filesystem;

Image gradient(int width, int height, std::uint8_t seed) {
    Image image{width, height};
    image.pixels.resize(static_cast<std::size_t>(width) * height * 4);
    // Each byte depends on its place, so shifted or swapped data shows up. Values wrap at 256:
    // with seed 3, byte 100 is 300 - 256 = 44.
    for (std::size_t at = 0; at < image.pixels.size(); ++at) image.pixels[at] = static_cast<std::uint8_t>(at * seed);
    return image;
}

// The order of the files is not defined, so callers take the first one when there is just one, or
// when they need only the folder that all share.
std::vector<fs::path> filesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    return files;
}

TEST(PictureStoreTest, AKeptPictureComesBackWholeAndOnlyAtItsOwnSize) {
    const TemporaryFolder folder;
    const PictureStore store(folder.path(), 7);
    const Image picture = gradient(300, 250, 3);
    EXPECT_FALSE(store.read("backdrop/war", 300, 250));

    store.write("backdrop/war", picture);
    EXPECT_TRUE(store.holds("backdrop/war", 300, 250));
    const auto read = store.read("backdrop/war", 300, 250);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->pixels, picture.pixels);
    // The swapped size has the same number of bytes, so the sides themselves must be compared.
    EXPECT_FALSE(store.read("backdrop/war", 250, 300));
    EXPECT_FALSE(store.read("backdrop/night", 300, 250));
    // A name from outside never reaches beyond the folder.
    store.write("../../escape", picture);
    // The slashes in a name make no folders: both files lie directly in the edition's folder.
    EXPECT_EQ(filesBelow(folder.path()).size(), 2u);
    for (const fs::path& file : filesBelow(folder.path())) EXPECT_EQ(file.parent_path().parent_path(), folder.path());
}

TEST(PictureStoreTest, ADamagedOrCutShortFileIsDrawnAgain) {
    const TemporaryFolder folder;
    const PictureStore store(folder.path(), 7);
    store.write("backdrop/war", gradient(300, 250, 3));
    const fs::path file = filesBelow(folder.path()).at(0);

    {
        // Opening for both reading and writing changes a byte in place, where writing alone would
        // empty the file. The block closes the stream, so the change is on disk before the store
        // reads it.
        std::fstream damaged(file, std::ios::in | std::ios::out | std::ios::binary);
        damaged.seekp(1000);
        damaged.put('\x55');
    }
    EXPECT_FALSE(store.read("backdrop/war", 300, 250));

    store.write("backdrop/war", gradient(300, 250, 3));
    fs::resize_file(file, fs::file_size(file) - 1);
    // A single byte too few is enough to refuse the file.
    EXPECT_FALSE(store.read("backdrop/war", 300, 250));
}

TEST(PictureStoreTest, AnotherEditionStartsAgainAndAFullFolderKeepsItsNewestPictures) {
    const TemporaryFolder folder;
    PictureStore(folder.path(), 7).write("backdrop/war", gradient(300, 250, 3));
    EXPECT_TRUE(PictureStore(folder.path(), 7).holds("backdrop/war", 300, 250));
    EXPECT_FALSE(PictureStore(folder.path(), 8).holds("backdrop/war", 300, 250));
    // Opening the store as edition 8 has removed what edition 7 kept.
    EXPECT_EQ(filesBelow(folder.path()).size(), 0u);

    // Room for three pictures of 300 by 250.
    constexpr std::uintmax_t kMostBytes = 1'000'000;
    {
        const PictureStore store(folder.path(), 8, kMostBytes);
        // The system stamps files to a few milliseconds, so pictures written in one go can share a time: each is
        // dated a second after the one before, as pictures kept by a player's screens are.
        const fs::file_time_type start = fs::file_time_type::clock::now() - std::chrono::minutes(1);
        // One picture takes 300 * 250 * 4 = 300,000 bytes, so three fit into the million and the
        // fourth does not. That one leaves no new file, so there is nothing to date.
        for (int picture = 0; picture < 4; ++picture) {
            const std::vector<fs::path> before = filesBelow(folder.path());
            store.write(fmt::format("big/{}", picture), gradient(300, 250, 1));
            for (const fs::path& file : filesBelow(folder.path())) {
                if (std::ranges::find(before, file) == before.end())
                    fs::last_write_time(file, start + std::chrono::seconds(picture));
            }
        }
        EXPECT_TRUE(store.holds("big/2", 300, 250));
        // While it is open, a full store turns down the new picture and does not drop an older
        // one.
        EXPECT_FALSE(store.holds("big/3", 300, 250));
        EXPECT_FALSE(store.hasRoomAhead(10, 10));
    }
    const fs::path edition = filesBelow(folder.path()).at(0).parent_path();
    // Stands for a write that never finished. The next store to open the folder clears it away,
    // which leaves two files in the count below.
    std::ofstream(edition / "left_by_a_cut_off_write.px.123.4") << "part";
    const PictureStore later(folder.path(), 8, kMostBytes);
    // Opening a full folder makes room by dropping the picture with the oldest file time, here
    // big/0.
    EXPECT_FALSE(later.holds("big/0", 300, 250));
    EXPECT_TRUE(later.holds("big/1", 300, 250) && later.holds("big/2", 300, 250));
    EXPECT_EQ(filesBelow(folder.path()).size(), 2u);
    // Drawing ahead has to stop before the folder is full. With 600,000 bytes in use, 120,000 more
    // are accepted, but 300,000 are not, although they would still fit into the million.
    EXPECT_TRUE(later.hasRoomAhead(200, 150));
    EXPECT_FALSE(later.hasRoomAhead(300, 250));
}

class KeptDrawingsTest : public RunTest {
protected:
    KeptDrawingsTest() { Resources::get().addFolder(res.path()); }

    void writeArt(std::string_view colour) {
        fs::create_directories(res.path() / "art");
        std::ofstream(res.path() / "art/test.xml")
            << fmt::format(R"(<art><picture name="test/wide" size="400,200"><rect width="400" height="200" fill="{}"/>)"
                           R"(</picture><picture name="test/small" size="40,20"/></art>)",
                           colour);
    }
    /// A new catalogue, as a new run makes, that keeps its drawings in the same folder.
    PictureCatalogue& newCatalogue() {
        // The new catalogue becomes the one of the current run. The tests stop using an earlier
        // one before they ask for the next.
        PictureCatalogue& catalogue = Run::current().provide<PictureCatalogue>(std::make_unique<PictureCatalogue>());
        catalogue.keepLargePicturesIn(kept.path());
        return catalogue;
    }

    TemporaryFolder res;
    TemporaryFolder kept;
};

TEST_F(KeptDrawingsTest, ALargeDrawingIsReadBackInALaterRunUntilTheArtChanges) {
    writeArt("#FF0000");
    const auto drawn = newCatalogue().rasterise("test/wide", 1);
    ASSERT_TRUE(drawn);
    ASSERT_TRUE(newCatalogue().rasterise("test/small", 1));
    // The small picture, 40 by 20 pixels, is not worth a file.
    ASSERT_EQ(filesBelow(kept.path()).size(), 1u);

    // What the later run reads is what was kept, not drawn again: the kept file is given other pixels to show it.
    const Image marked = gradient(400, 200, 5);
    // The name of the file's folder is the edition in hexadecimal. It has to be passed on exactly,
    // since a store with another edition would clear the folder. Writing through a store also
    // gives a file that passes the check for damage.
    PictureStore(filesBelow(kept.path()).at(0).parent_path().parent_path(),
                 std::stoull(filesBelow(kept.path()).at(0).parent_path().filename().string(), nullptr, 16))
        .write("test/wide", marked);
    const auto read = newCatalogue().rasterise("test/wide", 1);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->image.pixels, marked.pixels);
    EXPECT_EQ(read->width, 400);

    writeArt("#0000FF");
    const auto redrawn = newCatalogue().rasterise("test/wide", 1);
    ASSERT_TRUE(redrawn);
    // The changed art makes the kept file void, so blue comes from a new drawing; the planted
    // pixels or the old red would fail here.
    EXPECT_EQ(redrawn->image.pixels.at(2), 255);
    EXPECT_EQ(redrawn->image.pixels.at(0), 0);
}

TEST_F(KeptDrawingsTest, AnotherNameForAPictureReadsBackWhatWasKeptOfIt) {
    fs::create_directories(res.path() / "art");
    std::ofstream(res.path() / "art/test.xml")
        << R"(<art><picture name="test/wide" size="400,200" c="#FF0000"><rect width="400" height="200" fill="{c}"/>)"
           R"(</picture>)"
           R"(<picture name="test/same" like="test/wide"/><picture name="test/again" like="test/same"/>)"
           R"(<picture name="test/tinted" like="test/wide" c="#0000FF"/></art>)";
    ASSERT_TRUE(newCatalogue().rasterise("test/wide", 1));
    ASSERT_EQ(filesBelow(kept.path()).size(), 1u);
    const fs::path file = filesBelow(kept.path()).at(0);
    const Image marked = gradient(400, 200, 5);
    PictureStore(file.parent_path().parent_path(), std::stoull(file.parent_path().filename().string(), nullptr, 16))
        .write("test/wide", marked);

    // Without this drawAhead does nothing, as the test after this one shows.
    clock.setKeepsPace(true);
    PictureCatalogue& catalogue = newCatalogue();
    // Drawn ahead, another name for it is passed over; one with a parameter of its own is a picture of its own.
    catalogue.drawAhead({{"test/same", "test/again", "test/tinted"}}, 1);
    // The limit of 2000 waits of 10 ms lets a stuck worker fail the test after some 20 seconds
    // instead of hanging it.
    for (int waited = 0; catalogue.isDrawingAhead() && waited < 2000; ++waited) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // One file is for "test/wide" and one for the tinted picture. The two plain other names have
    // added none, though "test/again" reaches the picture through "test/same".
    EXPECT_EQ(filesBelow(kept.path()).size(), 2u);
    // So is a name with an extension or leading folders, as the code writes many.
    for (const char* name : {"test/same", "test/again", "test/wide.png", "ui/test/same.png"}) {
        const auto read = catalogue.rasterise(name, 1);
        ASSERT_TRUE(read) << name;
        // The planted pixels come back under all these names, which shows that they share one file
        // and that nothing was drawn anew.
        EXPECT_EQ(read->image.pixels, marked.pixels) << name;
    }
    const auto tinted = catalogue.rasterise("test/tinted", 1);
    ASSERT_TRUE(tinted);
    EXPECT_EQ(tinted->image.pixels.at(2), 255);
    ASSERT_TRUE(catalogue.rasterise("test/tinted.png", 1));
    EXPECT_EQ(filesBelow(kept.path()).size(), 2u);
}

TEST_F(KeptDrawingsTest, PicturesAreDrawnAheadAndKeptOnlyUnderAClockThatKeepsPace) {
    writeArt("#FF0000");
    PictureCatalogue& racing = newCatalogue();
    // Nothing is even queued here, so there is no need to wait before looking at the folder.
    racing.drawAhead({{"test/wide"}}, 1);
    EXPECT_FALSE(racing.isDrawingAhead());
    EXPECT_TRUE(filesBelow(kept.path()).empty());

    clock.setKeepsPace(true);
    PictureCatalogue& paced = newCatalogue();
    // What a model names is drawn at its own scale, where the small picture is worth keeping.
    paced.drawFirst("ships", {"test/small"}, 10);
    // A name without a drawing and a picture too small to keep are passed over.
    paced.drawAhead({{"test/missing", "test/small"}, {"test/wide"}}, 1);
    for (int waited = 0; paced.isDrawingAhead() && waited < 2000; ++waited) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(paced.isDrawingAhead());
    // One file is the small picture at scale 10, 400 by 200 pixels, and the other is the wide one
    // at scale 1. At scale 1 the small one has too few pixels and adds no third.
    ASSERT_EQ(filesBelow(kept.path()).size(), 2u);
    const auto read = newCatalogue().rasterise("test/wide", 1);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->image.pixels.at(0), 255);
}

TEST_F(KeptDrawingsTest, IconsAreDrawnAheadAndReadBackButTheTiniestPicturesAreNot) {
    fs::create_directories(res.path() / "art");
    std::ofstream(res.path() / "art/test.xml")
        << R"(<art><picture name="test/wide" size="400,200"><rect width="400" height="200" fill="#FF0000"/></picture>)"
           R"(<picture name="test/icon" size="48,48"><circle cx="24" cy="24" r="20" fill="#00FF00"/></picture>)"
           R"(<picture name="test/glint" size="30,30"><rect width="30" height="30" fill="#0000FF"/></picture></art>)";
    const auto drawn = newCatalogue().rasterise("test/icon", 1);
    ASSERT_TRUE(drawn);
    ASSERT_TRUE(newCatalogue().rasterise("test/glint", 1));
    // The icon with 48 by 48 pixels is kept and the glint with 30 by 30 is not, so the least size
    // worth a file lies between them.
    ASSERT_EQ(filesBelow(kept.path()).size(), 1u);
    // With the file gone, the icon must be drawn again in the background, and the last check
    // compares that drawing with the first.
    fs::remove(filesBelow(kept.path()).at(0));

    clock.setKeepsPace(true);
    PictureCatalogue& paced = newCatalogue();
    paced.drawAhead({{"test/icon", "test/glint"}, {"test/wide"}}, 1);
    for (int waited = 0; paced.isDrawingAhead() && waited < 2000; ++waited) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(filesBelow(kept.path()).size(), 2u);
    const auto read = newCatalogue().rasterise("test/icon", 1);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->image.pixels, drawn->image.pixels);
}

TEST_F(KeptDrawingsTest, NothingIsBegunAheadWhileAFrameDrawsItsPictures) {
    writeArt("#FF0000");
    clock.setKeepsPace(true);
    PictureCatalogue& paced = newCatalogue();
    {
        // While this object lives, work ahead may be queued but not begun. The pause gives a
        // worker ample time to start by mistake, and the end of the block lets the work go on.
        const PictureCatalogue::FrameDrawing frame(paced);
        paced.drawAhead({{"test/wide"}}, 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_TRUE(paced.isDrawingAhead());
        EXPECT_TRUE(filesBelow(kept.path()).empty());
    }
    for (int waited = 0; paced.isDrawingAhead() && waited < 2000; ++waited) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(paced.isDrawingAhead());
    EXPECT_EQ(filesBelow(kept.path()).size(), 1u);
}

}  // namespace
}  // namespace zorvy
