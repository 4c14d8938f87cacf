// CKvGuiRenameQualifier (1024 "Rename Qualifier Set"): the small modal dialog
// in which a new name is typed for a qualifier set, a post or another named
// setting.  The caller presets the text (and, where it wants another
// caption, the title), runs it and reads the text after OK; any text is
// accepted, the empty one included.  Cancel leaves the text as preset.
#pragma once

#include "KvReusableDialog.h"

#include <string>

class CKvGuiRenameQualifier : public CKvReusableDialog
{
public:
    enum { IDD = 1024, IDC_NAME = 1278, IDC_NAME_LABEL = 1279 };

    explicit CKvGuiRenameQualifier(QWidget* parent = nullptr);
    ~CKvGuiRenameQualifier() override;

    static const kvui::DialogResource& Resource();

    void SetEditText(std::string text) { m_strEditText = std::move(text); }
    std::string GetEditText() const { return m_strEditText; }
    void SetDlgTitle(std::string title) { m_strTitle = std::move(title); }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::string m_strEditText;
    std::string m_strTitle = "Rename Qualifier Set";
};
