// CKvGuiMoreTextOptDlg ("More Text Options", 14059): the options of a well
// number text: post the area, block and extension before it
// (<post>\<text item>\ABE_PREFIX) and, shown for wells only, post the MD and
// TVD suffixes of the well depths (<post>\WELL_MD_TVD_SUFFIX).  A missing
// option shows unchecked (prefix) or checked (suffix); OK writes both, the
// suffix also while hidden; opening and Cancel write nothing.
#pragma once

#include "kvdialog.h"

#include <string>

class CKvSettings;

class CKvGuiMoreTextOptDlg : public kvui::KvDialog
{
public:
    enum { IDD = 14059, IDC_ABE_PREFIX = 1011, IDC_MD_TVD_SUFFIX = 1001 };

    CKvGuiMoreTextOptDlg(QWidget* parent, bool showDepthSuffix);
    ~CKvGuiMoreTextOptDlg() override;

    static const kvui::DialogResource& Resource();

    void SetSettings(CKvSettings* settings) { m_pSettings = settings; }
    void SetPost(std::string post) { m_strPost = std::move(post); }
    void SetTextItem(std::string item) { m_strTextItem = std::move(item); }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::string PrefixKey() const;
    std::string SuffixKey() const;

    CKvSettings* m_pSettings = nullptr; // not owned
    std::string m_strPost;
    std::string m_strTextItem;
    bool m_bShowDepthSuffix = false;
};
