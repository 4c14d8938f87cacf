// The conversion driver and its convenience exports.
#include "gdrv.h"

#include "gdrv_internal.h"
#include "zonecodes.h"

#include <charconv>
#include <cmath>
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

} // namespace

void LLDRV_NEW(double* latitude, double* longitude, double* easting, double* northing, int zone, int direction,
               int inputUnits, int outputUnits, int hemisphere, float zoneMeridian, float mercatorLatitude,
               float mercatorMeridian)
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
        return;

    double lat = *latitude;
    double lon = *longitude;
    double x = *easting;
    double y = *northing;
    if (const gdrv::ProjectionRoutine routine = gdrv::RoutineForZone(zone))
        routine(&x, &y, &lat, &lon);
    *latitude = lat;
    *longitude = lon;
    *easting = x;
    *northing = y;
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
