// CKvGuiSelectABESuperCtrl: the area, block and extension criterion.  An
// area combo names areas in one of three modes (area names, area codes or
// MMS codes), switched by the mode entries " -AREA NAME-", " -AREA CODE-"
// and " -MMS CODE-" at the top of its list; choosing an area lists its
// blocks, with their list suffix, in the block combo; "List..." opens the
// block/extension dialog for many pairs, a list file or neighbour blocks.
// Areas come from the area table owner.<dataset>_CONNAM2 and blocks from
// owner.<dataset>_LBI of the current data set.
//
// OK writes the pairs as the parallel lists <P>\<K>\AREA_LIST and
// \BEXT_LIST (a whole area has the block ""), \AREA_OPTION (the mode's
// column), TYPE 6 and CONTROL_TYPE 9; the block dialog's OK writes
// \LIST_FILE and \LIST_FILE\ON_OFF.
#pragma once

#include "KvBlockSelection.h"
#include "KvGuiSelectSuperCtrl.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

class CComboBoxExx;
class CKvGuiBlkExtDlg;

class CKvGuiSelectABESuperCtrl : public CKvGuiSelectSuperCtrl
{
public:
    static const char* const AREA_NAME_ENTRY; // " -AREA NAME-"
    static const char* const AREA_CODE_ENTRY; // " -AREA CODE-"
    static const char* const MMS_CODE_ENTRY;  // " -MMS CODE-"

    CKvGuiSelectABESuperCtrl();
    // The data-set name is kept and not used: both tables take the current
    // data set.
    CKvGuiSelectABESuperCtrl(CKvGuiSelectDlg* dialog, int labelId, int areaComboId, int blockComboId,
                             int listButtonId, int selectRadioId, int rejectRadioId, std::string dataSetName,
                             std::string settingString, std::string owner);
    ~CKvGuiSelectABESuperCtrl() override;

    void OnClear() override;
    bool OnOK() override;
    bool ExecuteCommand(int id, int code) override;
    bool Initialize() override;
    void V_SetBkColor(const QColor& color, bool redraw) override;
    void V_SetTextColor(const QColor& color, bool redraw) override;

    // The owner handed to the block dialog; the tables keep theirs.
    void SetOwnerString(std::string owner);
    // The pairs as area codes and block numbers (a whole area with the
    // block " "), through the data manager's area tables.
    void GetAreacodeAndBlkExt(BlkExtSelection& out);

    // What of the criterion's pairs no area or block of the tables is
    // ("There is no area ...", "... has no block ..."), for a selection
    // that found nothing; "" when each names an area that has its block.
    std::string UnknownAreaOrBlock() const;

    std::string GetAreaOption() const { return m_strAreaOption; }
    std::string GetAreaQuery() const { return m_strAreaQuery; }
    std::string GetBlockQuery() const { return m_strBlockQuery; }
    const std::vector<std::string>& GetAreaList() const { return m_vecAreas; }
    const std::vector<std::string>& GetBlockList() const { return m_vecBlocks; }

protected:
    enum Mode { MODE_AREA_NAME, MODE_AREA_CODE, MODE_MMS_CODE };

    virtual void V_initializeDialog();
    virtual std::string V_GetAreanameLabel() { return "Areaname/Block"; }
    virtual std::string V_GetAreacodeLabel() { return "Areacode/Block"; }
    virtual std::string V_GetMMSLabel() { return "MMS code/Block"; }
    // A mode entry switches the mode; an area lists its blocks.
    virtual void OnSelchangeArenamCombo(bool fromEdit);
    // The list statement of a mode, "" when a table name is no plain name.
    virtual std::string V_BuildAreaQuery(Mode mode) const;
    // The AREA_OPTION of a mode.
    virtual std::string V_AreaOptionOf(Mode mode) const;
    // The block statement of an area in the current mode; "" as above.
    virtual std::string V_BuildBlockQuery(const std::string& area) const;

