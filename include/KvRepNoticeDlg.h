// CKvRepNoticeDlg: the small modeless notice window (dialog 14800) that the
// report frames show while they work or when a detail has no rows: one
// static text (31051).
#pragma once

#include "kvdialog.h"

#include <string>

class CKvRepNoticeDlg : public kvui::KvDialog
{
public:
    enum { IDD = 14800, IDC_TEXT = 31051 };

    explicit CKvRepNoticeDlg(QWidget* parent = nullptr);
    void SetText(const std::string& text) { SetDlgItemText(IDC_TEXT, text); }
    std::string Text() const { return GetDlgItemText(IDC_TEXT); }
};
