// The sheets of the file layers, their file pages and the Landmark page.
#include "KvGuiExternalSheets.h"

#include "FilePickCtrl.h"
#include "KvColorButton.h"
#include "KvGuiLineButtons.h"
#include "KvGuiPageBinding_p.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvSettingsFileDlg.h"
#include "KvSettingsManager.h"
#include "KvUtRegistry.h"
#include "NumEdit.h"
#include "kvfs.h"
#include "kvmessagebox.h"

#include <QLineEdit>

#include <filesystem>

namespace fs = std::filesystem;

using namespace kvui;

// --- the file pages -----------------------------------------------------------------------

CKvGuiExternalFilePg::CKvGuiExternalFilePg(const DialogResource& resource, int fileId, int clipId,
                                           std::string clipKey, bool clipPerSet)
    : CKvGuiPropertyPage(resource)
    , m_nFileId(fileId)
    , m_nClipId(clipId)
    , m_strClipKey(std::move(clipKey))
    , m_bClipPerSet(clipPerSet)
{
}

std::string CKvGuiExternalFilePg::ClipKey() const
{
    return GetPost() + "\\" + (m_bClipPerSet ? KVS_USET_0 + "\\" : std::string()) + m_strClipKey;
}

bool CKvGuiExternalFilePg::OnInitDialog()
{
    if (auto* edit = Item<QLineEdit>(m_nFileId))
        edit->setReadOnly(true);
    m_bReady = true;
    return CKvGuiPropertyPage::OnInitDialog();
}

void CKvGuiExternalFilePg::V_RefreshData()
{
    const CKvSettings* settings = GetSettings();
    if (!m_bReady || !settings)
        return;
    std::string file;
    settings->GetString(GetPost() + "\\" + KVS_USET_0 + "\\" + KVS_IMPORTED_FILES, file);
    SetDlgItemText(m_nFileId, file);
    // a missing switch shows clipping on, as the items draw then
    bool clip = true;
    settings->GetBoolean(ClipKey(), clip);
    CheckDlgButton(m_nClipId, clip);
}

void CKvGuiExternalFilePg::V_SaveData()
{
    if (CKvSettings* settings = GetSettings(); m_bReady && settings)
        settings->SetBoolean(ClipKey(), IsDlgButtonChecked(m_nClipId));
}

const DialogResource& CKvGuiExternalDataDrwFilePg::Resource()
{
    static const DialogResource r{IDD,
                                  "Drawing File",
                                  "MS Sans Serif",
                                  8,
                                  330,
                                  230,
                                  0,
                                  {
                                      {IDC_STATIC, Kind::Static, "Drawing file", 10, 14, 60, 8, 0},
                                      {IDC_FILE, Kind::Edit, "", 74, 12, 240, 12, st::AutoHScroll},
                                      {IDC_CLIP, Kind::CheckBox, "Clip the Image", 74, 34, 100, 10, 0},
                                  }};
    return r;
}

CKvGuiExternalDataDrwFilePg::CKvGuiExternalDataDrwFilePg()
    : CKvGuiExternalFilePg(Resource(), IDC_FILE, IDC_CLIP, KVS_CLIP, true)
{
}

const DialogResource& CKvGuiExternalDxfFilePg::Resource()
{
    static const DialogResource r{IDD,
                                  "DXF File",
                                  "MS Sans Serif",
                                  8,
                                  330,
                                  230,
                                  0,
                                  {
                                      {IDC_STATIC, Kind::Static, "DXF File", 10, 14, 60, 8, 0},
                                      {IDC_FILE, Kind::Edit, "", 74, 12, 240, 12, st::AutoHScroll},
                                      {IDC_CLIP, Kind::CheckBox, "Clip", 74, 34, 100, 10, 0},
                                  }};
    return r;
}

CKvGuiExternalDxfFilePg::CKvGuiExternalDxfFilePg()
    : CKvGuiExternalFilePg(Resource(), IDC_FILE, IDC_CLIP, KVS_CLIP_ALL, false)
{
}

const DialogResource& CKvGuiExternalShpFilePg::Resource()
{
    static const DialogResource r{IDD,
                                  "Shape File",
                                  "MS Sans Serif",
                                  8,
                                  330,
                                  230,
                                  0,
                                  {
                                      {IDC_STATIC, Kind::Static, "Shape File", 10, 14, 60, 8, 0},
                                      {IDC_FILE, Kind::Edit, "", 74, 12, 190, 12, st::AutoHScroll},
                                      {IDC_BROWSE, Kind::Button, "Browse...", 270, 11, 50, 14, 0},
                                      {IDC_CLIP, Kind::CheckBox, "Clip", 74, 34, 100, 10, 0},
                                  }};
    return r;
}

