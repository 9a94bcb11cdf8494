#pragma once

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace zorvy {

/// Unpacks zip archives of the resources into a folder, on a thread of its own. An archive with a damaged entry, a
/// link or a name that leads out of the folder fails there.
class DecompressHelper {
public:
    DecompressHelper(const std::vector<std::string>& archives, std::filesystem::path folder);

    /// How many archives have been dealt with since the last call.
    std::size_t takeCount() { return count_.exchange(0); }
    bool hasFailed() const { return failed_; }

private:
    std::atomic<std::size_t> count_ = 0;
    std::atomic<bool> failed_ = false;
    std::jthread worker_;
};

}  // namespace zorvy
