// The binary CGM writer: element headers, the parameter encodings, the
// metafile and picture preamble, the caching attribute setters, points in
// partitions, text and stroke text.
#include "KvCgmGenerator.h"

#include "KvCodePage.h"
#include "KvStrokeFont.h"
#include "kvfs.h"

#include <algorithm>
#include <array>
#include <bit>
#include <bitset>
#include <cmath>
#include <cstring>
#include <ctime>
#include <string_view>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kMmPerInch = 25.4;
// LibreOffice's CGM import fits the VDC extent into a 4:3 frame at the top
// of its 16:9 page and drops what falls below the page: an extent at least
// this wide for its height is drawn whole.
constexpr double kLibreOfficePageAspect = 16.0 / 9.0;
// The margin about the picture, of its height above and below and of its
// width beside it: LibreOffice draws a text a little lower than its point
// says, off the page at the picture's foot, and a text at its edge touches
// the page's.
constexpr double kMargin = 0.02;
// TEXT ALIGNMENT's horizontal centre and vertical cap line.
constexpr int kCentre = 2;
constexpr int kCapLine = 2;

// Advance widths of the font list's Times New Roman (as its metric twin
// Liberation Serif has them), in 1/2048 em, of the characters 32 to 126
// and 160 to 255; its capitals are 1341 units high.
constexpr std::array<uint16_t, 95> kAsciiWidths = {
    512, 682, 836, 1024, 1024, 1706, 1593, 369, 682, 682, 1024, 1155, 512, 682, 512, 569, 1024, 1024, 1024, 1024,
    1024, 1024, 1024, 1024, 1024, 1024, 569, 569, 1155, 1155, 1155, 909, 1886, 1479, 1366, 1366, 1479, 1251, 1139,
    1479, 1479, 682, 797, 1479, 1251, 1821, 1479, 1479, 1139, 1479, 1366, 1139, 1251, 1479, 1479, 1933, 1479, 1479,
    1251, 682, 569, 682, 961, 1024, 682, 909, 1024, 909, 1024, 909, 682, 1024, 1024, 569, 569, 1024, 569, 1593,
    1024, 1024, 1024, 1024, 682, 797, 569, 1024, 1024, 1479, 1024, 1024, 909, 983, 410, 983, 1108};
constexpr std::array<uint16_t, 96> kLatinWidths = {
    512, 682, 1024, 1024, 1024, 1024, 410, 1024, 682, 1556, 565, 1024, 1155, 682, 1556, 1024, 819, 1124, 614, 614,
    682, 1180, 928, 512, 682, 614, 635, 1024, 1536, 1536, 1536, 909, 1479, 1479, 1479, 1479, 1479, 1479, 1821,
    1366, 1251, 1251, 1251, 1251, 682, 682, 682, 682, 1479, 1479, 1479, 1479, 1479, 1479, 1479, 1155, 1479, 1479,
    1479, 1479, 1479, 1479, 1139, 1024, 909, 909, 909, 909, 909, 909, 1366, 909, 909, 909, 909, 909, 569, 569, 569,
    569, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 1124, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024};
constexpr double kCapUnits = 1341.0;

// The width of Latin-1 `text` whose capitals are `capHeight` high.
double TextWidth(const std::string& text, double capHeight)
{
    double units = 0.0;
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        units += code >= 32 && code < 127   ? kAsciiWidths[code - 32]
                 : code >= 160              ? kLatinWidths[code - 160]
                                            : kAsciiWidths[0];
    }
    return units / kCapUnits * capHeight;
}
// The buffer of bytes on their way to the file; every element but a long
// CgmWrite fits in it.
constexpr size_t kBufferBytes = 1 << 20;
// Bytes that go to the file themselves rather than through the buffer.
constexpr size_t kDirectBytes = 1 << 16;

// Element classes and ids.
enum : int {
    kDelimiter = 0, kDescriptor = 1, kPictureDescriptor = 2, kControl = 3, kPrimitive = 4, kAttribute = 5
};

// A text's characters in the code page the descriptor announces: the
// printable ASCII set and the ISO 8859-1 right half.  The degree mark of
// the drawn map (a tab) becomes the degree sign; other control codes, which
// have no glyph, become blanks so the text keeps its length.  Characters
// beyond Latin-1 are written as "?": the sets announced are the ones
// readers of a version 1 metafile honour.
std::string CodePageText(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (const char32_t c : kvcp::Characters(text)) {
        if (c == '\t')
            out += static_cast<char>(0xB0);
        else if (c < 0x20 || (c >= 0x7F && c < 0xA0))
            out += ' ';
        else
            out += c > 0xFF ? '?' : static_cast<char>(c);
    }
    return out;
}

