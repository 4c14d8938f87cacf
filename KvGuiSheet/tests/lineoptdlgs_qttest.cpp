// The line options dialogs of the land-culture and survey-abstract layers,
// run modally: what a user set without keys shows and what OK then writes
// (exactly the dialog's keys), Cancel leaving the store as it was, the row
// and fill rules, and a GIS project's disabled types and fills keeping
// the stored values.
#include "KvGuiLineOptDlgs.h"

#include "KvColorButton.h"
#include "KvProjectInfo.h"
#include "KvSettings.h"
#include "kvtestapp.h"
#include "sheet_support.h"

#include <gtest/gtest.h>

#include <QAbstractButton>

#include <functional>
#include <type_traits>
#include <set>

using namespace kvui;

namespace {

using Keys = std::set<std::string>;

// The dialog over Post#1\USET#2 of `store`, `act` run while it shows; its
// result.
template <class Dialog>
int RunDialog(CKvSettings& store, CKvProjectInfo* info, std::function<void(Dialog&)> act)
{
    Dialog dialog(nullptr, info);
    dialog.SetSettings(&store);
    dialog.SetPost("Post#1");
    if constexpr (std::is_same_v<Dialog, CKvGuiLandCultureLineOptDlg>)
        dialog.SetUSetName("USET#2");
    else
        dialog.SetUserSet("USET#2");
    sheettest::OnNext<Dialog>(act);
    return dialog.DoModal();
}

Keys RowKeys(const std::vector<KvLineRow>& rows)
{
    Keys keys;
    for (const KvLineRow& row : rows) {
        for (const char* suffix : {"LINE_COLOR", "LINE_WIDTH", "LINE_TYPE", "POST_LINE"})
            keys.insert(std::string("Post#1\\USET#2\\") + row.prefix + suffix);
        if (row.fillCheck)
            for (const char* suffix : {"COLORFILL_CHECK", "COLORFILL"})
                keys.insert(std::string("Post#1\\USET#2\\") + row.prefix + suffix);
    }
    return keys;
}

int Value(KvDialog& d, int id)
{
    return d.Item<CColorButton>(id)->GetCWTValue();
}

bool Enabled(KvDialog& d, int id)
{
    return d.GetDlgItem(id)->isEnabled();
}

class LineOptions : public ::testing::Test
{
protected:
    void SetUp() override { kvui::TestApplication(); }
};

} // namespace

TEST_F(LineOptions, AUserSetWithoutKeysShowsTheDefaultsAndOkWritesExactlyTheDialogsKeys)
{
    CKvSettings store;
    store.SetInteger("Post#1\\USET#1\\LC_POLITICAL_LINE_COLOR", 3); // another set
    const auto before = sheettest::StoreEntries(store);
    EXPECT_EQ(RunDialog<CKvGuiLandCultureLineOptDlg>(store, nullptr, [](CKvGuiLandCultureLineOptDlg& d) {
                  for (const KvLineRow& row : CKvGuiLandCultureLineOptDlg::Rows()) {
                      EXPECT_TRUE(d.IsDlgButtonChecked(row.plot)) << row.prefix;
                      EXPECT_EQ(Value(d, row.color), 8) << row.prefix;
                      EXPECT_EQ(Value(d, row.width), 0) << row.prefix;
                      EXPECT_EQ(Value(d, row.type), 0) << row.prefix;
                      EXPECT_TRUE(Enabled(d, row.type)) << row.prefix;
                      if (row.fillCheck) {
                          EXPECT_FALSE(d.IsDlgButtonChecked(row.fillCheck)) << row.prefix;
                          EXPECT_EQ(Value(d, row.fillColor), 8) << row.prefix;
                          EXPECT_FALSE(Enabled(d, row.fillColor)) << row.prefix;
                      }
                  }
                  d.SendCommand(IDOK);
              }),
              IDOK);
    const auto after = sheettest::StoreEntries(store);
    EXPECT_EQ(sheettest::ChangedKeys(before, after), RowKeys(CKvGuiLandCultureLineOptDlg::Rows()));
    EXPECT_EQ(after.at("Post#1\\USET#2\\LC_MISC_COLORFILL"), "0 8");
    EXPECT_EQ(after.at("Post#1\\USET#2\\LC_WATER_POST_LINE"), "3 1");

    CKvSettings survey;
    EXPECT_EQ(RunDialog<CKvGuiSrvAbsLineOptDlg>(survey, nullptr, [](CKvGuiSrvAbsLineOptDlg& d) {
                  for (const KvLineRow& row : CKvGuiSrvAbsLineOptDlg::Rows()) {
                      EXPECT_TRUE(d.IsDlgButtonChecked(row.plot)) << row.prefix;
                      EXPECT_EQ(Value(d, row.color), 8) << row.prefix;
                  }
                  d.SendCommand(IDOK);
              }),
              IDOK);
    Keys written;
    for (const auto& [key, value] : sheettest::StoreEntries(survey))
        written.insert(key);
    EXPECT_EQ(written, RowKeys(CKvGuiSrvAbsLineOptDlg::Rows()));
}

