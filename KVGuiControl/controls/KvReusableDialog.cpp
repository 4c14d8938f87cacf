// Dialogs that initialise themselves at every run.
#include "KvReusableDialog.h"

void CKvReusableDialog::showEvent(QShowEvent* event)
{
    // the first showing runs OnInitDialog in the base
    if (m_bShown)
        OnInitDialog();
    m_bShown = true;
    KvDialog::showEvent(event);
}
