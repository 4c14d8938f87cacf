// The export wizard's sheet (the result record and its class-wide choices),
// its first page (type, folder, prefix, well options and the route to the
// format pages) and its finish page.
#include "KvExportPropSheet.h"

#include "DirDialog.h"
#include "KvDbInfo.h"
#include "KvLayerMgr.h"
#include "KvProjectInfo.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvUtRegistry.h"
#include "kvfs.h"
#include "kvmsgbox.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>

#include <filesystem>

using namespace kvui;

bool CKvExportPropSheet::m_bOneFile = true;
bool CKvExportPropSheet::m_bWDT = true;
bool CKvExportPropSheet::m_bWDTSurf = true;
bool CKvExportPropSheet::m_bWDTBott = true;
bool CKvExportPropSheet::m_bWDTOff = true;
bool CKvExportPropSheet::m_bWDTDir = true;
bool CKvExportPropSheet::m_bLMMeta = true;
bool CKvExportPropSheet::m_bLMVEL = false;
bool CKvExportPropSheet::m_bGQCULT = true;
bool CKvExportPropSheet::m_bGQV10 = true;
bool CKvExportPropSheet::m_bGWHD = true;
bool CKvExportPropSheet::m_bGWDIR = true;
bool CKvExportPropSheet::m_bGQDVT = false;
bool CKvExportPropSheet::m_bGQID1 = true;
bool CKvExportPropSheet::m_bGQID2 = false;
bool CKvExportPropSheet::m_bUserDesc = false;
bool CKvExportPropSheet::m_bUserDXFColor = false;

std::string CKvExportPage1::m_strInitDir = "ESRI Shapefiles\\";
bool CKvExportPage1::m_bWorkDir = false;
std::string CKvExportPage1::m_strFilter = "ESRI Shapefiles (*.shp;*.shx;*.dbf)|*.shp;*.shx;*.dbf|All Files (*.*)|*.*||";
std::string CKvExportPage1::m_strFileTypeP1 = "ESRI Shapefile";
bool CKvExportPage1::m_bHeader = false;
bool CKvExportPage1::m_bUserDrillElev = false;
std::string CKvExportPage1::m_strUserDrillElev;

namespace {

const char* const kDxf = "DXF File";

std::string UserKey(const std::string& key)
{
    return CKvDbInfo::GetUsername() + "\\" + key;
}

// Creates a folder given with either separator (its parents too); an
// empty one is none (not the current folder).  One that cannot be made is
// said by the folder's check and by the export that writes into it.
void MakeFolder(const std::string& folder)
{
    std::error_code error;
    if (!folder.empty())
        kvfs::MakeFolders(kvfs::NativePath(folder), error);
}

// The work folder and "\"; "" without one: the user then chooses a folder.
std::string WorkFolder()
{
    const std::string work = CKvUtRegistry::S_GetUserWorkFolder();
    return work.empty() ? work : work + "\\";
}

} // namespace