CKvGuiExternalShpFilePg::CKvGuiExternalShpFilePg()
    : CKvGuiExternalFilePg(Resource(), IDC_FILE, IDC_CLIP, KVS_CLIP_ALL, false)
{
    OnCommand(IDC_BROWSE, [this] { OnBrowse(); });
}

bool CKvGuiExternalShpFilePg::OnInitDialog()
{
    CKvGuiExternalFilePg::OnInitDialog();
    // A path may be typed as well as browsed for: the box is not read-only
    // as the other file pages' are, or what is typed would be thrown away.
    if (auto* edit = Item<QLineEdit>(IDC_FILE))
        edit->setReadOnly(false);
    return true;
}

void CKvGuiExternalShpFilePg::V_SaveData()
{
    CKvGuiExternalFilePg::V_SaveData();
    CKvSettings* settings = GetSettings();
    if (!m_bReady || !settings || GetPost().empty())
        return;
    std::string stored;
    settings->GetString(GetPost() + "\\" + KVS_USET_0 + "\\" + KVS_IMPORTED_FILES, stored);
    std::string typed = GetDlgItemText(IDC_FILE);
    typed.erase(0, typed.find_first_not_of(" \t"));
    typed.erase(typed.find_last_not_of(" \t") + 1);
    if (typed.empty() || typed == stored)
        return;
    std::error_code error;
    const fs::path path = fs::absolute(fs::path(kvfs::NativePath(typed)), error);
    if (error || !kvfs::IsFile(path.string())) {
        ShowMessage("Shape File: \"" + typed + "\" is no file that can be read, so the layer keeps " +
                        (stored.empty() ? std::string("no file") : "\"" + stored + "\"") +
                        ". Type the path of a shape file (.shp) or choose one with \"Browse...\".",
                    "", KV_MB_OK | KV_MB_ICONWARNING);
        SetDlgItemText(IDC_FILE, stored);
        return;
    }
    CKvSettingsManager::SetImportedFile(settings, GetPost(), path.lexically_normal().string(), "SHP");
}

// The page also picks the file it shows (the other file pages only show
// theirs): it writes the keys the layer's New writes for the sheet's post.
void CKvGuiExternalShpFilePg::OnBrowse()
{
    CKvSettings* settings = GetSettings();
    if (!m_bReady || !settings || GetPost().empty())
        return;
    std::string current;
    settings->GetString(GetPost() + "\\" + KVS_USET_0 + "\\" + KVS_IMPORTED_FILES, current);
    const std::string folder = current.empty() ? std::string() : fs::path(kvfs::NativePath(current)).parent_path().string();
    const std::string path = kvgui::RunFileDialog(this, "Open", folder, "Shape Files (*.shp);;All Files (*)", false);
    if (path.empty())
        return;
    V_SaveData();
    CKvSettingsManager::SetImportedFile(settings, GetPost(), path, "SHP");
    V_RefreshData();
}

void CKvGuiExternalShpFilePg::V_RefreshData()
{
    CKvGuiExternalFilePg::V_RefreshData();
    auto* sheet = dynamic_cast<CKvGuiExternalShpSheet*>(GetSheet());
    const CKvSettings* settings = GetSettings();
    if (!m_bReady || !settings || !sheet)
        return;
    int type = 0;
    if (!settings->GetInteger(GetPost() + "\\" + KVS_ES_TYPE, type))
        type = 0;
    // Rebuilt only for another shape type: a new page object each refresh
    // would lose what was typed on the old one.
    if (type == m_nShownType)
        return;
    m_nShownType = type;
    using S = CKvGuiExternalShpSheet;
    for (int slot : {S::SLOT_POLYLINE, S::SLOT_POLYGON, S::SLOT_TEXT_LOCATIONS, S::SLOT_POINT})
        sheet->RemovePageOfType(slot);
    switch (type) {
    case 3:
        sheet->ReplacePageOfType(S::SLOT_POLYGON);
        sheet->ReplacePageOfType(S::SLOT_TEXT_LOCATIONS);
        break;
    case 2:
        sheet->ReplacePageOfType(S::SLOT_POLYLINE);
        break;
    case 1:
        sheet->ReplacePageOfType(S::SLOT_POINT);
        break;
    default:
        break;
    }
}

// --- "External Land Mark Option" -----------------------------------------------------------

