// CKvGuiSelectDlg: the base of the layer selection ("qualifier") dialogs.
// A layer dialog adds its super-controls (one per criterion) in its
// OnInitDialog and calls Initialize; the base then routes every control
// notification to them in the Windows notification numbers, has each save
// its criterion on OK and remove it on Clear.
//
// Stand-alone, the dialog is a resizable top-level window with OK, Cancel
// and Clear; it edits a copy of the user set (the keys below the prefix)
// and merges it into the caller's settings on OK only.  Embedded, it is a
// child widget of its host, which saves through V_SaveData; it writes into
// the caller's settings directly.
//
// Templates are built from a table of criterion rows by SelectTemplate.
#pragma once

#include "KvDatasetIndex.h"
#include "KvLayerInfo.h"
#include "KvSettings.h"
#include "kvdialog.h"

#include <QFont>

#include <memory>
#include <string>
#include <utility>
#include <vector>

class CKvGuiSelectSuperCtrl;

// The hand-over record of one list query: the statement and the key of its
// result in the dialogs' shared result store; the error text of a failed run.
class CKvGuiSelectQueryData
{
public:
    CKvGuiSelectQueryData() = default;
    CKvGuiSelectQueryData(std::string sql, std::string resultKey);
    virtual ~CKvGuiSelectQueryData();

    std::string m_strResultKey;
    std::string m_strSql;
    std::string m_strError;
};

class CKvGuiSelectDlg : public kvui::KvDialog
{
    Q_OBJECT
public:
    enum { IDC_CLEAR = 1002, IDC_TITLE = 2255, IDC_WILDCARD_NOTE = 18202 };

    // Notification codes as the dialog routes them: a combo's (and the nc::
    // codes of a button or list), and an edit's change and focus loss.
    enum { EN_KILLFOCUS = 512, EN_CHANGE = 768 };

    CKvGuiSelectDlg(CKvSettings* settings, std::string prefix, const kvui::DialogResource& resource,
                    QWidget* parent, bool standAlone, E_DATASET_INDEX index, bool child = false);
    ~CKvGuiSelectDlg() override;

    // Appends; the dialog owns it.
    void AddSuperCtrl(CKvGuiSelectSuperCtrl* control);
    const std::vector<CKvGuiSelectSuperCtrl*>& GetSuperCtrls() const { return m_vecSuperCtrls; }
    // Embedded: initialises the super-controls when shown the first time;
    // called before the window first showed, when they have been added.
    void OnActivateDlg();

    // The settings the criteria are read from and written to: the copy of
    // the user set when stand-alone, the caller's settings when embedded.
    CKvSettings* GetSettingsPtr() const { return m_pSettings; }
    CKvSettings* GetSettingPtr() const { return m_pSettings; }
    // The caller's settings, for keys outside the user set.
    CKvSettings* GetCallerSettings() const { return m_pCallerSettings; }
    std::string GetPrefix() const { return m_strPrefix; }
    std::string GetMainTableName() const { return m_strMainTable; }
    std::string GetMainColumnName() const { return m_strMainColumn; }
    std::string GetOwnerName() const { return m_strOwner; }
    std::string GetDataset() const { return m_strDataset; }
    E_DATASET_INDEX GetDatasetIND() const { return m_eDatasetIndex; }
    std::string GetWinTitle() const { return m_strWinTitle; }
    bool IsStandAlone() const { return m_bStandAlone; }
    bool IsChildDialog() const { return m_bChild; }
    bool IsInitialised() const { return m_bInitialised; }

    bool UpdateSelDlg(std::string format) { return V_UpdateSelDlg(format); }

    virtual bool V_IsAnyQualifierFilled();
    virtual void V_SetDataset(const std::string& dataset);
    virtual int V_GetDialogIDD() { return 0; }
    virtual void V_SaveData();
    virtual void V_ClearData();
    virtual bool V_UpdateSelDlg(std::string format);

    // Routes one notification (id, code); true when something took it.
    virtual bool OnCmdMsg(int id, int code);
    // Whether the dialog routes notification code `code` (traced).
    bool IsValidAction(int code);

    // The store through which list queries hand their rows to the combos.
    static CKvSettings* GetQueryResults();

    // Whether a data set or owner name may stand in a statement.
    static bool IsUsableName(const std::string& name);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    bool PreDispatch(int id, int code) override;

    // Called by a layer dialog after adding its super-controls.
    bool Initialize();
    void UpdateSelectDlgRadioButton();
    // The operator table of GULF_MEXICO, with its owner or without.
    std::string GetOpTable(bool withOwner);
    // The main table over the data sets of every user set of the post; see
    // the source.  `layer` and `unused` are not read.
    void BuildMultiDatasetTable(CKvSettings* settings, E_Layer layer, E_DATASET_INDEX index, std::string unused,
                                std::string suffix, std::string& tables, std::string& plainTables);
    // One line in the trace file "output\ZVDebug.log" of the work folder.
    void Trace(const std::string& text);

