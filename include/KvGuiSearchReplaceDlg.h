// CKvGuiSearchReplaceDlg: the modal dialog "Search And Replace" (15111) of
// the map editor: a layer ("LEASES", "PIPELINES" or "WELLS"), the label to
// search for and its replacement (both typed in upper case; the
// replacement at most 50 characters).
#pragma once

#include "kvdialog.h"

#include <string>

class CKvGuiSearchReplaceDlg : public kvui::KvDialog
{
public:
    enum { IDD = 15111, IDC_LAYER = 29101, IDC_SEARCH = 29102, IDC_REPLACE = 29103 };
    static constexpr int MAX_REPLACE = 50;

    explicit CKvGuiSearchReplaceDlg(QWidget* parent = nullptr);
    ~CKvGuiSearchReplaceDlg() override;

    static const kvui::DialogResource& Resource();

    std::string GetLayerSelect() const { return m_strLayer; }
    std::string GetSearchContent() const { return m_strSearch; }
    std::string GetReplaceContent() const { return m_strReplace; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::string m_strLayer;
    std::string m_strSearch;
    std::string m_strReplace;
};
