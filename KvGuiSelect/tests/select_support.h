// Helpers of the selection dialog tests: a small layer dialog of two combo
// criteria over the test database's area table, the text of a user set,
// and the fixture that makes the database (KVGuiControl's test database).
#pragma once

#include "KvGuiSelectComboSuperCtrl.h"
#include "KvGuiSelectDlg.h"
#include "KvSettings.h"
#include "guictl_db.h"

#include <QComboBox>

#include <functional>
#include <vector>
#include <string>
#include <string_view>

namespace seltest {

// Ids of the test template.
enum {
    IDD_TEST = 31000,
    IDC_ABBR_LABEL = 31001,
    IDC_ABBR = 31002,
    IDC_ABBR_LIST = 31003,
    IDC_ABBR_SELECT = 31004,
    IDC_ABBR_REJECT = 31005,
    IDC_NAME_LABEL = 31011,
    IDC_NAME = 31012,
    IDC_NAME_LIST = 31013,
    IDC_NAME_SELECT = 31014,
    IDC_NAME_REJECT = 31015,
};

inline const char* const PREFIX = "Post#1\\USET#1";
// The prefix of the user set's keys.
inline const std::string P = std::string(PREFIX) + "\\";

// Two criteria: AREA_ABBR over <table> (default the area table) and
// AREANAME over the same table.
class TestSelectDlg : public CKvGuiSelectDlg
{
public:
    TestSelectDlg(CKvSettings* settings, bool standAlone, QWidget* parent = nullptr,
                  std::string table = "TAMBRIN.GULF_MEXICO_CONNAM2");

    CKvGuiSelectComboSuperCtrl* Abbr() const { return m_pAbbr; }
    CKvGuiSelectComboSuperCtrl* Name() const { return m_pName; }
    using CKvGuiSelectDlg::BuildMultiDatasetTable;

protected:
    bool OnInitDialog() override;

private:
    std::string m_strTable;
    CKvGuiSelectComboSuperCtrl* m_pAbbr = nullptr;
    CKvGuiSelectComboSuperCtrl* m_pName = nullptr;
};

// A selection dialog of the rows of `resource`, whose super-controls
// `make` adds (at the dialog's initialisation, in order).
class ResourceDlg : public CKvGuiSelectDlg
{
public:
    using Maker = std::function<void(ResourceDlg&)>;
    ResourceDlg(CKvSettings* settings, const kvui::DialogResource& resource, Maker make, bool standAlone = true,
            QWidget* parent = nullptr);
    // Super-control `i` as a T.
    template <class T> T* Ctrl(size_t i) const { return dynamic_cast<T*>(GetSuperCtrls().at(i)); }

protected:
    bool OnInitDialog() override;

private:
    Maker m_make;
};

// The entries of a combo, in order.
std::vector<std::string> Entries(const QComboBox* combo);

// The user's choice of the entry `text` from the list of combo `id`.
void Choose(kvui::KvDialog& dialog, int id, const std::string& text);

// The controls of `dialog` that show lie inside it and do not overlap.
void ExpectLaidOut(const kvui::KvDialog& dialog);

// Every key of `settings` below `prefix` + "\", one a line: "key = value",
// lists as [a, b], bools as true/false, doubles as %g.
std::string SubsetText(const CKvSettings& settings, const std::string& prefix);

// The test database with the lease-block family of GULF_MEXICO.
class SelectDb : public guitest::GuiDb
{
protected:
    void SetUp() override;
    // The given table families of a data set of TAMBRIN (kvschema.h).
    void CreateDataset(const std::string& dataset, const std::vector<std::string_view>& families);
    // How many times the log shows `sql` being run.
    int Runs(const std::string& sql) const;
};

// A user set PREFIX on the test database, empty at the start of each test
// and after Reset (which a fixture may extend).
class UserSetDb : public SelectDb
{
protected:
    void SetUp() override;

public:
    virtual void Reset();
    // Criterion `key` stored on and selected, the one used field.
    void StoreOn(const std::string& key);
    std::string UserSet() const { return SubsetText(settings, PREFIX); }
    CKvSettings settings;
};

} // namespace seltest
