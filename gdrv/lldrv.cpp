// The conversion driver and its convenience exports.
#include "gdrv.h"

#include "gdrv_internal.h"
#include "projection.h"
#include "zonecodes.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Text of the last lldrv_str call: two "%f" numbers of any double and ";".
char g_textResult[2 * 330 + 2];

// The leading number of a text as atof reads it in the C locale; 0 when
// there is none.  The process locale (a desktop's decimal comma) plays no
// part.
double LeadingNumber(const char* text)
{
    if (text == nullptr)
        return 0.0;
    while (*text != '\0' && std::strchr(" \t\n\v\f\r", *text) != nullptr)
        ++text;
    const bool negative = *text == '-';
    if (*text == '-' || *text == '+')
        ++text;
    if (*text == '-' || *text == '+')
        return 0.0;
    double value = 0.0;
    const std::from_chars_result result = std::from_chars(text, text + std::strlen(text), value);
    if (result.ec == std::errc::result_out_of_range)
        return negative ? -HUGE_VAL : HUGE_VAL;
    if (result.ec != std::errc())
        return 0.0;
    return negative ? -value : value;
}

// "%f" of a number, in the C locale.
char* AppendFixed(char* out, char* end, double value)
{
    return std::to_chars(out, end, value, std::chars_format::fixed, 6).ptr;
}

// Sets the request of a call and loads its zone's constants: the routine
// that converts, null for a load only or a zone without one.
gdrv::ProjectionRoutine Prepare(int zone, int direction, int inputUnits, int outputUnits, int hemisphere,
                                float zoneMeridian, float mercatorLatitude, float mercatorMeridian)
{
    zone = gdrv::MapStatePlaneCode(zone);
    gdrv::Request& request = gdrv::CurrentRequest();
    request.zone = zone;
    request.direction = direction;
    request.inputUnits = inputUnits;
    request.outputUnits = outputUnits;
    request.hemisphere = hemisphere;
    request.zoneMeridian = zoneMeridian;
    request.mercatorLatitude = mercatorLatitude;
    request.mercatorMeridian = mercatorMeridian;
    gdrv::LoadZoneConstants();
    if (direction == gdrv::kLoadOnly)
        return nullptr;
    return gdrv::RoutineForZone(zone);
}

// The conversions LLDRV_KEPT made last, in a table indexed by a hash of the
// four coordinates, each made under the request and zone record of the
// generation it holds.  A routine's result depends on nothing else.
class KeptConversions
{
public:
    // The four coordinates converted by `routine`, from the table when it
    // holds them.
    void Convert(gdrv::ProjectionRoutine routine, double values[4])
    {
        const gdrv::Request& request = gdrv::CurrentRequest();
        const std::uint64_t load = gdrv::CurrentRecordLoad();
        static_assert(sizeof(gdrv::Request) == 8 * 4, "a request compared as its bytes has no padding");
        if (m_generation == 0 || load != m_load || std::memcmp(&request, &m_request, sizeof request) != 0) {
            m_request = request;
            m_load = load;
            ++m_generation;
        }
        std::uint64_t bits[4];
        std::memcpy(bits, values, sizeof bits);
        std::uint64_t hash = bits[0] * 0x9E3779B97F4A7C15ULL;
        hash = (hash ^ bits[1]) * 0xC2B2AE3D27D4EB4FULL;
        hash = (hash ^ bits[2] ^ (bits[3] << 1)) * 0x9E3779B97F4A7C15ULL;
        Entry& entry = m_entries[hash >> (64 - kBits)];
        if (entry.generation == m_generation && std::memcmp(entry.in, bits, sizeof bits) == 0) {
            std::memcpy(values, entry.out, sizeof entry.out);
            return;
        }
        routine(&values[2], &values[3], &values[0], &values[1]);
        entry.generation = m_generation;
        std::memcpy(entry.in, bits, sizeof bits);
        std::memcpy(entry.out, values, sizeof entry.out);
    }

private:
    static constexpr int kBits = 10;
    struct Entry
    {
        std::uint64_t generation = 0;
        std::uint64_t in[4];  // latitude, longitude, easting, northing as their bits
        double out[4];
    };
    gdrv::Request m_request{};
    std::uint64_t m_load = 0;
    std::uint64_t m_generation = 0;
    Entry m_entries[std::size_t{1} << kBits]{};
};

KeptConversions g_kept;

// One call of the driver: the request set, the zone's constants loaded and
// the four coordinates converted by `convert(routine, values)`.
template <typename Convert>
void Drive(double* latitude, double* longitude, double* easting, double* northing, int zone, int direction,
           int inputUnits, int outputUnits, int hemisphere, float zoneMeridian, float mercatorLatitude,
           float mercatorMeridian, Convert&& convert)
{
    const gdrv::ProjectionRoutine routine = Prepare(zone, direction, inputUnits, outputUnits, hemisphere, zoneMeridian,
                                                    mercatorLatitude, mercatorMeridian);
    if (!routine)
        return;
    double values[4] = {*latitude, *longitude, *easting, *northing};
    convert(routine, values);
    *latitude = values[0];
    *longitude = values[1];
    *easting = values[2];
    *northing = values[3];
}

} // namespace

void LLDRV_NEW(double* latitude, double* longitude, double* easting, double* northing, int zone, int direction,
               int inputUnits, int outputUnits, int hemisphere, float zoneMeridian, float mercatorLatitude,
               float mercatorMeridian)
{
    Drive(latitude, longitude, easting, northing, zone, direction, inputUnits, outputUnits, hemisphere, zoneMeridian,
          mercatorLatitude, mercatorMeridian, [](gdrv::ProjectionRoutine routine, double values[4]) {
              routine(&values[2], &values[3], &values[0], &values[1]);
          });
}

void LLDRV_KEPT(double* latitude, double* longitude, double* easting, double* northing, int zone, int direction,
                int inputUnits, int outputUnits, int hemisphere, float zoneMeridian, float mercatorLatitude,
                float mercatorMeridian)
{
    Drive(latitude, longitude, easting, northing, zone, direction, inputUnits, outputUnits, hemisphere, zoneMeridian,
          mercatorLatitude, mercatorMeridian,
          [](gdrv::ProjectionRoutine routine, double values[4]) { g_kept.Convert(routine, values); });
}

void lldrv(double latitude, double longitude, double* easting, double* northing, int zone)
{
    LLDRV_NEW(&latitude, &longitude, easting, northing, zone, gdrv::kToGrid, 1, 0, 1, 100.0f, 0.0f, 0.0f);
}

const char* lldrv_str(const char* latitude, const char* longitude, int zone)
{
    double easting = 0.0;
    double northing = 0.0;
    lldrv(LeadingNumber(latitude), LeadingNumber(longitude), &easting, &northing, zone);
    char* const end = g_textResult + sizeof g_textResult - 1;
    char* out = AppendFixed(g_textResult, end, easting);
    *out++ = ';';
    out = AppendFixed(out, end, northing);
    *out = '\0';
    return g_textResult;
}

double lldrv_dbl(double latitude, double longitude, int zone, int which)
{
    double easting = 0.0;
    double northing = 0.0;
    lldrv(latitude, longitude, &easting, &northing, zone);
    return which == 1 ? easting : northing;
}
