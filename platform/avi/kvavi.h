// AVI files of the 3-D view's recordings, written through FFmpeg in place
// of the AVIFile interface: a video stream of 32-bit frames, compressed
// with Microsoft Video 1 ("MSVC") or kept as full frames ("DIB "), one frame
// per period of the given milliseconds (scale = period, rate 1000), and an
// optional PCM sound track from wave files.
//
// The file is written to a temporary beside it and renamed to its name when
// the writer closes without a failure; after any failure every later call
// fails (the error latch) and closing removes the temporary, so an earlier
// file of that name is kept.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kvavi {

// The AVIFile error codes (MAKE_AVIERR).
constexpr int32_t AviErr(int n)
{
    return static_cast<int32_t>(0x80044000u + static_cast<uint32_t>(n));
}
inline constexpr int32_t AVIERR_OK = 0;
inline constexpr int32_t AVIERR_BADFORMAT = AviErr(102);
inline constexpr int32_t AVIERR_MEMORY = AviErr(103);
inline constexpr int32_t AVIERR_BADFLAGS = AviErr(105);
inline constexpr int32_t AVIERR_BADPARAM = AviErr(106);
inline constexpr int32_t AVIERR_BADHANDLE = AviErr(108);
inline constexpr int32_t AVIERR_FILEWRITE = AviErr(110);
inline constexpr int32_t AVIERR_FILEOPEN = AviErr(111);
inline constexpr int32_t AVIERR_COMPRESSOR = AviErr(112);
inline constexpr int32_t AVIERR_ERROR = AviErr(199);

// How AviWriterAddWave is given its wave.
inline constexpr unsigned SND_MEMORY = 0x0004;
inline constexpr unsigned SND_FILENAME = 0x00020000;

constexpr uint32_t FourCC(char a, char b, char c, char d)
{
    return static_cast<uint32_t>(static_cast<uint8_t>(a)) | static_cast<uint32_t>(static_cast<uint8_t>(b)) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(c)) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(d)) << 24;
}
inline constexpr uint32_t HANDLER_MSVC = FourCC('M', 'S', 'V', 'C');
inline constexpr uint32_t HANDLER_DIB = FourCC('D', 'I', 'B', ' ');
inline constexpr uint32_t AVICOMPRESSF_VALID = 8;

// WAVEFORMATEX.
struct WaveFormat
{
    uint16_t formatTag = 0;
    uint16_t channels = 0;
    uint32_t samplesPerSec = 0;
    uint32_t avgBytesPerSec = 0;
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;
    uint16_t cbSize = 0;
};

// A wave image taken apart: its format and its sample data (into the image).
struct Wave
{
    WaveFormat format;
    const uint8_t* data = nullptr;
    size_t size = 0; // bytes of sample data, never more than the image holds
};

// Walks the RIFF chunks of a wave image for its "fmt " and "data" chunks
// (other chunks, such as LIST, are skipped).  AVIERR_BADFORMAT for an image
// that is no RIFF WAVE, has no format or data chunk, is not PCM (tag 1) or
// has no channels, rate, block align or bits.
int32_t ParseWave(const uint8_t* bytes, size_t size, Wave& wave);

// AVICOMPRESSOPTIONS, the fields the writer reads.
struct CompressOptions
{
    uint32_t handler = 0; // HANDLER_MSVC or HANDLER_DIB
    int32_t quality = 0;
    uint32_t flags = 0;
};

// A 32-bit picture, rows top-down, bytes blue, green, red, unused.
struct Frame
{
    int width = 0;
    int height = 0;
    int stride = 0; // bytes per row
    const uint8_t* pixels = nullptr;
};

struct AviWriter;

// A new file (through its temporary) with the frame period in
// milliseconds; null when it cannot be made.
AviWriter* AviWriterOpen(const std::string& path, int periodMs, const WaveFormat* wave);
// The video compression of the frames to come; only before the first frame.
int32_t AviWriterSetCompression(AviWriter* writer, const Frame& frame, const CompressOptions* options);
// Appends one frame; the first frame sets the size of all.
int32_t AviWriterAddFrame(AviWriter* writer, const Frame& frame);
// Adds the samples of a wave file (SND_FILENAME, `file`) or image
// (SND_MEMORY, `image` of `size` bytes) to the sound track; only before the
// first frame.
int32_t AviWriterAddWave(AviWriter* writer, const std::string& file, const uint8_t* image, size_t size,
                         unsigned flags);
// Finishes the file and frees the writer: AVIERR_OK when the file is
// there, else the latched error (the temporary removed); AVIERR_BADHANDLE
// for no writer.
int32_t AviWriterClose(AviWriter* writer);
// Frees the writer and removes its temporary: no file is made.
void AviWriterAbandon(AviWriter* writer);

int AviWriterFrameCount(const AviWriter* writer);
int64_t AviWriterSampleCount(const AviWriter* writer);
// The latched error, AVIERR_OK when none.
int32_t AviWriterError(const AviWriter* writer);

} // namespace kvavi
