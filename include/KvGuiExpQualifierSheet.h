// The sheet in which the map-export wizard narrows the items of one layer:
// CKvGuiExpQualifierSheet with one CKvGuiExpQualifierPg ("Qualifier Sets"
// on dialog 14015), the qualifier page without drawing values, post
// "Post#1".  The host names the layer (SetLayer), gives the layer settings
// of the export (SetSettings) and runs it; the sheet edits a copy of them
// and writes it back on OK only, so Cancel keeps every set as it was.
// The sheet's OK is disabled while "Select" is on and no set exists.
#pragma once

#include "KvGuiPropertySheet.h"
#include "KvGuiQualifierPg.h"
#include "KvLayerInfo.h"
#include "KvSettings.h"

#include <string>

class CKvGuiExpQualifierSheet;

class CKvGuiExpQualifierPg : public CKvGuiQualifierPg
{
public:
    enum { IDD = 14015 };

    CKvGuiExpQualifierPg();
    ~CKvGuiExpQualifierPg() override;

    static const kvui::DialogResource& Resource();

    // Hides the boundary and fill controls with their labels.
    void HideColorButtons();

    CKvGuiSelectDlg* V_CreateSelectsDlg(CKvSettings* settings, std::string prefix) override;

protected:
    bool OnInitDialog() override;
    bool PreDispatch(int id, int code) override;

private:
    CKvGuiExpQualifierSheet* Sheet() const;
    // OK is refused while "Select" is on and the list is empty.
    void UpdateOK();
};

class CKvGuiExpQualifierSheet : public CKvGuiPropertySheet
{
public:
    explicit CKvGuiExpQualifierSheet(const std::string& caption, QWidget* parent = nullptr, int selectPage = 0);
    ~CKvGuiExpQualifierSheet() override;

    void SetLayer(E_Layer layer) { m_eLayer = layer; }
    E_Layer GetLayer() const { return m_eLayer; }
    CKvGuiExpQualifierPg* GetQualifierPage() const { return m_pPage; }

    // The pages edit a copy of `settings`; OK writes it back.
    void SetSettings(CKvSettings* settings) override;

    // OK saves the page into the copy and the copy into the host's store.
    void done(int result) override;

private:
    E_Layer m_eLayer = L_LEASES;
    CKvGuiExpQualifierPg* m_pPage = nullptr; // owned
    CKvSettings* m_pTarget = nullptr;        // the host's
    CKvSettings m_copy;
};