// v * 65536 truncated toward zero (the conversion truncates), saturated.
inline int32_t ToFixed(double value)
{
    const double scaled = value * 65536.0;
    if (!(scaled == scaled))
        return 0;
    if (scaled >= 2147483647.0)
        return INT32_MAX;
    if (scaled <= -2147483648.0)
        return INT32_MIN;
    return static_cast<int32_t>(scaled);
}

// The `bytes` low bytes of `value`, highest first, at `out`.
inline void BigEndian(char* out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out[i] = static_cast<char>((value >> (8 * (bytes - 1 - i))) & 0xFF);
}

// 16 and 32 bits high byte first at `out`; the end of what was written.
inline char* Store16(char* out, uint32_t value)
{
    uint16_t word = static_cast<uint16_t>(value);
    if constexpr (std::endian::native == std::endian::little)
        word = __builtin_bswap16(word);
    std::memcpy(out, &word, 2);
    return out + 2;
}

inline char* Store32(char* out, uint32_t value)
{
    if constexpr (std::endian::native == std::endian::little)
        value = __builtin_bswap32(value);
    std::memcpy(out, &value, 4);
    return out + 4;
}

// An element header (two or four bytes) at `out`.
inline char* HeaderAt(char* out, int elementClass, int id, int length)
{
    const uint32_t head = static_cast<uint32_t>(((elementClass & 0xF) << 12) | ((id & 0x7F) << 5));
    if (length <= 30)
        return Store16(out, head | static_cast<uint32_t>(length));
    out = Store16(out, head | 31);
    return Store16(out, static_cast<uint32_t>(length & 0x7FFF));
}

// Points `first` to `first + n - 1` of `point` as VDC pairs at `out`,
// `metricScale` millimetres per VDC unit, moved by (`originX`, `originY`)
// VDC units.
template <class Point>
inline char* PointsAt(char* out, const Point& point, int first, int n, double metricScale, double originX,
                      double originY)
{
#if defined(__SSE2__)
    // Both coordinates of a point at once, with the same operations as
    // ToFixed: the same values, half the divisions.
    const __m128d mm = _mm_set1_pd(kMmPerInch), scale = _mm_set1_pd(metricScale), fixed = _mm_set1_pd(65536.0);
    const __m128d origin = _mm_set_pd(originY, originX);
    const __m128d lowest = _mm_set1_pd(-2147483648.0), highest = _mm_set1_pd(2147483647.0);
    for (int k = first; k < first + n; ++k) {
        const auto [x, y] = point(k);
        __m128d v = _mm_mul_pd(_mm_add_pd(_mm_div_pd(_mm_mul_pd(_mm_set_pd(y, x), mm), scale), origin), fixed);
        v = _mm_and_pd(v, _mm_cmpord_pd(v, v)); // NaN -> 0
        v = _mm_max_pd(_mm_min_pd(v, highest), lowest);
        const auto xy = static_cast<uint64_t>(_mm_cvtsi128_si64(_mm_cvttpd_epi32(v)));
        out = Store32(out, static_cast<uint32_t>(xy));
        out = Store32(out, static_cast<uint32_t>(xy >> 32));
    }
#else
    for (int k = first; k < first + n; ++k) {
        const auto [x, y] = point(k);
        out = Store32(out, static_cast<uint32_t>(ToFixed(x * kMmPerInch / metricScale + originX)));
        out = Store32(out, static_cast<uint32_t>(ToFixed(y * kMmPerInch / metricScale + originY)));
    }
#endif
    return out;
}

} // namespace

// Each glyph's steps as CgmStrokeText adds them to the pen at one unit
// size u and angle (cosine c, sine s), worked out once per glyph while the
// size and angle stay.
struct CKvCgmGenerator::StrokeGlyphs
{
    struct Step
    {
        double dx, dy;
        int flag;
    };
    struct Glyph
    {
        int steps = 0; // none: an empty glyph, no points
        int startFlag = 0;
        Step step[KV_STROKE_GLYPH_STEPS];
    };

    const Glyph& Of(unsigned char code)
    {
        static const Glyph none{};
        if (code > 127)
            return none;
        Glyph& g = glyphs[code];
        if (!made[code]) {
            made[code] = true;
            const T_KV_STROKE_STEP* steps = KvStrokeGlyph(code);
            g.steps = 0;
            g.startFlag = steps[0].m_nPen == 2 ? 1 : 0;
            for (int i = 0; i < KV_STROKE_GLYPH_STEPS && steps[i].m_nPen != 0; ++i) {
                const int next = i + 1 < KV_STROKE_GLYPH_STEPS ? steps[i + 1].m_nPen : 0;
                g.step[i] = {(steps[i].m_nDx * c - steps[i].m_nDy * s) * u,
                             (steps[i].m_nDx * s + steps[i].m_nDy * c) * u, next == 2 ? 1 : 0};
                ++g.steps;
            }
        }
        return g;
    }
    void At(double cosine, double sine, double unit)
    {
        if (cosine != c || sine != s || unit != u) {
            c = cosine;
            s = sine;
            u = unit;
            made.reset();
        }
    }

