// The projection menus and zone prompts of the loaders: getkvzone, helpzone,
// zoneinfo, geoquad, getunits and getcm.  The help text itself is shown by
// vexhelp (zonehelp.cpp).
#include "xucommon_p.h"

#include "XuCommon.h"

#include <cmath>
#include <cstring>
#include <string>

using namespace xucommon::detail;

namespace {

constexpr std::size_t kTopicWidth = 80;
constexpr int kUtm15 = 1015;
constexpr int kAlbers = 7538;

char g_topic[kTopicWidth + 1] = "";

int AskInteger(const char* prompt, int defaultValue)
{
    int value = 0;
    const int useDefault = 1;
    getkvi2(prompt, nullptr, &value, &defaultValue, &useDefault);
    return value;
}

void FirstMenu()
{
    Line("");
    Line(" *****************************************************");
    Line(" ****        Select Projection options:      ****");
    Line("          1.  Zone 1 : TEXAS - SOUTH CENTRAL");
    Line("          2.  Zone 2 : TEXAS - SOUTH");
    Line("          3.  Zone 3 : LOUISIANA - SOUTH");
    Line("          4.  UTM Zone 15");
    Line("          5.  Albers Equal-Area Conic Projection");
    Line("          --------------------");
    Line("          7.  To get a list of Zone Code?");
    Line("");
    Line("          8.  EXIT");
}

void SecondMenu()
{
    Line("");
    Line(" *****************************************************");
    Line(" ****        More Projection options:      ****");
    Line("          1.  State Standard Lambert Zones");
    Line("          2.  UTM - Various Spheroids");
    Line("          3.  State Standard Transverse Mercator Zones");
    Line("          4.  Miscellaneous Cassini Projection zones");
    Line("          5.  Miscellaneous projections");
    Line("          6.  Miscellaneous Transverse Mercator Zones");
    Line("          7.  Miscellaneous Lambert Zones");
    Line("          8   State Plane");
    Line("");
    Line("          9.  EXIT");
}

void QuadrantList(bool heading)
{
    if (heading)
        Line("  Hemisphere quad options :");
    Line("      1 = North West");
    Line("      2 = South West");
    Line("      3 = North East");
    Line("      4 = South East");
}

} // namespace

extern "C" {

void getcm(const int* zone, float* cm)
{
    *cm = static_cast<float>((*zone % 100) * 6 - 183);
}

void getkvzone(int* zone, float* cm)
{
    FirstMenu();
    int selection = AskInteger(" Enter Selection : [ 1] ", 1);
    Line("");
    *zone = selection == 4 ? kUtm15 : selection == 5 ? kAlbers : selection;
    *cm = 0.0f;
    if (selection != 7)
        return;

    SecondMenu();
    selection = AskInteger(" Enter Selection : [ 1] ", 1);
    Line("");
    helpzone(&selection);
    *zone = AskInteger(" Enter Projection Zone code :  ", 1);
    Line("");
    if (*zone <= 100)
        return;
    if (*zone % 100 != 61) {
        getcm(zone, cm);
        return;
    }
    Line(" Non-standard central meridian request.");
    double meridian = 0.0;
    const int noDefault = 0;
    getkvr8(" Enter C.M. (degrees.deg)  : ", nullptr, &meridian, &meridian, &noDefault);
    *cm = static_cast<float>(meridian);
}

void helpzone(const int* section)
{
    static const char* const kTopics[] = {"#state_lambert",       "#utm_spheroids", "#state_trans_mercator",
                                          "#misc_cassini",        "#misc_other",    "#misc_trans_mercator",
                                          "#misc_lambert",        "#state_plane"};
    if (section && *section >= 1 && *section <= 8)
        CopyTerminated(g_topic, sizeof g_topic, kTopics[*section - 1]);
    char topic[kTopicWidth];
    AssignField(topic, kTopicWidth, CText(g_topic));
    vexhelp(topic, static_cast<int>(kTopicWidth));
}

void zoneinfo(int* zone, const double* lon, float* cm, const int* /*unused1*/, const int* /*unused2*/, int* status)
{
    *status = 0;
    if (*zone < 100 || *zone > 4999)
        return;
    int r = *zone % 100;
    if (r == 0) {
        const double k = std::trunc((*lon + 177.0) / 6.0) + 1.0;
        if (!(k >= 1.0 && k <= 60.0)) {
            *status = -1;
            return;
        }
        r = static_cast<int>(k);
        *zone += r;
        *status = 2;
    }
    if (r == 61) {
        Write(" Enter non-standard central meridian :  ");
        numin(cm);
        *status = 1;
    } else if (r >= 1 && r <= 60) {
        *cm = static_cast<float>(6 * r - 183);
    } else if (r == 99) {
        Line("");
        Line(" ** NOTE : Zone code is straight Mercator **");
        Line(" -- You must enter the rectifying latitude and longitude --");
        Line("");
        *status = 3;
    } else {
        *status = -1;
    }
}

int geoquad(const int* mode, int* quad)
{
    const int m = mode ? *mode : 0;
    for (;;) {
        QuadrantList(m == 1);
        if (m == 0)
            return 0;
        const int answer = AskInteger(" Enter your quadrant :                  [ 1 ] ", 1);
        if (answer >= 1 && answer <= 4) {
            *quad = answer;
            return answer;
        }
        Line(" *** Illegal quad option, try again ***");
    }
}

void getunits(int* units)
{
    constexpr int kField = 5;
    for (;;) {
        char answer[kField];
        std::memset(answer, ' ', kField);
        const int width = kField;
        const int useDefault = 1;
        int typed = 0;
        getkvst("Enter units type, (fe)et or (me)ters: [ fe ] ", nullptr, answer, &width, "fe", nullptr, &useDefault,
                &typed);
        const std::string first = Lower(std::string_view(answer, 2));
        if (first == "fe") {
            *units = 0;
            return;
        }
        if (first == "me") {
            *units = 1;
            return;
        }
        Line(" * Illegal units entry, try again *");
    }
}

} // extern "C"
