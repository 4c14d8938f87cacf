// Helpers of the layer dialog tests (see layerdlg_support.h).
#include "layerdlg_support.h"

#include "KvDbDatasetSet.h"
#include "dialogs_support.h"
#include "kvcontrols.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDateEdit>

#include <gtest/gtest.h>

namespace layertest {

Step TypeIn(int id, std::string text)
{
    return Step{Step::Type, id, std::move(text), QDate()};
}

Step EditText(int id, std::string text)
{
    return Step{Step::Edit, id, std::move(text), QDate()};
}

Step PickDate(int id, QDate date)
{
    return Step{Step::Pick, id, std::string(), date};
}

Step ClickOn(int id)
{
    return Step{Step::Click, id, std::string(), QDate()};
}

Step ChooseEntry(int id, std::string text)
{
    return Step{Step::Choose, id, std::move(text), QDate()};
}

void Apply(kvui::KvDialog& dlg, const std::vector<Step>& steps)
{
    for (const Step& s : steps) {
        SCOPED_TRACE("control " + std::to_string(s.id));
        switch (s.kind) {
        case Step::Type:
            rowstest::Type(dlg, s.id, s.text);
            break;
        case Step::Edit:
            ASSERT_NE(dlg.GetDlgItem(s.id), nullptr);
            dlg.SetDlgItemText(s.id, s.text);
            break;
        case Step::Pick: {
            auto* picker = dlg.Item<kvui::KvDatePicker>(s.id);
            ASSERT_NE(picker, nullptr);
            if (!picker->HasDate())
                picker->NoneBox()->click();
            picker->DateEdit()->setDate(s.date);
            break;
        }
        case Step::Click:
            rowstest::Press(dlg, s.id);
            break;
        case Step::Choose:
            seltest::Choose(dlg, s.id, s.text);
            break;
        }
    }
}

std::string RoundTrip(CKvSettings& settings, const Open& open, const std::vector<Step>& steps)
{
    const std::string before = seltest::SubsetText(settings, seltest::PREFIX);
    {
        auto dlg = open(settings, nullptr, true);
        dlg->show();
        Apply(*dlg, steps);
        dlgtest::Click(*dlg, kvui::IDCANCEL);
    }
    EXPECT_EQ(seltest::SubsetText(settings, seltest::PREFIX), before) << "Cancel";
    {
        auto dlg = open(settings, nullptr, true);
        dlg->show();
        Apply(*dlg, steps);
        EXPECT_TRUE(dlg->V_IsAnyQualifierFilled());
        dlgtest::Click(*dlg, kvui::IDOK);
        EXPECT_FALSE(dlg->isVisible());
    }
    const std::string saved = seltest::SubsetText(settings, seltest::PREFIX);
    EXPECT_NE(saved, before);
    {
        auto dlg = open(settings, nullptr, true);
        dlg->show();
        dlgtest::Click(*dlg, kvui::IDOK);
    }
    EXPECT_EQ(seltest::SubsetText(settings, seltest::PREFIX), saved) << "reopened and OK";
    {
        auto dlg = open(settings, nullptr, true);
        dlg->show();
        if (dlg->GetDlgItem(CKvGuiSelectDlg::IDC_CLEAR))
            dlgtest::Click(*dlg, CKvGuiSelectDlg::IDC_CLEAR);
        dlgtest::Click(*dlg, kvui::IDCANCEL);
    }
    EXPECT_EQ(seltest::SubsetText(settings, seltest::PREFIX), saved) << "Clear and Cancel";
    return saved;
}

void ExpectCriteria(const CKvSettings& settings, const std::vector<Criterion>& rows)
{
    const std::string p = std::string(seltest::PREFIX) + "\\";
    std::vector<std::string> used, expected;
    settings.GetVecString(p + "USED_FIELDS", used);
    for (const Criterion& c : rows) {
        SCOPED_TRACE(c.setting);
        expected.push_back(c.setting);
        const std::string k = p + c.setting + "\\";
        std::string column;
        int type = 0;
        bool on = false;
        EXPECT_TRUE(settings.GetString(k + "COLUMN_NAME", column));
        EXPECT_EQ(column, c.column);
        EXPECT_TRUE(settings.GetInteger(k + "CONTROL_TYPE", type));
        EXPECT_EQ(type, c.controlType);
        EXPECT_TRUE(settings.GetBoolean(k + "ON_OFF", on) && on);
    }
    EXPECT_EQ(used, expected);
}

void ExpectTemplate(CKvSettings& settings, const Open& open, const std::vector<int>& ids)
{
    for (bool standAlone : {true, false}) {
        SCOPED_TRACE(standAlone ? "stand-alone" : "embedded");
        QWidget host;
        host.resize(1200, 1000);
        auto dlg = open(settings, standAlone ? nullptr : &host, standAlone);
        if (!standAlone)
            host.show();
        dlg->show();
        if (!standAlone)
            dlg->OnActivateDlg();
        rowstest::ExpectLaidOut(*dlg, ids);
        EXPECT_EQ(dlg->GetDlgItem(kvui::IDOK)->isVisible(), standAlone);
        EXPECT_EQ(dlg->GetDlgItem(kvui::IDCANCEL)->isVisible(), standAlone);
        EXPECT_EQ(dlg->GetDlgItem(CKvGuiSelectDlg::IDC_TITLE)->isVisible(), !standAlone);
        EXPECT_TRUE(dlg->IsInitialised());
    }
}

std::vector<int> Span(int first, int last)
{
    std::vector<int> ids;
    for (int id = first; id <= last; ++id)
        ids.push_back(id);
    return ids;
}

void LayerDb::SetUp()
{
    rowstest::CriteriaTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    CreateDataset("GULF_MEXICO", {"wells", "scout", "permits", "pipelines", "platforms", "production", "land"});
    CreateDataset("TGSGOM", {"seismic2d"});
    CreateDataset("VERITAS_SPEC", {"seismic3d"});
    CKvDbDatasetSet::Clear();
}

} // namespace layertest