using LM = CKvGuiExtLMOptionPg;

namespace {

struct LMButton
{
    int id;
    const std::string& key;
    int missing;
};
const LMButton kLMButtons[] = {{LM::IDC_BOUNDARY_WIDTH, KVS_ELM_BOUNDRY_WIDTH, 0},
                               {LM::IDC_BOUNDARY_TYPE, KVS_ELM_BOUNDRY_TYPE, 0},
                               {LM::IDC_BOUNDARY_COLOR, KVS_ELM_BOUNDRY_COLOR, 8},
                               {LM::IDC_FILL_COLOR, KVS_ELM_FILL_COLOR, 6},
                               {LM::IDC_TEXT_COLOR, KVS_ELM_TEXT_COLOR, 8},
                               {LM::IDC_TEXT_WEIGHT, KVS_ELM_TEXT_WIDTH, 0}};
struct LMCheck
{
    int id;
    const std::string& key;
};
const LMCheck kLMChecks[] = {{LM::IDC_FILL, KVS_ELM_COLOR_FILL_CHECK},
                             {LM::IDC_CLIP, KVS_ELM_CLIP_CHECK},
                             {LM::IDC_MERGE, KVS_ELM_MERGE_CHECK}};

} // namespace

const DialogResource& CKvGuiExtLMOptionPg::Resource()
{
    static const DialogResource r{
        IDD, "External Land Mark Option", "MS Sans Serif", 8, 330, 230, 0,
        {
            {IDC_STATIC, Kind::Static, "Filename:", 10, 12, 40, 8, 0},
            {IDC_FILES, Kind::Edit, "", 54, 10, 210, 12, st::AutoHScroll | st::ReadOnly},
            {IDC_BROWSE, Kind::Button, "Browse...", 270, 9, 50, 14, 0},
            {IDC_STATIC, Kind::GroupBox, "Boundary Attribute", 10, 32, 310, 60, 0},
            {IDC_STATIC, Kind::Static, "Width", 18, 48, 30, 8, 0},
            {IDC_BOUNDARY_WIDTH, Kind::Button, "WIDTHBTN", 50, 46, 38, 12, 0},
            {IDC_STATIC, Kind::Static, "Type", 100, 48, 30, 8, 0},
            {IDC_BOUNDARY_TYPE, Kind::Button, "LINEBTN", 132, 46, 38, 12, 0},
            {IDC_STATIC, Kind::Static, "Color", 182, 48, 30, 8, 0},
            {IDC_BOUNDARY_COLOR, Kind::Button, "CLRBTN", 214, 46, 38, 12, 0},
            {IDC_FILL, Kind::CheckBox, "Fill Color", 18, 70, 60, 10, 0},
            {IDC_STATIC, Kind::Static, "Color", 100, 70, 30, 8, 0},
            {IDC_FILL_COLOR, Kind::Button, "CLRBTN", 132, 68, 38, 12, 0},
            {IDC_STATIC, Kind::GroupBox, "Text Attribute", 10, 100, 310, 40, 0},
            {IDC_STATIC, Kind::Static, "Height (In.):", 18, 118, 50, 8, 0},
            {IDC_TEXT_HEIGHT, Kind::Edit, "", 70, 116, 40, 12, st::AutoHScroll},
            {IDC_TEXT_HEIGHT_SPIN, Kind::UpDown, "", 110, 116, 10, 12, 0},
            {IDC_STATIC, Kind::Static, "Weight:", 130, 118, 30, 8, 0},
            {IDC_TEXT_WEIGHT, Kind::Button, "WIDTHBTN", 162, 116, 38, 12, 0},
            {IDC_STATIC, Kind::Static, "Color", 212, 118, 30, 8, 0},
            {IDC_TEXT_COLOR, Kind::Button, "CLRBTN", 244, 116, 38, 12, 0},
            {IDC_CLIP, Kind::CheckBox, "Clip", 10, 150, 60, 10, 0},
            {IDC_MERGE, Kind::CheckBox, "Merge as group", 80, 150, 80, 10, st::Hidden},
        }};
    return r;
}

CKvGuiExtLMOptionPg::CKvGuiExtLMOptionPg()
    : CKvGuiPropertyPage(Resource())
{
    OnCommand(IDC_BROWSE, [this] { OnBrowse(); });
    OnCommand(IDC_FILL, [this] { OnFillColor(); });
}

CKvGuiExtLMOptionPg::~CKvGuiExtLMOptionPg() = default;

