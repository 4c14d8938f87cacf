// The coordinate converters: latitude/longitude to grid X/Y and back in the
// built-in projections against PROJ's cs2cs, X/Y to X/Y, length units, the
// messages of incomplete or unusable input, and the NAD27/NAD83 shift
// against cs2cs on the same NADCON grids.
#include "dialogs_support.h"

#include "KvConverterDialog.h"
#include "kvmessagebox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Conv = CKvConverterDialog;
using Nad = CKvNadConvertDlg;

const int kLatIds[3] = {7011, 7012, 7013};
const int kLonIds[3] = {7017, 7018, 7019};

// cs2cs -f %.4f EPSG:4267 +to EPSG:<epsg> of (latitude, longitude).  The
// state-plane zones are in US survey feet; the UTM zones in metres, turned
// into US survey feet (1200/3937 m) below.
struct Reference
{
    int code;
    int epsg;
    double latitude, longitude;
    double x, y;
    bool metres;
};
const Reference kReferences[] = {
    {1, 32040, 29.5, -96.5, 2795175.3468, 614481.7236, false}, // NAD27 / Texas South Central
    {2, 32041, 27.0, -98.0, 2162804.8411, 484953.1729, false}, // NAD27 / Texas South
    {3, 26782, 29.5, -91.5, 1946979.1849, 303077.7047, false},
    {114, 26714, 30.0, -99.0, 500000.0000, 3318605.3258, true},
    {115, 26715, 28.0, -93.5, 450837.4489, 3097131.3987, true},
    {116, 26716, 29.0, -88.5, 353888.3234, 3208737.0521, true},
    {117, 26717, 30.5, -82.0, 404035.1282, 3374434.5843, true},
};
constexpr double kUsFeetPerMetre = 3937.0 / 1200.0;
constexpr double kToleranceFeet = 0.05;

// The combo entry of a built-in code (the picker's fixed order).
int EntryOf(int code)
{
    const int codes[7] = {1, 2, 3, 114, 115, 116, 117};
    for (int i = 0; i < 7; ++i)
        if (codes[i] == code)
            return i;
    return -1;
}

// Chooses entry `index` of `id` as a user would.
void Choose(kvui::KvDialog& dlg, int id, int index)
{
    auto* combo = dlg.Item<QComboBox>(id);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

void ChooseText(kvui::KvDialog& dlg, int id, const char* text)
{
    Choose(dlg, id, dlg.Item<QComboBox>(id)->findText(text));
}

void Press(kvui::KvDialog& dlg, int id)
{
    dlg.Item<QAbstractButton>(id)->click();
}

double Number(const kvui::KvDialog& dlg, int id)
{
    return std::atof(dlg.GetDlgItemText(id).c_str());
}

std::string Fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals).toStdString();
}

std::string Text(double value)
{
    return Fixed(value, 4);
}

class Converters : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dlg.Create();
        m_boxes.Clear(); // the projection table is not in this test's database
    }
    void TearDown() override { m_dlg.CloseDlg(); }

    // Degree boxes only (minutes and seconds empty).
    void TypeLatLon(const std::string& latitude, const std::string& longitude)
    {
        m_dlg.SetDlgItemText(kLatIds[0], latitude);
        m_dlg.SetDlgItemText(kLonIds[0], longitude);
        for (int id : {kLatIds[1], kLatIds[2], kLonIds[1], kLonIds[2]})
            m_dlg.SetDlgItemText(id, "");
    }

    kvui::MessageCapture m_boxes;
    Conv m_dlg;
};

TEST_F(Converters, LatLonToXYAndBackInEveryBuiltInProjectionMatchCs2cs)
{
    for (const Reference& r : kReferences) {
        SCOPED_TRACE(r.epsg);
        const double factor = r.metres ? kUsFeetPerMetre : 1.0;
        Press(m_dlg, Conv::IDC_LL_TO_XY);
        ChooseText(m_dlg, Conv::IDC_UNIT, "feet");
        Choose(m_dlg, Conv::IDC_FORMAT, 1); // "degree"
        Choose(m_dlg, Conv::IDC_PROJ, EntryOf(r.code));
        TypeLatLon(Fixed(r.latitude, 6), Fixed(r.longitude, 6));
        Press(m_dlg, Conv::IDC_CONVERT);
        EXPECT_NEAR(m_dlg.GetX(), r.x * factor, kToleranceFeet);
        EXPECT_NEAR(m_dlg.GetY(), r.y * factor, kToleranceFeet);
        EXPECT_NEAR(Number(m_dlg, Conv::IDC_X), r.x * factor, kToleranceFeet + 0.005);
        EXPECT_NEAR(Number(m_dlg, Conv::IDC_Y), r.y * factor, kToleranceFeet + 0.005);

        // Back, typed in metres: the starting point again.
        Press(m_dlg, Conv::IDC_XY_TO_LL);
        EXPECT_EQ(m_dlg.GetDlgItemText(Conv::IDC_CONVERT), "Convert -->");
        m_dlg.SetDlgItemText(Conv::IDC_X, "");
        m_dlg.SetDlgItemText(Conv::IDC_Y, "");
        ChooseText(m_dlg, Conv::IDC_UNIT, "meter");
        m_dlg.SetDlgItemText(Conv::IDC_X, Text(r.x * factor * 0.3048));
        m_dlg.SetDlgItemText(Conv::IDC_Y, Text(r.y * factor * 0.3048));
        Press(m_dlg, Conv::IDC_CONVERT);
        EXPECT_NEAR(m_dlg.GetLatitude(), r.latitude, 1e-7);
        EXPECT_NEAR(m_dlg.GetLongitude(), r.longitude, 1e-7);
        EXPECT_NEAR(m_dlg.GetX(), r.x * factor, 1e-3);
    }
    EXPECT_TRUE(m_boxes.Texts().empty()) << m_boxes.Texts()[0];
}

