#include "engine/video/MovieDecoder.h"

#include <algorithm>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/render/Image.h"
#include "engine/video/FfmpegHandles.h"

extern "C" {
#include <libavutil/log.h>
}

namespace engine {

using namespace ffmpeg;

namespace {

// Opens _file and the decoder of its best stream of _type; false with the reason in _error.
bool OpenStream(const std::filesystem::path& _file, AVMediaType _type, InputPtr& _input, CodecPtr& _codec, int& _stream,
                std::string& _error) {
    AVFormatContext* raw = nullptr;
    if (const int code = avformat_open_input(&raw, _file.c_str(), nullptr, nullptr); code < 0) {
        _error = "cannot open " + _file.string() + ": " + ErrorText(code);
        return false;
    }
    _input.reset(raw);
    if (const int code = avformat_find_stream_info(_input.get(), nullptr); code < 0) {
        _error = _file.string() + " is not a movie: " + ErrorText(code);
        return false;
    }
    const AVCodec* decoder = nullptr;
    _stream = av_find_best_stream(_input.get(), _type, -1, -1, &decoder, 0);
    if (_stream < 0 || !decoder) {
        _error = _file.string() + (_type == AVMEDIA_TYPE_VIDEO ? " holds no picture stream" : " holds no sound stream");
        return false;
    }
    _codec.reset(avcodec_alloc_context3(decoder));
    if (!_codec || avcodec_parameters_to_context(_codec.get(), _input->streams[_stream]->codecpar) < 0 ||
        avcodec_open2(_codec.get(), decoder, nullptr) < 0) {
        _error = "cannot decode the " + std::string(av_get_media_type_string(_type)) + " of " + _file.string();
        return false;
    }
    return true;
}

// The whole sound track as 16-bit PCM at its own rate, one or two channels; null when there is
// none or it cannot be read.
std::shared_ptr<const AudioClip> DecodeSound(const std::filesystem::path& _file) {
    InputPtr input;
    CodecPtr codec;
    int stream = -1;
    std::string error;
    if (!OpenStream(_file, AVMEDIA_TYPE_AUDIO, input, codec, stream, error)) return nullptr;
    const int rate = codec->sample_rate;
    if (rate <= 0) return nullptr;
    const int channels = std::min(codec->ch_layout.nb_channels, 2);
    if (channels < 1) return nullptr;
    AVChannelLayout outLayout;
    av_channel_layout_default(&outLayout, channels);
    SwrContext* rawResampler = nullptr;
    if (swr_alloc_set_opts2(&rawResampler, &outLayout, AV_SAMPLE_FMT_S16, rate, &codec->ch_layout, codec->sample_fmt, rate, 0,
                            nullptr) < 0)
        return nullptr;
    ResamplePtr resampler(rawResampler);
    if (swr_init(resampler.get()) < 0) return nullptr;

    const auto maxSamples = static_cast<std::size_t>(MovieDecoder::MaxSoundSeconds * rate * channels);
    std::vector<std::int16_t> samples;
    PacketPtr packet(av_packet_alloc());
    FramePtr frame(av_frame_alloc());
    const auto drain = [&] {
        while (avcodec_receive_frame(codec.get(), frame.get()) >= 0) {
            const int room = swr_get_out_samples(resampler.get(), frame->nb_samples);
            if (room <= 0) continue;
            const std::size_t at = samples.size();
            samples.resize(at + static_cast<std::size_t>(room) * channels);
            auto* out = reinterpret_cast<std::uint8_t*>(samples.data() + at);
            const int made = swr_convert(resampler.get(), &out, room, const_cast<const std::uint8_t**>(frame->extended_data),
                                         frame->nb_samples);
            samples.resize(at + static_cast<std::size_t>(std::max(made, 0)) * channels);
            av_frame_unref(frame.get());
        }
    };
    while (samples.size() < maxSamples && av_read_frame(input.get(), packet.get()) >= 0) {
        if (packet->stream_index == stream && avcodec_send_packet(codec.get(), packet.get()) >= 0) drain();
        av_packet_unref(packet.get());
    }
    avcodec_send_packet(codec.get(), nullptr);
    drain();
    samples.resize(std::min(samples.size(), maxSamples) / channels * channels);
    if (samples.empty()) return nullptr;
    return std::make_shared<AudioClip>(_file.filename().string(), std::move(samples), rate, channels);
}

}  // namespace

struct MovieDecoder::State {
    std::filesystem::path file;
    InputPtr input;
    CodecPtr codec;
    int stream = -1;
    AVRational timeBase{1, 1};
    double frameRate = 30.0;
    double duration = 0.0;
    std::shared_ptr<const AudioClip> sound;
    std::shared_ptr<Image> picture;
    ScalePtr scaler;
    PacketPtr packet{av_packet_alloc()};
    // The next decoded picture, not shown yet, and its time.
    FramePtr pending{av_frame_alloc()};
    FramePtr rgba{av_frame_alloc()};
    bool hasPending = false;
    double pendingTime = 0.0;
    double lastTime = -1.0;
    bool inputEnded = false;
    bool finished = false;
    std::string problem;
    double shownUntil = 0.0;
    int shown = 0;

