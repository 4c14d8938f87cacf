// Helpers of the layer dialog tests: a table of user actions that sets a
// dialog's criteria, the round trip of a dialog through OK, reopening and
// Cancel, the criteria's keys against a row table, and the test database
// with the well, permit, pipeline, platform, seismic and land tables of
// GULF_MEXICO beside the lists of rowsdlg_support.
#pragma once

#include "KvGuiSelectDlg.h"
#include "kvmessagebox.h"
#include "rowsdlg_support.h"

#include <QDate>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace layertest {

// One user action on a dialog.
struct Step
{
    enum Kind { Type, Edit, Pick, Click, Choose } kind;
    int id;
    std::string text;
    QDate date;
};
// Types over a combo's edit text; sets an edit's text; gives a date picker
// a date; clicks a button, check box or radio; chooses a combo's entry.
Step TypeIn(int id, std::string text);
Step EditText(int id, std::string text);
Step PickDate(int id, QDate date);
Step ClickOn(int id);
Step ChooseEntry(int id, std::string text);
void Apply(kvui::KvDialog& dlg, const std::vector<Step>& steps);

// A dialog of the caller's settings and the user set seltest::PREFIX.
using Open =
    std::function<std::unique_ptr<CKvGuiSelectDlg>(CKvSettings& settings, QWidget* parent, bool standAlone)>;
template <class Dialog> Open OpenOf()
{
    return [](CKvSettings& s, QWidget* parent, bool standAlone) -> std::unique_ptr<CKvGuiSelectDlg> {
        return std::make_unique<Dialog>(&s, seltest::PREFIX, parent, standAlone);
    };
}

// The steps, OK; reopened, OK again writes the same; reopened, the steps
// again, Clear and Cancel leave it; a fresh store and the steps, Cancel,
// leave that store as it was.  The user set as saved.
std::string RoundTrip(CKvSettings& settings, const Open& open, const std::vector<Step>& steps);

// One criterion as a dialog's row table gives it.
struct Criterion
{
    const char* setting;
    const char* column;
    int controlType;
};
// USED_FIELDS lists the settings in the rows' order, each on, with its
// column and control type.
void ExpectCriteria(const CKvSettings& settings, const std::vector<Criterion>& rows);

// Every id of `ids` is a control of the dialog; shown stand-alone and
// embedded (in a host window), the visible controls lie inside it and do
// not overlap, and OK, Cancel and Clear show stand-alone only.
void ExpectTemplate(CKvSettings& settings, const Open& open, const std::vector<int>& ids);

// The ids first..last.
std::vector<int> Span(int first, int last);

// The lists of rowsdlg_support with the tables of the layer dialogs in
// GULF_MEXICO, a 2-D data set TGSGOM and a 3-D data set VERITAS_SPEC.
class LayerDb : public rowstest::CriteriaTest
{
protected:
    void SetUp() override;
    // No message box waits for an answer (a test may capture its own).
    kvui::MessageCapture boxes;
};

} // namespace layertest