TEST_F(Converters, DegreesMinutesSecondsAndUnitsOfTheLatLonSection)
{
    // 28 0 0, -93 30 0 in zone 115 (three boxes, the default format).
    m_dlg.SetDlgItemText(kLatIds[0], "28");
    m_dlg.SetDlgItemText(kLatIds[1], "0");
    m_dlg.SetDlgItemText(kLatIds[2], "0");
    m_dlg.SetDlgItemText(kLonIds[0], "-93");
    m_dlg.SetDlgItemText(kLonIds[1], "30");
    m_dlg.SetDlgItemText(kLonIds[2], "0");
    Press(m_dlg, Conv::IDC_CONVERT);
    const Reference& r = kReferences[4];
    EXPECT_NEAR(m_dlg.GetX(), r.x * kUsFeetPerMetre, kToleranceFeet);
    // The unit only rescales the shown values.
    ChooseText(m_dlg, Conv::IDC_UNIT, "km");
    EXPECT_NEAR(Number(m_dlg, Conv::IDC_X), r.x * kUsFeetPerMetre * 0.0003048, 0.006);
    ChooseText(m_dlg, Conv::IDC_UNIT, "mile");
    EXPECT_EQ(m_dlg.GetDlgItemText(Conv::IDC_X), Fixed(m_dlg.GetX() * 0.000189394, 2));

    // X, Y to Lat, Lon: a "mile" X of 1 is 1 / 0.000189394 feet; changing
    // the unit reads the typed numbers in the new unit and converts again.
    Press(m_dlg, Conv::IDC_XY_TO_LL);
    m_dlg.SetDlgItemText(Conv::IDC_X, "100");
    m_dlg.SetDlgItemText(Conv::IDC_Y, "600");
    Press(m_dlg, Conv::IDC_CONVERT);
    EXPECT_NEAR(m_dlg.GetX(), 100 / 0.000189394, 1e-6);
    EXPECT_EQ(m_dlg.GetDlgItemText(Conv::IDC_X), "100.00");
    const double latitudeInMiles = m_dlg.GetLatitude();
    ChooseText(m_dlg, Conv::IDC_UNIT, "km");
    EXPECT_NEAR(m_dlg.GetY(), 600 / 0.0003048, 1e-6);
    EXPECT_NE(m_dlg.GetLatitude(), latitudeInMiles);
    EXPECT_TRUE(m_boxes.Texts().empty());
}

