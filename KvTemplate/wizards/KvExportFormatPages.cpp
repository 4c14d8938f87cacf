// The export wizard's format pages: Landmark, SMT and GeoQuest options
// (class-wide flags of the sheet), the DXF layer-name file and colour table
// (per-user choices in the global settings), and map size with projection.
#include "KvExportPropSheet.h"

#include "KvDbInfo.h"
#include "KvGuiProjCtrl.h"
#include "KvLayerInfo.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvUtRegistry.h"
#include "kvfs.h"
#include "kvmsgbox.h"

#include <QComboBox>
#include <QEvent>
#include <QFileDialog>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace kvui;

namespace {

CKvExportPropSheet* SheetOf(const CKvWizardPage* page)
{
    return static_cast<CKvExportPropSheet*>(page->GetSheet());
}

std::string UserKey(const std::string& key)
{
    return CKvDbInfo::GetUsername() + "\\" + key;
}

void SetButtons(CKvWizardPage* page)
{
    page->GetSheet()->SetWizardButtons(CKvWizardSheet::PSWIZB_BACK | CKvWizardSheet::PSWIZB_NEXT);
}

int BackOfFormatPage(const CKvWizardPage* page)
{
    return SheetOf(page)->ExportFlag("EXPORT_PAGE1F") ? int(CKvExportPage1F::IDD) : int(CKvExportPage1::IDD);
}

bool Readable(const std::string& path)
{
    return static_cast<bool>(kvfs::InFile(kvfs::NativePath(path)));
}

// A user file of a DXF page: "Error! File name is empty." or "<path>
// doesn't exist! ..." for a path that is not usable; true when it is.
bool CheckUserFile(const std::string& path)
{
    const size_t slash = path.find_last_of("\\/");
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty() || name == " ") {
        KvShowMessage("Error! File name is empty.", "", KV_MB_OK);
        return false;
    }
    if (!Readable(path)) {
        KvShowMessage((kvfs::NativePath(path) + " doesn't exist! Please specify another file.").c_str(), "", KV_MB_OK);
        return false;
    }
    return true;
}

// The open-file dialog of a DXF page; the chosen path or empty.
std::string ChooseFile(QWidget* parent, const char* title, const char* filter, const std::string& folder)
{
    const QString file = QFileDialog::getOpenFileName(parent, title, QString::fromStdString(kvfs::NativePath(folder)),
                                                      filter);
    return file.toStdString();
}

// Check boxes of the family pages: id, text, flag.
struct Box
{
    int id;
    const char* text;
    bool* flag;
};

DialogResource BoxPage(int id, const char* caption, const std::vector<Box>& boxes)
{
    DialogResource r{id, caption, "MS Sans Serif", 8, 374, 241, 0, {}};
    int y = 14;
    for (const Box& b : boxes) {
        r.controls.push_back({b.id, Kind::CheckBox, b.text, 20, y, 220, 10, 0});
        y += 16;
    }
    return r;
}

const std::vector<Box>& LandmarkBoxes()
{
    using S = CKvExportPropSheet;
    static const std::vector<Box> boxes = {
        {36056, "Output Metafiles", &S::m_bLMMeta},      {36000, "Save data in one file", &S::m_bOneFile},
        {36039, "WDT", &S::m_bWDT},                      {36005, "Surface Locations", &S::m_bWDTSurf},
        {36006, "Bottom Hole Locations", &S::m_bWDTBott}, {36007, "Bottom Hole Offset from Surface", &S::m_bWDTOff},
        {36008, "Directional Survey Data", &S::m_bWDTDir}, {36053, "Output Velocities", &S::m_bLMVEL}};
    return boxes;
}

const std::vector<Box>& SmtBoxes()
{
    using S = CKvExportPropSheet;
    static const std::vector<Box> boxes = {
        {36003, "Save data in one file", &S::m_bOneFile}, {36060, "SMT Well", &S::m_bWDT},
        {36061, "Surface Locations", &S::m_bWDTSurf},     {36062, "Bottom Hole Locations", &S::m_bWDTBott},
        {36063, "Bottom Hole Offset from Surface", &S::m_bWDTOff}, {36064, "Directional Survey Data", &S::m_bWDTDir}};
    return boxes;
}

