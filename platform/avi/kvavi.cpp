// The AVI writer on FFmpeg's AVI muxer and its Microsoft Video 1 and raw
// video encoders.
#include "kvavi.h"

#include "kvfs.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace kvavi {

struct AviWriter
{
    std::string path;
    std::string temporary;
    int period = 1000;
    WaveFormat wave{};
    AVFormatContext* format = nullptr;
    AVStream* video = nullptr;
    AVStream* audio = nullptr;
    AVCodecContext* encoder = nullptr;
    SwsContext* scaler = nullptr;
    AVFrame* picture = nullptr;
    AVPacket* packet = nullptr;
    uint32_t handler = 0; // the compression chosen, 0 before
    int width = 0, height = 0;
    bool headerWritten = false;
    std::vector<uint8_t> pendingAudio; // written with the header
    int frames = 0;
    int64_t samples = 0;
    int32_t error = AVIERR_OK;
};

namespace {

int32_t AviLatch(AviWriter* w, int32_t error)
{
    if (w->error == AVIERR_OK)
        w->error = error;
    return error;
}

bool AviValidFrame(const Frame& frame)
{
    return frame.pixels && frame.width > 0 && frame.height > 0 && frame.stride >= frame.width * 4;
}

AVCodecID AviPcmCodec(int bits)
{
    switch (bits) {
    case 8: return AV_CODEC_ID_PCM_U8;
    case 16: return AV_CODEC_ID_PCM_S16LE;
    case 24: return AV_CODEC_ID_PCM_S24LE;
    case 32: return AV_CODEC_ID_PCM_S32LE;
    default: return AV_CODEC_ID_NONE;
    }
}

// The video stream and its encoder for the frame's size.
int32_t AviMakeVideo(AviWriter* w, const Frame& frame, uint32_t handler)
{
    const bool msvc = handler == HANDLER_MSVC;
    const AVCodec* codec = avcodec_find_encoder(msvc ? AV_CODEC_ID_MSVIDEO1 : AV_CODEC_ID_RAWVIDEO);
    if (!codec)
        return AVIERR_COMPRESSOR;
    // Microsoft Video 1 codes blocks of 4 x 4 pixels: its frames are padded
    // to whole blocks.
    w->width = msvc ? (frame.width + 3) / 4 * 4 : frame.width;
    w->height = msvc ? (frame.height + 3) / 4 * 4 : frame.height;
    w->video = avformat_new_stream(w->format, nullptr);
    w->encoder = avcodec_alloc_context3(codec);
    if (!w->video || !w->encoder)
        return AVIERR_MEMORY;
    AVCodecContext* c = w->encoder;
    c->width = w->width;
    c->height = w->height;
    c->time_base = AVRational{w->period, 1000};
    c->framerate = AVRational{1000, w->period};
    c->pix_fmt = msvc ? AV_PIX_FMT_RGB555LE : AV_PIX_FMT_BGRA;
    c->gop_size = 1;
    if (w->format->oformat->flags & AVFMT_GLOBALHEADER)
        c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(c, codec, nullptr) < 0)
        return AVIERR_COMPRESSOR;
    if (avcodec_parameters_from_context(w->video->codecpar, c) < 0)
        return AVIERR_ERROR;
    if (!msvc) {
        // The muxer's mark for rows stored bottom-up: the header then gives
        // the height as a DIB does, positive, and readers turn the rows.
        static const uint8_t kBottomUp[9] = {'B', 'o', 't', 't', 'o', 'm', 'U', 'p', 0};
        auto* extra = static_cast<uint8_t*>(av_mallocz(sizeof kBottomUp + AV_INPUT_BUFFER_PADDING_SIZE));
        if (!extra)
            return AVIERR_MEMORY;
        std::copy(kBottomUp, kBottomUp + sizeof kBottomUp, extra);
        w->video->codecpar->extradata = extra;
        w->video->codecpar->extradata_size = sizeof kBottomUp;
    }
    w->video->time_base = c->time_base;
    w->video->avg_frame_rate = c->framerate;
    w->video->r_frame_rate = c->framerate;
    w->picture = av_frame_alloc();
    w->packet = av_packet_alloc();
    if (!w->picture || !w->packet)
        return AVIERR_MEMORY;
    w->picture->format = c->pix_fmt;
    w->picture->width = w->width;
    w->picture->height = w->height;
    if (av_frame_get_buffer(w->picture, 0) < 0)
        return AVIERR_MEMORY;
    if (msvc) {
        w->scaler = sws_getContext(w->width, w->height, AV_PIX_FMT_BGRA, w->width, w->height, AV_PIX_FMT_RGB555LE,
                                   SWS_POINT, nullptr, nullptr, nullptr);
        if (!w->scaler)
            return AVIERR_COMPRESSOR;
    }
    w->handler = handler;
    return AVIERR_OK;
}