    double c = 0.0, s = 0.0, u = 0.0;
    std::bitset<128> made;
    std::array<Glyph, 128> glyphs;
};

CKvCgmGenerator::CKvCgmGenerator()
    : m_buffer(std::make_unique_for_overwrite<char[]>(kBufferBytes))
{
    ResetCaches();
}

CKvCgmGenerator::~CKvCgmGenerator() = default;

bool CKvCgmGenerator::IsOpen() const
{
    return m_pFile != nullptr;
}

int32_t CKvCgmGenerator::CgmToFixed(double value)
{
    return ToFixed(value);
}

char* CKvCgmGenerator::Room(size_t bytes)
{
    if (m_nUsed + bytes > kBufferBytes)
        Flush();
    return m_buffer.get() + m_nUsed;
}

void CKvCgmGenerator::CgmWrite(const void* data, int size, int count)
{
    if (!data || size <= 0)
        return;
    if (count > 1) {
        Raw(static_cast<const char*>(data), static_cast<size_t>(size) * static_cast<size_t>(count));
    } else if (count == 1) {
        uint32_t value = 0;
        std::memcpy(&value, data, sizeof value);
        Put(value, size > 4 ? 4 : size);
    }
}

void CKvCgmGenerator::Raw(const char* data, size_t bytes)
{
    if (bytes > kBufferBytes || (bytes >= kDirectBytes && !m_bPart)) {
        Flush();
        if (m_bPart)
            m_part.append(data, bytes);
        else if (m_pFile)
            m_pFile->Write(std::string_view(data, bytes));
        return;
    }
    char* out = Room(bytes);
    std::memcpy(out, data, bytes);
    Used(out + bytes);
}

void CKvCgmGenerator::Put(uint32_t value, int bytes)
{
    char* out = Room(4);
    BigEndian(out, value, bytes);
    Used(out + bytes);
}

void CKvCgmGenerator::Word(int value)
{
    Used(Store16(Room(2), static_cast<uint16_t>(value)));
}

void CKvCgmGenerator::Byte(int value)
{
    char* out = Room(1);
    *out = static_cast<char>(value);
    Used(out + 1);
}

void CKvCgmGenerator::Fixed(double value)
{
    Used(Store32(Room(4), static_cast<uint32_t>(ToFixed(value))));
}

void CKvCgmGenerator::Vdc(double inches)
{
    Fixed(inches * kMmPerInch / m_fMetricScale);
}

void CKvCgmGenerator::VdcX(double inches)
{
    Fixed(inches * kMmPerInch / m_fMetricScale + m_dVdcX0);
}

void CKvCgmGenerator::VdcY(double inches)
{
    Fixed(inches * kMmPerInch / m_fMetricScale + m_dVdcY0);
}

void CKvCgmGenerator::String(const std::string& text)
{
    const size_t count = std::min<size_t>(text.size(), 254);
    char* out = Room(1 + count);
    *out++ = static_cast<char>(count);
    std::memcpy(out, text.data(), count);
    Used(out + count);
}

void CKvCgmGenerator::Pad(int length)
{
    if (length % 2 != 0)
        Byte(0);
}

void CKvCgmGenerator::Header(int elementClass, int id, int length)
{
    Used(HeaderAt(Room(4), elementClass, id, length));
}

// A part keeps its bytes; without an open file they have nowhere to go
// and are dropped.
void CKvCgmGenerator::Flush()
{
    if (m_bPart)
        m_part.append(m_buffer.get(), m_nUsed);
    else if (m_pFile && m_nUsed > 0)
        m_pFile->Write(std::string_view(m_buffer.get(), m_nUsed));
    m_nUsed = 0;
}

void CKvCgmGenerator::ResetCaches()
{
    std::fill(std::begin(m_cache), std::end(m_cache), -1.0);
    m_cache[kCharHeight] = 1.0;
    m_cache[kTextAngle] = 0.0;
}

