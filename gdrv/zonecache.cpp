// The request state and the two-slot cache of zone constants, read from the
// zone-constant file "\template\con_dos.asc" of the home folder.
//
// Compiled again into the survey library with GDRV_SURVEY_COPY: that copy
// reports a zone file it cannot open in a message box, and since it has no
// conversion driver its hemisphere flag and zone meridian are always 0.
#include "gdrv_internal.h"

#include "kvfs.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

#include <sys/stat.h>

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

using ZoneRecord = std::array<double, kRecordSize>;

// The records of `text` in file order, up to the first that does not parse.
std::vector<std::pair<int, ZoneRecord>> ParseZoneRecords(std::string_view text)
{
    std::vector<std::pair<int, ZoneRecord>> records;
    Scanner scanner(text);
    int recordKey = 0;
    ZoneRecord values{};
    while (scanner.ReadInt(recordKey)) {
        for (double& value : values) {
            if (!scanner.ReadDouble(value))
                return records;
        }
        records.emplace_back(recordKey, values);
    }
    return records;
}

// Copies the first record whose key equals `key` into `record`; true when
// there is one.  Otherwise `record` takes the last record (or is untouched
// when there is none), as reading on to the end of the records leaves it.
bool FindZoneRecord(const std::vector<std::pair<int, ZoneRecord>>& records, int key, double* record)
{
    for (const auto& [recordKey, values] : records) {
        if (recordKey == key) {
            std::copy(values.begin(), values.end(), record);
            return true;
        }
    }
    if (!records.empty())
        std::copy(records.back().second.begin(), records.back().second.end(), record);
    return false;
}

// The zone file as last read: a miss reads it again only when the file
// changed (another file, size or time of change) since.
struct ZoneFile
{
    std::string path;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    timespec modified{};
    std::vector<std::pair<int, ZoneRecord>> records;

    bool Same(const std::string& other, const struct stat& st) const
    {
        return path == other && device == st.st_dev && inode == st.st_ino && size == st.st_size &&
               modified.tv_sec == st.st_mtim.tv_sec && modified.tv_nsec == st.st_mtim.tv_nsec;
    }
};

ZoneFile g_zoneFile;

// The records of the zone file at `path`; null when it cannot be read.
const std::vector<std::pair<int, ZoneRecord>>* ZoneRecords(const std::string& path)
{
    struct stat st;
    if (kvfs::StatOf(path, st) != 0) {
        g_zoneFile = ZoneFile();
        return nullptr;
    }
    if (g_zoneFile.Same(path, st))
        return &g_zoneFile.records;
    std::string text;
    if (!kvfs::ReadFile(path, text)) {
        g_zoneFile = ZoneFile();
        return nullptr;
    }
    g_zoneFile.path = path;
    g_zoneFile.device = st.st_dev;
    g_zoneFile.inode = st.st_ino;
    g_zoneFile.size = st.st_size;
    g_zoneFile.modified = st.st_mtim;
    g_zoneFile.records = ParseZoneRecords(text);
    return &g_zoneFile.records;
}

struct Slot
{
    int code = -1;
    double record[kRecordSize] = {};
    std::uint64_t load = 0; // the number of the load that filled it
};

std::uint64_t g_loads = 0;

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

std::uint64_t CurrentRecordLoad()
{
    return g_current->load;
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
    g_current->load = ++g_loads;

    const std::string path = HomeFile("\\template\\con_dos.asc");
    const auto* records = ZoneRecords(path);
    if (!records) {
#ifdef GDRV_SURVEY_COPY
        const std::string message = "Can't open file or not existed - " + path;
        KvShowMessage(message.c_str(), nullptr, KV_MB_OK);
#endif
        return;
    }
    FindZoneRecord(*records, RecordKey(code), g_current->record);
    if (IsRegionCode(code))
        ApplyZoneMeridian(code, g_current->record);
}

} // namespace gdrv
