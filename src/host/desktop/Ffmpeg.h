#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <memory>

// clang-format off
#define ZORVY_FFMPEG_FUNCTIONS(X) \
    X(av_channel_layout_default) X(av_dict_free) X(av_dict_set) X(av_find_best_stream) X(av_frame_alloc) \
    X(av_frame_free) X(av_log_set_level) X(av_packet_alloc) X(av_packet_free) X(av_packet_unref) X(av_read_frame) \
    X(avcodec_alloc_context3) X(avcodec_free_context) X(avcodec_open2) X(avcodec_parameters_to_context) \
    X(avcodec_receive_frame) X(avcodec_send_packet) X(avformat_close_input) X(avformat_find_stream_info) \
    X(avformat_open_input) X(swr_alloc_set_opts2) X(swr_convert) X(swr_free) X(swr_get_out_samples) X(swr_init) \
    X(sws_freeContext) X(sws_getCachedContext) X(sws_scale)
// clang-format on

namespace zorvy {

/// FFmpeg's functions, looked up at run time: linking its many libraries would slow down every start of the game.
struct Ffmpeg {
    /// Null when the libraries are not installed. Once loaded, they stay so.
    static std::unique_ptr<Ffmpeg> load();

#define ZORVY_FFMPEG_POINTER(name) decltype(&::name) name = nullptr;
    ZORVY_FFMPEG_FUNCTIONS(ZORVY_FFMPEG_POINTER)
#undef ZORVY_FFMPEG_POINTER
};

}  // namespace zorvy