    bool m_bChild = false;
    std::string m_strWinTitle = " ";
    std::string m_strPrefix;
    std::string m_strDataset;
    std::string m_strMainColumn;
    std::string m_strMainTable;
    std::string m_strOwner;
    bool m_bStandAlone = true;
    std::string m_strTraceFile;

private:
    bool InitSuperCtrls();
    // The data set name under the prefix, "" when missing or unusable.
    std::string ReadDataset() const;

    CKvSettings* m_pSettings = nullptr;
    CKvSettings* m_pCallerSettings = nullptr;
    std::unique_ptr<CKvSettings> m_pCopy; // stand-alone: the user set being edited
    std::vector<CKvGuiSelectSuperCtrl*> m_vecSuperCtrls;
    QFont m_titleFont;
    E_DATASET_INDEX m_eDatasetIndex = DSI_LEH;
    bool m_bInitialised = false;
    bool m_bSuperCtrlsAdded = false; // Initialize has run
    bool m_bActivated = false;       // OnActivateDlg has been called

    static CKvSettings m_cQueryResults;
};

// The selection dialog of the report parameter forms: always the field family.
class CZVGuiSelectDlg : public CKvGuiSelectDlg
{
    Q_OBJECT
public:
    CZVGuiSelectDlg(CKvSettings* settings, std::string prefix, const kvui::DialogResource& resource,
                    QWidget* parent, bool standAlone, E_DATASET_INDEX index, bool child = false);
    ~CZVGuiSelectDlg() override;
};

namespace kvselect {

// What the value part of a criterion row holds.
enum class RowKind {
    Value,     // one combo (or edit, by its style)
    Range,     // minimum and maximum number edits, each with its spin
    Dates,     // "from" and "to" date pickers
    AreaBlock, // an area combo (sorted) and a block/extension combo
    Check,     // one check box captioned with the row's text (or `buttonText`)
    Text,      // one edit
    Choice,    // radio buttons (`choices`) across the value and button columns
    Buttons,   // push buttons (`choices`) across the whole row
    Option,    // one check box (`value`) across the label, value and button columns
    Note       // a text across the label, value and button columns
};

// One criterion row of a selection template: its label, value control,
// "List..." button and Select/Reject radios (0: the row has none).  The
// second value control and the spins belong to the kinds that have them;
// `buttonText` captions the button ("List..." when null), or a check row's
// box (the label then shows `text`).  `note` is a text control in the
// button column of a row without button.
struct SelectRow
{
    int label = kvui::IDC_STATIC;
    const char* text = "";
    int value = 0;
    std::uint64_t valueStyle = kvui::st::DropDown | kvui::st::AutoHScroll | kvui::st::VScroll;
    int listButton = 0;
    int selectRadio = 0;
    int rejectRadio = 0;
    RowKind kind = RowKind::Value;
    int second = 0;
    int valueSpin = 0;
    int secondSpin = 0;
    const char* buttonText = nullptr;
    // Range rows: a label between the minimum and the maximum ("to").
    int betweenLabel = 0;
    std::vector<std::pair<int, const char*>> choices = {};
    int note = 0;
    const char* noteText = "";
};

// A value row of an editable combo.
SelectRow ComboRow(int label, const char* text, int combo, int listButton, int selectRadio, int rejectRadio);
// Rows of the other kinds.
SelectRow RangeRow(int label, const char* text, int minimumEdit, int minimumSpin, int maximumEdit, int maximumSpin,
                   int selectRadio, int rejectRadio, int button = 0, const char* buttonText = nullptr);
SelectRow DateRow(int label, const char* text, int fromPicker, int toPicker, int selectRadio, int rejectRadio);
SelectRow AreaBlockRow(int label, const char* text, int areaCombo, int blockCombo, int listButton, int selectRadio,
                       int rejectRadio);
SelectRow CheckRow(int label, const char* text, int checkBox, int selectRadio = 0, int rejectRadio = 0,
                   const char* boxText = nullptr);
SelectRow TextRow(int label, const char* text, int edit, int selectRadio = 0, int rejectRadio = 0);
// Radio buttons (the first starts a group) or push buttons: id and caption.
SelectRow ChoiceRow(int label, const char* text, std::vector<std::pair<int, const char*>> radios);
SelectRow ButtonsRow(std::vector<std::pair<int, const char*>> buttons);
SelectRow OptionRow(int checkBox, const char* text, std::uint64_t style = 0);
SelectRow NoteRow(int id, const char* text);

// A selection template: the title control 2255 on top, the rows one under
// the other, then `extras` (their y counted from the end of the rows), then
// OK, Cancel and Clear (1002).  With `columns` above 1 the rows fill that
// many columns side by side, the first ones the longest.
kvui::DialogResource SelectTemplate(int id, const char* caption, const std::vector<SelectRow>& rows,
                                    const std::vector<kvui::Control>& extras = {}, int columns = 1);

// `r` with the text of control `id` replaced, or styles added to it.
kvui::DialogResource WithText(kvui::DialogResource r, int id, const char* text);
kvui::DialogResource WithStyle(kvui::DialogResource r, int id, std::uint64_t style);

} // namespace kvselect
