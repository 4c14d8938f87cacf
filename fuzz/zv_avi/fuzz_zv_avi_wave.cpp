// Takes one input apart as a wave image: an accepted wave's sample data lie
// inside the input and give a whole number of samples without a division
// by zero.
#include "kvavi.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kvavi::Wave wave;
    if (kvavi::ParseWave(data, size, wave) != kvavi::AVIERR_OK)
        return 0;
    const kvavi::WaveFormat& f = wave.format;
    if (f.formatTag != 1 || f.channels == 0 || f.bitsPerSample == 0 || f.blockAlign == 0 || f.samplesPerSec == 0)
        std::abort();
    if (wave.data < data || wave.data + wave.size > data + size)
        std::abort();
    const int64_t samples = static_cast<int64_t>(wave.size) * 8 / f.bitsPerSample / f.channels;
    if (samples < 0)
        std::abort();
    return 0;
}