const std::vector<KvExportFileType>& CKvExportPropSheet::S_FileTypes()
{
    static const std::vector<KvExportFileType> types = {
        {"ESRI Shapefile", "ESRI Shapefiles\\", "ESRI Shapefiles (*.shp;*.shx;*.dbf)|*.shp;*.shx;*.dbf|All Files (*.*)|*.*||", false},
        {"GeoQuest File", "GeoQuest Files\\", "GeoQuest Files (*.cul)|*.cul|All Files (*.*)|*.*||", false},
        {"GeoFrame Well File", "GeoFrame Well Files\\", "GeoFrame Well Files (*.txt)|*.txt|All Files (*.*)|*.*||", true},
        {"Tambrin Well Export File", "Tambrin Well Export Files\\",
         "Tambrin Well Export Files (*.txt)|*.txt|All Files (*.*)|*.*||", true},
        {"Geographix WellBase ASCII4", "Geographix Well Data\\", "Geographix Well Files (*.txt)|*.txt|All Files (*.*)|*.*||",
         true},
        {"Landmark File", "Landmark Files\\", "Landmark Files (*.txt)|*.txt|All Files (*.*)|*.*||", true},
        {"SMT File", "SMT Files\\", "SMT Culture Files (*.cul)|*.cul|All Files (*.*)|*.*||", true},
        {"DXF File", "DXF Files\\", "DXF Files (*.dxf)|*.dxf|All Files (*.*)|*.*||", false},
        {"UK00A 2D Shotpoints File", "UK00A Files\\", "UK00A 2D Files (*.txt)|*.txt|All Files (*.*)|*.*||", false},
        {"SEGP1 2D Shotpoints File", "SEGP1 Files\\", "SEGP1 2D Files (*.txt)|*.txt|All Files (*.*)|*.*||", false},
        {"Landmark Well Data", "Landmark Well Data\\", "Landmark Well Files (*.txt)|*.txt|All Files (*.*)|*.*||", true},
        {"MAP File", "MAP Files\\", "MAP Files |All Files (*.*)|*.*||", false},
    };
    return types;
}

const KvExportFileType* CKvExportPropSheet::S_FindFileType(const std::string& name)
{
    for (const KvExportFileType& t : S_FileTypes())
        if (name == t.name)
            return &t;
    return nullptr;
}

CKvExportPropSheet::CKvExportPropSheet(const char* caption, QWidget* parent, unsigned firstPage)
    : CKvWizardSheet(caption, parent, static_cast<int>(firstPage))
{
    m_vOwnPages = {new CKvExportPage1(),  new CKvExportPage1A(), new CKvExportPage1B(), new CKvExportPage1C(),
                   new CKvExportPage1D(), new CKvExportPage1E(), new CKvExportPage1F(), new CKvExportFinish()};
    for (CKvWizardPage* page : m_vOwnPages)
        AddPage(page);
    m_bUserDesc = false;
    m_bUserDXFColor = false;
}

CKvExportPropSheet::~CKvExportPropSheet() = default;

bool CKvExportPropSheet::OnInitDialog()
{
    SetFinishText("Export");
    return true;
}

CKvSettings* CKvExportPropSheet::GetGlobalSettings() const
{
    return m_pLayerMngr ? m_pLayerMngr->GetGlobalSettings() : nullptr;
}

bool CKvExportPropSheet::ExportFlag(const std::string& key, bool fallback) const
{
    bool value = fallback;
    if (m_pExpSettings)
        m_pExpSettings->GetBoolean(key, value);
    return value;
}

int CKvExportPropSheet::FormatRoute() const
{
    if (m_strFileType == "Landmark File")
        return 15300;
    if (m_strFileType == "SMT File")
        return 15301;
    if (m_strFileType == "GeoQuest File")
        return 15309;
    if (m_strFileType == kDxf)
        return 15310;
    return CKvExportFinish::IDD;
}

// ---------------------------------------------------------------------------
// Page 1

const DialogResource& CKvExportPage1::Resource()
{
    static const DialogResource r{
        IDD, "Export Wizard", "MS Sans Serif", 8, 374, 241, 0,
        {
            {IDC_STATIC, Kind::Static, "Choose the file type you want to export", 20, 20, 160, 8, 0},
            {IDC_TYPE, Kind::ComboBox, "", 190, 18, 160, 120, st::DropList | st::VScroll},
            {IDC_STATIC, Kind::Static, "Choose the directory", 20, 44, 160, 8, 0},
            // Read-only: the folder is chosen with "..." (where one can be typed).
            {IDC_FOLDER, Kind::Edit, "", 20, 56, 300, 12, st::ReadOnly | st::AutoHScroll},
            {IDC_BROWSE, Kind::Button, "...", 326, 56, 24, 12, 0},
            {IDC_STATIC, Kind::Static, "Choose the prefix of the file name", 20, 80, 160, 8, 0},
            {IDC_PREFIX, Kind::Edit, "", 190, 78, 160, 12, st::AutoHScroll},
            {IDC_ONE_FILE, Kind::CheckBox, "Save well layer data to one file", 20, 104, 200, 10, 0},
            {IDC_HEADER, Kind::CheckBox, "Add header to well data", 20, 120, 200, 10, 0},
            {IDC_ELEV_FLAG, Kind::CheckBox, "Substitute value for zero elevation", 20, 136, 160, 10, 0},
            {IDC_ELEV, Kind::Edit, "", 190, 134, 40, 12, 0},
            {IDC_WHAT, Kind::Static, "What data do you want to export?", 20, 160, 160, 8, st::Hidden},
            {IDC_ACTIVE, Kind::RadioButton, "The active map", 20, 174, 100, 10, st::Hidden | st::Group},
            {IDC_REQUERY, Kind::RadioButton, "Re-query new data", 130, 174, 100, 10, st::Hidden},
        }};
    return r;
}

