// The AVI writer against bare libavcodec and libavformat: the same 37
// frames of 640 x 480 (a full turn in 10-degree steps) encoded with
// Microsoft Video 1 and muxed into an AVI file, the writer through its
// temporary and rename, the bare code straight into its file.
#include "bench_ratio.h"
#include "kvavi.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kFrames = 37;

const std::vector<std::vector<uint8_t>>& Frames()
{
    static const std::vector<std::vector<uint8_t>> frames = [] {
        std::vector<std::vector<uint8_t>> all(kFrames);
        for (int f = 0; f < kFrames; ++f) {
            all[f].resize(static_cast<size_t>(kWidth) * kHeight * 4);
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x) {
                    uint8_t* p = &all[f][(static_cast<size_t>(y) * kWidth + x) * 4];
                    p[0] = static_cast<uint8_t>((x + f * 7) & 0xff);
                    p[1] = static_cast<uint8_t>((y * 2 + f) & 0xff);
                    p[2] = static_cast<uint8_t>(((x ^ y) + f * 3) & 0xff);
                    p[3] = 0;
                }
        }
        return all;
    }();
    return frames;
}

std::string Scratch(const char* name)
{
    return "/tmp/bench_zv_avi_" + std::to_string(getpid()) + "_" + name;
}

void BM_AviWriter(benchmark::State& state)
{
    const std::string file = Scratch("writer.avi");
    for (auto _ : state) {
        kvavi::AviWriter* w = kvavi::AviWriterOpen(file, 1000, nullptr);
        const kvavi::CompressOptions options{kvavi::HANDLER_MSVC, 7500, kvavi::AVICOMPRESSF_VALID};
        for (int f = 0; f < kFrames; ++f) {
            const kvavi::Frame frame{kWidth, kHeight, kWidth * 4, Frames()[f].data()};
            if (f == 0)
                kvavi::AviWriterSetCompression(w, frame, &options);
            kvavi::AviWriterAddFrame(w, frame);
        }
        if (kvavi::AviWriterClose(w) != kvavi::AVIERR_OK)
            state.SkipWithError("the writer failed");
    }
    std::remove(file.c_str());
}

void BM_BareLibavcodec(benchmark::State& state)
{
    const std::string file = Scratch("bare.avi");
    for (auto _ : state) {
        AVFormatContext* format = nullptr;
        avformat_alloc_output_context2(&format, nullptr, "avi", file.c_str());
        avio_open(&format->pb, file.c_str(), AVIO_FLAG_WRITE);
        const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MSVIDEO1);
        AVStream* stream = avformat_new_stream(format, nullptr);
        AVCodecContext* c = avcodec_alloc_context3(codec);
        c->width = kWidth;
        c->height = kHeight;
        c->time_base = AVRational{1000, 1000};
        c->pix_fmt = AV_PIX_FMT_RGB555LE;
        c->gop_size = 1;
        avcodec_open2(c, codec, nullptr);
        avcodec_parameters_from_context(stream->codecpar, c);
        stream->time_base = c->time_base;
        if (avformat_write_header(format, nullptr) < 0) {
            state.SkipWithError("no header");
            break;
        }
        SwsContext* sws = sws_getContext(kWidth, kHeight, AV_PIX_FMT_BGRA, kWidth, kHeight, AV_PIX_FMT_RGB555LE,
                                         SWS_POINT, nullptr, nullptr, nullptr);
        AVFrame* picture = av_frame_alloc();
        picture->format = c->pix_fmt;
        picture->width = kWidth;
        picture->height = kHeight;
        av_frame_get_buffer(picture, 0);
        AVPacket* packet = av_packet_alloc();
        auto drain = [&] {
            while (avcodec_receive_packet(c, packet) == 0) {
                av_packet_rescale_ts(packet, c->time_base, stream->time_base);
                packet->stream_index = stream->index;
                av_interleaved_write_frame(format, packet);
            }
        };
        for (int f = 0; f < kFrames; ++f) {
            av_frame_make_writable(picture);
            const uint8_t* source[1] = {Frames()[f].data()};
            const int strides[1] = {kWidth * 4};
            sws_scale(sws, source, strides, 0, kHeight, picture->data, picture->linesize);
            picture->pts = f;
            avcodec_send_frame(c, picture);
            drain();
        }
        avcodec_send_frame(c, nullptr);
        drain();
        av_write_trailer(format);
        av_packet_free(&packet);
        av_frame_free(&picture);
        sws_freeContext(sws);
        avcodec_free_context(&c);
        avio_closep(&format->pb);
        avformat_free_context(format);
    }
    std::remove(file.c_str());
}

BENCHMARK(BM_AviWriter)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BareLibavcodec)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    benchratio::Reporter reporter;
    benchratio::Run(argc, argv, reporter, {"--benchmark_repetitions=5"});
    reporter.PrintRatio("AVI writer / bare libavcodec", "BM_AviWriter", "BM_BareLibavcodec", "goal 1.2");
    return 0;
}
