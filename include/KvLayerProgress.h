// CKvLayerProgress: the GUI progress dialog of a refresh or an export seen
// through the progress interface of the layers and data sets.
#pragma once

#include "KvDbProgress.h"

class CKvGuiProgressDlg;

class CKvLayerProgress : public CKvDbProgress
{
public:
    explicit CKvLayerProgress(CKvGuiProgressDlg* dialog) : m_pDialog(dialog) {}

    int CheckCancelButton() override;
    void SetStatus(const char* text) override;
    int StepIt() override;
    bool IsWindow() const override;

private:
    CKvGuiProgressDlg* m_pDialog; // not owned
};