const std::vector<Box>& GeoQuestBoxes()
{
    using S = CKvExportPropSheet;
    static const std::vector<Box> boxes = {
        {36049, "Output Culture Files", &S::m_bGQCULT}, {36011, "Save data in one file", &S::m_bOneFile},
        {36048, "Output GeoQuest V10+", &S::m_bGQV10},  {36052, "Output Well Header", &S::m_bGWHD},
        {36051, "Output Well Directional", &S::m_bGWDIR}, {36038, "Output Depth_Vel_Time [DVT]", &S::m_bGQDVT}};
    return boxes;
}

void ShowFlags(KvDialog* page, const std::vector<Box>& boxes)
{
    for (const Box& b : boxes)
        page->CheckDlgButton(b.id, *b.flag);
}

} // namespace

// ---------------------------------------------------------------------------
// Landmark

CKvExportPage1A::CKvExportPage1A()
    : CKvWizardPage(BoxPage(IDD, "Landmark Files", LandmarkBoxes()))
{
    OnCommand(36056, [this] {
        CKvExportPropSheet::m_bLMMeta = IsDlgButtonChecked(36056);
        EnableItem(36000, CKvExportPropSheet::m_bLMMeta);
    });
    OnCommand(36039, [this] {
        for (int id : {36005, 36006, 36007, 36008})
            EnableItem(id, IsDlgButtonChecked(36039));
    });
}

bool CKvExportPage1A::OnInitDialog()
{
    ShowFlags(this, LandmarkBoxes());
    EnableItem(36000, CKvExportPropSheet::m_bLMMeta);
    for (int id : {36005, 36006, 36007, 36008})
        EnableItem(id, CKvExportPropSheet::m_bWDT);
    if (SheetOf(this)->ExportFlag("EXPORT_API")) {
        EnableItem(36056, false);
        EnableItem(36000, false);
    }
    return true;
}

bool CKvExportPage1A::OnSetActive()
{
    SetButtons(this);
    return true;
}

int CKvExportPage1A::OnWizardNext()
{
    using S = CKvExportPropSheet;
    if (IsDlgButtonChecked(36039)) {
        S::m_bWDT = true;
        S::m_bWDTSurf = IsDlgButtonChecked(36005);
        S::m_bWDTBott = IsDlgButtonChecked(36006);
        S::m_bWDTOff = IsDlgButtonChecked(36007);
        S::m_bWDTDir = IsDlgButtonChecked(36008);
    } else {
        S::m_bWDT = false;
    }
    S::m_bLMVEL = IsDlgButtonChecked(36053);
    S::m_bOneFile = IsDlgButtonChecked(36000);
    S::m_bLMMeta = IsDlgButtonChecked(36056);
    if (IsDlgButtonChecked(36056) || IsDlgButtonChecked(36053) || IsDlgButtonChecked(36039))
        return CKvExportFinish::IDD;
    KvShowMessage("Please Select an Option.", "", KV_MB_OK);
    return -1;
}

int CKvExportPage1A::OnWizardBack()
{
    return BackOfFormatPage(this);
}

// ---------------------------------------------------------------------------
// SMT

CKvExportPage1B::CKvExportPage1B()
    : CKvWizardPage(BoxPage(IDD, "SMT Files", SmtBoxes()))
{
}

bool CKvExportPage1B::OnInitDialog()
{
    ShowFlags(this, SmtBoxes());
    for (int id : {36061, 36062, 36063, 36064})
        EnableItem(id, CKvExportPropSheet::m_bWDT);
    if (SheetOf(this)->ExportFlag("EXPORT_API"))
        EnableItem(36003, false);
    return true;
}

bool CKvExportPage1B::OnSetActive()
{
    SetButtons(this);
    return true;
}

int CKvExportPage1B::OnWizardNext()
{
    using S = CKvExportPropSheet;
    S::m_bOneFile = IsDlgButtonChecked(36003);
    S::m_bWDT = IsDlgButtonChecked(36060);
    if (S::m_bWDT) {
        S::m_bWDTSurf = IsDlgButtonChecked(36061);
        S::m_bWDTBott = IsDlgButtonChecked(36062);
        S::m_bWDTOff = IsDlgButtonChecked(36063);
        S::m_bWDTDir = IsDlgButtonChecked(36064);
    }
    return CKvExportFinish::IDD;
}

int CKvExportPage1B::OnWizardBack()
{
    return BackOfFormatPage(this);
}

// ---------------------------------------------------------------------------
// GeoQuest

