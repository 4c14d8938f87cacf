// The selection dialog with child dialogs: child buttons, their captions,
// running a child on a copy of the user set and clearing a child.
#include "KvGuiSelectExDlg.h"

#include "KvSettings.h"

#include <algorithm>

namespace {

// Runs a child's OnInitDialog, and with it its super-controls' Initialize,
// without showing it.
void InitialiseHidden(CKvGuiSelectDlg& child)
{
    child.setAttribute(Qt::WA_DontShowOnScreen, true);
    child.show();
    child.hide();
}

} // namespace

CKvGuiSelectExDlg::CKvGuiSelectExDlg(CKvSettings* settings, std::string prefix,
                                     const kvui::DialogResource& resource, QWidget* parent, bool standAlone,
                                     E_DATASET_INDEX index)
    : CKvGuiSelectDlg(settings, std::move(prefix), resource, parent, standAlone, index, false)
{
}

CKvGuiSelectExDlg::~CKvGuiSelectExDlg()
{
    for (auto& [id, child] : m_mapChildDlgs) {
        delete child;
        child = nullptr;
    }
}

std::unique_ptr<CKvSettings> CKvGuiSelectExDlg::ChildSettings() const
{
    CKvSettings* s = GetSettingsPtr();
    return std::unique_ptr<CKvSettings>(s ? s->GetSettingsSubset(m_strPrefix + "\\") : new CKvSettings);
}

void CKvGuiSelectExDlg::SetButtonCaption(int buttonId, bool filled)
{
    std::string text = GetDlgItemText(buttonId);
    text.erase(std::remove(text.begin(), text.end(), '*'), text.end());
    SetDlgItemText(buttonId, filled ? text + "*" : text);
}

bool CKvGuiSelectExDlg::IsStarred(int buttonId) const
{
    return GetDlgItemText(buttonId).find('*') != std::string::npos;
}

void CKvGuiSelectExDlg::UpdateChildButtonText(int buttonId, int)
{
    std::unique_ptr<CKvSettings> subset = ChildSettings();
    std::unique_ptr<CKvGuiSelectDlg> child(V_CreateAndGetChildDlg(buttonId, subset.get()));
    // the child that tells the caption is not kept: its settings go with
    // this call, and every opening builds a child of its own
    m_mapChildDlgs[buttonId] = nullptr;
    if (!child)
        return;
    InitialiseHidden(*child);
    SetButtonCaption(buttonId, child->V_IsAnyQualifierFilled());
}

bool CKvGuiSelectExDlg::ShowChildDlg(int id)
{
    auto it = m_mapChildDlgs.find(id);
    if (it == m_mapChildDlgs.end())
        return false;
    delete it->second;
    it->second = nullptr;
    std::unique_ptr<CKvSettings> subset = ChildSettings();
    std::unique_ptr<CKvGuiSelectDlg> child(V_CreateAndGetChildDlg(id, subset.get()));
    if (!child)
        return true;
    if (child->DoModal() == kvui::IDOK) {
        if (CKvSettings* s = GetSettingsPtr())
            s->MergeSettingsSubset(m_strPrefix, subset.get());
        SetButtonCaption(id, child->V_IsAnyQualifierFilled());
    }
    return true;
}

void CKvGuiSelectExDlg::ClearChildDlg(int buttonId, int)
{
    std::unique_ptr<CKvSettings> subset = ChildSettings();
    std::unique_ptr<CKvGuiSelectDlg> child(V_CreateAndGetChildDlg(buttonId, subset.get()));
    if (!child || !IsStarred(buttonId))
        return;
    InitialiseHidden(*child);
    child->V_ClearData();
    // the child's OK saves every cleared criterion as off into the subset
    // (a stand-alone child edits a copy of its own)
    child->SendCommand(kvui::IDOK);
    if (CKvSettings* s = GetSettingsPtr())
        s->MergeSettingsSubset(m_strPrefix, subset.get());
    SetButtonCaption(buttonId, false);
}

bool CKvGuiSelectExDlg::V_IsAnyQualifierFilled()
{
    for (const auto& entry : m_mapChildDlgs)
        if (IsStarred(entry.first))
            return true;
    return CKvGuiSelectDlg::V_IsAnyQualifierFilled();
}

bool CKvGuiSelectExDlg::PreDispatch(int id, int code)
{
    // a child button works also before the criteria are initialised; it
    // opens its child on a click only, not on its own focus loss
    if (code == 0 && m_mapChildDlgs.count(id)) {
        if (IsValidAction(code))
            ShowChildDlg(id);
        return false;
    }
    return CKvGuiSelectDlg::PreDispatch(id, code);
}

bool CKvGuiSelectExDlg::OnCmdMsg(int id, int code)
{
    if (code == 0 && ShowChildDlg(id))
        return true;
    return CKvGuiSelectDlg::OnCmdMsg(id, code);
}
