#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <memory>
#include <string>

namespace engine::ffmpeg {

// Owners of FFmpeg's objects, each freed by the library's own call.
struct InputCloser {
    void operator()(AVFormatContext* _context) const { avformat_close_input(&_context); }
};
struct CodecFreer {
    void operator()(AVCodecContext* _context) const { avcodec_free_context(&_context); }
};
struct FrameFreer {
    void operator()(AVFrame* _frame) const { av_frame_free(&_frame); }
};
struct PacketFreer {
    void operator()(AVPacket* _packet) const { av_packet_free(&_packet); }
};
struct ScaleFreer {
    void operator()(SwsContext* _context) const { sws_freeContext(_context); }
};
struct ResampleFreer {
    void operator()(SwrContext* _context) const { swr_free(&_context); }
};

using InputPtr = std::unique_ptr<AVFormatContext, InputCloser>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecFreer>;
using FramePtr = std::unique_ptr<AVFrame, FrameFreer>;
using PacketPtr = std::unique_ptr<AVPacket, PacketFreer>;
using ScalePtr = std::unique_ptr<SwsContext, ScaleFreer>;
using ResamplePtr = std::unique_ptr<SwrContext, ResampleFreer>;

// FFmpeg's text for an error code.
inline std::string ErrorText(int _code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(_code, text, sizeof text);
    return text;
}

}  // namespace engine::ffmpeg