    // Reads on until a picture comes out of the decoder; false at the end or on damaged data.
    bool DecodeNext();
    void Show();
    void Fail(std::string _problem) {
        problem = std::move(_problem);
        finished = true;
    }
};

bool MovieDecoder::State::DecodeNext() {
    while (!finished) {
        const int received = avcodec_receive_frame(codec.get(), pending.get());
        if (received >= 0) {
            const std::int64_t stamp = pending->best_effort_timestamp != AV_NOPTS_VALUE ? pending->best_effort_timestamp : pending->pts;
            double time = stamp != AV_NOPTS_VALUE ? stamp * av_q2d(timeBase) : lastTime + 1.0 / frameRate;
            // A picture without a later time than the one before follows it by one frame.
            if (time <= lastTime) time = lastTime + 1.0 / frameRate;
            // A picture due long after the one before would hold the last one on screen for good.
            if (time - std::max(lastTime, 0.0) > MaxGapSeconds) {
                av_frame_unref(pending.get());
                Fail("the next picture is due only at " + std::to_string(time) + " s");
                return false;
            }
            lastTime = time;
            pendingTime = std::max(time, 0.0);
            if (pending->width != picture->Width() || pending->height != picture->Height()) {
                Fail("the picture changes size to " + std::to_string(pending->width) + "x" + std::to_string(pending->height));
                return false;
            }
            hasPending = true;
            return true;
        }
        if (received == AVERROR_EOF) {
            finished = true;
            return false;
        }
        if (received != AVERROR(EAGAIN)) {
            Fail("damaged picture data: " + ErrorText(received));
            return false;
        }
        if (inputEnded) {
            finished = true;
            return false;
        }
        const int read = av_read_frame(input.get(), packet.get());
        if (read < 0) {
            // The end of the file, or a read that broke off: what the decoder holds still comes out.
            if (read != AVERROR_EOF) problem = "the file breaks off: " + ErrorText(read);
            inputEnded = true;
            avcodec_send_packet(codec.get(), nullptr);
            continue;
        }
        if (packet->stream_index == stream) {
            const int sent = avcodec_send_packet(codec.get(), packet.get());
            if (sent < 0 && sent != AVERROR(EAGAIN)) {
                av_packet_unref(packet.get());
                Fail("damaged picture data: " + ErrorText(sent));
                return false;
            }
        }
        av_packet_unref(packet.get());
    }
    return false;
}

void MovieDecoder::State::Show() {
    const int width = picture->Width();
    const int height = picture->Height();
    scaler.reset(sws_getCachedContext(scaler.release(), width, height, static_cast<AVPixelFormat>(pending->format), width,
                                      height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler) {
        Fail("cannot convert the picture format");
        return;
    }
    // Converted into a padded frame of the library's own (its vector code may write past a row's
    // end), then copied row by row into the picture.
    if (!rgba->data[0]) {
        rgba->format = AV_PIX_FMT_RGBA;
        rgba->width = width;
        rgba->height = height;
        if (av_frame_get_buffer(rgba.get(), 0) < 0) {
            Fail("out of memory for a picture");
            return;
        }
    }
    sws_scale(scaler.get(), pending->data, pending->linesize, 0, height, rgba->data, rgba->linesize);
    av_frame_unref(pending.get());
    std::vector<std::uint8_t>& pixels = picture->EditPixels();
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::copy_n(rgba->data[0] + static_cast<std::ptrdiff_t>(y) * rgba->linesize[0], row,
                    pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)));
    hasPending = false;
    shownUntil = pendingTime + 1.0 / frameRate;
    ++shown;
}

std::unique_ptr<MovieDecoder> MovieDecoder::Open(const std::filesystem::path& _file, std::string& _error) {
    // The libraries' own messages stay quiet: a movie that cannot be played is reported once, by the caller.
    av_log_set_level(AV_LOG_QUIET);
    auto state = std::make_unique<State>();
    state->file = _file;
    if (!OpenStream(_file, AVMEDIA_TYPE_VIDEO, state->input, state->codec, state->stream, _error)) return nullptr;
    const int width = state->codec->width;
    const int height = state->codec->height;
    if (width <= 0 || height <= 0 || width > MaxSide || height > MaxSide) {
        _error = _file.string() + " has a picture of " + std::to_string(width) + "x" + std::to_string(height) +
                 ", outside 1.." + std::to_string(MaxSide);
        return nullptr;
    }
    const AVStream* stream = state->input->streams[state->stream];
    state->timeBase = stream->time_base;
    const AVRational rate = stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
    if (rate.num > 0 && rate.den > 0) state->frameRate = std::clamp(av_q2d(rate), 1.0, 240.0);
    if (state->input->duration != AV_NOPTS_VALUE && state->input->duration > 0)
        state->duration = static_cast<double>(state->input->duration) / AV_TIME_BASE;
    state->picture = std::make_shared<Image>(width, height);
    state->sound = DecodeSound(_file);
    return std::unique_ptr<MovieDecoder>(new MovieDecoder(std::move(state)));
}

MovieDecoder::MovieDecoder(std::unique_ptr<State> _state) : state(std::move(_state)) {}
MovieDecoder::~MovieDecoder() = default;

int MovieDecoder::Width() const { return state->picture->Width(); }
int MovieDecoder::Height() const { return state->picture->Height(); }
double MovieDecoder::FrameRate() const { return state->frameRate; }
double MovieDecoder::Duration() const { return state->duration; }
std::shared_ptr<const AudioClip> MovieDecoder::Sound() const { return state->sound; }
std::shared_ptr<Image> MovieDecoder::Picture() const { return state->picture; }
bool MovieDecoder::Finished() const { return state->finished && !state->hasPending; }
const std::string& MovieDecoder::Problem() const { return state->problem; }
double MovieDecoder::ShownUntil() const { return state->shownUntil; }
int MovieDecoder::PicturesShown() const { return state->shown; }

bool MovieDecoder::DecodeUntil(double _clock, int _maxPictures) {
    bool changed = false;
    for (int decoded = 0; decoded < _maxPictures; ++decoded) {
        if (!state->hasPending && !state->DecodeNext()) break;
        if (state->pendingTime > _clock) break;
        state->Show();
        changed = true;
    }
    return changed;
}

}  // namespace engine
