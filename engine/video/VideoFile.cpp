/*
 * Decodes a video file with FFmpeg: pictures one at a time as RGBA, and the sound track in one go
 * as 16-bit samples. Open() prepares the container and the picture decoder, and ReadFrame() then
 * moves forward through them, keeping its position in Impl. ReadAudio() opens the file a second
 * time with its own decoder. Both pull their data through NextDecoded(), and smart pointers with
 * FFmpeg deleters free the contexts on every early return.
 */
#include "engine/video/VideoFile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace engine {

namespace {

// Long enough for any intro; a file claiming more is refused rather than decoded for minutes.
constexpr double kMaxAudioSeconds = 120;
constexpr int kMaxSide = 4096;

// FFmpeg's close and free calls here take the address of a pointer and set it to null; they get
// the deleter's own parameter, which is a local copy.
struct FormatCloser {
    void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
};
struct CodecFreer {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameFreer {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFreer {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
// Unlike its neighbours, sws_freeContext takes the pointer itself.
struct SwsFreer {
    void operator()(SwsContext* s) const { sws_freeContext(s); }
};
struct SwrFreer {
    void operator()(SwrContext* s) const { swr_free(&s); }
};
using FormatPtr = std::unique_ptr<AVFormatContext, FormatCloser>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecFreer>;
using FramePtr = std::unique_ptr<AVFrame, FrameFreer>;
using PacketPtr = std::unique_ptr<AVPacket, PacketFreer>;

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

FormatPtr OpenFormat(const std::string& path, std::string& error) {
    AVFormatContext* raw = nullptr;
    if (int r = avformat_open_input(&raw, path.c_str(), nullptr, nullptr); r < 0) {
        error = AvError(r);
        return nullptr;
    }
    // Ownership starts only after a successful open, because avformat_open_input frees the context
    // itself when it fails.
    FormatPtr format(raw);
    // Reads ahead into the file, since some formats do not give all stream parameters in their
    // header.
    if (int r = avformat_find_stream_info(format.get(), nullptr); r < 0) {
        error = AvError(r);
        return nullptr;
    }
    return format;
}

CodecPtr OpenDecoder(const AVStream* stream, std::string& error) {
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec) {
        error = "no decoder for the stream";
        return nullptr;
    }
    CodecPtr context(avcodec_alloc_context3(codec));
    if (!context || avcodec_parameters_to_context(context.get(), stream->codecpar) < 0) {
        error = "decoder setup failed";
        return nullptr;
    }
    if (int r = avcodec_open2(context.get(), codec, nullptr); r < 0) {
        error = AvError(r);
        return nullptr;
    }
    return context;
}

// Pulls the next decoded frame of one stream, feeding packets as the decoder asks.
bool NextDecoded(AVFormatContext* format, AVCodecContext* codec, int stream, AVPacket* packet, AVFrame* frame,
                 bool& flushed) {
    for (;;) {
        // Asks for a frame before reading more input, since one packet can yield several frames
        // and a decoder may need several packets before the first.
        int r = avcodec_receive_frame(codec, frame);
        if (r == 0) return true;
        // EAGAIN means the decoder wants more input. Any other failure, the normal end included,
        // stops the reading.
        if (r != AVERROR(EAGAIN)) return false;
        if (flushed) return false;
        r = av_read_frame(format, packet);
        if (r < 0) {
            flushed = true;
            // A null packet tells the decoder that no more input comes, so it releases the frames
            // it still holds back. The loop then collects them until the decoder reports its end.
            avcodec_send_packet(codec, nullptr);
            continue;
        }
        // Packets of all streams arrive interleaved; those of other streams are dropped.
        if (packet->stream_index == stream) avcodec_send_packet(codec, packet);
        // av_read_frame hands over a reference with each packet, which must be released before the
        // packet is used again.
        av_packet_unref(packet);
    }
}

}  // namespace

struct VideoFile::Impl {
    // Kept so that ReadAudio() can open the file again.
    std::string path;
    FormatPtr format;
    CodecPtr codec;
    int stream = -1;
    bool hasAudio = false;
    PacketPtr packet{av_packet_alloc()};
    FramePtr frame{av_frame_alloc()};
    std::unique_ptr<SwsContext, SwsFreer> scaler;
    // Lives across ReadFrame() calls: after the null packet the decoder is draining and must not
    // be fed again.
    bool flushed = false;
    std::vector<uint8_t> scratch;
};

bool VideoFile::IsVideoFileName(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::find(std::begin(kExtensions), std::end(kExtensions), ext) != std::end(kExtensions);
}

VideoFile::VideoFile(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here, where Impl is complete, as unique_ptr needs the full type to delete it.
VideoFile::~VideoFile() = default;

std::unique_ptr<VideoFile> VideoFile::Open(const std::string& path, std::string& error) {
    // The reason goes to our own log line; FFmpeg's chatter would only repeat it.
    av_log_set_level(AV_LOG_QUIET);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "no such file";
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->path = path;
    impl->format = OpenFormat(path, error);
    if (!impl->format) return nullptr;
    impl->stream = av_find_best_stream(impl->format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (impl->stream < 0) {
        error = "no video stream";
        return nullptr;
    }
    // Only notes that a sound stream exists; its decoder is first opened in ReadAudio(), which can
    // still fail.
    impl->hasAudio = av_find_best_stream(impl->format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0) >= 0;
    impl->codec = OpenDecoder(impl->format->streams[impl->stream], error);
    if (!impl->codec) return nullptr;
    const int w = impl->codec->width, h = impl->codec->height;
    // Bounds the buffers that ReadFrame() sizes from these numbers; 4096 by 4096 in RGBA is 64
    // MiB.
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) {
        error = "unusable picture size";
        return nullptr;
    }
    if (!impl->packet || !impl->frame) {
        error = "out of memory";
        return nullptr;
    }
    return std::unique_ptr<VideoFile>(new VideoFile(std::move(impl)));
}

int VideoFile::Width() const {
    return impl_->codec->width;
}
int VideoFile::Height() const {
    return impl_->codec->height;
}

double VideoFile::Fps() const {
    const AVStream* s = impl_->format->streams[impl_->stream];
    // Prefers the average rate and falls back to the stream's base rate when there is none.
    // 30000/1001 comes out as about 29.97, and 0 means the rate is unknown.
    AVRational rate = s->avg_frame_rate.num > 0 ? s->avg_frame_rate : s->r_frame_rate;
    return rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0.0;
}

double VideoFile::Length() const {
    // The container counts in units of AV_TIME_BASE, a million to the second, so 5000000 is 5 s.
    // The stream's own duration, used as a fallback, counts in its time_base.
    if (impl_->format->duration > 0) return impl_->format->duration / static_cast<double>(AV_TIME_BASE);
    const AVStream* s = impl_->format->streams[impl_->stream];
    return s->duration > 0 ? s->duration * av_q2d(s->time_base) : 0.0;
}

bool VideoFile::HasAudio() const {
    return impl_->hasAudio;
}

bool VideoFile::ReadFrame(Image& out, double& seconds) {
    Impl& m = *impl_;
    if (!NextDecoded(m.format.get(), m.codec.get(), m.stream, m.packet.get(), m.frame.get(), m.flushed))
        return false;
    AVFrame* f = m.frame.get();
    // A picture whose size differs from the decoder's ends the reading; the caller sees the same
    // false as at the end of the file.
    if (f->width != m.codec->width || f->height != m.codec->height) {
        av_frame_unref(f);
        return false;
    }
    // sws_getCachedContext either returns the old context or frees it and makes another, so the
    // smart pointer must give it up first to avoid a double free.
    m.scaler.reset(sws_getCachedContext(m.scaler.release(), f->width, f->height,
                                        static_cast<AVPixelFormat>(f->format), f->width, f->height,
                                        AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!m.scaler) {
        av_frame_unref(f);
        return false;
    }
    // The scaler's vector code writes whole blocks past a row's end: it gets a padded buffer.
    const int stride = FFALIGN(f->width * 4, 64);
    // Rows are rounded up to 64 bytes: a width of 100 needs 400 bytes and gets a stride of 448. A
    // spare row and 64 more bytes take writes past the last one.
    m.scratch.resize(static_cast<size_t>(stride) * (f->height + 1) + 64);
    uint8_t* planes[4] = {m.scratch.data(), nullptr, nullptr, nullptr};
    int pitches[4] = {stride, 0, 0, 0};
    sws_scale(m.scaler.get(), f->data, f->linesize, 0, f->height, planes, pitches);
    // An image that already has the right size is reused, which spares an allocation per frame.
    if (out.Width() != f->width || out.Height() != f->height) out = Image(f->width, f->height);
    // Copies row by row because the stride can exceed the image's pitch; the padding stays behind.
    for (int y = 0; y < f->height; ++y)
        std::copy_n(m.scratch.data() + static_cast<size_t>(y) * stride, out.Pitch(),
                    out.Data() + y * out.Pitch());
    const AVStream* s = m.format->streams[m.stream];
    // Some streams start above zero, so times are counted from the stream's start. With a start of
    // 900, a timestamp of 3900 and a time base of 1/1000, the frame is at 3 s.
    const int64_t start = s->start_time != AV_NOPTS_VALUE ? s->start_time : 0;
    const int64_t pts = f->best_effort_timestamp != AV_NOPTS_VALUE ? f->best_effort_timestamp : start;
    seconds = std::max(0.0, (pts - start) * av_q2d(s->time_base));
    av_frame_unref(f);
    return true;
}

std::optional<PcmData> VideoFile::ReadAudio(std::string& error) {
    if (!impl_->hasAudio) {
        error = "no sound track";
        return std::nullopt;
    }
    // Its own reader, so the picture's read position is left alone.
    FormatPtr format = OpenFormat(impl_->path, error);
    if (!format) return std::nullopt;
    const int stream = av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (stream < 0) {
        error = "no sound track";
        return std::nullopt;
    }
    CodecPtr codec = OpenDecoder(format->streams[stream], error);
    if (!codec) return std::nullopt;
    const int rate = codec->sample_rate;
    if (rate <= 0 || rate > 192000) {
        error = "unusable sample rate";
        return std::nullopt;
    }
    PcmData pcm;
    // Mono stays mono, and two or more channels become stereo, so 5.1 sound is mixed down.
    pcm.channels = codec->ch_layout.nb_channels >= 2 ? 2 : 1;
    pcm.sampleRate = rate;
    AVChannelLayout outLayout;
    av_channel_layout_default(&outLayout, pcm.channels);
    SwrContext* rawSwr = nullptr;
    // The rate is the same on both sides: only the sample format and the channel layout change,
    // for instance from planar floats to interleaved 16-bit values.
    if (swr_alloc_set_opts2(&rawSwr, &outLayout, AV_SAMPLE_FMT_S16, rate, &codec->ch_layout,
                            codec->sample_fmt, rate, 0, nullptr) < 0 ||
        swr_init(rawSwr) < 0) {
        swr_free(&rawSwr);
        error = "resampler setup failed";
        return std::nullopt;
    }
    std::unique_ptr<SwrContext, SwrFreer> swr(rawSwr);
    PacketPtr packet(av_packet_alloc());
    FramePtr frame(av_frame_alloc());
    bool flushed = false;
    // Counts single values, not stereo pairs: 120 s at 48000 Hz in stereo is 11520000.
    const size_t cap = static_cast<size_t>(kMaxAudioSeconds * rate) * pcm.channels;
    while (NextDecoded(format.get(), codec.get(), stream, packet.get(), frame.get(), flushed)) {
        // An upper bound per channel. The vector grows by that much, and is cut back to what the
        // conversion delivered.
        const int room = swr_get_out_samples(swr.get(), frame->nb_samples);
        if (room > 0) {
            const size_t at = pcm.samples.size();
            pcm.samples.resize(at + static_cast<size_t>(room) * pcm.channels);
            uint8_t* out = reinterpret_cast<uint8_t*>(pcm.samples.data() + at);
            const int got = swr_convert(swr.get(), &out, room,
                                        const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
            // A failed conversion returns a negative number, taken here as 0, so that frame adds
            // no samples.
            pcm.samples.resize(at + static_cast<size_t>(std::max(got, 0)) * pcm.channels);
        }
        av_frame_unref(frame.get());
        // Tested after each decoded frame, so an overlong track is given up soon after the cap and
        // is not decoded to its end.
        if (pcm.samples.size() > cap) {
            error = "sound track too long";
            return std::nullopt;
        }
    }
    if (pcm.samples.empty()) {
        error = "sound track decodes to nothing";
        return std::nullopt;
    }
    return pcm;
}

}  // namespace engine
