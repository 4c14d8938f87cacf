// CKvRepDialog: the base of the screen-report database library's dialogs.
// It is made from its resource table as InitScrviewMgrDll registered it;
// when the library was not started its DoModal gives -1, as on Windows a
// dialog whose resource is not in the caller's chain does.
#pragma once

#include "kvdialog.h"

class CKvRepDialog : public kvui::KvDialog
{
public:
    CKvRepDialog(int id, QWidget* parent);
    int DoModal();
};