CKvExportPage1::CKvExportPage1()
    : CKvWizardPage(Resource())
{
    m_strBase = WorkFolder();
    if (m_strBase.empty()) {
        m_strInitDir.clear();
    } else if (!m_bWorkDir) {
        m_bWorkDir = true;
        m_strInitDir = m_strBase + m_strInitDir;
    }
    Connect(IDC_TYPE, Notify::SelChange, [this] { OnTypeChange(); });
    OnCommand(IDC_BROWSE, [this] { OnBrowse(); });
    OnCommand(IDC_ELEV_FLAG, [this] {
        m_bUserDrillElev = IsDlgButtonChecked(IDC_ELEV_FLAG);
        EnableItem(IDC_ELEV, m_bUserDrillElev);
    });
}

CKvExportPropSheet* CKvExportPage1::Sheet() const
{
    return static_cast<CKvExportPropSheet*>(GetSheet());
}

bool CKvExportPage1::OnInitDialog()
{
    CKvExportPropSheet* sheet = Sheet();
    SetDlgItemText(IDC_PREFIX, sheet->GetExportFileName());
    auto* types = Item<QComboBox>(IDC_TYPE);
    types->clear();
    if (sheet->ExportFlag("EXPORT_API") && sheet->GetExpSettings()) {
        std::vector<std::string> offered;
        sheet->GetExpSettings()->GetVecString(KVS_EXPORT_FILE_TYPE, offered);
        for (const std::string& t : offered)
            types->addItem(QString::fromStdString(t));
    } else {
        if (!sheet->GetProjInfo() || !sheet->GetProjInfo()->GetIsGIS())
            types->addItem("ESRI Shapefile");
        // "GeoQuest File" and "SMT File" stay for their well and velocity
        // parts; their culture drawings have no known layout and say so.
        // "Landmark Well Data" and "MAP File" come only from an EXPORT_API list.
        for (const char* t : {"GeoQuest File", "GeoFrame Well File", "Tambrin Well Export File",
                              "Geographix WellBase ASCII4", "Landmark File", "SMT File", "DXF File",
                              "UK00A 2D Shotpoints File", "SEGP1 2D Shotpoints File"})
            types->addItem(t);
    }
    if (CKvSettings* global = sheet->GetGlobalSettings()) {
        std::string remembered;
        global->GetString(UserKey(KVS_EXPORT_FILE_TYPE), remembered);
        sheet->SetFileType(remembered);
    }
    m_strFileTypeP1 = sheet->GetSaveAsDXFFlg() ? std::string(kDxf) : sheet->GetFileType();
    if (m_strFileTypeP1.empty())
        m_strFileTypeP1 = "ESRI Shapefile";
    int index = 0;
    if (CKvExportPropSheet::S_FindFileType(m_strFileTypeP1)) {
        for (int i = 0; i < types->count(); ++i)
            if (types->itemText(i).startsWith(QString::fromStdString(m_strFileTypeP1))) {
                index = i;
                break;
            }
    }
    types->setCurrentIndex(types->count() > 0 ? index : -1);
    if (m_strFileTypeP1 == kDxf && sheet->GetSaveAsDXFFlg())
        types->setEnabled(false);
    ShowFolder();
    const bool pc = sheet->GetPCFlag();
    CheckDlgButton(IDC_REQUERY, !pc || !sheet->GetActiveMap());
    CheckDlgButton(IDC_ACTIVE, pc && sheet->GetActiveMap());
    EnableItem(IDC_ACTIVE, pc && sheet->GetActiveMap());
    OnTypeChange();
    return true;
}

