// The notice window of the report frames.
#include "KvRepNoticeDlg.h"

const kvui::DialogResource& CKvRepNoticeDlg::Resource()
{
    static const kvui::DialogResource r{
        IDD,
        "Message",
        "MS Sans Serif",
        10,
        162,
        31,
        kvui::st::ModalFrame,
        {{IDC_TEXT, kvui::Kind::Static, "No Record Found", 10, 10, 142, 12, kvui::st::Center}},
    };
    return r;
}

CKvRepNoticeDlg::CKvRepNoticeDlg(QWidget* parent)
    : kvui::KvDialog(Resource(), parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
}

bool CKvRepNoticeDlg::Create(QWidget* parent)
{
    if (parent)
        setParent(parent, windowFlags() | Qt::Dialog);
    return true;
}
