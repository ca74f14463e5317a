#include "engine/video/MovieEncoder.h"

#include <algorithm>
#include <vector>

extern "C" {
#include <libavutil/log.h>
#include <libavutil/opt.h>
}

#include "engine/video/FfmpegHandles.h"

namespace engine {

using namespace ffmpeg;

namespace {

struct OutputCloser {
    void operator()(AVFormatContext* _context) const {
        if (_context->pb) avio_closep(&_context->pb);
        avformat_free_context(_context);
    }
};

}  // namespace

struct MovieEncoder::State {
    Settings settings;
    std::unique_ptr<AVFormatContext, OutputCloser> output;
    CodecPtr picture;
    CodecPtr sound;
    AVStream* pictureStream = nullptr;
    AVStream* soundStream = nullptr;
    ScalePtr scaler;
    FramePtr pictureFrame{av_frame_alloc()};
    FramePtr rgbaFrame{av_frame_alloc()};
    FramePtr soundFrame{av_frame_alloc()};
    PacketPtr packet{av_packet_alloc()};
    std::int64_t picturesWritten = 0;
    std::int64_t samplesWritten = 0;
    // Sound waiting for a whole encoder frame.
    std::vector<float> soundQueue;
    bool finished = false;

    bool Send(AVCodecContext* _codec, AVStream* _stream, const AVFrame* _frame, std::string& _error);
    bool SendSoundFrames(bool _flushAll, std::string& _error);
};

bool MovieEncoder::State::Send(AVCodecContext* _codec, AVStream* _stream, const AVFrame* _frame, std::string& _error) {
    if (const int code = avcodec_send_frame(_codec, _frame); code < 0) {
        _error = "the encoder refuses a frame: " + ErrorText(code);
        return false;
    }
    while (true) {
        const int code = avcodec_receive_packet(_codec, packet.get());
        if (code == AVERROR(EAGAIN) || code == AVERROR_EOF) return true;
        if (code < 0) {
            _error = "encoding failed: " + ErrorText(code);
            return false;
        }
        av_packet_rescale_ts(packet.get(), _codec->time_base, _stream->time_base);
        packet->stream_index = _stream->index;
        if (const int written = av_interleaved_write_frame(output.get(), packet.get()); written < 0) {
            _error = "cannot write the movie: " + ErrorText(written);
            return false;
        }
    }
}

bool MovieEncoder::State::SendSoundFrames(bool _flushAll, std::string& _error) {
    const int channels = settings.channels;
    const int frameSize = sound->frame_size > 0 ? sound->frame_size : 960;
    const std::size_t whole = static_cast<std::size_t>(frameSize) * channels;
    std::size_t at = 0;
    while (soundQueue.size() - at >= whole || (_flushAll && soundQueue.size() > at)) {
        const std::size_t count = std::min(whole, soundQueue.size() - at);
        av_frame_unref(soundFrame.get());
        soundFrame->format = AV_SAMPLE_FMT_FLT;
        soundFrame->sample_rate = settings.sampleRate;
        av_channel_layout_copy(&soundFrame->ch_layout, &sound->ch_layout);
        soundFrame->nb_samples = frameSize;
        if (av_frame_get_buffer(soundFrame.get(), 0) < 0) {
            _error = "out of memory for sound";
            return false;
        }
        auto* out = reinterpret_cast<float*>(soundFrame->data[0]);
        std::fill(out, out + whole, 0.0f);
        std::copy(soundQueue.begin() + static_cast<std::ptrdiff_t>(at), soundQueue.begin() + static_cast<std::ptrdiff_t>(at + count), out);
        soundFrame->pts = samplesWritten;
        samplesWritten += frameSize;
        at += count;
        if (!Send(sound.get(), soundStream, soundFrame.get(), _error)) return false;
    }
    soundQueue.erase(soundQueue.begin(), soundQueue.begin() + static_cast<std::ptrdiff_t>(at));
    return true;
}

std::unique_ptr<MovieEncoder> MovieEncoder::Create(const std::filesystem::path& _file, const Settings& _settings,
                                                   std::string& _error) {
    // Only the libraries' errors are printed; their banners and notes are not.
    av_log_set_level(AV_LOG_ERROR);
    if (_settings.width <= 0 || _settings.height <= 0 || _settings.width % 2 || _settings.height % 2 ||
        _settings.framesPerSecond <= 0 || _settings.channels < 0 || _settings.channels > 2) {
        _error = "a movie needs an even picture size, a frame rate and at most two sound channels";
        return nullptr;
    }
    auto state = std::make_unique<State>();
    state->settings = _settings;
    AVFormatContext* raw = nullptr;
    if (avformat_alloc_output_context2(&raw, nullptr, "webm", _file.c_str()) < 0 || !raw) {
        _error = "cannot make a WebM file";
        return nullptr;
    }
    state->output.reset(raw);

    const AVCodec* vp9 = avcodec_find_encoder_by_name("libvpx-vp9");
    if (!vp9) {
        _error = "this FFmpeg has no VP9 encoder (libvpx-vp9)";
        return nullptr;
    }
    state->picture.reset(avcodec_alloc_context3(vp9));
    AVCodecContext& picture = *state->picture;
    picture.width = _settings.width;
    picture.height = _settings.height;
    picture.pix_fmt = AV_PIX_FMT_YUV420P;
    picture.time_base = {1, _settings.framesPerSecond};
    picture.framerate = {_settings.framesPerSecond, 1};
    picture.bit_rate = _settings.pictureBitRate;
    picture.gop_size = _settings.framesPerSecond * 2;
    if (state->output->oformat->flags & AVFMT_GLOBALHEADER) picture.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // Quick to encode: the movies are made during the build.
    av_opt_set(picture.priv_data, "deadline", "realtime", 0);
    av_opt_set_int(picture.priv_data, "cpu-used", 8, 0);
    if (const int code = avcodec_open2(&picture, vp9, nullptr); code < 0) {
        _error = "cannot open the VP9 encoder: " + ErrorText(code);
        return nullptr;
    }
    state->pictureStream = avformat_new_stream(state->output.get(), nullptr);
    avcodec_parameters_from_context(state->pictureStream->codecpar, &picture);
    state->pictureStream->time_base = picture.time_base;
    state->pictureStream->avg_frame_rate = picture.framerate;

    if (_settings.channels > 0) {
        const AVCodec* opus = avcodec_find_encoder_by_name("libopus");
        if (!opus) {
            _error = "this FFmpeg has no Opus encoder (libopus)";
            return nullptr;
        }
        state->sound.reset(avcodec_alloc_context3(opus));
        AVCodecContext& sound = *state->sound;
        sound.sample_fmt = AV_SAMPLE_FMT_FLT;
        sound.sample_rate = _settings.sampleRate;
        av_channel_layout_default(&sound.ch_layout, _settings.channels);
        sound.bit_rate = 96'000;
        sound.time_base = {1, _settings.sampleRate};
        if (state->output->oformat->flags & AVFMT_GLOBALHEADER) sound.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if (const int code = avcodec_open2(&sound, opus, nullptr); code < 0) {
            _error = "cannot open the Opus encoder: " + ErrorText(code);
            return nullptr;
        }
        state->soundStream = avformat_new_stream(state->output.get(), nullptr);
        avcodec_parameters_from_context(state->soundStream->codecpar, &sound);
        state->soundStream->time_base = sound.time_base;
    }

    if (const int code = avio_open(&state->output->pb, _file.c_str(), AVIO_FLAG_WRITE); code < 0) {
        _error = "cannot write " + _file.string() + ": " + ErrorText(code);
        return nullptr;
    }
    if (const int code = avformat_write_header(state->output.get(), nullptr); code < 0) {
        _error = "cannot start " + _file.string() + ": " + ErrorText(code);
        return nullptr;
    }
    state->scaler.reset(sws_getContext(_settings.width, _settings.height, AV_PIX_FMT_RGBA, _settings.width, _settings.height,
                                       AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr));
    AVFrame& frame = *state->pictureFrame;
    frame.format = AV_PIX_FMT_YUV420P;
    frame.width = _settings.width;
    frame.height = _settings.height;
    AVFrame& rgba = *state->rgbaFrame;
    rgba.format = AV_PIX_FMT_RGBA;
    rgba.width = _settings.width;
    rgba.height = _settings.height;
    if (!state->scaler || av_frame_get_buffer(&frame, 0) < 0 || av_frame_get_buffer(&rgba, 0) < 0) {
        _error = "cannot convert pictures for the encoder";
        return nullptr;
    }
    return std::unique_ptr<MovieEncoder>(new MovieEncoder(std::move(state)));
}

MovieEncoder::MovieEncoder(std::unique_ptr<State> _state) : state(std::move(_state)) {}

MovieEncoder::~MovieEncoder() {
    std::string ignored;
    if (state && !state->finished) Finish(ignored);
}

bool MovieEncoder::AddPicture(std::span<const std::uint8_t> _rgba, std::string& _error) {
    const Settings& settings = state->settings;
    if (_rgba.size() != static_cast<std::size_t>(settings.width) * settings.height * 4) {
        _error = "a picture of the wrong size";
        return false;
    }
    AVFrame& frame = *state->pictureFrame;
    if (av_frame_make_writable(&frame) < 0) {
        _error = "out of memory for a picture";
        return false;
    }
    // Copied into a padded frame first: the converter's vector code may read past a row's end.
    AVFrame& rgba = *state->rgbaFrame;
    const std::size_t row = static_cast<std::size_t>(settings.width) * 4;
    for (int y = 0; y < settings.height; ++y)
        std::copy_n(_rgba.data() + row * static_cast<std::size_t>(y), row, rgba.data[0] + static_cast<std::ptrdiff_t>(y) * rgba.linesize[0]);
    sws_scale(state->scaler.get(), rgba.data, rgba.linesize, 0, settings.height, frame.data, frame.linesize);
    frame.pts = state->picturesWritten++;
    return state->Send(state->picture.get(), state->pictureStream, &frame, _error);
}

bool MovieEncoder::AddSound(std::span<const float> _samples, std::string& _error) {
    if (!state->sound) return true;
    state->soundQueue.insert(state->soundQueue.end(), _samples.begin(), _samples.end());
    return state->SendSoundFrames(false, _error);
}

bool MovieEncoder::Finish(std::string& _error) {
    if (state->finished) return true;
    state->finished = true;
    bool ok = true;
    if (state->sound) ok = state->SendSoundFrames(true, _error) && state->Send(state->sound.get(), state->soundStream, nullptr, _error);
    ok = ok && state->Send(state->picture.get(), state->pictureStream, nullptr, _error);
    if (const int code = av_write_trailer(state->output.get()); ok && code < 0) {
        _error = "cannot finish the movie: " + ErrorText(code);
        ok = false;
    }
    avio_closep(&state->output->pb);
    return ok;
}

}  // namespace engine
