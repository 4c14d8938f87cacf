// The notice window of the report frames.
#include "KvRepNoticeDlg.h"

namespace {

const kvui::DialogResource kNotice = {
    CKvRepNoticeDlg::IDD,
    "",
    "MS Sans Serif",
    10,
    120,
    24,
    kvui::st::ModalFrame,
    {
        {CKvRepNoticeDlg::IDC_TEXT, kvui::Kind::Static, "", 8, 8, 104, 10, kvui::st::Center},
    },
};

} // namespace

CKvRepNoticeDlg::CKvRepNoticeDlg(QWidget* parent)
    : kvui::KvDialog(kNotice, parent)
{
    setModal(false);
}
