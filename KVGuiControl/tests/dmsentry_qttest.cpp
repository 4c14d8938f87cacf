// Degree-minute-second entry: the group's range, wrap and sign rules as a
// table of written values, reading the boxes back, the range dialog 13002
// and the From/To dialog 250.
#include "dialogs_support.h"

#include "KvDbBoundsDlg.h"
#include "KvGuiDMSCtrl.h"
#include "kvmessagebox.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace kvui;

enum { kDeg = 100, kDegSpin, kMin, kMinSpin, kSec, kSecSpin, kDegLabel, kMinLabel, kSecLabel };

const DialogResource& HostResource()
{
    static const DialogResource r{
        1, "Host", "MS Sans Serif", 8, 200, 40, st::ModalFrame,
        {
            {kDeg, Kind::Edit, "", 7, 7, 30, 12, st::Border},
            {kDegSpin, Kind::UpDown, "", 37, 7, 8, 12, 0},
            {kDegLabel, Kind::Static, "D", 47, 9, 8, 8, 0},
            {kMin, Kind::Edit, "", 57, 7, 30, 12, st::Border},
            {kMinSpin, Kind::UpDown, "", 87, 7, 8, 12, 0},
            {kMinLabel, Kind::Static, "M", 97, 9, 8, 8, 0},
            {kSec, Kind::Edit, "", 107, 7, 30, 12, st::Border},
            {kSecSpin, Kind::UpDown, "", 137, 7, 8, 12, 0},
            {kSecLabel, Kind::Static, "S", 147, 9, 8, 8, 0},
        }};
    return r;
}

class DmsGroup : public ::testing::Test
{
protected:
    DmsGroup() : m_host(HostResource()) {}
    void Bind(bool latitude)
    {
        m_group = std::make_unique<CKvGuiDMSCtrl>();
        m_group->Initialize(&m_host, kDeg, kDegSpin, kMin, kMinSpin, kSec, kSecSpin, CKvGuiDMSCtrl::NO_VALUE, latitude);
        m_group->SetCtrl(kDeg, kDegSpin, kDegLabel, kMin, kMinSpin, kMinLabel, kSec, kSecSpin, kSecLabel);
    }
    std::vector<std::string> Boxes() const
    {
        return {m_host.GetDlgItemText(kDeg), m_host.GetDlgItemText(kMin), m_host.GetDlgItemText(kSec)};
    }

    KvDialog m_host;
    std::unique_ptr<CKvGuiDMSCtrl> m_group;
};

TEST_F(DmsGroup, WrittenValuesFollowTheRangeWrapAndSignRules)
{
    const struct
    {
        bool latitude;
        double value;
        bool accepted;
        std::vector<std::string> boxes;
        double readBack;
    } cases[] = {
        {true, 90.0, true, {"90", "0", "0.00"}, 90.0},
        {true, -90.0, true, {"-90", "0", "0.00"}, -90.0},
        {true, 90.000001, false, {"", "", ""}, 1000.0},
        {false, 180.0, true, {"180", "0", "0.00"}, 180.0},
        {false, 181.0, false, {"", "", ""}, 1000.0},          // positive values never wrap
        {false, -270.0, true, {"90", "0", "0.00"}, 90.0},     // -270 + 360
        {false, -360.0, true, {"0", "0", "0.00"}, 0.0},
        {false, -361.0, false, {"", "", ""}, 1000.0},
        {true, -0.5, true, {"-0", "30", "0.00"}, -0.5},       // the sign of a value above -1
        {false, -0.25, true, {"-0", "15", "0.00"}, -0.25},
        {true, 1000.0, true, {"", "", ""}, 1000.0},           // no value
        {true, 25.5, true, {"25", "30", "0.00"}, 25.5},
        {true, -89.25, true, {"-89", "15", "0.00"}, -89.25},
        {true, 30.252014, true, {"30", "15", "7.25"}, 30.0 + 15 / 60.0 + 7.25 / 3600.0},
        {true, 29.99999999, true, {"30", "0", "0.00"}, 30.0}, // a rounded 60 carries
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        Bind(c.latitude);
        m_host.SetDlgItemText(kDeg, "7"); // refused values empty the boxes
        EXPECT_EQ(m_group->SetDMS(c.value), c.accepted);
        EXPECT_EQ(Boxes(), c.boxes);
        EXPECT_NEAR(m_group->GetDMS(), c.readBack, 1e-9);
        // The decimal form shows and reads the value with its sign too.
        if (c.accepted && c.value != 1000.0) {
            m_group->SetFormat(true);
            m_group->SetDMS(c.value);
            EXPECT_NEAR(m_group->GetDMS(), c.readBack, 1e-6);
            m_group->SetFormat(false);
        }
    }
}

