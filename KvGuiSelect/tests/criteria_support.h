// Helpers of the layer dialog tests: a database with every table the layer
// dialogs list from, a user who gives every criterion of a dialog a value,
// and the round trip every dialog goes through.
#pragma once

#include "KvGuiSelectDlg.h"
#include "kvmessagebox.h"
#include "rowsdlg_support.h"

#include <QDate>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace crittest {

// The tables of rowstest::ListsDb, and GULF_MEXICO's bids, fields (plays,
// pools, reservoirs, sands), plans, prospects, permits and lease production
// with a few rows; see the source.  The user set's DATASET is GULF_MEXICO.
class CriteriaDb : public rowstest::CriteriaTest
{
protected:
    void SetUp() override;
    // No message box was shown that a test did not capture itself.
    void TearDown() override;
    kvui::MessageCapture m_boxes;

public:
    // A dialog D on the user set, shown (and its criteria initialised).
    template <class D> std::unique_ptr<D> Show(bool standAlone = true, QWidget* host = nullptr)
    {
        auto dlg = std::make_unique<D>(&settings, seltest::PREFIX, host, standAlone);
        dlg->show();
        dlg->OnActivateDlg();
        return dlg;
    }
};

// Gives every enabled criterion control of the shown dialog a value of its
// kind: a text in each editable combo, a number inside the range of each
// number edit, a date in each date picker; ticks each check box; then
// clicks Reject in every other row whose radios are enabled.  `round`
// varies the values.
void FillAll(kvui::KvDialog& dlg, int round = 1);

// The user gives date picker `id` a date.
void Pick(kvui::KvDialog& dlg, int id, const QDate& date);
// The user chooses `entry` in the combo `id` (a date format combo).
void ChooseEntry(kvui::KvDialog& dlg, int id, const char* entry);

// The ids that stand twice or more in a template.
std::vector<int> RepeatedIds(const kvui::DialogResource& r);

// Every list statement of the dialog's criteria (each combo's, and the area
// list of each area/block criterion) is a statement of the Oracle
// stand-in's corpus (platform/oracle/tests/data/corpus.sql).
void ExpectListsInCorpus(const CKvGuiSelectDlg& dlg);

using Maker = std::function<std::unique_ptr<CKvGuiSelectDlg>()>;

// Every criterion set, OK: each super-control's criterion is in use; the
// dialog reopened and OK writes the same; reopened, every criterion changed
// and Cancel leaves it; reopened, Clear and OK leave no criterion in use.
// The user set after the first OK.
std::string RoundTrip(rowstest::CriteriaTest& t, const Maker& make);

} // namespace crittest
