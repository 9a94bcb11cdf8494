/*
 * Turns RGBA pictures into a video file with the FFmpeg libraries. Opening sets up the encoder,
 * the converter and the file; each added picture is then converted to YUV, numbered and sent to
 * the encoder, and the packets that come out go to the muxer. Finishing drains the encoder by the
 * same path before the index is written. Without that last call the file has no index and cannot
 * be played as a normal MP4.
 */
#include "tools/film/FilmEncoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <fmt/format.h>

#include <array>

namespace zorvy {

namespace {

constexpr int kBytesPerPixel = 4;
/// One key picture a second, so that a player can seek.
constexpr int kKeyPictureEvery = 30;
/// For the fallback encoder, which has no notion of quality by itself.
constexpr std::int64_t kFallbackBitRate = 4'000'000;

Error ffmpegError(std::string_view what, int code) {
    std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
    av_strerror(code, text.data(), text.size());
    return Error{fmt::format("{}: {}", what, text.data())};
}

}  // namespace

// Holds the libraries' objects, so that an early return from open frees whatever exists by then.
// The free functions accept null, which is what the members start as.
struct FilmEncoder::State {
    ~State() {
        av_packet_free(&packet);
        av_frame_free(&picture);
        sws_freeContext(scaler);
        avcodec_free_context(&encoder);
        // Still open only if finish did not close it; avio_closep leaves null behind. It must go
        // before the context that holds it.
        if (output && output->pb) avio_closep(&output->pb);
        avformat_free_context(output);
    }

    Settings settings;
    AVFormatContext* output = nullptr;
    // Belongs to `output` and is freed with it.
    AVStream* stream = nullptr;
    AVCodecContext* encoder = nullptr;
    SwsContext* scaler = nullptr;
    AVFrame* picture = nullptr;
    AVPacket* packet = nullptr;
    // The number of the next picture, which is also its time in units of the encoder's time base.
    std::int64_t count = 0;
    bool finished = false;
};

FilmEncoder::FilmEncoder() : state_(std::make_unique<State>()) {}
// Defined here because unique_ptr needs the complete State to delete it.
FilmEncoder::~FilmEncoder() = default;

Result<std::unique_ptr<FilmEncoder>> FilmEncoder::open(const std::filesystem::path& file, Settings settings) {
    std::unique_ptr<FilmEncoder> film(new FilmEncoder);
    State& s = *film->state_;
    s.settings = settings;
    // This level holds for the whole process, not just for this film.
    av_log_set_level(AV_LOG_ERROR);

    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    if (!codec) codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!codec) return Error{"the codec library has neither an H.264 nor an MPEG-4 encoder"};
    film->codecName_ = codec->name;

    const std::string name = file.string();
    if (const int code = avformat_alloc_output_context2(&s.output, nullptr, "mp4", name.c_str()); code < 0) {
        return ffmpegError(name, code);
    }
    s.stream = avformat_new_stream(s.output, nullptr);
    s.encoder = avcodec_alloc_context3(codec);
    s.picture = av_frame_alloc();
    s.packet = av_packet_alloc();
    if (!s.stream || !s.encoder || !s.picture || !s.packet) return Error{"out of memory"};

    AVCodecContext& encoder = *s.encoder;
    encoder.width = settings.width;
    encoder.height = settings.height;
    // One tick is one picture: at 30 pictures a second, number 45 is shown at 45/30 = 1.5 s.
    encoder.time_base = {1, settings.framesPerSecond};
    encoder.framerate = {settings.framesPerSecond, 1};
    // Colour is kept at half the size both ways, so libx264 refuses an odd width or height.
    encoder.pix_fmt = AV_PIX_FMT_YUV420P;
    encoder.gop_size = kKeyPictureEvery;
    // These two only label the stream. They match what swscale makes of RGBA by default, limited
    // range with the BT.601 matrix; other labels would make players show shifted colours.
    encoder.color_range = AVCOL_RANGE_MPEG;
    encoder.colorspace = AVCOL_SPC_BT470BG;
    // MP4 keeps the codec's parameters in the file's header instead of the stream. The flag has an
    // effect only if set before the encoder is opened.
    if (s.output->oformat->flags & AVFMT_GLOBALHEADER) encoder.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVDictionary* options = nullptr;
    if (film->codecName_ == "libx264") {
        // Players on phones decode the main profile, and the films are small anyway.
        av_dict_set(&options, "preset", "veryfast", 0);
        av_dict_set(&options, "profile", "main", 0);
        av_dict_set(&options, "crf", "20", 0);
    } else {
        encoder.bit_rate = kFallbackBitRate;
        encoder.max_b_frames = 0;
    }
    const int opened = avcodec_open2(&encoder, codec, &options);
    av_dict_free(&options);
    if (opened < 0) return ffmpegError(film->codecName_, opened);
    // Must follow the opening, which is what produces the header data copied here.
    if (const int code = avcodec_parameters_from_context(s.stream->codecpar, &encoder); code < 0) {
        return ffmpegError("stream", code);
    }
    s.stream->time_base = encoder.time_base;
    s.stream->avg_frame_rate = encoder.framerate;