int32_t AviDrain(AviWriter* w)
{
    for (;;) {
        const int got = avcodec_receive_packet(w->encoder, w->packet);
        if (got == AVERROR(EAGAIN) || got == AVERROR_EOF)
            return AVIERR_OK;
        if (got < 0)
            return AVIERR_ERROR;
        av_packet_rescale_ts(w->packet, w->encoder->time_base, w->video->time_base);
        w->packet->stream_index = w->video->index;
        if (av_interleaved_write_frame(w->format, w->packet) < 0)
            return AVIERR_FILEWRITE;
    }
}

int32_t AviWriteAudio(AviWriter* w, const uint8_t* data, size_t size)
{
    // Packets of about a second each.
    const size_t align = w->wave.blockAlign;
    const size_t chunk = std::max<size_t>(align, static_cast<size_t>(w->wave.samplesPerSec) * align);
    AVPacket* packet = av_packet_alloc();
    if (!packet)
        return AVIERR_MEMORY;
    int32_t result = AVIERR_OK;
    for (size_t at = 0; at < size && result == AVIERR_OK; at += chunk) {
        const size_t n = std::min(chunk, size - at) / align * align;
        if (n == 0)
            break;
        if (av_new_packet(packet, static_cast<int>(n)) < 0) {
            result = AVIERR_MEMORY;
            break;
        }
        std::copy(data + at, data + at + n, packet->data);
        const int64_t first = w->samples - static_cast<int64_t>((size - at) / align);
        packet->pts = packet->dts = first;
        packet->duration = static_cast<int64_t>(n / align);
        packet->stream_index = w->audio->index;
        packet->flags |= AV_PKT_FLAG_KEY;
        av_packet_rescale_ts(packet, AVRational{1, static_cast<int>(w->wave.samplesPerSec)}, w->audio->time_base);
        if (av_interleaved_write_frame(w->format, packet) < 0)
            result = AVIERR_FILEWRITE;
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    return result;
}

void AviFree(AviWriter* w)
{
    if (w->scaler)
        sws_freeContext(w->scaler);
    av_frame_free(&w->picture);
    av_packet_free(&w->packet);
    avcodec_free_context(&w->encoder);
    if (w->format) {
        if (w->format->pb)
            avio_closep(&w->format->pb);
        avformat_free_context(w->format);
    }
    delete w;
}

} // namespace

AviWriter* AviWriterOpen(const std::string& path, int periodMs, const WaveFormat* wave)
{
    if (path.empty() || periodMs <= 0)
        return nullptr;
    auto* w = new AviWriter();
    w->path = path;
    w->temporary = path + ".part";
    w->period = periodMs;
    if (wave)
        w->wave = *wave;
    if (avformat_alloc_output_context2(&w->format, nullptr, "avi", w->temporary.c_str()) < 0 || !w->format ||
        avio_open(&w->format->pb, w->temporary.c_str(), AVIO_FLAG_WRITE) < 0) {
        AviFree(w);
        return nullptr;
    }
    return w;
}

