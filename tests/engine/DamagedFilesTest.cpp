// Every shipped content file, cut short or with a stray character, is read as an error or as something sound, and
// never crashes the reader.

#include <gmock/gmock.h>
#include <unistd.h>

#include "base/Files.h"
#include "base/Resources.h"
#include "engine/armature/ArmatureReader.h"
#include "engine/art/PictureCatalogue.h"
#include "engine/layout/Layout.h"
#include "engine/particles/ParticleLibrary.h"
#include "tests/support/RunTest.h"

namespace zorvy {
namespace {

namespace fs = std::filesystem;

/// Damage of the kinds that a broken download or a careless edit leaves: a cut, often in the middle of a character,
/// an opening that never closes, and a piece gone.
std::vector<std::string> damagedCopies(const std::string& text) {
    const std::size_t size = text.size();
    std::vector<std::string> copies{text.substr(0, size / 3), text.substr(0, size * 2 / 3 + 1)};
    copies.push_back(text);
    copies.back().insert(size / 2, "<\"{[");
    copies.push_back(text);
    copies.back().erase(size / 4, 40);
    return copies;
}

class DamagedFilesTest : public RunTest {
protected:
    DamagedFilesTest() { Resources::get().addFolder(folder_); }
    ~DamagedFilesTest() override { fs::remove_all(folder_); }

    /// Puts the copy in the place of the shipped file, for as long as the check runs. With a `stride`, only every so
    /// many files are damaged, which keeps the test quick.
    template <class Check>
    void withEachDamagedCopy(std::string_view folder, std::string_view extension, const Check& check,
                             std::size_t stride = 1) {
        const std::vector<std::string> files = Resources::get().list(folder, extension);
        ASSERT_FALSE(files.empty()) << folder;
        for (std::size_t index = 0; index < files.size(); index += stride) {
            const std::string& file = files[index];
            const std::string original = *Resources::get().read(file);
            for (const std::string& copy : damagedCopies(original)) {
                ASSERT_TRUE(writeFileAtomically(folder_ / file, copy));
                check(file, copy);
                takeProgrammingErrors();
            }
            fs::remove(folder_ / file);
        }
    }

    /// Something follows from damage, but not always in the damaged file: a system like a broken one is broken too.
    void expectAnErrorToName(const std::string& file) {
        const std::vector<std::string> errors = takeProgrammingErrors();
        if (!errors.empty()) EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(file)));
    }

private:
    fs::path folder_ = fs::path(testing::TempDir()) / fmt::format("damaged-{}", ::getpid());
};

TEST_F(DamagedFilesTest, Layouts) {
    constexpr std::size_t kStride = 11;
    int failures = 0;
    const auto load = [&](Layouts& layouts, const std::string& file, const std::string& name) {
        const Result<Layout> layout = layouts.load(name);
        if (layout) return;
        ++failures;
        EXPECT_THAT(layout.error().message, testing::HasSubstr(".xml:")) << file;
    };
    withEachDamagedCopy(
        "layouts", ".xml",
        [&](const std::string& file, const std::string&) {
            Layouts layouts;
            std::string name = file.substr(std::string_view("layouts/").size());
            name.resize(name.size() - std::string_view(".xml").size());
            // A file that only holds definitions shows its damage in the layouts that use it.
            load(layouts, file, std::ranges::count(layouts.names(), name) ? name : "sample/SamplePage");
        },
        kStride);
    EXPECT_GT(failures, 0);
}

TEST_F(DamagedFilesTest, Armatures) {
    withEachDamagedCopy("armatures", ".json", [](const std::string& file, const std::string& copy) {
        const Result<ArmatureFile> read = readArmatureFile(file, copy);
        if (!read) EXPECT_THAT(read.error().message, testing::StartsWith(file)) << file;
    });
}

TEST_F(DamagedFilesTest, ParticlesAndPictures) {
    withEachDamagedCopy("particles", ".xml", [&](const std::string& file, const std::string&) {
        const ParticleLibrary library;
        expectAnErrorToName(file);
    });
    constexpr std::size_t kStride = 4;
    withEachDamagedCopy(
        "art", ".xml",
        [&](const std::string& file, const std::string&) {
            const PictureCatalogue catalogue;
            expectAnErrorToName(file);
            for (const std::string& name : catalogue.exampleNames(file)) {
                if (catalogue.measure(name)) (void)catalogue.rasterise(name, 0.25f);
            }
        },
        kStride);
}

}  // namespace
}  // namespace zorvy