bool CKvCgmGenerator::Changes(Slot slot, double value, int elements)
{
    const unsigned bit = 1u << slot;
    if (m_nUnknown & bit) {
        m_nUnknown &= ~bit;
        m_firstSettings.push_back({slot, value, Offset(), elements});
    } else if (value == m_cache[slot]) {
        return false;
    }
    m_cache[slot] = value;
    return true;
}

void CKvCgmGenerator::CgmBeginPart(const CKvCgmGenerator& file)
{
    CgmAbortFile();
    m_strError.clear();
    m_fMetricScale = file.m_fMetricScale;
    m_dVdcW = file.m_dVdcW;
    m_dVdcH = file.m_dVdcH;
    m_dVdcX0 = file.m_dVdcX0;
    m_dVdcY0 = file.m_dVdcY0;
    ResetCaches();
    m_bPart = true;
    m_part.clear();
    m_nUnknown = (1u << kSlots) - 1;
    m_firstSettings.clear();
}

void CKvCgmGenerator::CgmAppendPart(CKvCgmGenerator& part)
{
    // A part that has not filled its buffer is read from there.
    if (!part.m_part.empty())
        part.Flush();
    const std::string_view bytes = part.m_part.empty() ? std::string_view(part.m_buffer.get(), part.m_nUsed)
                                                       : std::string_view(part.m_part);
    const auto word = [&](size_t at) {
        return (static_cast<unsigned char>(bytes[at]) << 8) | static_cast<unsigned char>(bytes[at + 1]);
    };
    // A first setting is left out where this file already has its value;
    // the elements between are copied as they are.
    size_t from = 0;
    for (const FirstSetting& first : part.m_firstSettings) {
        if (first.value != m_cache[first.slot])
            continue;
        size_t end = first.offset;
        for (int e = 0; e < first.elements; ++e) {
            int length = word(end) & 31;
            end += 2;
            if (length == 31) {
                length = word(end) & 0x7FFF;
                end += 2;
            }
            end += static_cast<size_t>(length + (length & 1));
        }
        Raw(bytes.data() + from, first.offset - from);
        from = end;
    }
    Raw(bytes.data() + from, bytes.size() - from);
    for (int slot = 0; slot < kSlots; ++slot)
        if (!(part.m_nUnknown & (1u << slot)))
            m_cache[slot] = part.m_cache[slot];
    part.m_bPart = false;
    part.m_part.clear();
    part.m_nUsed = 0;
    part.m_firstSettings.clear();
}

void CKvCgmGenerator::CgmSizePicture(double width, double height)
{
    if (width > height) {
        m_dVdcW = 1.0;
        m_dVdcH = height / width;
        m_fMetricScale = static_cast<float>(width * kMmPerInch);
    } else {
        m_dVdcW = height > 0.0 ? width / height : 1.0;
        m_dVdcH = 1.0;
        m_fMetricScale = static_cast<float>(height * kMmPerInch);
    }
    // A picture without size still gets a usable scale.
    if (!(m_fMetricScale > 0.0f))
        m_fMetricScale = static_cast<float>(kMmPerInch);
    if (width != m_dPictureW || height != m_dPictureH)
        m_bCentred = false;
    m_dPictureW = width;
    m_dPictureH = height;
    if (m_bCentred) {
        const double k = kMmPerInch / m_fMetricScale;
        LayExtent(m_centre[0] * k, m_centre[1] * k, m_centre[2] * k, m_centre[3] * k);
    } else {
        LayExtent(0.0, 0.0, m_dVdcW, m_dVdcH);
    }
}

void CKvCgmGenerator::CgmCentreOn(double left, double bottom, double right, double top)
{
    if (!(right > left) || !(top > bottom))
        return;
    m_bCentred = true;
    m_centre[0] = left;
    m_centre[1] = bottom;
    m_centre[2] = right;
    m_centre[3] = top;
    const double k = kMmPerInch / m_fMetricScale;
    LayExtent(left * k, bottom * k, right * k, top * k);
}

void CKvCgmGenerator::LayExtent(double left, double bottom, double right, double top)
{
    // The extent is the box with a margin about it, widened or heightened
    // to the page LibreOffice draws on, the box in its middle, rather than
    // (0, 0)-(w, h): otherwise LibreOffice leaves out the lower part of a
    // picture narrower than its page, and sets one wider at its top.
    const double w = right - left, h = top - bottom;
    m_dExtentW = std::max(w * (1.0 + 2.0 * kMargin), h * (1.0 + 2.0 * kMargin) * kLibreOfficePageAspect);
    m_dExtentH = m_dExtentW / kLibreOfficePageAspect;
    m_dVdcX0 = (m_dExtentW - w) / 2.0 - left;
    m_dVdcY0 = (m_dExtentH - h) / 2.0 - bottom;
}