TEST_F(DmsGroup, TypedBoxesReadWithCarriesAndANegativeZeroDegree)
{
    Bind(true);
    const struct
    {
        const char *d, *m, *s;
        double value;
    } cases[] = {
        {"", "30", "", 0.5},            // only the minutes
        {"10", "59", "60", 11.0},       // 60 seconds carry into the minutes, then 60 minutes
        {"10", "60", "", 11.0},
        {"-0", "30", "0", -0.5},        // "-0" keeps the sign
        {" -0", "6", "", -0.1},
        {"0", "30", "0", 0.5},
        {"", "", "", 1000.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.d) + "|" + c.m + "|" + c.s);
        m_host.SetDlgItemText(kDeg, c.d);
        m_host.SetDlgItemText(kMin, c.m);
        m_host.SetDlgItemText(kSec, c.s);
        EXPECT_NEAR(m_group->GetDMS(), c.value, 1e-12);
    }
}

TEST_F(DmsGroup, TheDecimalFormatRestoresTheDegreeControlsExactly)
{
    Bind(true);
    const QRect edit = m_host.GetDlgItem(kDeg)->geometry();
    const QRect label = m_host.GetDlgItem(kDegLabel)->geometry();
    m_group->SetFormat(true);
    EXPECT_EQ(m_host.GetDlgItem(kDeg)->geometry().width(), 2 * edit.width());
    EXPECT_EQ(m_host.GetDlgItemText(kDegLabel), "Degree.Degree");
    m_group->SetDMS(29.5);
    EXPECT_EQ(m_host.GetDlgItemText(kDeg), "29.500000");
    m_group->SetFormat(false);
    EXPECT_EQ(m_host.GetDlgItem(kDeg)->geometry(), edit);
    EXPECT_EQ(m_host.GetDlgItem(kDegLabel)->geometry(), label);
    EXPECT_EQ(m_host.GetDlgItemText(kDegLabel), "D");
}

