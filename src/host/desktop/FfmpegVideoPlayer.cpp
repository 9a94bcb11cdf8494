/*
 * Plays video files with FFmpeg, decoding one picture ahead of the one shown. Advancing adds to a
 * clock, converts each picture that has come due to RGBA and decodes the next. Sound packets met
 * while reading for pictures are decoded, resampled and queued on an SDL device, which plays them
 * at its own pace. When the file or FFmpeg is missing, or the file cannot be played, the base
 * class's player opens it instead.
 */
#include "host/desktop/FfmpegVideoPlayer.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "host/desktop/Ffmpeg.h"

namespace zorvy {

namespace {

// Also bounds the memory: 8192 x 8192 pixels of 4 bytes are 256 MiB.
constexpr int kMaxPictureSide = 8192;
constexpr int kBytesPerPixel = 4;
/// The scaler writes whole vectors, and so a little past the last pixel.
constexpr std::size_t kScalerOverrun = 64;
constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
/// Keeps a file with wild time stamps from freezing on one picture.
constexpr double kMaxPictureGap = 5;
constexpr double kUsualPictureGap = 1.0 / 25;

class FfmpegVideo final : public Video {
public:
    explicit FfmpegVideo(std::unique_ptr<Ffmpeg> ffmpeg)
        : av_(std::move(ffmpeg)),
          packet_(av_->av_packet_alloc()),
          nextPicture_(av_->av_frame_alloc()),
          decoded_(av_->av_frame_alloc()) {}

    // The speaker is closed before the rest is freed. After a failed open() some of these pointers
    // are still null, which FFmpeg's freeing functions accept. The function table itself goes
    // last, as a member.
    ~FfmpegVideo() override {
        if (speaker_) SDL_CloseAudioDevice(speaker_);
        av_->swr_free(&resampler_);
        av_->sws_freeContext(scaler_);
        av_->av_frame_free(&decoded_);
        av_->av_frame_free(&nextPicture_);
        av_->av_packet_free(&packet_);
        av_->avcodec_free_context(&sound_.decoder);
        av_->avcodec_free_context(&pictures_.decoder);
        av_->avformat_close_input(&input_);
    }

    bool open(const std::filesystem::path& file, bool audible) {
        // Some formats can name other sources, and a downloaded file must not make the game fetch them.
        AVDictionary* options = nullptr;
        av_->av_dict_set(&options, "protocol_whitelist", "file", 0);
        // The "file:" prefix keeps a colon in the path from being read as the end of a protocol
        // name.
        const int opened = av_->avformat_open_input(&input_, ("file:" + file.string()).c_str(), nullptr, &options);
        // FFmpeg leaves the options it didn't use in the dictionary, so it is freed whether or not
        // opening worked.
        av_->av_dict_free(&options);
        if (opened < 0 || av_->avformat_find_stream_info(input_, nullptr) < 0) return false;
        if (!openTrack(AVMEDIA_TYPE_VIDEO, pictures_)) return false;
        // Sound is optional: if its track or the speaker fails, the video plays silently. Without
        // a picture, opening fails.
        if (audible && openTrack(AVMEDIA_TYPE_AUDIO, sound_)) openSpeaker();
        hasNextPicture_ = decodeNextPicture();
        return hasNextPicture_;
    }

    bool advance(double seconds) override {
        if (paused_) return false;
        time_ += seconds;
        bool changed = false;
        // Catches up after a long frame. With pictures every 0.04 s, a first step of 0.1 s
        // converts those at 0, 0.04 and 0.08 s; the last one remains in frame_, and the one at
        // 0.12 s waits.
        while (hasNextPicture_ && nextPictureTime_ <= time_) {
            changed |= convertNextPicture();
            hasNextPicture_ = decodeNextPicture();
        }
        return changed;
    }

    const VideoFrame& frame() const override { return frame_; }