void CKvCgmGenerator::ExtentBox(double& left, double& bottom, double& right, double& top) const
{
    const double inches = m_fMetricScale / kMmPerInch;
    left = -m_dVdcX0 * inches;
    bottom = -m_dVdcY0 * inches;
    right = (m_dExtentW - m_dVdcX0) * inches;
    top = (m_dExtentH - m_dVdcY0) * inches;
}

void CKvCgmGenerator::Drawn(double x, double y)
{
    if (!(x == x) || !(y == y))
        return;
    if (!m_bDrawn) {
        m_drawn[0] = m_drawn[2] = x;
        m_drawn[1] = m_drawn[3] = y;
        m_bDrawn = true;
        return;
    }
    m_drawn[0] = std::min(m_drawn[0], x);
    m_drawn[1] = std::min(m_drawn[1], y);
    m_drawn[2] = std::max(m_drawn[2], x);
    m_drawn[3] = std::max(m_drawn[3], y);
}

bool CKvCgmGenerator::CgmDrawn(double& left, double& bottom, double& right, double& top) const
{
    if (!m_bDrawn)
        return false;
    left = m_drawn[0];
    bottom = m_drawn[1];
    right = m_drawn[2];
    top = m_drawn[3];
    return true;
}

void CKvCgmGenerator::CgmForgetDrawn()
{
    m_bDrawn = false;
}

bool CKvCgmGenerator::CgmBeginFile(double width, double height, const std::string& path,
                                   const std::string& pictureName, const float* red, const float* green,
                                   const float* blue, int colours)
{
    CgmAbortFile();
    m_strError.clear();
    CgmSizePicture(width, height);
    CgmForgetDrawn();
    m_bPart = false;
    m_part.clear();
    m_nUnknown = 0;
    m_firstSettings.clear();
    m_pFile = std::make_unique<kvfs::AtomicFile>(path, true);
    if (!m_pFile->IsOpen()) {
        m_strError = m_pFile->Error();
        m_pFile.reset();
        return false;
    }
    m_nUsed = 0;

    char stamp[100] = {0};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "TAMBRIN CGM %c", &local);
    const std::string begin = stamp;
    Header(kDelimiter, 1, static_cast<int>(begin.size()) + 1);
    String(begin);
    Pad(static_cast<int>(begin.size()) + 1);

    Header(kDescriptor, 1, 2); // METAFILE VERSION
    Word(1);
    Header(kDescriptor, 3, 2); // VDC TYPE: real
    Word(1);
    const std::string description = "Korvane TAMBRIN CGM Generator Ver. 1.0";
    Header(kDescriptor, 2, static_cast<int>(description.size()) + 1);
    String(description);
    Pad(static_cast<int>(description.size()) + 1);
    // MAXIMUM COLOUR INDEX 127 rather than 255: LibreOffice reads the byte
    // as signed and refuses a file that says more; the table keeps its 255
    // entries and every index draws.
    Header(kDescriptor, 9, 1);
    Byte(MAXIMUM_COLOUR_INDEX);
    Pad(1);
    Header(kDescriptor, 11, 6); // METAFILE ELEMENT LIST: the drawing set
    Word(1);
    Word(-1);
    Word(1);
    const std::string font = "Times New Roman";
    Header(kDescriptor, 13, static_cast<int>(font.size()) + 1);
    String(font);
    Pad(static_cast<int>(font.size()) + 1);
    // Texts carry Latin-1: the descriptor names ISO 646 as G0 and the right
    // half of ISO 8859-1 as G1 in 8-bit coding, so characters above 127 are
    // written as themselves instead of being lost.
    Header(kDescriptor, 14, 8); // CHARACTER SET LIST
    Word(0);
    String("B");
    Word(1);
    String("A");
    Header(kDescriptor, 15, 2); // CHARACTER CODING ANNOUNCER: basic 8-bit
    Word(1);

    Header(kDelimiter, 3, static_cast<int>(pictureName.size()) + 1); // BEGIN PICTURE
    String(pictureName);
    Pad(static_cast<int>(pictureName.size()) + 1);
    Header(kPictureDescriptor, 1, 6); // SCALING MODE: metric
    Word(1);
    uint32_t scale = 0;
    std::memcpy(&scale, &m_fMetricScale, sizeof scale);
    CgmWrite(&scale, 4, 1);
    Header(kPictureDescriptor, 6, 16); // VDC EXTENT
    Fixed(0.0);
    Fixed(0.0);
    Fixed(m_dExtentW);
    Fixed(m_dExtentH);
    Header(kPictureDescriptor, 3, 2); // line widths in absolute units
    Word(0);
    Header(kPictureDescriptor, 5, 2); // edge widths in absolute units
    Word(0);
    Header(kControl, 4, 2); // TRANSPARENCY: on
    Word(1);
    Header(kDelimiter, 4, 0); // BEGIN PICTURE BODY

    Header(kAttribute, 34, 1 + 3 * TABLE_COLOURS); // COLOUR TABLE
    Byte(0);
    for (int i = 0; i < TABLE_COLOURS; ++i) {
        const bool given = i < colours && red && green && blue;
        Byte(given ? static_cast<int>(std::floor(red[i] * 255.0 + 0.5)) : 128);
        Byte(given ? static_cast<int>(std::floor(green[i] * 255.0 + 0.5)) : 128);
        Byte(given ? static_cast<int>(std::floor(blue[i] * 255.0 + 0.5)) : 128);
    }
    ResetCaches();
    return true;
}

