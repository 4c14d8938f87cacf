// CKvGuiSelectExDlg: a selection dialog whose criteria do not fit on one
// page.  Besides its own criteria it has buttons ("More Selects >>",
// "Production >>") that each open a child selection dialog on the same
// user set; a button's caption ends with "*" while its child holds any
// criterion.
//
// A child edits a copy of the dialog's user set and is merged back on its
// OK only.  Stand-alone, the dialog itself edits a copy of the caller's user
// set, so a child's OK reaches the caller only with the dialog's own OK;
// embedded, it writes through.
#pragma once

#include "KvGuiSelectDlg.h"

#include <map>

class CKvGuiSelectExDlg : public CKvGuiSelectDlg
{
public:
    CKvGuiSelectExDlg(CKvSettings* settings, std::string prefix, const kvui::DialogResource& resource,
                      QWidget* parent, bool standAlone, E_DATASET_INDEX index);
    ~CKvGuiSelectExDlg() override;

    // True when a child button shows "*", else when an own criterion is on.
    bool V_IsAnyQualifierFilled() override;
    bool OnCmdMsg(int id, int code) override;
    // The child dialog of button `buttonId`, new on the heap, on `settings`
    // and this dialog's prefix, stand-alone with the child flag set; the
    // caller owns it.
    virtual CKvGuiSelectDlg* V_CreateAndGetChildDlg(int buttonId, CKvSettings* settings) = 0;

protected:
    bool PreDispatch(int id, int code) override;

    // Registers a child button and sets its caption; from OnInitDialog, once
    // per button.  `childIdd` names the child's template (the child brings
    // its own).
    void UpdateChildButtonText(int buttonId, int childIdd);
    // Runs the child of a button; false when `id` is no child button.
    bool ShowChildDlg(int id);
    // Clears every criterion of the child of a starred button; from
    // V_ClearData.
    void ClearChildDlg(int buttonId, int childIdd);

private:
    // The button's caption without "*", and "*" after it when `filled`.
    void SetButtonCaption(int buttonId, bool filled);
    bool IsStarred(int buttonId) const;
    // A copy of the user set for a child.
    std::unique_ptr<CKvSettings> ChildSettings() const;

    std::map<int, CKvGuiSelectDlg*> m_mapChildDlgs;
};