void CKvExportPage1::ShowFolder()
{
    // The folder is made when missing; the process's current folder is
    // left alone (the folder goes to the writers by its full path).
    MakeFolder(m_strInitDir);
    SetDlgItemText(IDC_FOLDER, kvfs::NativePath(m_strInitDir));
}

void CKvExportPage1::OnTypeChange()
{
    const std::string type = GetDlgItemText(IDC_TYPE);
    const KvExportFileType* entry = CKvExportPropSheet::S_FindFileType(type);
    // the type's folder of the work folder; none to choose without one
    const auto typeFolder = [this](const std::string& folder) {
        return m_strBase.empty() ? std::string() : m_strBase + folder;
    };
    if (entry && type != kDxf) {
        m_strInitDir = typeFolder(entry->folder);
        m_strFilter = entry->filter;
    } else if (entry) {
        m_strInitDir = Sheet()->GetInitDir();
        if (m_strInitDir.empty() || m_strInitDir == "ESRI Shapefiles\\")
            m_strInitDir = typeFolder("DXF Files\\");
        m_strFilter = entry->filter;
    }
    const bool oneFile = entry && entry->oneFile;
    ShowItem(IDC_ONE_FILE, oneFile);
    CheckDlgButton(IDC_ONE_FILE, oneFile);
    ShowFolder();
    const bool header = type == "GeoFrame Well File" || type == "Tambrin Well Export File";
    ShowItem(IDC_HEADER, header);
    if (header)
        CheckDlgButton(IDC_HEADER, m_bHeader);
    const bool own = type == "Tambrin Well Export File";
    ShowItem(IDC_ELEV_FLAG, own);
    ShowItem(IDC_ELEV, own);
    if (own) {
        CheckDlgButton(IDC_ELEV_FLAG, m_bUserDrillElev);
        EnableItem(IDC_ELEV, m_bUserDrillElev);
        SetDlgItemText(IDC_ELEV, m_strUserDrillElev);
    }
}

void CKvExportPage1::OnBrowse()
{
    m_strInitDir = GetDlgItemText(IDC_FOLDER);
    MakeFolder(m_strInitDir);
    CDirDialog picker(m_strInitDir.c_str(), m_strFilter.c_str(), this, true);
    if (picker.DoModal() == IDOK) {
        m_strInitDir = picker.GetPath();
        m_strConfirmed = m_strInitDir;
        SetDlgItemText(IDC_FOLDER, m_strInitDir);
    }
}

bool CKvExportPage1::OnSetActive()
{
    GetSheet()->SetWizardButtons(CKvWizardSheet::PSWIZB_NEXT);
    return true;
}

