// The import wizard: the type and file page with the remembered type and
// path of the user, and the finish page.
#include "KvImportPropSheet.h"

#include "KvDbInfo.h"
#include "KvLayerMgr.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvUtRegistry.h"
#include "kvfs.h"
#include "kvmsgbox.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>

#include <filesystem>

using namespace kvui;

std::string CKvImportPage1::m_strInitDir = "Import\\";
bool CKvImportPage1::m_bWorkDir = false;
std::string CKvImportPage1::m_strFilter = "ESRI Shapefiles (*.shp;*.shx;*.dbf)|*.shp;*.shx;*.dbf|All Files (*.*)|*.*||";
std::string CKvImportPage1::m_strFileTypeP1 = "ESRI Shapefile";

namespace {

const char* const kTypes[] = {"ESRI Shapefile", "Korvane DRW File", "LandMark Load Sheet", "DXF File"};
const char* const kFilters[] = {"ESRI Shapefiles (*.shp;*.shx;*.dbf)|*.shp;*.shx;*.dbf|All Files (*.*)|*.*||",
                                "Drawing Files (*.drw)|*.drw|All Files (*.*)|*.*||",
                                "Custom LandMark File (*.txt)|*.txt|All Files (*.*)|*.*||",
                                "DXF Files (*.dxf)|*.dxf|All Files (*.*)|*.*||"};

std::string UserKey(const std::string& key)
{
    return CKvDbInfo::GetUsername() + "\\" + key;
}

// Qt's filter from the Windows form "text|patterns|text|patterns||".
QString QtFilter(const std::string& windows)
{
    QStringList parts = QString::fromStdString(windows).split('|', Qt::SkipEmptyParts);
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        filters << parts[i].trimmed() + " (" + parts[i + 1].replace(';', ' ') + ")";
    return filters.join(";;");
}

} // namespace

const char* CKvImportPropSheet::S_FilterOf(const std::string& type)
{
    for (size_t i = 0; i < 4; ++i)
        if (type == kTypes[i])
            return kFilters[i];
    return nullptr;
}

CKvImportPropSheet::CKvImportPropSheet(const char* caption, QWidget* parent, unsigned firstPage)
    : CKvWizardSheet(caption, parent, static_cast<int>(firstPage))
{
    AddPage(new CKvImportPage1());
    AddPage(new CKvImportFinish());
}

bool CKvImportPropSheet::OnInitDialog()
{
    SetFinishText("Import");
    return true;
}

CKvSettings* CKvImportPropSheet::GetGlobalSettings() const
{
    return m_pLayerMngr ? m_pLayerMngr->GetGlobalSettings() : nullptr;
}

CKvImportPage1::CKvImportPage1()
    : CKvWizardPage(DialogResource{IDD, "Import Wizard", "MS Sans Serif", 8, 374, 241, 0,
                                   {
                                       {IDC_STATIC, Kind::Static, "Choose the file type you want to import", 20, 20, 200, 8, 0},
                                       {IDC_TYPE, Kind::ComboBox, "", 20, 32, 160, 80, st::DropList | st::VScroll},
                                       {IDC_STATIC, Kind::Static, "Choose the directory", 20, 56, 200, 8, 0},
                                       {IDC_PATH, Kind::Edit, "", 20, 68, 300, 12, st::AutoHScroll},
                                       {IDC_BROWSE, Kind::Button, "...", 326, 68, 24, 12, 0},
                                   }})
{
    // without a work folder there is no folder to start in: the user chooses
    const std::string work = CKvUtRegistry::S_GetUserWorkFolder();
    m_strBase = work.empty() ? work : work + "\\";
    if (m_strBase.empty()) {
        m_strInitDir.clear();
    } else if (!m_bWorkDir) {
        m_bWorkDir = true;
        m_strInitDir = m_strBase + m_strInitDir;
    }
    Connect(IDC_TYPE, Notify::SelChange, [this] { OnTypeChange(); });
    OnCommand(IDC_BROWSE, [this] {
        m_strPath = GetDlgItemText(IDC_PATH);
        const QString file = QFileDialog::getOpenFileName(this, "Import Files",
                                                          QString::fromStdString(kvfs::NativePath(m_strPath)),
                                                          QtFilter(m_strFilter));
        if (!file.isEmpty())
            ChooseFile(file.toStdString());
    });
}