int32_t AviWriterSetCompression(AviWriter* w, const Frame& frame, const CompressOptions* options)
{
    if (!w)
        return AVIERR_BADHANDLE;
    if (!AviValidFrame(frame))
        return AVIERR_BADPARAM;
    if (w->error != AVIERR_OK)
        return AVIERR_ERROR;
    if (w->handler != 0)
        return AviLatch(w, AVIERR_COMPRESSOR);
    // The encoder keeps its own quality: the options' quality is not mapped.
    const uint32_t handler = options && options->handler == HANDLER_MSVC ? HANDLER_MSVC : HANDLER_DIB;
    const int32_t made = AviMakeVideo(w, frame, handler);
    return made == AVIERR_OK ? made : AviLatch(w, made);
}

int32_t AviWriterAddFrame(AviWriter* w, const Frame& frame)
{
    if (!w)
        return AVIERR_BADHANDLE;
    if (!AviValidFrame(frame))
        return AVIERR_BADPARAM;
    if (w->error != AVIERR_OK)
        return AVIERR_ERROR;
    if (w->handler == 0) {
        const int32_t made = AviMakeVideo(w, frame, HANDLER_DIB);
        if (made != AVIERR_OK)
            return AviLatch(w, made);
    }
    if (!w->headerWritten) {
        if (avformat_write_header(w->format, nullptr) < 0)
            return AviLatch(w, AVIERR_FILEWRITE);
        w->headerWritten = true;
        if (w->audio && !w->pendingAudio.empty()) {
            const int32_t written = AviWriteAudio(w, w->pendingAudio.data(), w->pendingAudio.size());
            w->pendingAudio.clear();
            if (written != AVIERR_OK)
                return AviLatch(w, written);
        }
    }
    if (av_frame_make_writable(w->picture) < 0)
        return AviLatch(w, AVIERR_MEMORY);
    // The frame at the top left of the stream's picture, black beyond it.
    const int rows = std::min(frame.height, w->height);
    const int columns = std::min(frame.width, w->width);
    if (w->handler == HANDLER_MSVC) {
        std::vector<uint8_t> padded(static_cast<size_t>(w->width) * w->height * 4, 0);
        for (int y = 0; y < rows; ++y)
            std::copy(frame.pixels + static_cast<size_t>(y) * frame.stride,
                      frame.pixels + static_cast<size_t>(y) * frame.stride + columns * 4,
                      padded.data() + static_cast<size_t>(y) * w->width * 4);
        const uint8_t* source[1] = {padded.data()};
        const int strides[1] = {w->width * 4};
        sws_scale(w->scaler, source, strides, 0, w->height, w->picture->data, w->picture->linesize);
    } else {
        // Full frames are stored bottom-up, as a DIB is.
        for (int y = 0; y < w->height; ++y) {
            uint8_t* row = w->picture->data[0] + static_cast<size_t>(w->height - 1 - y) * w->picture->linesize[0];
            std::fill(row, row + w->width * 4, 0);
            if (y < rows)
                std::copy(frame.pixels + static_cast<size_t>(y) * frame.stride,
                          frame.pixels + static_cast<size_t>(y) * frame.stride + columns * 4, row);
        }
    }
    w->picture->pts = w->frames;
    w->picture->pict_type = AV_PICTURE_TYPE_I;
    if (avcodec_send_frame(w->encoder, w->picture) < 0)
        return AviLatch(w, AVIERR_ERROR);
    const int32_t drained = AviDrain(w);
    if (drained != AVIERR_OK)
        return AviLatch(w, drained);
    ++w->frames;
    return AVIERR_OK;
}

