// CKvGuiMapRptProjChooser: the modal dialog "Choose Projection" (15133)
// asking whether a map report uses the map's projection or the base
// projection.  No Cancel button; Escape leaves the preset flag.
#pragma once

#include "kvdialog.h"

class CKvGuiMapRptProjChooser : public kvui::KvDialog
{
public:
    enum { IDD = 15133, IDC_MAP_PROJECTION = 29288, IDC_BASE_PROJECTION = 29289 };

    explicit CKvGuiMapRptProjChooser(QWidget* parent = nullptr);
    ~CKvGuiMapRptProjChooser() override;

    static const kvui::DialogResource& Resource();

    void SetRptUseMapProjFlag(bool on) { m_bUseMapProj = on; }
    bool GetRptUseMapProjFlag() const { return m_bUseMapProj; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    bool m_bUseMapProj = true;
};
