// Helpers of the super-control tests: a selection dialog made of any
// criteria, one template row each, and a database with the lease, operator
// and unit tables of GULF_MEXICO beside the test database's areas.
#pragma once

#include "KvGuiSelectDlg.h"
#include "KvGuiSelectSuperCtrl.h"
#include "select_support.h"

#include <functional>
#include <vector>

namespace rowstest {

// The ids of row n: label, value, "List...", Select and Reject.
struct RowIds
{
    int label, value, list, select, reject;
};
RowIds Ids(int row);

// Makes the super-control of row `ids` of `dlg`.
using Factory = std::function<CKvGuiSelectSuperCtrl*(CKvGuiSelectDlg* dlg, const RowIds& ids)>;

// A combo-family super-control of column, table and setting string.
template <class T> Factory Make(std::string column, std::string table, std::string key)
{
    return [=](CKvGuiSelectDlg* d, const RowIds& i) -> CKvGuiSelectSuperCtrl* {
        return new T(d, i.label, i.value, i.list, i.select, i.reject, column, table, key);
    };
}

// A dialog of criteria on the user set seltest::PREFIX, in row order.
class RowsDlg : public CKvGuiSelectDlg
{
public:
    RowsDlg(CKvSettings* settings, bool standAlone, std::vector<Factory> rows, QWidget* parent = nullptr,
            bool child = false);

    CKvGuiSelectSuperCtrl* Ctrl(std::size_t row) const { return row < m_ctrls.size() ? m_ctrls[row] : nullptr; }
    template <class T> T* Ctrl(std::size_t row) const { return dynamic_cast<T*>(Ctrl(row)); }

protected:
    bool OnInitDialog() override;

private:
    std::vector<Factory> m_factories;
    std::vector<CKvGuiSelectSuperCtrl*> m_ctrls;
};

// Clicks button, check box or radio `id`.
void Press(kvui::KvDialog& dlg, int id);
// Types `text` over the combo's edit text as the user does.
void Type(kvui::KvDialog& dlg, int id, const std::string& text);
// In a list dialog (KvGuiListSel.h): Selected emptied, then `values` typed
// in with "Insert..." (the dialog upper-cases them).
void InsertValues(kvui::KvDialog& list, const std::vector<std::string>& values);
// The entries of a combo's list.
std::vector<std::string> Entries(const kvui::KvDialog& dlg, int id);
// Opens and closes the combo's list as the user does.
void DropDown(kvui::KvDialog& dlg, int id);
// The user set as SubsetText shows it after a Clear of the criteria it
// holds: the value keys alone and no used field.
std::string Cleared(const std::string& saved);

// Every id of `ids` is a control of the shown dialog; the visible controls
// lie inside it and do not overlap.
void ExpectLaidOut(const kvui::KvDialog& dlg, const std::vector<int>& ids);

// Clicks "List..." (`listButton`) of `dlg`; `act` works the list dialog.
void WithList(kvui::KvDialog& dlg, int listButton, std::function<void(kvui::KvDialog&)> act);

// Leases (GULF_MEXICO_LEH, lessees in _LEO), operators (KVI_OPERATORS and
// GULF_MEXICO_OPERATORS, BARE_OPERATORS without the KVI columns) and units
// (_COI, _UOI, _UNIT_LEASE); see the source for the rows.
class ListsDb : public seltest::SelectDb
{
protected:
    void SetUp() override;
};

// The criteria tests: the caller's settings and one criterion's round trip.
class CriteriaTest : public ListsDb
{
public:
    void Set(const std::string& key, const std::vector<std::string>& values);
    void Set(const std::string& key, bool value);
    void Set(const std::string& key, int value);
    // The caller's user set as SubsetText shows it.
    std::string UserSet() const;

    // A criterion in row 0: what `before` stores, the edit, and the user
    // set after OK.
    struct Case
    {
        const char* name;
        Factory make;
        std::function<void(CriteriaTest&)> before;
        std::function<void(RowsDlg&)> edit;
        std::string saved;
    };
    static void None(CriteriaTest&) {}
    // Edit and Cancel (the caller's settings stay), edit and OK (`saved`),
    // reopen and OK (`saved` again), reopen, Clear and OK (Cleared).
    void RunCase(const Case& c);

    CKvSettings settings;

protected:
    void SetUp() override;
};

} // namespace rowstest
