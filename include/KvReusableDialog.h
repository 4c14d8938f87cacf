// CKvReusableDialog: a resource-table dialog whose object its caller keeps
// and runs again: every run starts from the object's values (OnInitDialog
// runs at each showing), as every run of a Windows dialog does.
#pragma once

#include "kvdialog.h"

class CKvReusableDialog : public kvui::KvDialog
{
public:
    using kvui::KvDialog::KvDialog;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_bShown = false;
};
