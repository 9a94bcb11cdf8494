/*
 * Unpacks a list of zip archives one after another on a worker thread, while the owner polls
 * takeCount() and hasFailed(). Each archive is opened read-only and its entries are checked, read
 * whole into memory and written to the folder one by one. The first entry that fails ends its
 * archive, but files already written stay and the next archive is still tried. The two atomics are
 * all that the worker and its owner share while it runs.
 */
#include "app/startup/DecompressHelper.h"

#include <sys/stat.h>
#include <zip.h>

#include <memory>
#include <optional>

#include "app/update/SafePath.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Resources.h"

namespace zorvy {
namespace {

namespace fs = std::filesystem;

constexpr zip_uint64_t kLargestEntry = 256 * 1024 * 1024;

// For an entry made on Unix, the upper 16 bits of the attributes hold the file mode, which tells a
// link from a plain file.
bool isLink(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive, index, 0, &system, &attributes);
    return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

std::optional<std::string> readEntry(zip_t* archive, const zip_stat_t& entry) {
    // The size comes from the archive itself, so it is checked before a buffer of that size is
    // allocated.
    if (entry.size > kLargestEntry) return std::nullopt;
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0), zip_fclose);
    if (!file) return std::nullopt;
    std::string content(entry.size, '\0');
    if (zip_fread(file.get(), content.data(), entry.size) != static_cast<zip_int64_t>(entry.size)) return std::nullopt;
    // The checksum is compared only by the read that meets the end.
    char beyond = 0;
    // Asks for one byte past the stated size: 0 means a clean end with a matching checksum, while
    // 1 or -1 means a longer entry or an error.
    if (zip_fread(file.get(), &beyond, 1) != 0) return std::nullopt;
    return content;
}

bool unpackEntry(zip_t* archive, zip_uint64_t index, const fs::path& folder) {
    zip_stat_t entry;
    if (zip_stat_index(archive, index, 0, &entry) != 0) return false;
    const std::string_view name = entry.name;
    // A folder entry has no content to write and counts as done.
    if (name.ends_with('/')) return true;
    if (isLink(archive, index) || !isSafeToWrite(folder, name)) return false;
    const std::optional<std::string> content = readEntry(archive, entry);
    return content && writeFileAtomically(folder / name, *content);
}

bool unpackArchive(const fs::path& file, const fs::path& folder, const std::stop_token& stop) {
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(file.c_str(), ZIP_RDONLY, nullptr),
                                                                 zip_discard);
    if (!archive) return false;
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive.get(), 0));
    for (zip_uint64_t index = 0; index < count; ++index) {
        // A stop request is noticed only between entries, so the one in hand is still finished.
        if (stop.stop_requested() || !unpackEntry(archive.get(), index, folder)) return false;
    }
    return true;
}

}  // namespace

DecompressHelper::DecompressHelper(const std::vector<std::string>& archives, fs::path folder) {
    std::vector<fs::path> files;
    // An archive that is not found still gets a path, an empty one, so that files[i] and
    // archives[i] stay the same archive.
    for (const std::string& name : archives) files.push_back(Resources::get().find(name).value_or(""));
    // worker_ is the last member and so is destroyed first: its destructor requests a stop and
    // joins while the counters that the thread uses still exist.
    worker_ = std::jthread([this, archives, files, folder = std::move(folder)](const std::stop_token& stop) {
        for (std::size_t i = 0; i < files.size(); ++i) {
            if (!unpackArchive(files[i], folder, stop)) {
                logWarning("{} could not be unpacked", archives[i]);
                // Set before the count goes up, so an owner who has counted the last archive also
                // sees its failure. A failed archive is counted too, or the total would never be
                // reached.
                failed_ = true;
            }
            ++count_;
        }
    });
}

}  // namespace zorvy