bool CKvCgmGenerator::CgmEndFile()
{
    if (!m_pFile)
        return false;
    Header(kDelimiter, 5, 0); // END PICTURE
    Header(kDelimiter, 2, 0); // END METAFILE
    Flush();
    const bool written = m_pFile->Commit();
    if (!written)
        m_strError = m_pFile->Error();
    m_pFile.reset();
    return written;
}

void CKvCgmGenerator::CgmAbortFile()
{
    if (m_pFile)
        m_pFile->Abort();
    m_pFile.reset();
    m_nUsed = 0;
}

void CKvCgmGenerator::WidthElement(int id, double width, Slot slot)
{
    if (!Changes(slot, width))
        return;
    Header(kAttribute, id, 4);
    Vdc(width / 300.0);
}

void CKvCgmGenerator::ColourElement(int id, int index, Slot slot)
{
    if (!Changes(slot, index))
        return;
    Header(kAttribute, id, 1);
    Byte(index);
    Pad(1);
}

void CKvCgmGenerator::CgmSetLineWidth(double width)
{
    WidthElement(3, width, kLineWidth);
}

void CKvCgmGenerator::CgmSetLineType(int type)
{
    if (!Changes(kLineType, type))
        return;
    Header(kAttribute, 2, 2);
    Word(type);
}

void CKvCgmGenerator::CgmSetLineColour(int index)
{
    ColourElement(4, index, kLineColour);
}

void CKvCgmGenerator::CgmSetInteriorStyle(int style)
{
    if (!Changes(kInteriorStyle, style))
        return;
    Header(kAttribute, 22, 2);
    Word(style);
}

void CKvCgmGenerator::CgmSetFillColour(int index)
{
    ColourElement(23, index, kFillColour);
}

void CKvCgmGenerator::CgmSetEdgeWidth(double width)
{
    WidthElement(28, width, kEdgeWidth);
}

void CKvCgmGenerator::CgmSetEdgeColour(int index)
{
    ColourElement(29, index, kEdgeColour);
}

void CKvCgmGenerator::CgmSetEdgeVisibility(bool on)
{
    const int value = on ? 1 : 0;
    if (!Changes(kEdgeVisibility, value))
        return;
    Header(kAttribute, 30, 2);
    Word(value);
}

template <class Point>
void CKvCgmGenerator::Points(int elementClass, int id, int n, const Point& point)
{
    if (n <= 0)
        return;
    for (int k = 0; k < n; ++k) {
        const auto [x, y] = point(k);
        Drawn(x, y);
    }
    const double scale = m_fMetricScale;
    if (n <= PARTITION_POINTS) {
        char* out = HeaderAt(Room(4 + 8 * static_cast<size_t>(n)), elementClass, id, n * 8);
        Used(PointsAt(out, point, 0, n, scale, m_dVdcX0, m_dVdcY0));
        return;
    }
    // Header length 31, then partitions, all but the last flagged.
    Used(Store16(Room(2), static_cast<uint32_t>(((elementClass & 0xF) << 12) | ((id & 0x7F) << 5) | 31)));
    for (int i = 0; i < n; i += PARTITION_POINTS) {
        const int part = std::min(PARTITION_POINTS, n - i);
        const uint32_t word = (n - i > PARTITION_POINTS ? 0x8000u : 0u) | static_cast<uint32_t>(part * 8);
        char* out = Store16(Room(2 + 8 * static_cast<size_t>(part)), word);
        Used(PointsAt(out, point, i, part, scale, m_dVdcX0, m_dVdcY0));
    }
}

void CKvCgmGenerator::CgmPolyline(int n, const double* x, const double* y)
{
    if (x && y)
        Points(kPrimitive, 1, n, [x, y](int k) { return std::pair(x[k], y[k]); });
}

