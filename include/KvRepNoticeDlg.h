// CKvRepNoticeDlg: the small modeless notice window (dialog 14800
// "Message") that the report frames show while they work or when a detail
// has no rows: one centred static text (31051).  Closing its window deletes
// it, so owners hold it in a QPointer and only close or hide it.
#pragma once

#include "kvdialog.h"

#include <string>

class CKvRepNoticeDlg : public kvui::KvDialog
{
public:
    enum { IDD = 14800, IDC_TEXT = 31051 };

    explicit CKvRepNoticeDlg(QWidget* parent = nullptr);
    static const kvui::DialogResource& Resource();
    // Gives the window its owner (none: a top-level window); true.
    bool Create(QWidget* parent);
    void SetText(const std::string& text) { SetDlgItemText(IDC_TEXT, text); }
    std::string Text() const { return GetDlgItemText(IDC_TEXT); }
};
