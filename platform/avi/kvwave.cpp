// Wave images taken apart by their RIFF chunks.
#include "kvavi.h"

#include <cstring>

namespace kvavi {

namespace {

uint32_t WaveU32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

uint16_t WaveU16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

} // namespace

int32_t ParseWave(const uint8_t* bytes, size_t size, Wave& wave)
{
    wave = Wave();
    if (!bytes || size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0)
        return AVIERR_BADFORMAT;
    // The RIFF size may be wrong in written files: the image's end bounds the walk.
    bool haveFormat = false, haveData = false;
    size_t at = 12;
    while (at + 8 <= size && !(haveFormat && haveData)) {
        const uint8_t* chunk = bytes + at;
        const uint32_t length = WaveU32(chunk + 4);
        const size_t body = at + 8;
        const size_t available = size - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0 && !haveFormat) {
            if (length < 16 || available < 16)
                return AVIERR_BADFORMAT;
            const uint8_t* f = bytes + body;
            wave.format.formatTag = WaveU16(f);
            wave.format.channels = WaveU16(f + 2);
            wave.format.samplesPerSec = WaveU32(f + 4);
            wave.format.avgBytesPerSec = WaveU32(f + 8);
            wave.format.blockAlign = WaveU16(f + 12);
            wave.format.bitsPerSample = WaveU16(f + 14);
            wave.format.cbSize = 0;
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0 && !haveData) {
            wave.data = bytes + body;
            wave.size = length < available ? length : available;
            haveData = true;
        }
        // Chunks are padded to an even length.
        const uint64_t next = static_cast<uint64_t>(body) + length + (length & 1u);
        if (next > size)
            break;
        at = static_cast<size_t>(next);
    }
    if (!haveFormat || !haveData)
        return AVIERR_BADFORMAT;
    const WaveFormat& f = wave.format;
    if (f.formatTag != 1 || f.channels == 0 || f.samplesPerSec == 0 || f.blockAlign == 0 || f.bitsPerSample == 0)
        return AVIERR_BADFORMAT;
    return AVIERR_OK;
}

} // namespace kvavi
