// The AVI writer read back by ffprobe, and wave images taken apart as soxi
// reads the same files: codecs, frame counts, frame rate, the sound track,
// and the failures that leave no file.
#include "kvavi.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

namespace {

using namespace kvavi;

std::vector<uint8_t> AviTestPixels(int width, int height, int seed)
{
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<uint8_t>((i * 7 + seed * 31) & 0xff);
    return pixels;
}

Frame AviTestFrame(const std::vector<uint8_t>& pixels, int width, int height)
{
    return Frame{width, height, width * 4, pixels.data()};
}

// ffprobe's key=value lines of one stream.
std::map<std::string, std::string> AviProbe(const std::string& file, const char* stream)
{
    QProcess probe;
    probe.start("ffprobe", {"-v", "error", "-count_frames", "-select_streams", stream, "-show_entries",
                            "stream=codec_name,nb_read_frames,r_frame_rate,sample_rate,channels,bits_per_sample,"
                            "duration_ts,codec_tag_string,width,height",
                            "-of", "default=noprint_wrappers=1", QString::fromStdString(file)});
    std::map<std::string, std::string> values;
    if (!probe.waitForFinished(60000))
        return values;
    for (const QString& line : QString(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        const int eq = line.indexOf('=');
        if (eq > 0)
            values[line.left(eq).toStdString()] = line.mid(eq + 1).trimmed().toStdString();
    }
    return values;
}

bool AviHaveTool(const char* tool)
{
    QProcess p;
    p.start(tool, {"--version"});
    return p.waitForStarted(5000) && p.waitForFinished(10000);
}

// A 16-bit stereo 8000 Hz wave image with `samples` frames of sound, and
// optionally a LIST chunk before its data.
std::vector<uint8_t> AviTestWave(uint32_t samples, bool list, uint16_t tag = 1, uint16_t channels = 2,
                                 uint16_t bits = 16)
{
    auto u32 = [](std::vector<uint8_t>& v, uint32_t x) {
        for (int i = 0; i < 4; ++i)
            v.push_back(static_cast<uint8_t>(x >> (8 * i)));
    };
    auto u16 = [](std::vector<uint8_t>& v, uint16_t x) {
        v.push_back(static_cast<uint8_t>(x));
        v.push_back(static_cast<uint8_t>(x >> 8));
    };
    const uint16_t align = static_cast<uint16_t>(channels * (bits / 8));
    std::vector<uint8_t> w = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    u32(w, 16);
    u16(w, tag);
    u16(w, channels);
    u32(w, 8000);
    u32(w, 8000u * align);
    u16(w, align);
    u16(w, bits);
    if (list) {
        const char info[] = "INFOICMT\x05\0\0\0hello"; // odd length: a pad byte follows
        w.insert(w.end(), {'L', 'I', 'S', 'T'});
        u32(w, sizeof info - 1);
        w.insert(w.end(), info, info + sizeof info - 1);
        w.push_back(0);
    }
    w.insert(w.end(), {'d', 'a', 't', 'a'});
    u32(w, samples * align);
    for (uint32_t i = 0; i < samples * align; ++i)
        w.push_back(static_cast<uint8_t>(i));
    const uint32_t riff = static_cast<uint32_t>(w.size() - 8);
    std::memcpy(w.data() + 4, &riff, 4);
    return w;
}

TEST(AviWave, WalksChunksAndRefusesWhatIsNoPcm)
{
    Wave wave;
    const std::vector<uint8_t> plain = AviTestWave(100, false);
    ASSERT_EQ(ParseWave(plain.data(), plain.size(), wave), AVIERR_OK);
    EXPECT_EQ(wave.format.channels, 2);
    EXPECT_EQ(wave.format.samplesPerSec, 8000u);
    EXPECT_EQ(wave.format.blockAlign, 4);
    EXPECT_EQ(wave.format.bitsPerSample, 16);
    EXPECT_EQ(wave.size, 400u);
    EXPECT_EQ(wave.data, plain.data() + 44);
    // A LIST chunk before the data moves the data; its pad byte is skipped.
    const std::vector<uint8_t> listed = AviTestWave(100, true);
    ASSERT_EQ(ParseWave(listed.data(), listed.size(), wave), AVIERR_OK);
    EXPECT_EQ(wave.size, 400u);
    EXPECT_EQ(wave.data, listed.data() + listed.size() - 400);
    // A data size beyond the image is cut to the bytes there are.
    std::vector<uint8_t> cut(plain.begin(), plain.end() - 100);
    ASSERT_EQ(ParseWave(cut.data(), cut.size(), wave), AVIERR_OK);
    EXPECT_EQ(wave.size, 300u);

    struct Case { const char* what; std::vector<uint8_t> image; };
    std::vector<uint8_t> noRiff = plain;
    noRiff[0] = 'X';
    std::vector<uint8_t> noData(plain.begin(), plain.begin() + 36);
    const Case refused[] = {
        {"compressed", AviTestWave(10, false, 3)},
        {"no channels", AviTestWave(10, false, 1, 0)},
        {"no bits", AviTestWave(10, false, 1, 2, 0)},
        {"not RIFF", noRiff},
        {"no data chunk", noData},
        {"empty", {}},
    };
    for (const Case& c : refused)
        EXPECT_EQ(ParseWave(c.image.data(), c.image.size(), wave), AVIERR_BADFORMAT) << c.what;
}

TEST(AviWave, ReadsSoxMadeFilesAsSoxiDoes)
{
    if (!AviHaveTool("sox"))
        GTEST_SKIP() << "sox is not installed";
    QTemporaryDir dir;
    struct Case { const char* name; QStringList options; };
    const Case cases[] = {
        {"mono8.wav", {"-r", "11025", "-c", "1", "-b", "8"}},
        {"stereo16.wav", {"-r", "44100", "-c", "2", "-b", "16"}},
        {"mono16.wav", {"-r", "22050", "-c", "1", "-b", "16"}},
        {"listed.wav", {"-r", "22050", "-c", "2", "-b", "16"}},
    };
    for (const Case& c : cases) {
        const QString file = dir.filePath(c.name);
        QProcess sox;
        sox.start("sox", QStringList{"-n"} + c.options + QStringList{file, "synth", "0.3", "sine", "440"});
        ASSERT_TRUE(sox.waitForFinished(30000));
        ASSERT_EQ(sox.exitCode(), 0) << sox.readAllStandardError().toStdString();
        if (std::strcmp(c.name, "listed.wav") == 0) {
            // A LIST chunk before the data, as other programs write it.
            std::ifstream original(file.toStdString(), std::ios::binary);
            std::vector<char> b((std::istreambuf_iterator<char>(original)), std::istreambuf_iterator<char>());
            original.close();
            const std::string list("LIST\x0e\0\0\0INFOICMT\x05\0\0\0hello\0", 22);
            const size_t data = std::string(b.begin(), b.end()).find("data");
            ASSERT_NE(data, std::string::npos);
            b.insert(b.begin() + static_cast<std::ptrdiff_t>(data), list.begin(), list.end());
            const uint32_t riff = static_cast<uint32_t>(b.size() - 8);
            std::memcpy(b.data() + 4, &riff, 4);
            std::ofstream(file.toStdString(), std::ios::binary).write(b.data(), static_cast<std::streamsize>(b.size()));
        }
        auto soxi = [&file](const char* flag) {
            QProcess p;
            p.start("soxi", {flag, file});
            p.waitForFinished(30000);
            return QString(p.readAllStandardOutput()).trimmed().toLongLong();
        };
        std::ifstream in(file.toStdString(), std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Wave wave;
        ASSERT_EQ(ParseWave(bytes.data(), bytes.size(), wave), AVIERR_OK) << c.name;
        EXPECT_EQ(wave.format.samplesPerSec, soxi("-r")) << c.name;
        EXPECT_EQ(wave.format.channels, soxi("-c")) << c.name;
        EXPECT_EQ(wave.format.bitsPerSample, soxi("-b")) << c.name;
        EXPECT_EQ(static_cast<long long>(wave.size / wave.format.blockAlign), soxi("-s")) << c.name;
    }
}

TEST(AviWriter, FilesReadBackWithTheirCodecFramesAndRate)
{
    if (!AviHaveTool("ffprobe"))
        GTEST_SKIP() << "ffprobe is not installed";
    QTemporaryDir dir;
    struct Case { uint32_t handler; int period; int frames; int width, height; const char* codec; const char* rate; };
    const Case cases[] = {
        {HANDLER_MSVC, 1000, 37, 64, 48, "msvideo1", "1/1"},
        {HANDLER_MSVC, 200, 3, 62, 45, "msvideo1", "5/1"}, // padded to whole blocks
        {HANDLER_DIB, 10000, 2, 40, 30, "rawvideo", "1/10"},
        {HANDLER_DIB, 500, 1, 33, 21, "rawvideo", "2/1"},
    };
    for (const Case& c : cases) {
        const std::string file = dir.filePath("film.avi").toStdString();
        AviWriter* w = AviWriterOpen(file, c.period, nullptr);
        ASSERT_TRUE(w);
        const std::vector<uint8_t> first = AviTestPixels(c.width, c.height, 0);
        const CompressOptions options{c.handler, 7500, AVICOMPRESSF_VALID};
        if (c.handler == HANDLER_MSVC) {
            ASSERT_EQ(AviWriterSetCompression(w, AviTestFrame(first, c.width, c.height), &options), AVIERR_OK);
        }
        for (int i = 0; i < c.frames; ++i) {
            const std::vector<uint8_t> pixels = AviTestPixels(c.width, c.height, i);
            ASSERT_EQ(AviWriterAddFrame(w, AviTestFrame(pixels, c.width, c.height)), AVIERR_OK);
        }
        EXPECT_EQ(AviWriterFrameCount(w), c.frames);
        ASSERT_EQ(AviWriterClose(w), AVIERR_OK);
        EXPECT_FALSE(std::filesystem::exists(file + ".part"));
        auto video = AviProbe(file, "v:0");
        EXPECT_EQ(video["codec_name"], c.codec) << c.codec;
        EXPECT_EQ(video["nb_read_frames"], std::to_string(c.frames)) << c.codec;
        EXPECT_EQ(video["r_frame_rate"], c.rate) << c.codec;
        EXPECT_EQ(std::stoi(video["width"]) % (c.handler == HANDLER_MSVC ? 4 : 1), 0);
        EXPECT_TRUE(AviProbe(file, "a").empty()); // no wave, no sound track
        std::filesystem::remove(file);
    }
}

TEST(AviWriter, AWaveBecomesThePcmTrack)
{
    if (!AviHaveTool("ffprobe"))
        GTEST_SKIP() << "ffprobe is not installed";
    QTemporaryDir dir;
    const std::string file = dir.filePath("sound.avi").toStdString();
    const std::string wavFile = dir.filePath("tone.wav").toStdString();
    const std::vector<uint8_t> image = AviTestWave(8000, true);
    std::ofstream(wavFile, std::ios::binary).write(reinterpret_cast<const char*>(image.data()),
                                                   static_cast<std::streamsize>(image.size()));
    AviWriter* w = AviWriterOpen(file, 1000, nullptr);
    ASSERT_TRUE(w);
    ASSERT_EQ(AviWriterAddWave(w, wavFile, nullptr, 0, SND_FILENAME), AVIERR_OK);
    EXPECT_EQ(AviWriterSampleCount(w), 8000);
    // A second wave of another format is refused; one of the same is added.
    const std::vector<uint8_t> mono = AviTestWave(100, false, 1, 1);
    EXPECT_EQ(AviWriterAddWave(w, "", mono.data(), mono.size(), SND_MEMORY), AVIERR_BADFORMAT);
    const std::vector<uint8_t> more = AviTestWave(4000, false);
    EXPECT_EQ(AviWriterAddWave(w, "", more.data(), more.size(), SND_MEMORY), AVIERR_OK);
    EXPECT_EQ(AviWriterSampleCount(w), 12000);
    EXPECT_EQ(AviWriterAddWave(w, "", more.data(), more.size(), 0), AVIERR_BADFLAGS);
    const std::vector<uint8_t> pixels = AviTestPixels(32, 32, 1);
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(AviWriterAddFrame(w, AviTestFrame(pixels, 32, 32)), AVIERR_OK);
    ASSERT_EQ(AviWriterClose(w), AVIERR_OK);
    auto audio = AviProbe(file, "a:0");
    EXPECT_EQ(audio["codec_name"], "pcm_s16le");
    EXPECT_EQ(audio["sample_rate"], "8000");
    EXPECT_EQ(audio["channels"], "2");
    EXPECT_EQ(audio["nb_read_frames"].empty(), false);
    EXPECT_EQ(AviProbe(file, "v:0")["nb_read_frames"], "2");
}

TEST(AviWriter, FailuresLeaveNoFileAndKeepAnEarlierOne)
{
    QTemporaryDir dir;
    // A folder that cannot be written.
    EXPECT_EQ(AviWriterOpen(dir.filePath("missing/film.avi").toStdString(), 1000, nullptr), nullptr);
    EXPECT_EQ(AviWriterClose(nullptr), AVIERR_BADHANDLE);

    const std::string file = dir.filePath("kept.avi").toStdString();
    std::ofstream(file) << "an earlier film";
    AviWriter* w = AviWriterOpen(file, 1000, nullptr);
    ASSERT_TRUE(w);
    const std::vector<uint8_t> pixels = AviTestPixels(16, 16, 0);
    EXPECT_EQ(AviWriterAddFrame(w, Frame{}), AVIERR_BADPARAM);
    ASSERT_EQ(AviWriterAddFrame(w, AviTestFrame(pixels, 16, 16)), AVIERR_OK);
    // A compression after the first frame latches the error: every later
    // call fails and the close reports it.
    const CompressOptions options{HANDLER_MSVC, 7500, AVICOMPRESSF_VALID};
    EXPECT_EQ(AviWriterSetCompression(w, AviTestFrame(pixels, 16, 16), &options), AVIERR_COMPRESSOR);
    EXPECT_EQ(AviWriterAddFrame(w, AviTestFrame(pixels, 16, 16)), AVIERR_ERROR);
    EXPECT_NE(AviWriterClose(w), AVIERR_OK);
    std::ifstream in(file);
    std::string kept;
    std::getline(in, kept);
    EXPECT_EQ(kept, "an earlier film");
    EXPECT_FALSE(std::filesystem::exists(file + ".part"));

    // A wave file that cannot be read is latched; a bad one is refused.
    w = AviWriterOpen(file, 1000, nullptr);
    ASSERT_TRUE(w);
    const std::vector<uint8_t> compressed = AviTestWave(10, false, 3);
    EXPECT_EQ(AviWriterAddWave(w, "", compressed.data(), compressed.size(), SND_MEMORY), AVIERR_BADFORMAT);
    EXPECT_EQ(AviWriterError(w), AVIERR_OK);
    EXPECT_EQ(AviWriterAddWave(w, dir.filePath("none.wav").toStdString(), nullptr, 0, SND_FILENAME), AVIERR_FILEOPEN);
    EXPECT_EQ(AviWriterError(w), AVIERR_FILEOPEN);
    AviWriterAbandon(w);
    EXPECT_FALSE(std::filesystem::exists(file + ".part"));
}

} // namespace
