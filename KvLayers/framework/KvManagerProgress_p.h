// The progress dialog of one refresh or export of the layer manager: the GUI
// progress dialog (id 0) when the program has a widget application, else
// none, as in a batch run.  The window is shown by Create and removed when
// the object goes.
#pragma once

#include "KvGuiProgressDlg.h"
#include "KvLayerProgress.h"

#include <QApplication>

#include <memory>

namespace kvlayers
{

class ManagerProgress
{
public:
    ManagerProgress()
    {
        if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
            m_dialog = std::make_unique<CKvGuiProgressDlg>(0);
            m_progress = std::make_unique<CKvLayerProgress>(m_dialog.get());
        }
    }
    ~ManagerProgress()
    {
        if (m_dialog && m_dialog->IsWindow())
            m_dialog->DestroyWindow();
    }
    ManagerProgress(const ManagerProgress&) = delete;
    ManagerProgress& operator=(const ManagerProgress&) = delete;

    // Shows the window (once) with step 1 and the range 0 to total.
    void Create(int total)
    {
        if (!m_dialog)
            return;
        if (!m_dialog->IsWindow())
            m_dialog->Create(nullptr);
        m_dialog->SetStep(1);
        m_dialog->SetRange(0, total);
    }
    CKvDbProgress* Get() const { return m_progress.get(); }

private:
    std::unique_ptr<CKvGuiProgressDlg> m_dialog;
    std::unique_ptr<CKvLayerProgress> m_progress;
};

} // namespace kvlayers