CKvExportPage1C::CKvExportPage1C()
    : CKvWizardPage([] {
        DialogResource r = BoxPage(IDD, "GeoQuest Files", GeoQuestBoxes());
        r.controls.push_back({IDC_STATIC, Kind::Static, "Well Name Format:", 20, 116, 80, 8, 0});
        r.controls.push_back({36047, Kind::RadioButton, "Area+Blk+Oper.+Well#", 20, 128, 120, 10, st::Group});
        r.controls.push_back({36046, Kind::RadioButton, "Lease# + Oper. +Well#", 150, 128, 120, 10, 0});
        r.controls.push_back({36012, Kind::RadioButton, "GeoFrame Well", 20, 144, 120, 10, st::Hidden | st::Group});
        return r;
    }())
{
    OnCommand(36048, [this] { EnableV10(); });
    OnCommand(36049, [this] {
        CKvExportPropSheet::m_bGQCULT = IsDlgButtonChecked(36049);
        EnableItem(36011, CKvExportPropSheet::m_bGQCULT);
    });
    OnCommand(36052, [this] {
        const bool header = IsDlgButtonChecked(36052);
        CheckDlgButton(36051, header);
        EnableItem(36051, header);
    });
}

void CKvExportPage1C::EnableV10()
{
    const bool v10 = IsDlgButtonChecked(36048);
    for (int id : {36046, 36047, 36038, 36051, 36052})
        EnableItem(id, v10);
}

bool CKvExportPage1C::OnInitDialog()
{
    using S = CKvExportPropSheet;
    ShowFlags(this, GeoQuestBoxes());
    CheckDlgButton(36047, S::m_bGQID1);
    CheckDlgButton(36046, S::m_bGQID2);
    EnableItem(36011, S::m_bGQCULT);
    CheckDlgButton(36012, true);
    EnableItem(36012, false);
    EnableV10();
    return true;
}

bool CKvExportPage1C::OnSetActive()
{
    SetButtons(this);
    return true;
}

int CKvExportPage1C::OnWizardNext()
{
    using S = CKvExportPropSheet;
    S::m_bGQCULT = IsDlgButtonChecked(36049);
    S::m_bOneFile = IsDlgButtonChecked(36011);
    const bool v10 = IsDlgButtonChecked(36048);
    if (v10) {
        S::m_bGQV10 = true;
        S::m_bGWHD = IsDlgButtonChecked(36052);
        S::m_bGWDIR = IsDlgButtonChecked(36051);
        S::m_bGQDVT = IsDlgButtonChecked(36038);
        S::m_bGQID2 = IsDlgButtonChecked(36046);
        S::m_bGQID1 = !S::m_bGQID2;
    } else {
        S::m_bGQV10 = false;
    }
    if (!IsDlgButtonChecked(36049) && !v10) {
        KvShowMessage("Please select at least one export option [Culture File / GeoQuestV10+ ]", "", KV_MB_OK);
        return -1;
    }
    if (!v10)
        return CKvExportFinish::IDD;
    if (IsDlgButtonChecked(36038) || IsDlgButtonChecked(36052))
        return CKvExportFinish::IDD;
    KvShowMessage("Please select at least ONE GeoQuest V10+ export option.", "", KV_MB_OK);
    return -1;
}

int CKvExportPage1C::OnWizardBack()
{
    return BackOfFormatPage(this);
}

// ---------------------------------------------------------------------------
// DXF layer names

CKvExportPage1D::CKvExportPage1D()
    : CKvWizardPage(DialogResource{
          IDD, "DXF Files - Layer Description", "MS Sans Serif", 8, 250, 199, 0,
          {
              {IDC_STATIC, Kind::Static,
               "When exporting DXF files, the layer names are defined automatically, unless specified otherwise.", 10,
               10, 230, 20, 0},
              {IDC_STATIC, Kind::Static, "If the user-defined layer description file does not exist, you can create one.",
               10, 34, 230, 20, 0},
              {IDC_CREATE, Kind::Button, "Create Layer-Name File", 10, 58, 100, 14, 0},
              {IDC_SPECIFY, Kind::CheckBox, "Specify Layer-Name File", 10, 82, 120, 10, 0},
              {IDC_PATH, Kind::Edit, "", 10, 96, 200, 12, st::AutoHScroll},
              {IDC_BROWSE, Kind::Button, "...", 214, 96, 24, 12, 0},
              {IDC_BY_LAYER, Kind::RadioButton, "Color by Layer", 10, 124, 90, 10, st::Group},
              {IDC_BY_ENTITY, Kind::RadioButton, "Color by Entity", 110, 124, 90, 10, 0},
          }})
{
    OnCommand(IDC_SPECIFY, [this] {
        const bool on = IsDlgButtonChecked(IDC_SPECIFY);
        EnableItem(IDC_PATH, on);
        EnableItem(IDC_BROWSE, on);
        CKvExportPropSheet::m_bUserDesc = on;
    });
    OnCommand(IDC_BROWSE, [this] {
        const std::string chosen =
            ChooseFile(this, "Layer-Name File", "Culture Description files (*.def)", KvDxfUserFolder());
        if (!chosen.empty()) {
            SetDlgItemText(IDC_PATH, chosen);
            SheetOf(this)->SetUserCultFile(chosen);
        }
    });
    OnCommand(IDC_CREATE, [this] { OnCreate(); });
}

