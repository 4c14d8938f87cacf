// The numeric and latitude/longitude range criteria: what OK writes from
// the edits, how stored bounds show, the switching on and off, the DMS
// dialog, Clear and Cancel.
#include "KvGuiDMSCtrl.h"
#include "KvGuiSelectLatLongSuperCtrl.h"
#include "KvGuiSelectNumSuperCtrl.h"
#include "NumEdit.h"
#include "dialogs_support.h"
#include "select_support.h"

#include <QApplication>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

using namespace seltest;

enum {
    IDD_NUM = 32000,
    IDC_DEPTH_LABEL = 32001, IDC_DEPTH_MIN, IDC_DEPTH_MIN_SPIN, IDC_DEPTH_MAX, IDC_DEPTH_MAX_SPIN, IDC_DEPTH_SELECT,
    IDC_DEPTH_REJECT,
    IDC_LAT_LABEL = 32011, IDC_LAT_MIN, IDC_LAT_MIN_SPIN, IDC_LAT_MAX, IDC_LAT_MAX_SPIN, IDC_LAT_SELECT,
    IDC_LAT_REJECT, IDC_LAT_DMS,
    IDC_LON_LABEL = 32021, IDC_LON_MIN, IDC_LON_MIN_SPIN, IDC_LON_MAX, IDC_LON_MAX_SPIN, IDC_LON_SELECT,
    IDC_LON_REJECT, IDC_LON_DMS,
};

const kvui::DialogResource& NumTemplate()
{
    using kvselect::RangeRow;
    static const kvui::DialogResource r = kvselect::SelectTemplate(
        IDD_NUM, "Range Selection",
        {RangeRow(IDC_DEPTH_LABEL, "Water Depth", IDC_DEPTH_MIN, IDC_DEPTH_MIN_SPIN, IDC_DEPTH_MAX,
                  IDC_DEPTH_MAX_SPIN, IDC_DEPTH_SELECT, IDC_DEPTH_REJECT),
         RangeRow(IDC_LAT_LABEL, "Latitude", IDC_LAT_MIN, IDC_LAT_MIN_SPIN, IDC_LAT_MAX, IDC_LAT_MAX_SPIN,
                  IDC_LAT_SELECT, IDC_LAT_REJECT, IDC_LAT_DMS, "DMS..."),
         RangeRow(IDC_LON_LABEL, "Longitude", IDC_LON_MIN, IDC_LON_MIN_SPIN, IDC_LON_MAX, IDC_LON_MAX_SPIN,
                  IDC_LON_SELECT, IDC_LON_REJECT, IDC_LON_DMS, "DMS...")});
    return r;
}

void MakeRanges(ResourceDlg& d)
{
    d.AddSuperCtrl(new CKvGuiSelectNumSuperCtrl(&d, IDC_DEPTH_LABEL, IDC_DEPTH_MIN, IDC_DEPTH_MIN_SPIN,
                                                IDC_DEPTH_MAX, IDC_DEPTH_MAX_SPIN, IDC_DEPTH_SELECT,
                                                IDC_DEPTH_REJECT, 0, 1000000000, 100, "AVG_WDEPTH",
                                                "TAMBRIN.GULF_MEXICO_LBI", "WATER_DEPTH"));
    d.AddSuperCtrl(new CKvGuiSelectLatLongSuperCtrl(&d, IDC_LAT_LABEL, IDC_LAT_MIN, IDC_LAT_MIN_SPIN, IDC_LAT_MAX,
                                                    IDC_LAT_MAX_SPIN, IDC_LAT_DMS, IDC_LAT_SELECT, IDC_LAT_REJECT,
                                                    -90, 90, 1, "BOTT_LAT", "T", "LATITUDE", 0, 0, true));
    d.AddSuperCtrl(new CKvGuiSelectLatLongSuperCtrl(&d, IDC_LON_LABEL, IDC_LON_MIN, IDC_LON_MIN_SPIN, IDC_LON_MAX,
                                                    IDC_LON_MAX_SPIN, IDC_LON_DMS, IDC_LON_SELECT, IDC_LON_REJECT,
                                                    -180, 180, 1, "BOTT_LONG", "T", "LONGITUDE", 0, 0, false));
}

// The keys OK writes for a criterion that is on.
std::string SavedRange(const std::string& key, const std::string& column, const std::string& maximum,
                  const std::string& minimum, bool select = true)
{
    return key + "\\COLUMN_NAME = \"" + column + "\"\n" + key + "\\CONTROL_TYPE = 5\n" + key + "\\MAXIMUM = " +
           maximum + "\n" + key + "\\MINIMUM = " + minimum + "\n" + key + "\\ON_OFF = true\n" + key +
           "\\SELECT = " + (select ? "true" : "false") + "\n" + key + "\\TYPE = 1\n";
}

class SelectNum : public UserSetDb
{
public:
    // A stored criterion: on, Select, with its bounds.
    void Store(const std::string& key, double minimum, double maximum)
    {
        const std::string k = std::string(PREFIX) + "\\" + key;
        settings.SetDouble(k + "\\MINIMUM", minimum);
        settings.SetDouble(k + "\\MAXIMUM", maximum);
        StoreOn(key);
    }
};