int32_t AviWriterAddWave(AviWriter* w, const std::string& file, const uint8_t* image, size_t size, unsigned flags)
{
    if (!w)
        return AVIERR_BADHANDLE;
    if (flags != SND_FILENAME && flags != SND_MEMORY)
        return AVIERR_BADFLAGS;
    if ((flags == SND_FILENAME && file.empty()) || (flags == SND_MEMORY && !image))
        return AVIERR_BADPARAM;
    if (w->error != AVIERR_OK)
        return AVIERR_ERROR;
    std::vector<uint8_t> bytes;
    if (flags == SND_FILENAME) {
        std::string text;
        if (!kvfs::ReadFile(file, text))
            return AviLatch(w, AVIERR_FILEOPEN);
        bytes.assign(text.begin(), text.end());
        image = bytes.data();
        size = bytes.size();
    }
    Wave wave;
    if (ParseWave(image, size, wave) != AVIERR_OK)
        return AVIERR_BADFORMAT;
    const WaveFormat& f = wave.format;
    if (w->audio) {
        const WaveFormat& had = w->wave;
        if (had.formatTag != f.formatTag || had.avgBytesPerSec != f.avgBytesPerSec || had.blockAlign != f.blockAlign ||
            had.channels != f.channels || had.samplesPerSec != f.samplesPerSec || had.bitsPerSample != f.bitsPerSample)
            return AVIERR_BADFORMAT;
    } else {
        if (w->headerWritten)
            return AviLatch(w, AVIERR_ERROR); // the sound track goes in before the first frame
        const AVCodecID codec = AviPcmCodec(f.bitsPerSample);
        if (codec == AV_CODEC_ID_NONE || f.blockAlign != f.channels * ((f.bitsPerSample + 7) / 8))
            return AVIERR_BADFORMAT;
        w->wave = f;
        w->audio = avformat_new_stream(w->format, nullptr);
        if (!w->audio)
            return AviLatch(w, AVIERR_MEMORY);
        AVCodecParameters* p = w->audio->codecpar;
        p->codec_type = AVMEDIA_TYPE_AUDIO;
        p->codec_id = codec;
        p->sample_rate = static_cast<int>(f.samplesPerSec);
        av_channel_layout_default(&p->ch_layout, f.channels);
        p->bits_per_coded_sample = f.bitsPerSample;
        p->block_align = f.blockAlign;
        p->bit_rate = static_cast<int64_t>(f.samplesPerSec) * f.blockAlign * 8;
        w->audio->time_base = AVRational{1, static_cast<int>(f.samplesPerSec)};
    }
    const int64_t count = static_cast<int64_t>(wave.size) * 8 / f.bitsPerSample / f.channels;
    const size_t bytesUsed = static_cast<size_t>(count) * f.blockAlign;
    w->samples += count;
    if (w->headerWritten) {
        const int32_t written = AviWriteAudio(w, wave.data, bytesUsed);
        return written == AVIERR_OK ? written : AviLatch(w, written);
    }
    w->pendingAudio.insert(w->pendingAudio.end(), wave.data, wave.data + bytesUsed);
    return AVIERR_OK;
}

int32_t AviWriterClose(AviWriter* w)
{
    if (!w)
        return AVIERR_BADHANDLE;
    int32_t result = w->error;
    if (result == AVIERR_OK && !w->headerWritten)
        result = AVIERR_ERROR; // no frame: no film
    if (result == AVIERR_OK) {
        if (avcodec_send_frame(w->encoder, nullptr) < 0 || AviDrain(w) != AVIERR_OK ||
            av_write_trailer(w->format) < 0)
            result = AVIERR_FILEWRITE;
    }
    if (w->format && w->format->pb && avio_closep(&w->format->pb) < 0 && result == AVIERR_OK)
        result = AVIERR_FILEWRITE;
    // FFmpeg writes the temporary with its own calls; the layer puts it in place
    if (result == AVIERR_OK && kvfs::Rename(w->temporary, w->path) != 0)
        result = AVIERR_FILEWRITE;
    if (result != AVIERR_OK)
        kvfs::Remove(w->temporary);
    AviFree(w);
    return result;
}

void AviWriterAbandon(AviWriter* w)
{
    if (!w)
        return;
    const std::string temporary = w->temporary;
    AviFree(w);
    kvfs::Remove(temporary);
}

int AviWriterFrameCount(const AviWriter* w)
{
    return w ? w->frames : 0;
}

int64_t AviWriterSampleCount(const AviWriter* w)
{
    return w ? w->samples : 0;
}

int32_t AviWriterError(const AviWriter* w)
{
    return w ? w->error : AVIERR_BADHANDLE;
}

} // namespace kvavi
