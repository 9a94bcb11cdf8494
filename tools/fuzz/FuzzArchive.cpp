// A zip archive with any name for its entry and any damage. Nothing may be written beside the target folder.

#include <fuzzer/FuzzedDataProvider.h>
#include <zip.h>

#include <cstdlib>
#include <fstream>

#include "app/startup/DecompressHelper.h"
#include "base/Resources.h"
#include "tests/support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

// Takes the entry's name first, then its content, and spends whatever input is left on damage to
// the finished file.
void writeArchive(const fs::path& file, FuzzedDataProvider& input) {
    const std::string name = input.ConsumeRandomLengthString(64);
    const std::string content = input.ConsumeRandomLengthString(256);
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE, nullptr);
    // The final 0 leaves the buffer with the caller. libzip reads it as late as zip_close, so
    // content has to live until then.
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    // A successful add hands the source to the archive; after a failed one it is still ours to
    // free.
    if (zip_file_add(archive, name.c_str(), source, 0) < 0) zip_source_free(source);
    // A failed close leaves the archive open, so it has to be discarded.
    if (zip_close(archive) != 0) zip_discard(archive);

    std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
    while (input.remaining_bytes() > 0) {
        bytes.seekp(input.ConsumeIntegralInRange(0, 511));
        bytes.put(input.ConsumeIntegral<char>());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zorvy;
    const TemporaryFolder folder;
    FuzzedDataProvider input(data, size);
    writeArchive(folder.path() / "first.zip", input);

    const Run run;
    Resources::get().addFolder(folder.path());
    {
        DecompressHelper unpacking({"first.zip"}, folder.path() / "res");
        while (unpacking.takeCount() == 0) std::this_thread::yield();
    }
    // An entry that climbed out of "res" by one level would show up here as a third name, and the
    // abort reports it.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.path())) {
        if (entry.path().filename() != "first.zip" && entry.path().filename() != "res") std::abort();
    }
    return 0;
}