CKvImportPropSheet* CKvImportPage1::Sheet() const
{
    return static_cast<CKvImportPropSheet*>(GetSheet());
}

void CKvImportPage1::ChooseFile(const std::string& path)
{
    Sheet()->SetFileTitle(QFileInfo(QString::fromStdString(path)).completeBaseName().toStdString());
    m_strPath = m_strInitDir = path;
    SetDlgItemText(IDC_PATH, path);
}

void CKvImportPage1::ShowFolder()
{
    // A folder is made only where nothing exists (a remembered file path
    // that still names a file stays a file); the current folder is left.
    // One that cannot be made is said by the import's check of the folder.
    std::error_code error;
    const std::string native = kvfs::NativePath(m_strInitDir);
    struct stat st;
    if (!native.empty() && kvfs::StatOf(native, st) != 0)
        kvfs::MakeFolders(native, error);
    SetDlgItemText(IDC_PATH, native);
}

bool CKvImportPage1::OnInitDialog()
{
    auto* types = Item<QComboBox>(IDC_TYPE);
    for (const char* t : kTypes)
        types->addItem(t);
    std::string dir;
    if (CKvSettings* global = Sheet()->GetGlobalSettings()) {
        std::string type;
        global->GetString(UserKey(KVS_IMPORT_FILE_TYPE), type);
        Sheet()->SetFileType(type);
        global->GetString(UserKey("IMPORT_FILE_DIR"), dir);
    }
    m_strFileTypeP1 = Sheet()->GetFileType().empty() ? "ESRI Shapefile" : Sheet()->GetFileType();
    types->setCurrentIndex(types->findText(QString::fromStdString(m_strFileTypeP1)));
    if (!dir.empty())
        m_strInitDir = dir;
    ShowFolder();
    OnTypeChange();
    return true;
}

void CKvImportPage1::OnTypeChange()
{
    if (const char* filter = CKvImportPropSheet::S_FilterOf(GetDlgItemText(IDC_TYPE)))
        m_strFilter = filter;
    ShowFolder();
}

bool CKvImportPage1::OnSetActive()
{
    GetSheet()->SetWizardButtons(CKvWizardSheet::PSWIZB_NEXT);
    return true;
}

int CKvImportPage1::OnWizardNext()
{
    if (m_strInitDir.empty()) {
        KvShowMessage("Please choose a directory to import files.", "", KV_MB_OK);
        return -1;
    }
    m_strFileTypeP1 = GetDlgItemText(IDC_TYPE);
    Sheet()->SetFileType(m_strFileTypeP1);
    if (CKvSettings* global = Sheet()->GetGlobalSettings()) {
        global->SetString(UserKey(KVS_IMPORT_FILE_TYPE), m_strFileTypeP1);
        global->SetString(UserKey("IMPORT_FILE_DIR"), m_strInitDir);
    }
    Sheet()->SetInitDir(m_strInitDir);
    Sheet()->SetFileName(GetDlgItemText(IDC_PATH));
    return IDD + 1;
}

CKvImportFinish::CKvImportFinish()
    : CKvWizardPage(DialogResource{IDD, "Start Importing", "MS Sans Serif", 8, 234, 113, 0,
                                   {{IDC_TEXT, Kind::Static, "Click Import to start importing data", 10, 40, 214, 40, 0}}})
{
    QFont font("Times New Roman");
    font.setPixelSize(20);
    GetDlgItem(IDC_TEXT)->setFont(font);
}

bool CKvImportFinish::OnSetActive()
{
    auto* sheet = static_cast<CKvImportPropSheet*>(GetSheet());
    sheet->SetWizardButtons(CKvWizardSheet::PSWIZB_BACK | CKvWizardSheet::PSWIZB_NEXT | CKvWizardSheet::PSWIZB_FINISH);
    SetDlgItemText(IDC_TEXT, "Click Import to start importing data to " + sheet->GetFileType() + ".");
    return true;
}
