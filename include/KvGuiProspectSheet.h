// The property sheet of the Prospects layer (54).
//
// CKvGuiProspectQualifierPg ("Qualifier Sets", 14009): the framework's
// qualifier page on the prospect datasets, with the colour band shown and
// the layer-wide FIELD_POSTTEXT.  CKvGuiPrspTextLocPg ("Text Locations",
// 14091): the prospect texts posted (CHOSEN_LIST_ITEMS), each with
// TEXT_HEIGHT, TEXT_OFFSET, TEXT_COLOR, TEXT_WEIGHT and
// HORIZONTAL_JUSTIFICATION, and FIELD_SCALETEXT, POST_TEXT_MULTLINE,
// APPLY_CUSTOM_OFFSET.
//
// A GIS project has no colour band, line type, offsets, justification,
// weights or layer-wide text options, and one colour or height applies to
// every posted text.  A null project description is no GIS project.  The
// text page reads and writes nothing until its dialog exists.
#pragma once

#include "KvGuiPropertyPage.h"
#include "KvGuiPropertySheet.h"
#include "KvGuiQualifierPg.h"
#include "KvGuiTextLocCtrl.h"

class CKvProjectInfo;

class CKvGuiProspectQualifierPg : public CKvGuiQualifierPg
{
public:
    // Null: not a GIS project.
    explicit CKvGuiProspectQualifierPg(CKvProjectInfo* info = nullptr);
    ~CKvGuiProspectQualifierPg() override;

    void V_SaveData() override;
    void V_RefreshData() override;
    CKvGuiSelectDlg* V_CreateSelectsDlg(CKvSettings* settings, std::string prefix) override;

protected:
    bool OnInitDialog() override;

private:
    CKvProjectInfo* m_pInfo = nullptr; // not owned
    bool m_bShown = false;
};

class CKvGuiPrspTextLocPg : public CKvGuiPropertyPage
{
public:
    enum {
        IDD = 14091,
        IDC_SCALE_TEXT = 1002,
        IDC_MULTI_LINE = 24238,
        IDC_AVAILABLE = 24239,
        IDC_CHOSEN = 24240,
        IDC_ADD = 24241,
        IDC_REMOVE = 24242,
        IDC_ADD_ALL = 24243,
        IDC_REMOVE_ALL = 24244,
        IDC_MOVE_UP = 24245,
        IDC_MOVE_DOWN = 24246,
        IDC_HEIGHT_LABEL = 24248,
        IDC_OFFSET_LABEL = 24249,
        IDC_TEXT_HEIGHT = 24250,
        IDC_TEXT_OFFSET = 24251,
        IDC_JUSTIFICATION = 24252,
        IDC_TEXT_HEIGHT_SPIN = 24253,
        IDC_TEXT_OFFSET_SPIN = 24254,
        IDC_COLOR_LABEL = 24255,
        IDC_WEIGHT_LABEL = 24256,
        IDC_TEXT_COLOR = 24257,
        IDC_TEXT_WEIGHT = 24258,
        IDC_APPLY_CUSTOM_OFFSET = 24259,
        IDC_JUSTIFICATION_LABEL = 24310
    };

    // Null: not a GIS project.
    explicit CKvGuiPrspTextLocPg(CKvProjectInfo* info = nullptr);
    ~CKvGuiPrspTextLocPg() override;

    static const kvui::DialogResource& Resource();

    void V_SaveData() override;
    void V_RefreshData() override;

    CKvGuiTextLocCtrl& GetTextLocCtrl() { return m_textLoc; }

protected:
    bool OnInitDialog() override;
    bool PreDispatch(int id, int code) override;
    void FillAvailableItems();
    void StoreSpinValues();

private:
    bool IsGIS() const;
    void DisableForGIS();

    CKvProjectInfo* m_pProjInfo = nullptr; // not owned
    CKvGuiTextLocCtrl m_textLoc;
    bool m_bBound = false;
};

class CKvGuiProspectSheet : public CKvGuiPropertySheet
{
public:
    // Null: not a GIS project.
    explicit CKvGuiProspectSheet(CKvProjectInfo* info);
    CKvGuiProspectSheet(const std::string& caption, QWidget* parent, int selectPage);
    ~CKvGuiProspectSheet() override;

    CKvGuiProspectQualifierPg* GetQualifierPage() const { return m_pQualifierPg; }
    CKvGuiPrspTextLocPg* GetTextLocPage() const { return m_pTextLocPg; }

private:
    CKvGuiProspectQualifierPg* m_pQualifierPg = nullptr; // owned
    CKvGuiPrspTextLocPg* m_pTextLocPg = nullptr;
};
