/*
 * Opens FFmpeg's shared libraries and fills a table with the addresses of the functions in use. It
 * is all or nothing: one missing library or function gives null and a logged warning, so a caller
 * that gets a table can use each entry unchecked.
 */
#include "host/desktop/Ffmpeg.h"

#include <dlfcn.h>

#include <vector>

#include "base/Log.h"

namespace zorvy {

namespace {

/// The major versions are those of the headers, whose structures the code was compiled against.
constexpr const char* kLibraries[] = {
    "libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR),
    "libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR),
    "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR),
    "libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR),
    "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR),
};

template <class Function>
bool resolve(const std::vector<void*>& libraries, const char* name, Function& function) {
    // The libraries are searched in turn, as the list of functions doesn't say which one has each.
    for (void* library : libraries) {
        function = reinterpret_cast<Function>(dlsym(library, name));
        if (function) return true;
    }
    logWarning("videos are skipped: FFmpeg lacks {}", name);
    return false;
}

}  // namespace

std::unique_ptr<Ffmpeg> Ffmpeg::load() {
    // The handles are never closed, so the function pointers stay valid after this list is gone.
    std::vector<void*> libraries;
    for (const char* name : kLibraries) {
        libraries.push_back(dlopen(name, RTLD_LAZY | RTLD_LOCAL));
        if (!libraries.back()) {
            logWarning("videos are skipped: {}", dlerror());
            return nullptr;
        }
    }

    auto ffmpeg = std::make_unique<Ffmpeg>();
// One name serves as both the symbol to look up and the member to fill.
#define ZORVY_FFMPEG_RESOLVE(name) \
    if (!resolve(libraries, #name, ffmpeg->name)) return nullptr;
    ZORVY_FFMPEG_FUNCTIONS(ZORVY_FFMPEG_RESOLVE)
#undef ZORVY_FFMPEG_RESOLVE
    ffmpeg->av_log_set_level(AV_LOG_FATAL);
    return ffmpeg;
}

}  // namespace zorvy