bool CKvExportPage1D::OnInitDialog()
{
    bool userDesc = false, byEntity = true;
    std::string file;
    if (CKvSettings* global = SheetOf(this)->GetGlobalSettings()) {
        global->GetBoolean(UserKey(KVS_EXP_USER_CULT_DESC), userDesc);
        global->GetString(UserKey(KVS_USER_CULT_DESC_FILE), file);
        global->GetBoolean(UserKey("EXP_DXF_COLOR_BY_ENTITY"), byEntity);
    }
    CheckDlgButton(IDC_BY_ENTITY, byEntity);
    CheckDlgButton(IDC_BY_LAYER, !byEntity);
    CheckDlgButton(IDC_SPECIFY, userDesc);
    EnableItem(IDC_SPECIFY, true);
    SetDlgItemText(IDC_PATH, kvfs::NativePath(file));
    SendCommand(IDC_SPECIFY);
    return true;
}

namespace {

// A file of the user's DXF settings folder; "" without a work folder, which
// is said.
std::string DxfUserFile(const std::string& name)
{
    const std::string folder = KvDxfUserFolder();
    if (folder.empty())
        KvShowMessage(CKvUtRegistry::S_WorkFolderNotSet().c_str(), "", KV_MB_OK);
    return folder.empty() ? folder : folder + name;
}

} // namespace

void CKvExportPage1D::OnCreate()
{
    const std::string target = DxfUserFile("DxfLayerName.def");
    if (target.empty())
        return;
    if (Readable(target)) {
        const std::string question =
            "Layer Description File already exists.Do you want to overwrite it?" + kvfs::NativePath(target);
        if (KvShowMessage(question.c_str(), "", KV_MB_YESNO) != KV_IDYES)
            return;
    }
    // The content writer replaces the file through a temporary itself; a
    // file that cannot be made is said with its cause.
    std::string error;
    if (!kvfs::WriteFileAtomic(kvfs::NativePath(target), "", &error)) {
        KvShowMessage(("Layer Description File could not be created at " + kvfs::NativePath(target) + ": " + error)
                          .c_str(),
                      "", KV_MB_OK);
        return;
    }
    KvShowMessage(("Layer Description File has been created successfully at " + kvfs::NativePath(target)).c_str(), "",
                  KV_MB_OK | KV_MB_ICONINFORMATION);
    CKvLayerInfo::S_UpdateUserDescFile(target);
}

bool CKvExportPage1D::OnSetActive()
{
    SetButtons(this);
    return true;
}

int CKvExportPage1D::OnWizardNext()
{
    CKvExportPropSheet* sheet = SheetOf(this);
    CKvSettings* global = sheet->GetGlobalSettings();
    if (!global)
        return CKvExportPage1E::IDD;
    const bool byEntity = IsDlgButtonChecked(IDC_BY_ENTITY);
    global->SetBoolean(UserKey("EXP_DXF_COLOR_BY_ENTITY"), byEntity);
    if (sheet->GetExpSettings())
        sheet->GetExpSettings()->SetBoolean("EXP_DXF_COLOR_BY_ENTITY", byEntity);
    const bool userDesc = IsDlgButtonChecked(IDC_SPECIFY);
    global->SetBoolean(UserKey(KVS_EXP_USER_CULT_DESC), userDesc);
    CKvExportPropSheet::m_bUserDesc = userDesc;
    if (userDesc) {
        const std::string path = GetDlgItemText(IDC_PATH);
        if (!CheckUserFile(path))
            return -1;
        global->SetString(UserKey(KVS_USER_CULT_DESC_FILE), path);
        sheet->SetUserCultFile(path);
    }
    return CKvExportPage1E::IDD;
}

