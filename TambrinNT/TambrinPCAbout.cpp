// The About box.
#include "TambrinPCAbout.h"

#include "KvDbUtil.h"
#include "KvException.h"
#include "TambrinPCSplash.h"

#include <QLabel>

using namespace kvui;

const DialogResource& CTambrinPCAboutDlg::Resource()
{
    static const DialogResource r{
        IDD, "TAMBRIN PC", "MS Sans Serif", 8, 300, 150, st::ModalFrame | st::SysMenu,
        {
            {IDC_PICTURE, Kind::Picture, "", 7, 7, 80, 42, 0},
            {IDC_ABOUT_TEXT, Kind::Static, "TAMBRIN PC ABOUT", 95, 7, 198, 110, 0},
            {IDOK, Kind::Button, "OK", 125, 128, 50, 14, st::Default},
        }};
    return r;
}

CTambrinPCAboutDlg::CTambrinPCAboutDlg(QWidget* parent)
    : KvDialog(Resource(), parent)
{
}

CTambrinPCAboutDlg::~CTambrinPCAboutDlg() = default;

std::string CTambrinPCAboutDlg::AboutText(const std::string& dataDate)
{
    return "TambrinPC Version 14.8.1 \n(build on 08/26/2014)\n\nData Last Updated On: " + dataDate +
           "\n\nCopyright (C) Korvane. All rights reserved.\nKorvane support: support@korvane.com";
}

bool CTambrinPCAboutDlg::OnInitDialog()
{
    if (auto* picture = Item<QLabel>(IDC_PICTURE))
        picture->setPixmap(CTambrinPCSplashWnd::Picture().scaled(picture->size(), Qt::KeepAspectRatio));
    std::string date;
    try {
        date = CKvDbUtil::S_GetTableCreatedDate("GULF_MEXICO_LEH");
    } catch (const CKvException&) {
        // the box shows what it can
    }
    SetDlgItemText(IDC_ABOUT_TEXT, AboutText(date));
    return true;
}