    void setPaused(bool paused) override {
        paused_ = paused;
        if (speaker_) SDL_PauseAudioDevice(speaker_, paused);
    }

    // nextPictureTime_ stays at the last picture once decoding ends, so that picture is still
    // shown for the usual gap: one at 9.96 s ends the video at 10 s.
    bool hasEnded() const override { return !hasNextPicture_ && time_ >= nextPictureTime_ + kUsualPictureGap; }

private:
    struct Track {
        // No packet has a negative stream index, so a missing track matches none.
        int stream = -1;
        AVCodecContext* decoder = nullptr;
    };

    // A decoder that was allocated but could not be opened stays in the track, where the
    // destructor frees it.
    bool openTrack(AVMediaType type, Track& track) {
        const AVCodec* codec = nullptr;
        track.stream = av_->av_find_best_stream(input_, type, -1, -1, &codec, 0);
        if (track.stream < 0) return false;
        track.decoder = av_->avcodec_alloc_context3(codec);
        return track.decoder &&
               av_->avcodec_parameters_to_context(track.decoder, input_->streams[track.stream]->codecpar) >= 0 &&
               av_->avcodec_open2(track.decoder, codec, nullptr) >= 0;
    }

    void openSpeaker() {
        AVChannelLayout stereo;
        av_->av_channel_layout_default(&stereo, kStereo);
        AVCodecContext& source = *sound_.decoder;
        // Whatever the file holds is turned into interleaved 16-bit stereo at 44100 Hz, the format
        // that the device is opened with.
        if (av_->swr_alloc_set_opts2(&resampler_, &stereo, AV_SAMPLE_FMT_S16, kSampleRate, &source.ch_layout,
                                     source.sample_fmt, source.sample_rate, 0, nullptr) < 0 ||
            av_->swr_init(resampler_) < 0) {
            return;
        }
        soundFormat_ = {source.sample_fmt, source.ch_layout.nb_channels};
        const SDL_AudioSpec format{.freq = kSampleRate, .format = AUDIO_S16SYS, .channels = kStereo, .samples = 1024};
        // Without a callback, SDL plays what SDL_QueueAudio gives it. A failure returns 0, which
        // the other methods take as no speaker.
        speaker_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
        // SDL opens a device paused, so it has to be started.
        setPaused(false);
    }

    /// Reads on until a picture comes out, and queues the sound that it passes on the way.
    bool decodeNextPicture() {
        int result = 0;
        // EAGAIN means that the decoder needs more packets. Other errors, the end of the stream
        // among them, leave the loop and end the pictures.
        while ((result = av_->avcodec_receive_frame(pictures_.decoder, nextPicture_)) == AVERROR(EAGAIN)) {
            if (av_->av_read_frame(input_, packet_) < 0) {
                // An empty packet makes the decoder give up the pictures that it still holds.
                if (av_->avcodec_send_packet(pictures_.decoder, nullptr) < 0) return false;
                continue;
            }
            if (packet_->stream_index == pictures_.stream) av_->avcodec_send_packet(pictures_.decoder, packet_);
            if (packet_->stream_index == sound_.stream && speaker_) queueSound();
            // The packet's data must be released before the next read reuses it.
            av_->av_packet_unref(packet_);
        }
        if (result < 0) return false;
        nextPictureTime_ += gapBefore(nextPicture_->best_effort_timestamp);
        return true;
    }

    double gapBefore(std::int64_t stamp) {
        const std::int64_t previous = std::exchange(lastStamp_, stamp);
        // Callers assign hasNextPicture_ only after decoding, so here it still tells of the
        // previous picture. The first picture therefore starts at 0, whatever its stamp.
        if (!hasNextPicture_) return 0;
        if (stamp == AV_NOPTS_VALUE || previous == AV_NOPTS_VALUE) return kUsualPictureGap;
        // Subtracted as doubles, since wild stamps could overflow an integer. With a time base of
        // 1/90000, stamps 3000 and 6000 are 0.033 s apart; a step backwards counts as 0.
        const double ticks = static_cast<double>(stamp) - static_cast<double>(previous);
        return std::clamp(ticks * av_q2d(input_->streams[pictures_.stream]->time_base), 0.0, kMaxPictureGap);
    }