// Focus to control `id`, as the user's Tab does.
void FocusTo(ResourceDlg& d, int id)
{
    d.GetDlgItem(id)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
}

struct NumCase
{
    const char* name;
    std::function<void(SelectNum&)> before;
    std::function<void(ResourceDlg&)> act;
    std::string after;
};

TEST_F(SelectNum, OkWritesTheBoundsOfTheEdits)
{
    const std::vector<NumCase> cases = {
        {"a minimum alone", [](SelectNum&) {},
         [](ResourceDlg& d) { d.SetDlgItemText(IDC_DEPTH_MIN, "500"); },
         "USED_FIELDS = [WATER_DEPTH]\n" + SavedRange("WATER_DEPTH", "AVG_WDEPTH", "-1000", "500")},
        {"a maximum alone, rejected", [](SelectNum&) {},
         [](ResourceDlg& d) {
             d.SetDlgItemText(IDC_DEPTH_MAX, "250");
             d.Item<QRadioButton>(IDC_DEPTH_REJECT)->click();
         },
         "USED_FIELDS = [WATER_DEPTH]\n" + SavedRange("WATER_DEPTH", "AVG_WDEPTH", "250", "-1000", false)},
        {"a stored range shows and is written back", [](SelectNum& t) { t.Store("WATER_DEPTH", 100, 2500); },
         [](ResourceDlg& d) {
             EXPECT_EQ(d.GetDlgItemText(IDC_DEPTH_MIN), "100");
             EXPECT_EQ(d.GetDlgItemText(IDC_DEPTH_MAX), "2500");
             EXPECT_TRUE(d.IsDlgButtonChecked(IDC_DEPTH_SELECT));
         },
         "USED_FIELDS = [WATER_DEPTH]\n" + SavedRange("WATER_DEPTH", "AVG_WDEPTH", "2500", "100")},
        {"a stored bound outside the range is not shown", [](SelectNum& t) { t.Store("WATER_DEPTH", 10, 2e9); },
         [](ResourceDlg& d) { EXPECT_EQ(d.GetDlgItemText(IDC_DEPTH_MAX), ""); },
         "USED_FIELDS = [WATER_DEPTH]\n" + SavedRange("WATER_DEPTH", "AVG_WDEPTH", "-1000", "10")},
        {"a stored longitude shows six decimals, the missing bound nothing",
         [](SelectNum& t) { t.Store("LONGITUDE", -1000, -95.5); },
         [](ResourceDlg& d) {
             EXPECT_EQ(d.GetDlgItemText(IDC_LON_MAX), "-95.500000");
             EXPECT_EQ(d.GetDlgItemText(IDC_LON_MIN), "");
             EXPECT_TRUE(d.Ctrl<CKvGuiSelectSuperCtrl>(2)->IsOn());
         },
         SavedRange("LONGITUDE", "BOTT_LONG", "-95.5", "-1000") + "USED_FIELDS = [LONGITUDE]\n"},
        {"a typed latitude is written as the edit's number", [](SelectNum&) {},
         [](ResourceDlg& d) { d.SetDlgItemText(IDC_LAT_MIN, "28.25"); },
         SavedRange("LATITUDE", "BOTT_LAT", "-1000", "28.25") + "USED_FIELDS = [LATITUDE]\n"},
        {"both edits emptied: off at the focus loss, removed by OK",
         [](SelectNum& t) { t.Store("WATER_DEPTH", 100, 200); },
         [](ResourceDlg& d) {
             d.activateWindow();
             FocusTo(d, IDC_DEPTH_MIN);
             d.SetDlgItemText(IDC_DEPTH_MIN, "");
             FocusTo(d, IDC_DEPTH_MAX);
             // one edit still holds a number: the criterion stays on
             EXPECT_TRUE(d.Ctrl<CKvGuiSelectSuperCtrl>(0)->IsOn());
             d.SetDlgItemText(IDC_DEPTH_MAX, "");
             FocusTo(d, IDC_LAT_MIN);
             EXPECT_FALSE(d.Ctrl<CKvGuiSelectSuperCtrl>(0)->IsOn());
             EXPECT_FALSE(d.GetDlgItem(IDC_DEPTH_SELECT)->isEnabled());
         },
         "USED_FIELDS = []\n"},
    };
    for (const NumCase& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        c.before(*this);
        ResourceDlg dlg(&settings, NumTemplate(), MakeRanges);
        dlg.show();
        c.act(dlg);
        dlg.SendCommand(kvui::IDOK);
        EXPECT_EQ(UserSet(), c.after);
    }
}