TEST_F(Converters, IncompleteInputIsReportedAndEmptyInputEmptiesTheOtherSide)
{
    TypeLatLon("28.5", "-93.5");
    Press(m_dlg, Conv::IDC_CONVERT);
    const std::string x = m_dlg.GetDlgItemText(Conv::IDC_X);
    ASSERT_FALSE(x.empty());

    // Only a latitude: the message, nothing rewritten.
    TypeLatLon("29", "");
    Press(m_dlg, Conv::IDC_CONVERT);
    ASSERT_EQ(m_boxes.Texts(), std::vector<std::string>{"Both Latitude and Longitude have to have values."});
    EXPECT_EQ(m_dlg.GetDlgItemText(Conv::IDC_X), x);
    EXPECT_EQ(m_dlg.GetDlgItemText(kLatIds[0]), "29");

    // Neither: X and Y empty, no message.
    m_boxes.Clear();
    TypeLatLon("", "");
    Press(m_dlg, Conv::IDC_CONVERT);
    EXPECT_TRUE(m_boxes.Texts().empty());
    EXPECT_EQ(m_dlg.GetDlgItemText(Conv::IDC_X), "");
    EXPECT_EQ(m_dlg.GetX(), Conv::NO_XY);

    // The other direction: only X is the same message; neither empties the
    // latitude and longitude.
    Press(m_dlg, Conv::IDC_XY_TO_LL);
    m_dlg.SetDlgItemText(Conv::IDC_X, "1400000");
    m_dlg.SetDlgItemText(Conv::IDC_Y, " ");
    Press(m_dlg, Conv::IDC_CONVERT);
    EXPECT_EQ(m_boxes.Texts(), std::vector<std::string>{"Both Latitude and Longitude have to have values."});
    m_boxes.Clear();
    m_dlg.SetDlgItemText(Conv::IDC_X, "");
    m_dlg.SetDlgItemText(Conv::IDC_Y, "");
    Press(m_dlg, Conv::IDC_CONVERT);
    EXPECT_TRUE(m_boxes.Texts().empty());
    EXPECT_EQ(m_dlg.GetLatitude(), 1000.0);
    EXPECT_EQ(m_dlg.GetDlgItemText(kLatIds[0]), "");

    // ResetToDefault empties the section and goes back to 115 and feet.
    m_dlg.SetDlgItemText(Conv::IDC_X, "1400000");
    m_dlg.SetDlgItemText(Conv::IDC_Y, "9900000");
    Press(m_dlg, Conv::IDC_CONVERT);
    m_dlg.ResetToDefault();
    EXPECT_EQ(m_dlg.GetDlgItemText(Conv::IDC_X), "");
    EXPECT_EQ(m_dlg.GetDlgItemText(kLatIds[0]), "");
    EXPECT_EQ(m_dlg.Item<QComboBox>(Conv::IDC_UNIT)->currentText(), "feet");
    EXPECT_EQ(m_dlg.Item<QComboBox>(Conv::IDC_PROJ)->currentText(), "115 UTM");
}

TEST_F(Converters, XYToXYGoesThroughLatLonAndReportsMissingOrUnusableInput)
{
    // Zone 115 to Louisiana South of the point 28 N, 93.5 W; cs2cs EPSG:26782
    // gives 1300456.1653, -235860.3526 US feet.
    const Reference& r = kReferences[4];
    m_dlg.SetDlgItemText(Conv::IDC_FROM_X, Text(r.x * kUsFeetPerMetre));
    m_dlg.SetDlgItemText(Conv::IDC_FROM_Y, Text(r.y * kUsFeetPerMetre));
    Press(m_dlg, Conv::IDC_CONVERT_XY);
    EXPECT_EQ(m_dlg.GetDlgItemText(Conv::IDC_TO_X), Fixed(r.x * kUsFeetPerMetre, 2));
    // A projection change converts again at once.
    Choose(m_dlg, Conv::IDC_TO_PROJ, EntryOf(3));
    EXPECT_NEAR(Number(m_dlg, Conv::IDC_TO_X), 1300456.1653, kToleranceFeet + 0.005);
    EXPECT_NEAR(Number(m_dlg, Conv::IDC_TO_Y), -235860.3526, kToleranceFeet + 0.005);
    // A unit change converts again at once.
    ChooseText(m_dlg, Conv::IDC_TO_UNIT, "meter");
    EXPECT_NEAR(Number(m_dlg, Conv::IDC_TO_X), 1300456.1653 * 0.3048, 0.02);
    // The same projection gives the input back.
    Choose(m_dlg, Conv::IDC_TO_PROJ, EntryOf(115));
    ChooseText(m_dlg, Conv::IDC_TO_UNIT, "feet");
    EXPECT_NEAR(Number(m_dlg, Conv::IDC_TO_X), r.x * kUsFeetPerMetre, 0.01);
    EXPECT_TRUE(m_boxes.Texts().empty());

    // An empty box is reported, also when the unit changes meanwhile.
    m_dlg.SetDlgItemText(Conv::IDC_FROM_Y, "");
    Press(m_dlg, Conv::IDC_CONVERT_XY);
    ChooseText(m_dlg, Conv::IDC_FROM_UNIT, "km");
    EXPECT_EQ(m_boxes.Texts(), (std::vector<std::string>{"Both X and Y have to have values.",
                                                         "Both X and Y have to have values."}));
    m_boxes.Clear();
    m_dlg.SetDlgItemText(Conv::IDC_FROM_Y, "1e12");
    Press(m_dlg, Conv::IDC_CONVERT_XY);
    EXPECT_EQ(m_boxes.Texts(), std::vector<std::string>{"The input X/Y pair is not valid"});
}

// The NADCON reference of the grids' own tests: direction, area, longitude,
// latitude, shifted longitude, shifted latitude.
struct Shift
{
    bool to83;
    double lon, lat, lonOut, latOut;
};