int CKvExportPage1D::OnWizardBack()
{
    return BackOfFormatPage(this);
}

// ---------------------------------------------------------------------------
// DXF colours

CKvExportPage1E::CKvExportPage1E()
    : CKvWizardPage(DialogResource{
          IDD, "DXF Files - Color Options", "MS Sans Serif", 8, 251, 150, 0,
          {
              {IDC_STATIC, Kind::Static,
               "Unless specified by the user, default colors will be exported. If the user-defined color file does "
               "not exist, you can create one.",
               10, 10, 230, 30, 0},
              {IDC_CREATE, Kind::Button, "Create Color File", 10, 46, 100, 14, 0},
              {IDC_SPECIFY, Kind::CheckBox, "Specify Color File", 10, 70, 120, 10, 0},
              {IDC_PATH, Kind::Edit, "", 10, 84, 200, 12, st::AutoHScroll},
              {IDC_BROWSE, Kind::Button, "...", 214, 84, 24, 12, 0},
          }})
{
    OnCommand(IDC_SPECIFY, [this] {
        const bool on = IsDlgButtonChecked(IDC_SPECIFY);
        EnableItem(IDC_PATH, on);
        EnableItem(IDC_BROWSE, on);
        CKvExportPropSheet::m_bUserDXFColor = on;
    });
    OnCommand(IDC_BROWSE, [this] {
        const std::string chosen = ChooseFile(this, "User-defined Color File", "Color files (*.tab)", KvDxfUserFolder());
        if (!chosen.empty()) {
            SetDlgItemText(IDC_PATH, chosen);
            SheetOf(this)->SetUserDXFColorFile(chosen);
        }
    });
    OnCommand(IDC_CREATE, [this] { OnCreate(); });
}

bool CKvExportPage1E::OnInitDialog()
{
    bool user = false;
    std::string file;
    if (CKvSettings* global = SheetOf(this)->GetGlobalSettings()) {
        global->GetBoolean(UserKey(KVS_USER_DXF_COLOR), user);
        global->GetString(UserKey(KVS_USER_DXF_COLOR_FILE), file);
    }
    CheckDlgButton(IDC_SPECIFY, user);
    EnableItem(IDC_SPECIFY, true);
    SetDlgItemText(IDC_PATH, kvfs::NativePath(file));
    SendCommand(IDC_SPECIFY);
    return true;
}

void CKvExportPage1E::OnCreate()
{
    const std::string home =
        CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetHomePath(), CKvUtRegistry::S_GetHomeKey(), true);
    const std::string source = home + "\\TAB\\dxf_color.tab";
    const std::string target = DxfUserFile("dxf_user_color.tab");
    if (target.empty())
        return;
    std::string bytes, error;
    if (!kvfs::ReadFile(kvfs::NativePath(source), bytes) ||
        !kvfs::WriteFileAtomic(kvfs::NativePath(target), bytes, &error)) {
        KvShowMessage(("Can't copy files." + (error.empty() ? "" : "\n" + kvfs::NativePath(target) + ": " + error))
                          .c_str(),
                      "", KV_MB_OK);
        return;
    }
    KvShowMessage(("User-defined Color File has been created successfully at " + kvfs::NativePath(target)).c_str(), "",
                  KV_MB_OK | KV_MB_ICONINFORMATION);
}

bool CKvExportPage1E::OnSetActive()
{
    SetButtons(this);
    return true;
}

int CKvExportPage1E::OnWizardNext()
{
    CKvExportPropSheet* sheet = SheetOf(this);
    CKvSettings* global = sheet->GetGlobalSettings();
    if (!global)
        return CKvExportFinish::IDD;
    const bool user = IsDlgButtonChecked(IDC_SPECIFY);
    global->SetBoolean(UserKey(KVS_USER_DXF_COLOR), user);
    CKvExportPropSheet::m_bUserDXFColor = user;
    if (user) {
        const std::string path = GetDlgItemText(IDC_PATH);
        if (!CheckUserFile(path))
            return -1;
        global->SetString(UserKey(KVS_USER_DXF_COLOR_FILE), path);
        sheet->SetUserDXFColorFile(path);
    }
    return CKvExportFinish::IDD;
}