int CKvExportPage1::OnWizardNext()
{
    CKvExportPropSheet* sheet = Sheet();
    if (m_strInitDir.empty()) {
        // without a work folder there is no folder of the type's: it says why
        const std::string text = std::string("Please choose a directory to export files.") +
                                 (m_strBase.empty() ? "\n" + CKvUtRegistry::S_WorkFolderNotSet() : std::string());
        KvShowMessage(text.c_str(), "", KV_MB_OK);
        return -1;
    }
    // The picker's question about a folder that holds files is asked also
    // of a folder not picked (the type's own): an earlier export's files
    // would be replaced unasked.
    if (m_strInitDir != m_strConfirmed && !sheet->GetSaveAsDXFFlg()) {
        const std::string folder = kvfs::NativePath(m_strInitDir);
        if (!CDirDialog::S_ConfirmExportFolder(folder, folder))
            return -1;
        m_strConfirmed = m_strInitDir;
    }
    m_bHeader = IsDlgButtonChecked(IDC_HEADER);
    m_bUserDrillElev = IsDlgButtonChecked(IDC_ELEV_FLAG);
    m_strUserDrillElev = GetDlgItemText(IDC_ELEV);
    if (m_strUserDrillElev.size() > 4) {
        KvShowMessage("Substitute value for Drilling Elevation can only have 4 digits at most.", "", KV_MB_OK);
        return -1;
    }
    if (CKvSettings* settings = sheet->GetExpSettings()) {
        settings->SetBoolean("EXP_ONE_LAYER_FILE", IsDlgButtonChecked(IDC_ONE_FILE));
        settings->SetBoolean(KVS_EXPORT_FILE_HEADER, m_bHeader);
        settings->SetBoolean("USER_DRILLING_ELEVATION_FLAG", m_bUserDrillElev);
        settings->SetString("USER_DRILLING_ELEVATION", m_strUserDrillElev);
    }
    sheet->SetExportFileName(GetDlgItemText(IDC_PREFIX));
    m_strFileTypeP1 = GetDlgItemText(IDC_TYPE);
    sheet->SetFileType(m_strFileTypeP1);
    if (CKvSettings* global = sheet->GetGlobalSettings())
        global->SetString(UserKey(KVS_EXPORT_FILE_TYPE), m_strFileTypeP1);
    sheet->SetInitDir(m_strInitDir);
    if (sheet->ExportFlag("EXPORT_PAGE1F"))
        return CKvExportPage1F::IDD;
    sheet->SetActiveMapPS(true);
    return sheet->FormatRoute();
}

// ---------------------------------------------------------------------------
// Finish page

namespace {

const DialogResource& FinishResource()
{
    static const DialogResource r{CKvExportFinish::IDD, "Start Exporting", "MS Sans Serif", 8, 234, 113, 0,
                                  {{CKvExportFinish::IDC_TEXT, Kind::Static, "STATIC", 10, 30, 214, 73, 0}}};
    return r;
}

} // namespace

CKvExportFinish::CKvExportFinish()
    : CKvWizardPage(FinishResource())
{
    QFont font("Times New Roman");
    font.setPixelSize(20);
    font.setWeight(QFont::Normal);
    GetDlgItem(IDC_TEXT)->setFont(font);
}

bool CKvExportFinish::OnSetActive()
{
    auto* sheet = static_cast<CKvExportPropSheet*>(GetSheet());
    sheet->SetWizardButtons(CKvWizardSheet::PSWIZB_BACK | CKvWizardSheet::PSWIZB_NEXT | CKvWizardSheet::PSWIZB_FINISH);
    // every writer takes the whole map: a zoomed view is told so
    std::string text = "Click Export to start exporting data to " + sheet->GetFileType() + ".";
    if (sheet->GetZoomedView())
        text += "\nThe whole map is exported, not only the part the zoomed view shows.";
    SetDlgItemText(IDC_TEXT, text);
    return true;
}

int CKvExportFinish::OnWizardBack()
{
    auto* sheet = static_cast<CKvExportPropSheet*>(GetSheet());
    const std::string type = sheet->GetFileType();
    if (type == "Landmark File")
        return 15300;
    if (type == "SMT File")
        return 15301;
    if (type == "GeoQuest File")
        return 15309;
    if (type == kDxf)
        return 15311;
    if (sheet->ExportFlag("EXPORT_PAGE1F"))
        return CKvExportPage1F::IDD;
    return CKvExportPage1::IDD;
}

std::string KvDxfUserFolder()
{
    const std::string work = WorkFolder();
    if (work.empty())
        return work;
    const std::string folder = work + "SETTINGS\\DXF\\";
    MakeFolder(folder);
    return folder;
}