bool CKvGuiExtLMOptionPg::OnInitDialog()
{
    kvsheet::PlaceButton<CKvGuiBasicColorButton>(*this, IDC_BOUNDARY_COLOR, DLG_BASIC_COLOR, 8);
    kvsheet::PlaceButton<CKvGuiLineWidthButton>(*this, IDC_BOUNDARY_WIDTH, DLG_LINE_WIDTH, 0);
    kvsheet::PlaceButton<CKvGuiLineTypeButton>(*this, IDC_BOUNDARY_TYPE, DLG_LINE_TYPE, 0);
    kvsheet::PlaceButton<CKvGuiBasicColorButton>(*this, IDC_FILL_COLOR, DLG_BASIC_COLOR, 4);
    kvsheet::PlaceButton<CKvGuiBasicColorButton>(*this, IDC_TEXT_COLOR, DLG_BASIC_COLOR, 4);
    kvsheet::PlaceButton<CKvGuiLineWidthButton>(*this, IDC_TEXT_WEIGHT, DLG_LINE_WIDTH, 0);
    CNumEdit* height = nullptr;
    CNumSpinCtrl* spin = kvsheet::MakeNumber(*this, IDC_TEXT_HEIGHT, IDC_TEXT_HEIGHT_SPIN, 0.0, 1.0, 0.01, &height);
    spin->SetPos(0.1);
    CheckDlgButton(IDC_FILL, true);
    m_bReady = true;
    return CKvGuiPropertyPage::OnInitDialog();
}

void CKvGuiExtLMOptionPg::V_RefreshData()
{
    const CKvSettings* settings = GetSettings();
    if (!m_bReady || !settings)
        return;
    const std::string post = GetPost() + "\\";
    for (const LMCheck& check : kLMChecks) {
        int value = 1;
        settings->GetInteger(post + check.key, value);
        CheckDlgButton(check.id, value != 0);
    }
    for (const LMButton& b : kLMButtons) {
        int value = b.missing;
        settings->GetInteger(post + b.key, value);
        if (auto* button = Item<CColorButton>(b.id)) {
            button->SetChange(value);
            button->repaint();
        }
    }
    double height = 0.2;
    settings->GetDouble(post + KVS_ELM_TEXT_SIZE, height);
    kvsheet::ShowNumber(Item<CNumEdit>(IDC_TEXT_HEIGHT), height);
    OnFillColor();
    std::vector<std::string> files;
    settings->GetVecString(post + KVS_ELM_VEC_FILES, files);
    ShowFileList(files);
}

void CKvGuiExtLMOptionPg::V_SaveData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bReady || !settings)
        return;
    const std::string post = GetPost() + "\\";
    const auto value = [this](int id) {
        const auto* button = Item<CColorButton>(id);
        return button ? button->GetCWTValue() : 0;
    };
    settings->SetInteger(post + KVS_ELM_BOUNDRY_WIDTH, value(IDC_BOUNDARY_WIDTH));
    settings->SetInteger(post + KVS_ELM_BOUNDRY_TYPE, value(IDC_BOUNDARY_TYPE));
    settings->SetInteger(post + KVS_ELM_BOUNDRY_COLOR, value(IDC_BOUNDARY_COLOR));
    settings->SetInteger(post + KVS_ELM_COLOR_FILL_CHECK, IsDlgButtonChecked(IDC_FILL) ? 1 : 0);
    settings->SetInteger(post + KVS_ELM_FILL_COLOR, value(IDC_FILL_COLOR));
    settings->SetInteger(post + KVS_ELM_CLIP_CHECK, IsDlgButtonChecked(IDC_CLIP) ? 1 : 0);
    settings->SetInteger(post + KVS_ELM_MERGE_CHECK, IsDlgButtonChecked(IDC_MERGE) ? 1 : 0);
    // an empty height keeps the stored one rather than writing 0
    double height = 0.0;
    if (kvsheet::FieldNumber(Item<CNumEdit>(IDC_TEXT_HEIGHT), height))
        settings->SetDouble(post + KVS_ELM_TEXT_SIZE, height);
    settings->SetInteger(post + KVS_ELM_TEXT_COLOR, value(IDC_TEXT_COLOR));
    settings->SetInteger(post + KVS_ELM_TEXT_WIDTH, value(IDC_TEXT_WEIGHT));
}

void CKvGuiExtLMOptionPg::OnFillColor()
{
    EnableItem(IDC_FILL_COLOR, IsDlgButtonChecked(IDC_FILL));
}

