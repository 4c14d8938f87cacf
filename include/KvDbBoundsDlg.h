// CKvDbBoundsDlg: the small modal dialog 250 asking a From/To value range
// in two text boxes.  SetBounds presets the texts; OK reads them back and
// sets the OK flag, Cancel leaves them as they were.  The "Meters" and
// "Feet" radios carry no behaviour.
#pragma once

#include "kvdialog.h"

#include <string>

class CKvDbBoundsDlg : public kvui::KvDialog
{
public:
    enum { IDD = 250, IDC_FROM = 3001, IDC_TO = 3002, IDC_METERS = 2099, IDC_FEET = 3000 };
    explicit CKvDbBoundsDlg(QWidget* parent = nullptr);
    static const kvui::DialogResource& Resource();

    void SetBounds(const std::string& from, const std::string& to)
    {
        m_strFrom = from;
        m_strTo = to;
    }
    // The texts: as preset, or as typed when the dialog ended with OK.
    void GetBounds(std::string& from, std::string& to) const
    {
        from = m_strFrom;
        to = m_strTo;
    }
    // 1 once OK was pressed.
    int GetOKFlag() const { return m_nOK; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::string m_strFrom;
    std::string m_strTo;
    int m_nOK = 0;
};