void CKvCgmGenerator::CgmPolyline(int n, const T_KV_CGM_STROKE_POINT* points)
{
    if (points)
        Points(kPrimitive, 1, n, [points](int k) { return std::pair(points[k].x, points[k].y); });
}

void CKvCgmGenerator::CgmPolygon(int n, const double* x, const double* y)
{
    if (x && y)
        Points(kPrimitive, 7, n, [x, y](int k) { return std::pair(x[k], y[k]); });
}

void CKvCgmGenerator::CgmLineSet(const std::vector<T_KV_CGM_STROKE_POINT>& points)
{
    // The vertices of the set: each line out and back, the edge from its
    // last vertex closing on its first (edge flags 1 visible, 3 close
    // visible).
    struct Vertex
    {
        const T_KV_CGM_STROKE_POINT* p;
        int flag;
    };
    std::vector<Vertex> set;
    const auto write = [this, &set] {
        if (set.empty())
            return;
        Header(kPrimitive, 8, static_cast<int>(set.size()) * 10);
        for (const Vertex& v : set) {
            Drawn(v.p->x, v.p->y);
            VdcX(v.p->x);
            VdcY(v.p->y);
            Word(v.flag);
        }
        set.clear();
    };
    const auto line = [&](std::size_t first, std::size_t last) {
        // first..last, then back to first + 1: 2 * (last - first) vertices
        const std::size_t vertices = 2 * (last - first);
        if (set.size() + vertices > static_cast<std::size_t>(SET_VERTICES))
            write();
        for (std::size_t k = first; k <= last; ++k)
            set.push_back({&points[k], 1});
        for (std::size_t k = last - 1; k > first; --k)
            set.push_back({&points[k], 1});
        set.back().flag = 3;
    };
    constexpr std::size_t kLongest = SET_VERTICES / 2; // segments of one line in one element
    std::size_t first = 0;
    for (std::size_t k = 0; k < points.size(); ++k) {
        if (points[k].flag == 1 && k + 1 < points.size()) {
            if (k + 1 - first == kLongest) {
                line(first, k + 1);
                first = k + 1;
            }
            continue;
        }
        if (k > first)
            line(first, k);
        first = k + 1;
    }
    write();
}

void CKvCgmGenerator::CgmCircle(double x, double y, double radius)
{
    Drawn(x - radius, y - radius);
    Drawn(x + radius, y + radius);
    Header(kPrimitive, 12, 12);
    VdcX(x);
    VdcY(y);
    Vdc(radius);
}

void CKvCgmGenerator::CgmArcCentreClose(double cx, double cy, double sx, double sy, double ex, double ey,
                                        double radius, int close)
{
    Drawn(cx - radius, cy - radius);
    Drawn(cx + radius, cy + radius);
    Header(kPrimitive, 16, 30);
    VdcX(cx);
    VdcY(cy);
    Vdc(sx);
    Vdc(sy);
    Vdc(ex);
    Vdc(ey);
    Vdc(radius);
    Word(close);
}

void CKvCgmGenerator::CapPoint(const T_KV_CGM_TEXT& text, double& x, double& y) const
{
    // Every text is centred on its cap line, the point moved there from the
    // map's anchor (up from the baseline, or the caps' middle for 'o', their
    // top for 'b'; along by half the text's width for 'l' and 'r') rather
    // than aligned by the letters at the anchor: LibreOffice centres every
    // text on its point, hangs it from there and misplaces half.
    const double k = kMmPerInch / m_fMetricScale; // VDC units an inch
    const double height = text.height * k;
    const std::string characters = CodePageText(text.text).substr(0, 254);
    const double written = height > 0.7 ? 0.7 : height;
    const double rise = text.vert == 'b' ? 0.0 : text.vert == 'o' ? written / 2.0 : written;
    const double along = text.horz == 'c' ? 0.0 : text.horz == 'r' ? -TextWidth(characters, written) / 2.0
                                                                   : TextWidth(characters, written) / 2.0;
    const double a = text.angle * kPi / 180.0;
    x = text.x + (std::cos(a) * along - std::sin(a) * rise) / k;
    y = text.y + (std::sin(a) * along + std::cos(a) * rise) / k;
}

double CKvCgmGenerator::S_EmWidth(const std::string& text)
{
    return TextWidth(CodePageText(text), kCapUnits / 2048.0);
}

double CKvCgmGenerator::ExtentWidth() const
{
    return m_dExtentW * m_fMetricScale / kMmPerInch;
}

double CKvCgmGenerator::LibreOfficeDrop() const
{
    return LIBREOFFICE_DROP_POINTS / 72.0 * ExtentWidth() / LIBREOFFICE_PAGE_INCHES;
}

