// CKvGuiBlkExtDlg: the block and extension selection dialog (182 "Area
// Block/Extension Selection Dialog") in which the user chooses the offshore
// areas, and the lease blocks with their extensions, that a layer's
// criteria are limited to: a pattern search of the areas, the blocks of one
// area, adding and removing rows, the blocks that touch the selected ones,
// a pick on the lease-map window, and block list files (import, export and
// a list file that the query reads later).
//
// Calling order: SetSqlStatement, SetFieldString (the area column
// "areaname", "stcode" or "area_abbr"), SetTableName (the area table),
// SetType (the selection and the owner), SetListFileName and
// SetListFileFlag, then DoModal.  The dialog works on a copy of the
// selection and writes it back on OK; Cancel leaves the caller's selection,
// the area column, the list-file data and the neighbour relation as they
// were.  After OK the caller reads GetFieldString (an import may switch
// it), the list-file data, and hands GetNeighborRel to the
// InsertMapToTable of GetNeighborBlockPointer.
//
// CKvGuiAreaDlg (15129 "Area Selection Dialog") is the same dialog for
// whole areas only.
#pragma once

#include "KvBlockSelection.h"
#include "KvReusableDialog.h"

#include <memory>
#include <string>

class CListCtrlEx;
class CNeighborBlocks;
class QListWidget;

class CKvGuiBlkExtDlg : public CKvReusableDialog
{
public:
    enum {
        IDD = 182,
        IDC_FIND = 1191,
        IDC_SEARCH = 1192,
        IDC_RADIO_SEARCH = 12037,
        IDC_RADIO_INSERT = 12038,
        IDC_CONTAIN = 2101,
        IDC_START_WITH = 29148,
        IDC_END_WITH = 2100,
        IDC_AVAIL_LIST = 1193,
        IDC_BLKEXT_LIST = 1194,
        IDC_BLKEXT_LABEL = 12040,
        IDC_ADD = 1188,
        IDC_REMOVE = 1189,
        IDC_IMPORTMAP = 12001,
        IDC_IMPORT = 12000,
        IDC_EXPORT = 12004,
        IDC_NEIGHBOR = 12002,
        IDC_LIST_FILE_BUTTON = 29299,
        IDC_LIST_FILE = 29300,
        IDC_SELECTED = 1042,
        IDC_CLEAR = 1190
    };

    explicit CKvGuiBlkExtDlg(QWidget* parent = nullptr);
    CKvGuiBlkExtDlg(int resource, QWidget* parent);
    ~CKvGuiBlkExtDlg() override;

    // The templates 182 and 15129.
    static const kvui::DialogResource& Resource(int id);

    // The caller's selection (written back on OK) and the owner of the
    // block tables ("" for the current dataset's owner).
    void SetType(BlkExtSelection& selection, std::string owner);
    void SetSqlStatement(const std::string& statement) { m_strSqlStatement = statement; }
    void SetFieldString(const std::string& column) { m_strField = column; }
    std::string GetFieldString() const { return m_strField; }
    void SetTableName(const std::string& table) { m_strTable = table; }
    std::string GetTableName() const { return m_strTable; }
    NeighborRelation& GetNeighborRel() { return m_relation; }
    // Owned by the dialog; replaced at each opening and area-column change.
    CNeighborBlocks* GetNeighborBlockPointer() const { return m_pNeighbor.get(); }
    void ClearNBMap() { m_relation.clear(); }
    void SetListFileName(std::string name) { m_strListFile = std::move(name); }
    std::string GetListFileName() const { return m_strListFile; }
    void SetListFileFlag(bool on) { m_bListFile = on; }
    bool GetListFileFlag() const { return m_bListFile; }

    // The area column's letter of the neighbour table: 0 names, 1 codes,
    // 2 MMS codes.
    static int AreaType(const std::string& column);

    // The lease-map library "Select from Map" loads (a file path); empty:
    // the installed one.
    static void S_SetLeaseMapLibrary(const std::string& path);

protected:
    // The statements of the block listing and the area search; "" when the
    // names they need cannot be used in a query.
    virtual std::string GetBlkExtQuery(const std::string& area);
    virtual std::string GetAreaQuery(const std::string& pattern);
    virtual void V_PopulateSelectedListBoxColumns();
    virtual void OnDblclkAvailList();

    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    void UpdateActionButtons();
    void OnRadioSearch();
    void OnRadioInsert();
    void OnSearchButton();
    void OnSelchangeAvailList();
    void OnAddButton();
    void OnRemoveButton();
    void OnClearButton();
    void OnClickList1();
    void OnButtonNeighbor();
    void OnButtonImportmap();
    void RefreshSelectedListBox();
    // A new neighbour finder for the area column.
    void OnChangeAreatype();
    bool AddSelectedExts(const std::string& area, const std::string& block);
    // Adds the picks of the lease-map window's text.
    void AddPickedBlocks(const char* text);

    // Block list files.
    void OnButtonImport();
    void OnButtonExport();
    void OnButtonListFile();
    void OnCheckListFile();
    void ImportWithTabDelimiter(const std::string& path);
    // The fixed-width form: the rows section of the selection, and a file
    // of that form read into the selection.
    std::string ExportWithFixedSizes() const;
    void ImportWithFixedSizes(const std::string& path);
    // Writes the selection (and the relation) to `path`; false after a
    // message.
    bool ExportToFile(const std::string& path);

    // The owner.dataset prefix of the block tables, "" when no plain name.
    std::string BlockTablePrefix() const;

    QListWidget* AvailList() const;
    QListWidget* BlockList() const;
    CListCtrlEx* SelectedList() const { return m_pSelectedList; }
    const BlkExtSelection& Selection() const { return m_selection; }

    std::string m_strSqlStatement;
    std::string m_strOwner;
    std::string m_strField;
    std::string m_strTable;
    NeighborRelation m_relation;
    BlkExtSelection m_selection; // the working copy
    BlkExtSelection* m_pSelection = nullptr;
    std::unique_ptr<CNeighborBlocks> m_pNeighbor;
    std::string m_strListFile;
    bool m_bListFile = false;

private:
    void Wire();
    // What Cancel puts back.
    struct Snapshot
    {
        NeighborRelation relation;
        std::string field;
        std::string listFile;
        bool listFileFlag = false;
    } m_snapshot;
    CListCtrlEx* m_pSelectedList = nullptr;
    std::string m_strListedArea; // the area whose blocks the block list shows
    bool m_bColumns = false;     // the selected list has its columns
};

class CKvGuiAreaDlg : public CKvGuiBlkExtDlg
{
public:
    enum { IDD = 15129 };
    explicit CKvGuiAreaDlg(QWidget* parent = nullptr);
    ~CKvGuiAreaDlg() override;

protected:
    void V_PopulateSelectedListBoxColumns() override;
    void OnDblclkAvailList() override {}
};