TEST(DmsRangeDialog, BoundsAreCheckedAndEmptyBoundsReadAsNoValue)
{
    using D = CKvGuiDMSDlg;
    MessageCapture boxes;
    {
        // Preset texts fill the boxes; a negative value above -1 keeps "-0".
        D dlg("29.5", "-0.5", true);
        std::vector<std::string> shown;
        EXPECT_EQ(dlgtest::Run<D>(dlg, [&shown](D& d) {
                      for (int id : {D::IDC_MAX_DEG, D::IDC_MAX_MIN, D::IDC_MIN_DEG, D::IDC_MIN_MIN,
                                     D::IDC_MAX_LABEL, D::IDC_MIN_LABEL})
                          shown.push_back(d.GetDlgItemText(id));
                      d.SendCommand(kvui::IDOK);
                  }),
                  kvui::IDOK);
        EXPECT_EQ(shown, (std::vector<std::string>{"29", "30", "-0", "30", "Maximum Lat", "Minimum Lat"}));
        EXPECT_DOUBLE_EQ(dlg.GetDMSMax(), 29.5);
        EXPECT_DOUBLE_EQ(dlg.GetDMSMin(), -0.5);
    }
    {
        // Maximum below the minimum: refused, the dialog stays open.
        D dlg("", "", false);
        bool stayedOpen = false;
        EXPECT_EQ(dlgtest::Run<D>(dlg, [&](D& d) {
                      d.SetDlgItemText(D::IDC_MAX_DEG, "-91");
                      d.SetDlgItemText(D::IDC_MIN_DEG, "-90");
                      d.SetDlgItemText(D::IDC_MIN_MIN, "30");
                      d.SendCommand(kvui::IDOK);
                      stayedOpen = d.isVisible();
                      d.SetDlgItemText(D::IDC_MIN_MIN, "");
                      d.SetDlgItemText(D::IDC_MIN_DEG, "-91");
                      d.SendCommand(kvui::IDOK); // equal bounds are accepted
                  }),
                  kvui::IDOK);
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Invalid!! Max < Min!\n Please re-enter!"});
        EXPECT_DOUBLE_EQ(dlg.GetDMSMax(), -91.0);
        EXPECT_DOUBLE_EQ(dlg.GetDMSMin(), -91.0);
    }
    {
        // Nothing typed: both 1000; a maximum alone is not compared.
        D empty("", "", true);
        EXPECT_EQ(dlgtest::Run<D>(empty, [](D& d) { d.SendCommand(kvui::IDOK); }), kvui::IDOK);
        EXPECT_EQ(empty.GetDMSMax(), 1000.0);
        EXPECT_EQ(empty.GetDMSMin(), 1000.0);
        D alone("", "", true);
        EXPECT_EQ(dlgtest::Run<D>(alone, [](D& d) {
                      d.SetDlgItemText(D::IDC_MAX_MIN, "30");
                      d.SendCommand(kvui::IDOK);
                  }),
                  kvui::IDOK);
        EXPECT_DOUBLE_EQ(alone.GetDMSMax(), 0.5);
        EXPECT_EQ(alone.GetDMSMin(), 1000.0);
        // Cancel keeps the preset bounds.
        D cancelled("10", "5", true);
        EXPECT_EQ(dlgtest::Run<D>(cancelled, [](D& d) {
                      d.SetDlgItemText(D::IDC_MAX_DEG, "20");
                      d.SendCommand(kvui::IDCANCEL);
                  }),
                  kvui::IDCANCEL);
        EXPECT_EQ(cancelled.GetDMSMax(), 10.0);
    }
}

TEST(ValueRangeDialog, OkReadsTheTextsBackAndCancelKeepsThem)
{
    CKvDbBoundsDlg ok;
    ok.SetBounds("100", "200");
    std::string shown;
    EXPECT_EQ(dlgtest::Run<CKvDbBoundsDlg>(ok, [&shown](CKvDbBoundsDlg& d) {
                  shown = d.GetDlgItemText(CKvDbBoundsDlg::IDC_FROM) + "-" + d.GetDlgItemText(CKvDbBoundsDlg::IDC_TO);
                  d.SetDlgItemText(CKvDbBoundsDlg::IDC_TO, "250.5");
                  d.SendCommand(kvui::IDOK);
              }),
              kvui::IDOK);
    EXPECT_EQ(shown, "100-200");
    std::string from, to;
    ok.GetBounds(from, to);
    EXPECT_EQ(from + "-" + to, "100-250.5");
    EXPECT_EQ(ok.GetOKFlag(), 1);

    CKvDbBoundsDlg cancel;
    cancel.SetBounds("1", "2");
    EXPECT_EQ(dlgtest::Run<CKvDbBoundsDlg>(cancel, [](CKvDbBoundsDlg& d) {
                  d.SetDlgItemText(CKvDbBoundsDlg::IDC_FROM, "9");
                  d.SendCommand(kvui::IDCANCEL);
              }),
              kvui::IDCANCEL);
    cancel.GetBounds(from, to);
    EXPECT_EQ(from + "-" + to, "1-2");
    EXPECT_EQ(cancel.GetOKFlag(), 0);
}

} // namespace