void CKvCgmGenerator::CgmText(const T_KV_CGM_TEXT& text)
{
    const double height = text.height * kMmPerInch / m_fMetricScale;
    if (height <= 0.0 || !(height == height) || text.text.empty())
        return;
    Header(kAttribute, 10, 2); // TEXT FONT INDEX
    Word(text.font + 1);
    if (Changes(kTextAngle, text.angle)) {
        const double k = kMmPerInch / m_fMetricScale;
        const double a = text.angle * kPi / 180.0;
        Header(kAttribute, 16, 16); // CHARACTER ORIENTATION
        Fixed(std::cos(a + kPi / 2.0) * k);
        Fixed(std::sin(a + kPi / 2.0) * k);
        Fixed(std::cos(a) * k);
        Fixed(std::sin(a) * k);
    }
    const std::string characters = CodePageText(text.text).substr(0, 254);
    const double written = height > 0.7 ? 0.7 : height;
    double x = 0.0, y = 0.0;
    CapPoint(text, x, y);
    // the box LibreOffice sets the letters in, hanging from the cap point
    const double em = text.height * LIBREOFFICE_EM_PER_HEIGHT, half = S_EmWidth(text.text) * em / 2.0;
    const double low = LIBREOFFICE_BOX_BOTTOM * em - LibreOfficeDrop();
    const double high = LIBREOFFICE_BOX_TOP * em - LibreOfficeDrop();
    const double turn = text.angle * kPi / 180.0;
    for (const double along : {-half, half})
        for (const double up : {low, high})
            Drawn(x + std::cos(turn) * along - std::sin(turn) * up, y + std::sin(turn) * along + std::cos(turn) * up);
    const double capX = x * kMmPerInch / m_fMetricScale + m_dVdcX0;
    const double capY = y * kMmPerInch / m_fMetricScale + m_dVdcY0;
    Header(kAttribute, 18, 12); // TEXT ALIGNMENT
    Word(kCentre);
    Word(kCapLine);
    Vdc(text.x);
    Vdc(text.y);
    if (Changes(kCharHeight, height, 2)) {
        Header(kAttribute, 15, 4); // CHARACTER HEIGHT
        Fixed(written);
        Header(kAttribute, 12, 4); // CHARACTER EXPANSION FACTOR
        Fixed(1.0);
    }
    if (Changes(kTextColour, text.colour)) {
        Header(kAttribute, 14, 1); // TEXT COLOUR
        Byte(text.colour);
        Pad(1);
    }
    const int length = static_cast<int>(characters.size()) + 11;
    Header(kPrimitive, 4, length); // TEXT
    Fixed(capX);
    Fixed(capY);
    Word(1);
    String(characters);
    Pad(length);
}

std::vector<T_KV_CGM_STROKE_POINT> CKvCgmGenerator::CgmStrokeText(double x, double y, double angle,
                                                                  double height, std::string_view text)
{
    std::vector<T_KV_CGM_STROKE_POINT> points;
    CgmStrokeText(x, y, angle, height, text, points);
    return points;
}

void CKvCgmGenerator::CgmStrokeText(double x, double y, double angle, double height, std::string_view text,
                                    std::vector<T_KV_CGM_STROKE_POINT>& points)
{
    const double u = height / 6.0;
    CgmSetInteriorStyle(4);
    const double a = angle * kPi / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    if (!m_pStrokeGlyphs)
        m_pStrokeGlyphs = std::make_unique<StrokeGlyphs>();
    StrokeGlyphs& glyphs = *m_pStrokeGlyphs;
    glyphs.At(c, s, u);
    size_t count = 0;
    for (char character : text) {
        const int steps = glyphs.Of(static_cast<unsigned char>(character)).steps;
        count += steps > 0 ? static_cast<size_t>(steps) + 1 : 0;
    }
    // Sized once and filled in place: the points kept from the last text
    // are overwritten, not cleared and made again.
    points.resize(count);
    T_KV_CGM_STROKE_POINT* out = points.data();
    double px = x + 2.0 * u * s;
    double py = y - 2.0 * u * c;
    for (char character : text) {
        const StrokeGlyphs::Glyph& glyph = glyphs.Of(static_cast<unsigned char>(character));
        if (glyph.steps == 0)
            continue;
        *out++ = {px, py, glyph.startFlag};
        for (int i = 0; i < glyph.steps; ++i) {
            px += glyph.step[i].dx;
            py += glyph.step[i].dy;
            *out++ = {px, py, glyph.step[i].flag};
        }
    }
    if (!points.empty())
        points.back().flag = 2;
}