    s.picture->format = encoder.pix_fmt;
    s.picture->width = settings.width;
    s.picture->height = settings.height;
    // Allocates by the format and size set just above, so those must come first.
    if (const int code = av_frame_get_buffer(s.picture, 0); code < 0) return ffmpegError("picture", code);
    s.scaler = sws_getContext(settings.width, settings.height, AV_PIX_FMT_RGBA, settings.width, settings.height,
                              encoder.pix_fmt, SWS_BICUBIC, nullptr, nullptr, nullptr);
    if (!s.scaler) return Error{"cannot convert RGBA pictures"};

    // Opening truncates an existing file, so it waits until the encoder and the converter are
    // known to work.
    if (const int code = avio_open(&s.output->pb, name.c_str(), AVIO_FLAG_WRITE); code < 0) {
        return ffmpegError(name, code);
    }
    AVDictionary* muxing = nullptr;
    // The index goes first, so that playing can start before the whole file is read.
    av_dict_set(&muxing, "movflags", "+faststart", 0);
    const int written = avformat_write_header(s.output, &muxing);
    av_dict_free(&muxing);
    if (written < 0) return ffmpegError(name, written);
    return film;
}

std::optional<Error> FilmEncoder::add(const Image& picture) {
    State& s = *state_;
    if (s.finished) return Error{"the film is finished"};
    // The scaler reads the rows without checking their length. A 960x640 picture must hold 960 *
    // 640 * 4 = 2,457,600 bytes.
    if (picture.width != s.settings.width || picture.height != s.settings.height ||
        picture.pixels.size() != static_cast<std::size_t>(picture.width) * picture.height * kBytesPerPixel) {
        return Error{fmt::format("a picture of {}x{} in a film of {}x{}", picture.width, picture.height,
                                 s.settings.width, s.settings.height)};
    }
    // The encoder may still hold the previous picture's buffer; this gives the frame a new one in
    // that case, so that the conversion does not overwrite it.
    if (const int code = av_frame_make_writable(s.picture); code < 0) return ffmpegError("picture", code);
    // RGBA is packed in one plane, so the other three pointers stay null.
    const std::uint8_t* const rows[4] = {picture.pixels.data()};
    const int strides[4] = {picture.width * kBytesPerPixel};
    sws_scale(s.scaler, rows, strides, 0, picture.height, s.picture->data, s.picture->linesize);
    s.picture->pts = s.count++;
    return send(false);
}

std::optional<Error> FilmEncoder::finish() {
    State& s = *state_;
    if (s.finished) return std::nullopt;
    // Set before draining, as an encoder that has been told of the end takes no more pictures. A
    // second call then does nothing.
    s.finished = true;
    if (auto error = send(true)) return error;
    if (const int code = av_write_trailer(s.output); code < 0) return ffmpegError("index", code);
    if (const int code = avio_closep(&s.output->pb); code < 0) return ffmpegError("closing", code);
    return std::nullopt;
}

// A null frame tells the encoder that no more will come, and it gives out the pictures it held
// back.
std::optional<Error> FilmEncoder::send(bool last) {
    State& s = *state_;
    if (const int code = avcodec_send_frame(s.encoder, last ? nullptr : s.picture); code < 0) {
        return ffmpegError("encoding", code);
    }
    while (true) {
        const int code = avcodec_receive_packet(s.encoder, s.packet);
        // One picture may yield no packet or several. EAGAIN means that the encoder wants more
        // input, EOF that it is drained; both are a normal end.
        if (code == AVERROR(EAGAIN) || code == AVERROR_EOF) return std::nullopt;
        if (code < 0) return ffmpegError("encoding", code);
        // The muxer may have chosen another time base when the header was written. With 1/15360,
        // picture 45 at 30 a second becomes 45 * 512 = 23040.
        av_packet_rescale_ts(s.packet, s.encoder->time_base, s.stream->time_base);
        s.packet->stream_index = s.stream->index;
        // Takes over the packet's data and leaves it blank, so the same packet can receive the
        // next one.
        if (const int written = av_interleaved_write_frame(s.output, s.packet); written < 0) {
            return ffmpegError("writing", written);
        }
    }
}

}  // namespace zorvy