TEST_F(LineOptions, CancelLeavesTheStoreAsItWas)
{
    CKvSettings store;
    store.SetBoolean("Post#1\\USET#2\\LEAGUE_POST_LINE", false);
    store.SetInteger("Post#1\\USET#2\\SURVEY_LINE_COLOR", 4);
    const auto before = sheettest::StoreLines(store);
    EXPECT_EQ(RunDialog<CKvGuiSrvAbsLineOptDlg>(store, nullptr, [](CKvGuiSrvAbsLineOptDlg& d) {
                  d.Item<QAbstractButton>(CKvGuiSrvAbsLineOptDlg::IDC_PLOT_SURVEY)->click();
                  d.SendCommand(IDCANCEL);
              }),
              IDCANCEL);
    EXPECT_EQ(sheettest::StoreLines(store), before);
    CKvSettings land;
    const auto empty = sheettest::StoreLines(land);
    RunDialog<CKvGuiLandCultureLineOptDlg>(land, nullptr, [](CKvGuiLandCultureLineOptDlg& d) { d.SendCommand(IDCANCEL); });
    EXPECT_EQ(sheettest::StoreLines(land), empty);
}

TEST_F(LineOptions, TheRowAndFillRules)
{
    using D = CKvGuiLandCultureLineOptDlg;
    CKvProjectInfo gis;
    gis.SetISGIS(true);
    for (CKvProjectInfo* info : {static_cast<CKvProjectInfo*>(nullptr), &gis}) {
        CKvSettings store;
        RunDialog<D>(store, info, [info](D& d) {
            const KvLineRow& railroad = D::Rows()[1];
            d.Item<QAbstractButton>(railroad.plot)->click();
            for (int id : {railroad.width, railroad.type, railroad.color})
                EXPECT_FALSE(Enabled(d, id)) << id;
            d.Item<QAbstractButton>(railroad.plot)->click();
            EXPECT_TRUE(Enabled(d, railroad.width) && Enabled(d, railroad.color));
            EXPECT_EQ(Enabled(d, railroad.type), info == nullptr);
            if (info == nullptr) {
                // the political line off leaves its fill usable
                d.Item<QAbstractButton>(D::IDC_PLOT_POLITICAL)->click();
                EXPECT_TRUE(Enabled(d, D::IDC_POLITICAL_FILL));
                d.Item<QAbstractButton>(D::IDC_POLITICAL_FILL)->click();
                EXPECT_TRUE(Enabled(d, D::IDC_POLITICAL_FILL_COLOR));
                d.Item<QAbstractButton>(D::IDC_POLITICAL_FILL)->click();
                EXPECT_FALSE(Enabled(d, D::IDC_POLITICAL_FILL_COLOR));
            }
            d.SendCommand(IDCANCEL);
        });
    }
}

