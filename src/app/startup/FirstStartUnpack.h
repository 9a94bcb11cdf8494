#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Run.h"
#include "base/Signal.h"
#include "engine/scene/FrameScheduler.h"

namespace zorvy {

class DecompressHelper;

/// Unpacks the archives of the package into the writable folder, once for an installation.
class FirstStartUnpack : public Service<FirstStartUnpack> {
public:
    FirstStartUnpack();
    ~FirstStartUnpack();

    /// Resource names, none with a ",". This edition ships no archive.
    std::vector<std::string> zipList;

    void start();
    /// Runs the continuation when the unpacking has finished, or at once when none is under way.
    void whenIdle(std::function<void()> continuation);

    /// The archives that are done, and all of them.
    Signal<std::size_t, std::size_t> progressed;
    Signal<> finished;

private:
    void tryUnpack();
    void unpack();
    void unpackByAndroidHost();
    void decompressHandler(std::size_t newlyDone);
    void onFinishDecompress();

    bool running_ = false;
    std::size_t curCount_ = 0;
    std::unique_ptr<DecompressHelper> helper_;
    TimerId poll_{};
    std::function<void()> continuation_;
};

}  // namespace zorvy