TEST_F(SelectNum, ClearRemovesAndCancelKeeps)
{
    Store("LATITUDE", 28, 29.5);
    const std::string before = UserSet();
    {
        ResourceDlg dlg(&settings, NumTemplate(), MakeRanges);
        dlg.show();
        dlg.SetDlgItemText(IDC_DEPTH_MIN, "700");
        dlg.SetDlgItemText(IDC_LAT_MIN, "27");
        dlg.Item<QRadioButton>(IDC_LAT_REJECT)->click();
        dlg.SendCommand(kvui::IDCANCEL);
    }
    EXPECT_EQ(UserSet(), before);
    ResourceDlg dlg(&settings, NumTemplate(), MakeRanges);
    dlg.show();
    EXPECT_EQ(dlg.GetDlgItemText(IDC_LAT_MAX), "29.500000");
    ExpectLaidOut(dlg);
    dlg.SendCommand(CKvGuiSelectDlg::IDC_CLEAR);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_LAT_MAX), "");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_LAT_MIN), "");
    EXPECT_FALSE(dlg.V_IsAnyQualifierFilled());
    dlg.SendCommand(kvui::IDOK);
    EXPECT_EQ(UserSet(), "USED_FIELDS = []\n");
}

// The DMS dialog: its bounds in degrees, minutes and seconds, as the user
// leaves them; a bound left empty comes back outside the limits.
struct DmsCase
{
    const char* name;
    std::vector<std::pair<int, std::string>> boxes;
    int button;
    std::string maximum, minimum; // the edits afterwards
    bool on;
};

TEST_F(SelectNum, DmsDialogFillsTheEdits)
{
    using Dms = CKvGuiDMSDlg;
    const std::vector<DmsCase> cases = {
        // 29 15' 36" = 29 + 15/60 + 36/3600 = 29.26
        {"a minimum only", {{Dms::IDC_MIN_DEG, "29"}, {Dms::IDC_MIN_MIN, "15"}, {Dms::IDC_MIN_SEC, "36"}},
         kvui::IDOK, "", "29.260000", true},
        {"both bounds",
         {{Dms::IDC_MAX_DEG, "30"}, {Dms::IDC_MAX_MIN, "0"}, {Dms::IDC_MAX_SEC, "0"}, {Dms::IDC_MIN_DEG, "28"},
          {Dms::IDC_MIN_MIN, "30"}, {Dms::IDC_MIN_SEC, "0"}},
         kvui::IDOK, "30", "28.500000", true},
        {"nothing entered", {}, kvui::IDOK, "", "", false},
        {"cancelled", {{Dms::IDC_MIN_DEG, "10"}}, kvui::IDCANCEL, "", "", false},
    };
    for (const DmsCase& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        ResourceDlg dlg(&settings, NumTemplate(), MakeRanges);
        dlg.show();
        std::vector<std::string> labels;
        dlgtest::OnNextModal(
            [&](kvui::KvDialog& dms) {
                labels = {dms.GetDlgItemText(Dms::IDC_MAX_LABEL), dms.GetDlgItemText(Dms::IDC_MIN_LABEL)};
                for (const auto& [id, text] : c.boxes)
                    dms.SetDlgItemText(id, text);
                dms.SendCommand(c.button);
            },
            &dlg);
        dlgtest::Click(dlg, IDC_LAT_DMS);
        EXPECT_EQ(labels, (std::vector<std::string>{"Maximum Lat", "Minimum Lat"}));
        EXPECT_EQ(dlg.GetDlgItemText(IDC_LAT_MAX), c.maximum);
        EXPECT_EQ(dlg.GetDlgItemText(IDC_LAT_MIN), c.minimum);
        EXPECT_EQ(dlg.Ctrl<CKvGuiSelectSuperCtrl>(1)->IsOn(), c.on);
        EXPECT_EQ(dlg.GetDlgItem(IDC_LAT_SELECT)->isEnabled(), c.on);
    }
}

TEST_F(SelectNum, DmsDialogStartsFromTheEdits)
{
    ResourceDlg dlg(&settings, NumTemplate(), MakeRanges);
    dlg.show();
    dlg.SetDlgItemText(IDC_LON_MAX, "-90.5");
    std::vector<std::string> shown;
    dlgtest::OnNextModal(
        [&](kvui::KvDialog& dms) {
            for (int id : {CKvGuiDMSDlg::IDC_MAX_DEG, CKvGuiDMSDlg::IDC_MAX_MIN, CKvGuiDMSDlg::IDC_MIN_DEG,
                           CKvGuiDMSDlg::IDC_MAX_LABEL})
                shown.push_back(dms.GetDlgItemText(id));
            dms.SendCommand(kvui::IDOK);
        },
        &dlg);
    dlgtest::Click(dlg, IDC_LON_DMS);
    EXPECT_EQ(shown, (std::vector<std::string>{"-90", "30", "", "Maximum Lon"}));
    EXPECT_EQ(dlg.GetDlgItemText(IDC_LON_MAX), "-90.500000");
    dlg.SendCommand(kvui::IDOK);
    EXPECT_EQ(UserSet(), SavedRange("LONGITUDE", "BOTT_LONG", "-90.5", "-1000") + "USED_FIELDS = [LONGITUDE]\n");
}

} // namespace
