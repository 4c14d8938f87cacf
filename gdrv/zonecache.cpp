// The request state and the two-slot cache of zone constants, read from the
// zone-constant file "\template\con_dos.asc" of the home folder.
//
// Compiled again into the survey library with GDRV_SURVEY_COPY: that copy
// reports a zone file it cannot open in a message box, and since it has no
// conversion driver its hemisphere flag and zone meridian are always 0.
#include "gdrv_internal.h"

#include "kvfs.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string_view>
#include <utility>

#ifdef GDRV_SURVEY_COPY
#include "kvmsgbox.h"
#endif

namespace {

constexpr int kRecordSize = 20;
constexpr double kDegToRad = 0.017453292520882225;
constexpr double kSouthFalseNorthing = 10000000.0;

// Reads numbers the way the scanf conversions do, independent of the
// process locale.
class Scanner
{
public:
    explicit Scanner(std::string_view text)
        : m_pos(text.data())
        , m_end(text.data() + text.size())
    {
    }

    bool ReadInt(int& value)
    {
        SkipSpace();
        const bool negative = ConsumeSign();
        if (!AtDigitOrPoint())
            return false;
        long long magnitude = 0;
        const auto [ptr, ec] = std::from_chars(m_pos, m_end, magnitude);
        if (ec != std::errc())
            return false;
        const long long signedValue = negative ? -magnitude : magnitude;
        if (signedValue < std::numeric_limits<int>::min() || signedValue > std::numeric_limits<int>::max())
            return false;
        value = static_cast<int>(signedValue);
        m_pos = ptr;
        return true;
    }

    bool ReadDouble(double& value)
    {
        SkipSpace();
        const bool negative = ConsumeSign();
        if (!AtDigitOrPoint() && !AtWord())
            return false;
        double magnitude = 0.0;
        const auto [ptr, ec] = std::from_chars(m_pos, m_end, magnitude);
        if (ec != std::errc())
            return false;
        value = negative ? -magnitude : magnitude;
        m_pos = ptr;
        return true;
    }

private:
    void SkipSpace()
    {
        while (m_pos != m_end && *m_pos != '\0' && std::strchr(" \t\n\v\f\r", *m_pos) != nullptr)
            ++m_pos;
    }

    bool AtDigitOrPoint() const
    {
        return m_pos != m_end && ((*m_pos >= '0' && *m_pos <= '9') || *m_pos == '.');
    }

    // "inf" and "nan", which "%lf" also reads.
    bool AtWord() const
    {
        return m_pos != m_end && (*m_pos == 'i' || *m_pos == 'I' || *m_pos == 'n' || *m_pos == 'N');
    }

    // One optional sign; the number must follow it directly.
    bool ConsumeSign()
    {
        if (m_pos == m_end || (*m_pos != '+' && *m_pos != '-'))
            return false;
        const bool negative = *m_pos == '-';
        ++m_pos;
        return negative;
    }

    const char* m_pos;
    const char* m_end;
};

// Reads records from the start of `text` into `record`, one after another,
// until one's key equals `key`; true when it was found.  Otherwise `record`
// holds the last complete record (or is untouched when there is none).
// Reading ends at the first record that does not parse.
bool FindZoneRecord(std::string_view text, int key, double* record)
{
    Scanner scanner(text);
    int recordKey = 0;
    double values[kRecordSize];
    while (scanner.ReadInt(recordKey)) {
        for (double& value : values) {
            if (!scanner.ReadDouble(value))
                return false;
        }
        std::copy(values, values + kRecordSize, record);
        if (recordKey == key)
            return true;
    }
    return false;
}

struct Slot
{
    int code = -1;
    double record[kRecordSize] = {};
};

Slot g_slots[2];
Slot* g_current = &g_slots[0];
Slot* g_previous = &g_slots[1];
gdrv::Request g_request;

bool IsRegionCode(int code)
{
    return code >= 100 && code <= 4999;
}

int RecordKey(int code)
{
    return IsRegionCode(code) ? code - code % 100 : code;
}

// Central meridian and false northing of a transverse Mercator region zone,
// from the zone number in the code's last two digits.
void ApplyZoneMeridian(int code, double* record)
{
    const int zone = code % 100;
    if (zone == 99)
        return;
    if (zone == 0 || zone > 61) {
        std::fputs(" *** Error: GCON: Illegal CM/zonecode ***\n", stdout);
        return;
    }
#ifdef GDRV_SURVEY_COPY
    const int hemisphere = 0;
    const double zoneMeridian = 0.0;
#else
    const int hemisphere = g_request.hemisphere;
    const double zoneMeridian = g_request.zoneMeridian;
#endif
    const double meridian = zone == 61 ? zoneMeridian : 6.0 * zone - 183.0;
    record[5] = meridian * kDegToRad;
    record[7] = (hemisphere == 1 || hemisphere == 3) ? 0.0 : kSouthFalseNorthing;
}

} // namespace

namespace gdrv {

Request& CurrentRequest()
{
    return g_request;
}

double* CurrentRecord()
{
    return g_current->record;
}

void LoadZoneConstants()
{
    const int code = g_request.zone;
    if (g_current->code == code)
        return;
    std::swap(g_current, g_previous);
    if (g_current->code == code)
        return;
    g_current->code = code;

    const std::string path = HomeFile("\\template\\con_dos.asc");
    std::string text;
    if (!kvfs::ReadFile(path, text)) {
#ifdef GDRV_SURVEY_COPY
        const std::string message = "Can't open file or not existed - " + path;
        KvShowMessage(message.c_str(), nullptr, KV_MB_OK);
#endif
        return;
    }
    FindZoneRecord(text, RecordKey(code), g_current->record);
    if (IsRegionCode(code))
        ApplyZoneMeridian(code, g_current->record);
}

} // namespace gdrv
