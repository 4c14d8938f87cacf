// The quick map's latest-version check: the reminder date, the
// applications table read on the window's logon, and the dialog.
#include "mapgfx_settings.h"
#include "GuiSettings_p.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbDatasetSet.h"
#include "KvDbInfo.h"
#include "KvException.h"
#include "KvLogImageDlgs.h"
#include "KvReminderDate.h"
#include "KvSettings.h"
#include "KvUtRegistry.h"
#include "RapidBar.h"
#include "kvdialog.h"
#include "kvfs.h"
#include "ora_ident.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QUrl>

#include <cstdlib>
#include <filesystem>

namespace mapgfx {

namespace {

const char* const kApplication = "TAMBRIN REPORT";

std::string HomeFolderOf()
{
    char folder[4096] = "";
    if (GrpGetRegistryKey("SOFTWARE\\KVI", "HOME_DIR", folder, sizeof folder) != 0)
        return std::string();
    return folder;
}

} // namespace

class CKvLatestVersionDlg : public kvui::KvDialog
{
public:
    enum { IDD = 14700, IDC_REMIND = 30009, IDC_MESSAGE = 30010, IDC_DOWNLOAD = 30011 };

    static const kvui::DialogResource& Resource()
    {
        using namespace kvui;
        static const DialogResource r{
            IDD, "Check The Latest Version", "MS Sans Serif", 8, 250, 120, st::ModalFrame | st::SysMenu,
            {
                {IDC_MESSAGE, Kind::Static, "", 14, 16, 146, 36, 0},
                {IDC_STATIC, Kind::Static, "Remind me again in ", 16, 61, 66, 12, 0},
                {IDC_REMIND, Kind::ComboBox, "", 88, 61, 70, 60, st::DropList | st::VScroll},
                {IDC_DOWNLOAD, Kind::Button, "Download", 178, 20, 51, 39, 0},
                {IDOK, Kind::Button, "OK", 92, 98, 50, 14, st::Default},
                {IDCANCEL, Kind::Button, "Cancel", 187, 98, 50, 14, st::Hidden},
            }};
        return r;
    }

    CKvLatestVersionDlg()
        : KvDialog(Resource(), nullptr)
    {
        Connect(IDC_REMIND, kvui::Notify::SelChange, [this] { OnSelchangeRemind(); });
        OnCommand(IDC_DOWNLOAD, [this] { OnDownload(); });
        m_bDownload = GuiAdminSwitch("ENABLE_UPDATE");
    }

    int RemindDays() const { return m_nRemindDays; }

    static bool IsHomeOnFixedDisk() { return IsHomeOnFixedDrive(); }

protected:
    bool OnInitDialog() override
    {
        auto* remind = Item<QComboBox>(IDC_REMIND);
        remind->clear();
        for (const kvreminder::Choice& choice : kvreminder::kChoices)
            remind->addItem(choice.text);
        remind->setCurrentIndex(0);
        const bool download = IsHomeOnFixedDisk() && m_bDownload;
        SetDlgItemText(IDC_MESSAGE,
                       download ? "There is a newer version of TAMBRIN Report available. \nPlease push the Download "
                                  "button to get the newest version."
                                : "There is a newer version of TAMBRIN Report available. \nPlease contact your system "
                                  "administrator or Korvane to update.");
        ShowItem(IDC_DOWNLOAD, download);
        return true;
    }

private:
    void OnSelchangeRemind()
    {
        const std::string text = GetDlgItemText(IDC_REMIND);
        for (const kvreminder::Choice& choice : kvreminder::kChoices)
            if (text == choice.text)
                m_nRemindDays = choice.days;
    }

    void OnDownload() { QDesktopServices::openUrl(QUrl(QString::fromStdString(kvreminder::DownloadPage()))); }

    int m_nRemindDays = 7;
    bool m_bDownload = true;
};

bool GuiAdminSwitch(const char* key)
{
    bool on = true;
    const std::string home = HomeFolderOf();
    if (home.empty())
        return on;
    CKvSettings admin;
    admin.SetFilename(kvfs::NativePath(home + "\\SETTINGS\\admin.tsf"));
    if (admin.ReadSettings(false))
        admin.GetBoolean(key, on);
    return on;
}

std::string GuiReminderPath()
{
    const std::string file = CKvUtRegistry::S_GetUserWorkPath("settings\\FUTURECHECKTIME.SET");
    return file.empty() ? file : kvfs::NativePath(file);
}

std::string GuiLatestVersionSql(const std::string& owner)
{
    if (!kvora::IsPlainIdentifier(owner))
        return std::string();
    return "select app_version from " + owner + ".kvi_applications where app_name = " +
           kvora::QuoteLiteral(kApplication);
}

} // namespace mapgfx

using namespace mapgfx;

extern "C" void grpCheckLatestVersion()
{
    const std::string path = GuiReminderPath();
    if (path.empty())
        return;
    // a folder that cannot be made is said by the write of the reminder below
    std::error_code ec;
    kvfs::MakeFolders(std::filesystem::path(path).parent_path().string(), ec);

    std::string stored = CKvUtRegistry::NO_VALUE;
    if (kvfs::InFile in(path); in) {
        std::string a, b, c;
        in >> a >> b >> c;
        stored = a + " " + b + " " + c;
    }
    const std::time_t now = std::time(nullptr);
    if (!kvreminder::IsDue(stored, now))
        return;

    const std::string sql = GuiLatestVersionSql(CKvDbDatasetSet::S_GetGlobalOwner());
    if (sql.empty())
        return;
    double version = 0;
    try {
        // The window's own logon (SetOraUID and the others), not the saved
        // one of the connect-string file: the check must not switch users.
        if (GethUID() && *GethUID())
            CKvDbInfo logon(GethUID(), GethPWD(), GethDB());
        CKvDbAbsDataMgr data(1);
        data.Connect();
        data.Select(sql);
        version = std::atof(data.GetItem(0, 0));
        data.Disconnect();
        data.FreeData();
    } catch (const CKvException&) {
        return;
    }
    if (version <= kOwnVersion)
        return;
    CKvLatestVersionDlg dialog;
    if (dialog.DoModal() != kvui::IDOK)
        return;
    std::string error;
    // Written through a temporary: a failed write keeps the old date.
    if (!kvfs::WriteFileAtomic(path, kvreminder::DateAfter(now, dialog.RemindDays()), &error))
        Warn("Can't write " + path + ": " + error);
}

extern "C" bool grpIsDownloadMenuEnabled() { return GuiAdminSwitch("ENABLE_DOWNLOAD_MENU"); }