std::vector<Shift> NadconReferences()
{
    const char* source = std::getenv("TAMBRIN_SOURCE_DIR");
    std::ifstream in(std::string(source ? source : ".") + "/gdrv/tests/data/nadcon_cs2cs.txt");
    std::vector<Shift> shifts;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream s(line);
        std::string direction, area;
        Shift shift{};
        if (s >> direction >> area >> shift.lon >> shift.lat >> shift.lonOut >> shift.latOut && area == "conus") {
            shift.to83 = direction == "27to83";
            shifts.push_back(shift);
        }
    }
    return shifts;
}

class NadConverter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dlg.Create();
        m_boxes.Clear();
    }
    void TearDown() override { m_dlg.CloseDlg(); }

    kvui::MessageCapture m_boxes;
    Nad m_dlg;
};

const int kLat27[3] = {7023, 7024, 7025}, kLon27[3] = {7029, 7030, 7031};
const int kLat83[3] = {29119, 29122, 29125}, kLon83[3] = {29128, 29131, 29134};

TEST_F(NadConverter, ShiftsMatchCs2csOnTheSameGridsInBothDirections)
{
    const std::vector<Shift> shifts = NadconReferences();
    ASSERT_GE(shifts.size(), 8u) << "nadcon_cs2cs.txt not found";
    for (const Shift& s : shifts) {
        SCOPED_TRACE(s.lat);
        Press(m_dlg, s.to83 ? Nad::IDC_27_TO_83 : Nad::IDC_83_TO_27);
        const int* lat = s.to83 ? kLat27 : kLat83;
        const int* lon = s.to83 ? kLon27 : kLon83;
        Choose(m_dlg, s.to83 ? Nad::IDC_FORMAT27 : Nad::IDC_FORMAT83, 1); // "degree"
        m_dlg.SetDlgItemText(lat[0], Fixed(s.lat, 6));
        m_dlg.SetDlgItemText(lon[0], Fixed(s.lon, 6));
        Press(m_dlg, Nad::IDC_CONVERT);
        const double latOut = s.to83 ? m_dlg.GetLat83() : m_dlg.GetLat27();
        const double lonOut = s.to83 ? m_dlg.GetLon83() : m_dlg.GetLon27();
        EXPECT_NEAR(latOut, s.latOut, 1e-9);
        EXPECT_NEAR(lonOut, s.lonOut, 1e-9);
        // The target groups show the result in degrees, minutes and seconds.
        const int* outLat = s.to83 ? kLat83 : kLat27;
        EXPECT_EQ(m_dlg.GetDlgItemText(outLat[0]), std::to_string(static_cast<int>(s.latOut)));
        Choose(m_dlg, s.to83 ? Nad::IDC_FORMAT27 : Nad::IDC_FORMAT83, 0);
    }
    EXPECT_TRUE(m_boxes.Texts().empty());
}

TEST_F(NadConverter, MessagesAndTheDirectionSwitchEmptyingEveryGroup)
{
    EXPECT_EQ(m_dlg.GetDlgItemText(Nad::IDC_CONVERT), "Convert Nad27 to Nad83");
    // Europe lies outside every grid.
    m_dlg.SetDlgItemText(kLat27[0], "50");
    m_dlg.SetDlgItemText(kLon27[0], "10");
    Press(m_dlg, Nad::IDC_CONVERT);
    EXPECT_EQ(m_boxes.Texts(), std::vector<std::string>{"Data is out of North America range."});
    EXPECT_EQ(m_dlg.GetDlgItemText(kLat83[0]), "");

    m_boxes.Clear();
    m_dlg.SetDlgItemText(kLon27[0], "");
    m_dlg.SetDlgItemText(kLon27[1], "");
    m_dlg.SetDlgItemText(kLon27[2], "");
    Press(m_dlg, Nad::IDC_CONVERT);
    EXPECT_EQ(m_boxes.Texts(), std::vector<std::string>{"Both Latitude and Longitude have to have values."});

    m_boxes.Clear();
    m_dlg.SetDlgItemText(kLat27[0], "29");
    m_dlg.SetDlgItemText(kLon27[0], "-90");
    Press(m_dlg, Nad::IDC_CONVERT);
    EXPECT_TRUE(m_boxes.Texts().empty());
    EXPECT_EQ(m_dlg.GetDlgItemText(kLat83[0]), "29");
    Press(m_dlg, Nad::IDC_83_TO_27);
    EXPECT_EQ(m_dlg.GetDlgItemText(Nad::IDC_CONVERT), "Convert Nad83 to Nad27");
    for (int id : {kLat27[0], kLon27[0], kLat83[0], kLon83[0]})
        EXPECT_EQ(m_dlg.GetDlgItemText(id), "");
    EXPECT_EQ(m_dlg.GetLat83(), 1000.0);
    EXPECT_TRUE(m_dlg.Item<QLineEdit>(kLat27[0])->isReadOnly());
    EXPECT_FALSE(m_dlg.Item<QLineEdit>(kLat83[0])->isReadOnly());
}

} // namespace
