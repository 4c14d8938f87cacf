// CKvLayerProgress: the progress interface over the GUI progress dialog.
#include "KvLayerProgress.h"

#include "KvGuiProgressDlg.h"

int CKvLayerProgress::CheckCancelButton()
{
    return m_pDialog ? m_pDialog->CheckCancelButton() : 0;
}

void CKvLayerProgress::SetStatus(const char* text)
{
    if (m_pDialog)
        m_pDialog->SetStatus(text);
}

int CKvLayerProgress::StepIt()
{
    return m_pDialog ? m_pDialog->StepIt() : 0;
}

bool CKvLayerProgress::IsWindow() const
{
    return m_pDialog && m_pDialog->IsWindow();
}