    // What OnSelchangeArenamCombo does; `focusToBlocks`: an area moves the
    // focus to the block combo when its blocks are to be chosen.
    void SwitchModeOrListBlocks(bool fromEdit, bool focusToBlocks);
    void OnEditchangeArenamCombo();
    void OnKillfocusArenamCombo();
    // An area typed as another mode names it (an area code while the list
    // holds MMS codes, ...): the mode turns to that naming, the area stays
    // with its blocks listed and the block text kept; true when it turned.
    bool TakeTypedArea();
    void OnListButton();
    // Fills the area combo (areaList) or the block combo from its statement.
    void AddListToCombo(int controlId, bool areaList);
    void InitializeFromSettings(const std::string& key, std::vector<std::string>& list, bool areaList);
    bool SetFocusToBextCombo();
    // The mode of a mode entry; false for any other text.
    static bool ModeOfEntry(const std::string& text, Mode& mode);
    static const char* EntryOf(const std::string& areaOption);
    // The area option as the block dialog names its column.
    static std::string DialogColumn(const std::string& areaOption);
    void SetComboText(CComboBoxExx* combo, const std::string& text);
    void ResetCombo(CComboBoxExx* combo);
    // The block text is held before an edit or a choice of the area empties
    // it; it comes back once the area is taken again in another naming of
    // the same area (17709 typed again as EUGENE ISLAND or EI) that has the
    // block, not for another area.
    void HoldBlock();
    void PutHeldBlockBack(const std::string& area);
    // The area codes an area text of `areaOption` names.
    std::set<std::string> AreaCodesOf(const std::string& area, const std::string& areaOption) const;

    std::string m_strOwner;
    int m_nAreaComboId = 0;
    int m_nBlockComboId = 0;
    int m_nListButtonId = 0;
    std::string m_strDataSetName;
    std::string m_strAreaTable;  // owner.<dataset>_CONNAM2
    std::string m_strBlockTable; // owner.<dataset>_LBI
    std::string m_strAreaOption;
    std::string m_strAreaQuery;
    std::string m_strBlockQuery;
    CComboBoxExx* m_pAreaCombo = nullptr; // children of the dialog
    std::unique_ptr<CKvGuiBlkExtDlg> m_pBlockDlg;
    std::vector<std::string> m_vecAreas;
    std::vector<std::string> m_vecBlocks; // one per area; "" is the whole area
    CComboBoxExx* m_pBlockCombo = nullptr;
    BlkExtSelection m_selection; // what the block dialog edits
    // The area text whose choice the edit change just handled (a choice from
    // the list changes the edit text first, then reports the selection).
    std::string m_strHandledChoice;
    bool m_bChoiceHandled = false;
    // The area whose blocks the block combo lists, with its area option, and
    // the block held for it.
    std::string m_strListedArea;
    std::string m_strListedOption;
    std::string m_strHeldBlock;
};

// The well dialog's area/block criterion with its check box "Only display
// Well Bottom hole in chosen area/block ", kept as <P>\<K>\ABE_WE_BOTT_ONLY.
class CKvGuiSelectABEwellSuperCtrl : public CKvGuiSelectABESuperCtrl
{
public:
    CKvGuiSelectABEwellSuperCtrl(CKvGuiSelectDlg* dialog, int labelId, int areaComboId, int blockComboId,
                                 int listButtonId, int selectRadioId, int rejectRadioId, int bottomHoleCheckId,
                                 std::string dataSetName, std::string settingString, std::string owner);
    ~CKvGuiSelectABEwellSuperCtrl() override;

    bool OnOK() override;
    bool ExecuteCommand(int id, int code) override;
    bool Initialize() override;

private:
    int m_nBottomHoleId = 0;
};

// Areas only: the area dialog behind "List...", labels without "/Block"
// (the forms that use it hide the block combo and the radios).
class CKvGuiSelectAreaSuperCtrl : public CKvGuiSelectABESuperCtrl
{
public:
    using CKvGuiSelectABESuperCtrl::CKvGuiSelectABESuperCtrl;
    ~CKvGuiSelectAreaSuperCtrl() override;

protected:
    void V_initializeDialog() override;
    std::string V_GetAreanameLabel() override { return "Areaname"; }
    std::string V_GetAreacodeLabel() override { return "Areacode"; }
    std::string V_GetMMSLabel() override { return "MMS code"; }
};