// The buttons named by a face show the face, never its name: the four fill
// buttons the land-culture rows never use too, as disabled colour faces.
TEST_F(LineOptions, NoButtonShowsTheNameOfItsFace)
{
    auto check = [](KvDialog& d) {
        for (const QAbstractButton* button : d.findChildren<QAbstractButton*>()) {
            if (!button->isVisibleTo(&d))
                continue; // a control that a value button took the place of
            for (const char* face : {"FULCLRBTN", "CLRBTN", "LINEBTN", "WIDTHBTN"})
                EXPECT_NE(button->text().toStdString(), face) << d.windowTitle().toStdString();
        }
    };
    CKvSettings store;
    RunDialog<CKvGuiLandCultureLineOptDlg>(store, nullptr, [&](CKvGuiLandCultureLineOptDlg& d) {
        check(d);
        for (int id : {24210, 24217, 24220, 24223}) {
            auto* fill = d.Item<CBitmapButton>(id);
            ASSERT_NE(fill, nullptr) << id;
            EXPECT_EQ(fill->FaceName().toStdString(), "FULCLRBTN");
            EXPECT_FALSE(fill->isEnabled());
        }
        d.SendCommand(IDCANCEL);
    });
    RunDialog<CKvGuiSrvAbsLineOptDlg>(store, nullptr, [&](CKvGuiSrvAbsLineOptDlg& d) {
        check(d);
        d.SendCommand(IDCANCEL);
    });
}

TEST_F(LineOptions, AGisProjectDisablesTypesAndFillsAndOkKeepsTheirStoredValues)
{
    using D = CKvGuiLandCultureLineOptDlg;
    CKvProjectInfo gis;
    gis.SetISGIS(true);
    CKvSettings store;
    const std::string set = "Post#1\\USET#2\\";
    for (const KvLineRow& row : D::Rows())
        store.SetInteger(set + row.prefix + "LINE_TYPE", 3);
    store.SetBoolean(set + "LC_POLITICAL_COLORFILL_CHECK", true);
    store.SetInteger(set + "LC_POLITICAL_COLORFILL", 12);
    store.SetBoolean(set + "LC_MISC_POST_LINE", false);
    store.SetBoolean(set + "LC_MISC_COLORFILL_CHECK", true);
    RunDialog<D>(store, &gis, [](D& d) {
        for (const KvLineRow& row : D::Rows()) {
            if (std::string(row.prefix) != "LC_MISC_") {
                EXPECT_FALSE(Enabled(d, row.type)) << row.prefix;
                EXPECT_FALSE(Enabled(d, row.typeLabel)) << row.prefix;
            }
            if (row.fillCheck) {
                // checked as stored, whether the line is drawn or not
                EXPECT_TRUE(d.IsDlgButtonChecked(row.fillCheck)) << row.prefix;
                for (int id : {row.fillCheck, row.fillLabel, row.fillColor})
                    EXPECT_FALSE(Enabled(d, id)) << row.prefix << " " << id;
            }
        }
        d.SendCommand(IDOK);
    });
    bool filled = false;
    int fill = 0, type = 0;
    EXPECT_TRUE(store.GetBoolean(set + "LC_POLITICAL_COLORFILL_CHECK", filled) && filled);
    EXPECT_TRUE(store.GetBoolean(set + "LC_MISC_COLORFILL_CHECK", filled) && filled);
    EXPECT_TRUE(store.GetInteger(set + "LC_POLITICAL_COLORFILL", fill) && fill == 12);
    EXPECT_TRUE(store.GetInteger(set + "LC_UTILITY_LINE_TYPE", type) && type == 3);

    // the survey-abstract dialog: types disabled on the drawn rows, written back
    CKvSettings survey;
    survey.SetInteger(set + "ABSTRACT_LINE_TYPE", 2);
    RunDialog<CKvGuiSrvAbsLineOptDlg>(survey, &gis, [](CKvGuiSrvAbsLineOptDlg& d) {
        for (const KvLineRow& row : CKvGuiSrvAbsLineOptDlg::Rows()) {
            EXPECT_FALSE(Enabled(d, row.type)) << row.prefix;
            EXPECT_FALSE(Enabled(d, row.typeLabel)) << row.prefix;
            EXPECT_TRUE(Enabled(d, row.color)) << row.prefix;
        }
        d.Item<QAbstractButton>(CKvGuiSrvAbsLineOptDlg::IDC_PLOT_LEAGUE)->click();
        d.SendCommand(IDOK);
    });
    bool league = true;
    EXPECT_TRUE(survey.GetInteger(set + "ABSTRACT_LINE_TYPE", type) && type == 2);
    EXPECT_TRUE(survey.GetBoolean(set + "LEAGUE_POST_LINE", league) && !league);
}
