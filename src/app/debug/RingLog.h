#pragma once

#include <array>
#include <string>

namespace zorvy {

/// The last 200 lines of a log.
class RingLog {
public:
    void add(std::string line) {
        slots_[next_] = std::move(line);
        next_ = (next_ + 1) % slots_.size();
    }

    void clear() { *this = {}; }

    /// Oldest first, each after a line break.
    std::string text() const {
        std::string joined;
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            const std::string& line = slots_[(next_ + i) % slots_.size()];
            if (!line.empty()) joined += '\n' + line;
        }
        return joined;
    }

private:
    std::array<std::string, 200> slots_;
    std::size_t next_ = 0;
};

}  // namespace zorvy