// ---------------------------------------------------------------------------
// Map size and projection

CKvExportPage1F::CKvExportPage1F()
    : CKvWizardPage(DialogResource{IDD, "Map Size and Projection", "MS Sans Serif", 8, 374, 241, 0,
                                   {
                                       {IDC_STATIC, Kind::GroupBox, "Map Size in Blocks", 20, 14, 200, 40, 0},
                                       {IDC_STATIC, Kind::Static, "Width", 30, 26, 30, 8, 0},
                                       {IDC_WIDTH, Kind::ComboBox, "", 30, 36, 50, 100, st::DropDown | st::VScroll},
                                       {IDC_STATIC, Kind::Static, "X", 90, 38, 8, 8, 0},
                                       {IDC_STATIC, Kind::Static, "Height", 110, 26, 30, 8, 0},
                                       {IDC_HEIGHT, Kind::ComboBox, "", 110, 36, 50, 100, st::DropDown | st::VScroll},
                                       {IDC_STATIC, Kind::Static, "Projection", 20, 70, 40, 8, 0},
                                       {IDC_PROJECTION, Kind::ComboBox, "", 70, 68, 150, 100, st::DropList | st::VScroll},
                                   }})
{
    auto checkRange = [this](int id, const char* message) {
        const int value = std::atoi(GetDlgItemText(id).c_str());
        if (value < 1 || value > 50) {
            KvShowMessage(message, "", KV_MB_OK);
            GetDlgItem(id)->setFocus();
        }
    };
    Connect(IDC_PROJECTION, Notify::SelChange, [this] {
        if (m_pProjCtrl)
            m_pProjCtrl->GetProjection();
    });
    // The range checks run when the focus leaves a size combo.
    for (int id : {IDC_WIDTH, IDC_HEIGHT}) {
        auto* combo = Item<QComboBox>(id);
        combo->installEventFilter(this);
        combo->setProperty("kvRangeMessage", id == IDC_WIDTH ? "The width is out of range (1 - 50)."
                                                             : "The height is out of range (1 - 50).");
    }
    m_fnCheckRange = checkRange;
}

CKvExportPage1F::~CKvExportPage1F()
{
    delete m_pProjCtrl;
}

bool CKvExportPage1F::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (auto* combo = qobject_cast<QComboBox*>(watched))
            m_fnCheckRange(combo == Item<QComboBox>(IDC_WIDTH) ? IDC_WIDTH : IDC_HEIGHT,
                           combo->property("kvRangeMessage").toString().toUtf8().constData());
    }
    return CKvWizardPage::eventFilter(watched, event);
}

bool CKvExportPage1F::OnInitDialog()
{
    CKvExportPropSheet* sheet = SheetOf(this);
    const bool abe = sheet->ExportFlag("EXPORT_ABE");
    int projection = 115;
    if (sheet->GetExpSettings())
        sheet->GetExpSettings()->GetInteger("EXPORT_PROJ", projection);
    for (int id : {IDC_WIDTH, IDC_HEIGHT}) {
        auto* combo = Item<QComboBox>(id);
        combo->clear();
        combo->setEnabled(abe);
        if (!abe)
            continue;
        for (const char* s : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "20", "30", "40", "50"})
            combo->addItem(s);
        combo->setEditText("1");
    }
    m_pProjCtrl = new CKvGuiProjCtrl();
    m_pProjCtrl->Initialize(this, IDC_PROJECTION, projection, 0, false, 0.0, 0.0);
    return true;
}

bool CKvExportPage1F::OnSetActive()
{
    SetButtons(this);
    return true;
}

int CKvExportPage1F::OnWizardNext()
{
    CKvExportPropSheet* sheet = SheetOf(this);
    if (CKvSettings* settings = sheet->GetExpSettings()) {
        if (sheet->ExportFlag("EXPORT_ABE")) {
            settings->SetInteger("EXPORT_WIDTH", std::atoi(GetDlgItemText(IDC_WIDTH).c_str()));
            settings->SetInteger("EXPORT_HEIGHT", std::atoi(GetDlgItemText(IDC_HEIGHT).c_str()));
        }
        settings->SetInteger("EXPORT_PROJ", m_pProjCtrl ? m_pProjCtrl->GetProjection() : 115);
    }
    return sheet->FormatRoute();
}