    void queueSound() {
        av_->avcodec_send_packet(sound_.decoder, packet_);
        while (av_->avcodec_receive_frame(sound_.decoder, decoded_) >= 0) {
            // The resampler would misread sound whose format changed midway, so such frames are
            // dropped.
            if (soundFormat_ != std::pair(decoded_->format, decoded_->ch_layout.nb_channels)) continue;
            // An upper bound that includes samples the resampler still holds, so the actual count
            // may be smaller.
            const int room = av_->swr_get_out_samples(resampler_, decoded_->nb_samples);
            if (room <= 0) continue;
            std::vector<Sint16> samples(static_cast<std::size_t>(room) * kStereo);
            auto* target = reinterpret_cast<std::uint8_t*>(samples.data());
            const int count =
                av_->swr_convert(resampler_, &target, room, const_cast<const std::uint8_t**>(decoded_->extended_data),
                                 decoded_->nb_samples);
            // The count is per channel: 1024 samples make 4096 bytes. SDL copies them, so the
            // buffer may go.
            if (count > 0) SDL_QueueAudio(speaker_, samples.data(), count * kStereo * sizeof(Sint16));
        }
    }

    bool convertNextPicture() {
        const int width = nextPicture_->width;
        const int height = nextPicture_->height;
        if (width > kMaxPictureSide || height > kMaxPictureSide) return false;
        // The scaler is reused while size and format stay the same, and replaced when a picture
        // differs.
        scaler_ = av_->sws_getCachedContext(scaler_, width, height, static_cast<AVPixelFormat>(nextPicture_->format),
                                            width, height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler_) return false;
        const std::size_t size = static_cast<std::size_t>(width) * height * kBytesPerPixel;
        frame_.width = width;
        frame_.height = height;
        // A 640 x 360 picture needs 921600 bytes and briefly gets 921664. The second resize cuts
        // it back to the pixels alone.
        frame_.rgba.resize(size + kScalerOverrun);
        std::uint8_t* const planes[4] = {frame_.rgba.data()};
        const int strides[4] = {width * kBytesPerPixel};
        av_->sws_scale(scaler_, nextPicture_->data, nextPicture_->linesize, 0, height, planes, strides);
        frame_.rgba.resize(size);
        return true;
    }

    // Declared first because the packet and the frames below are allocated through it.
    std::unique_ptr<Ffmpeg> av_;
    AVPacket* packet_;
    AVFrame* nextPicture_;
    AVFrame* decoded_;
    AVFormatContext* input_ = nullptr;
    Track pictures_;
    Track sound_;
    SwsContext* scaler_ = nullptr;
    SwrContext* resampler_ = nullptr;
    /// The sample format and the channel count that the resampler was made for.
    std::pair<int, int> soundFormat_;
    SDL_AudioDeviceID speaker_ = 0;

    VideoFrame frame_;
    double time_ = 0;
    bool paused_ = false;
    bool hasNextPicture_ = false;
    double nextPictureTime_ = 0;
    std::int64_t lastStamp_ = AV_NOPTS_VALUE;
};

}  // namespace

std::unique_ptr<Video> FfmpegVideoPlayer::open(const std::filesystem::path& file) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) return VideoPlayer::open(file);
    if (auto ffmpeg = Ffmpeg::load()) {
        auto video = std::make_unique<FfmpegVideo>(std::move(ffmpeg));
        // On failure the half-opened video is destroyed here, which frees whatever it had
        // acquired.
        if (video->open(file, audible_)) return video;
        logWarning("{} is not a video that can be played", file.string());
    }
    return VideoPlayer::open(file);
}

}  // namespace zorvy