void CKvGuiExtLMOptionPg::ShowFileList(const std::vector<std::string>& files)
{
    if (files.empty())
        return;
    std::string text;
    for (const std::string& file : files)
        text += file + ";";
    SetDlgItemText(IDC_FILES, text);
}

void CKvGuiExtLMOptionPg::OnBrowse()
{
    CFilePickCtrl picker(nullptr);
    // The user's work folder, not a Windows drive root.
    std::string start = kvfs::NativePath(CKvUtRegistry::S_GetUserWorkFolder());
    if (!start.empty() && start.back() != '/')
        start += '/';
    picker.SetStartPath(start.c_str());
    if (picker.DoModal("Select Source Folder") != IDOK || !m_bReady)
        return;
    std::vector<std::string> files;
    if (picker.GetMultipleSelectedItem(files) <= 0 || files.empty())
        return;
    if (CKvSettings* settings = GetSettings())
        settings->SetVecString(GetPost() + "\\" + KVS_ELM_VEC_FILES, files);
    ShowFileList(files);
}

// --- the sheets -----------------------------------------------------------------------------

CKvGuiExternalDataSheet::CKvGuiExternalDataSheet()
    : CKvGuiPropertySheet(nullptr)
    , m_pFilePg(new CKvGuiExternalDataDrwFilePg)
{
    AddPage(m_pFilePg);
}

CKvGuiExternalDataSheet::~CKvGuiExternalDataSheet()
{
    delete m_pFilePg;
}

CKvGuiExternalDxfSheet::CKvGuiExternalDxfSheet()
    : CKvGuiPropertySheet(nullptr)
    , m_pFilePg(new CKvGuiExternalDxfFilePg)
{
    AddPage(m_pFilePg);
}

CKvGuiExternalDxfSheet::~CKvGuiExternalDxfSheet()
{
    delete m_pFilePg;
}

CKvGuiExternalLMSheet::CKvGuiExternalLMSheet()
    : CKvGuiPropertySheet(nullptr)
    , m_pOptionPg(new CKvGuiExtLMOptionPg)
{
    AddPage(m_pOptionPg);
}

CKvGuiExternalLMSheet::~CKvGuiExternalLMSheet()
{
    delete m_pOptionPg;
}

CKvGuiExternalShpSheet::CKvGuiExternalShpSheet()
    : CKvGuiPropertySheet(nullptr)
{
    m_pages[SLOT_FILE] = new CKvGuiExternalShpFilePg;
    AddPage(m_pages[SLOT_FILE]);
}

CKvGuiExternalShpSheet::~CKvGuiExternalShpSheet()
{
    // the type pages first: the file page's refresh may still name them
    for (int slot = SLOTS - 1; slot >= 0; --slot) {
        if (IsPageInSheet(m_pages[slot]))
            RemovePage(m_pages[slot]);
        delete m_pages[slot];
    }
}

CKvGuiPropertyPage* CKvGuiExternalShpSheet::GetPageOfType(int slot) const
{
    return slot >= 0 && slot < SLOTS ? m_pages[slot] : nullptr;
}

bool CKvGuiExternalShpSheet::IsPageInSheet(const CKvGuiPropertyPage* page) const
{
    return page && GetPageIndex(page) >= 0;
}

void CKvGuiExternalShpSheet::RemovePageOfType(int slot)
{
    CKvGuiPropertyPage* page = GetPageOfType(slot);
    if (IsPageInSheet(page))
        RemovePage(page);
}

CKvGuiPropertyPage* CKvGuiExternalShpSheet::CreatePageOfType(int slot)
{
    if (slot < 0 || slot >= SLOTS)
        return nullptr;
    if (IsPageInSheet(m_pages[slot]))
        RemovePage(m_pages[slot]);
    delete m_pages[slot];
    switch (slot) {
    case SLOT_FILE:
        m_pages[slot] = new CKvGuiExternalShpFilePg;
        break;
    case SLOT_POLYGON:
        m_pages[slot] = new CKvGuiExternalShpPolygonPg;
        break;
    case SLOT_TEXT_LOCATIONS:
        m_pages[slot] = new CKvGuiExternalShpPolygonTexLocPg;
        break;
    case SLOT_POLYLINE:
        m_pages[slot] = new CKvGuiExternalShpPolylinePg;
        break;
    default:
        m_pages[slot] = new CKvGuiExternalShpPointPg;
        break;
    }
    return m_pages[slot];
}

void CKvGuiExternalShpSheet::ReplacePageOfType(int slot)
{
    RemovePageOfType(slot);
    if (CKvGuiPropertyPage* page = CreatePageOfType(slot))
        AddPage(page);
}
