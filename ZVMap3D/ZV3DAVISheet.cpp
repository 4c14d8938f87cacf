#include "ZV3DAVISheet.h"

#include "KvLog.h"
#include "KvSettings.h"
#include "kvfs.h"
#include "kvmsgbox.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace {

using kvui::DialogResource;
using Kind = kvui::Kind;
namespace st = kvui::st;

const char* const kZV3DAngleTexts[] = {"15 Degree", "30 Degree", "45 Degree", "90 Degree", "180 Degree", "360 Degree"};
const char* const kZV3DIntervalTexts[] = {"1 Degree", "2 Degree", "5 Degree", "10 Degree", "15 Degree", "30 Degree"};
const char* const kZV3DFrameTexts[] = {"0.2 Second", "0.5 Second", "1 Second", "2 Seconds", "5 Seconds", "10 Seconds"};

const DialogResource& ZV3DPage1Resource()
{
    static const DialogResource r{
        CZV3DAVIPage1::IDD, "AVI Page1", "MS Sans Serif", 8, 250, 130, 0,
        {
            {kvui::IDC_STATIC, Kind::GroupBox, "Rotation Settings", 7, 7, 236, 116, 0},
            {CZV3DAVIPage1::IDC_CLOCKWISE, Kind::RadioButton, "Clockwise", 20, 22, 80, 10, st::Group},
            {CZV3DAVIPage1::IDC_COUNTER, Kind::RadioButton, "Counter-Clockwise", 120, 22, 90, 10, 0},
            {kvui::IDC_STATIC, Kind::Static, "Total Rotate Angle", 20, 45, 80, 8, 0},
            {CZV3DAVIPage1::IDC_ANGLE, Kind::ComboBox, "", 120, 43, 90, 80, st::DropList},
            {kvui::IDC_STATIC, Kind::Static, "Rotate Interval", 20, 70, 80, 8, 0},
            {CZV3DAVIPage1::IDC_INTERVAL, Kind::ComboBox, "", 120, 68, 90, 80, st::DropList},
            {kvui::IDC_STATIC, Kind::Static, "Frame Time", 20, 95, 80, 8, 0},
            {CZV3DAVIPage1::IDC_FRAME_TIME, Kind::ComboBox, "", 120, 93, 90, 80, st::DropList},
        }};
    return r;
}

const DialogResource& ZV3DPage2Resource()
{
    using P = CZV3DAVIPage2;
    static const DialogResource r{
        P::IDD, "AVI Page2", "MS Sans Serif", 8, 250, 150, 0,
        {
            {kvui::IDC_STATIC, Kind::GroupBox, "AVI File Settings", 7, 7, 236, 62, 0},
            {kvui::IDC_STATIC, Kind::Static, "File Name", 15, 20, 40, 8, 0},
            {P::IDC_AVI_NAME, Kind::Edit, "", 60, 18, 150, 12, st::ReadOnly | st::AutoHScroll},
            {P::IDC_AVI_BROWSE, Kind::Button, "...", 214, 18, 20, 12, 0},
            {P::IDC_COMPRESS, Kind::RadioButton, "Compression (Microsoft Video 1)", 15, 38, 140, 10, st::Group},
            {P::IDC_FULL_FRAME, Kind::RadioButton, "Full Frame", 15, 52, 80, 10, 0},
            {kvui::IDC_STATIC, Kind::GroupBox, "Wave File Settings", 7, 76, 236, 66, 0},
            {P::IDC_WAVE_ON, Kind::CheckBox, "Add Wave File to AVI", 15, 90, 120, 10, 0},
            {P::IDC_WAVE_LABEL, Kind::Static, "Choose a File to Add", 15, 106, 90, 8, 0},
            {P::IDC_WAVE_NAME, Kind::Edit, "", 15, 118, 195, 12, st::ReadOnly | st::AutoHScroll},
            {P::IDC_WAVE_BROWSE, Kind::Button, "...", 214, 118, 20, 12, 0},
        }};
    return r;
}

const DialogResource& ZV3DFinishResource()
{
    static const DialogResource r{
        CZV3DAVIPageFinish::IDD, "AVI Finish", "MS Sans Serif", 8, 250, 60, 0,
        {
            {kvui::IDC_STATIC, Kind::Static,
             "You need to keep the application window active during the movie making process.", 15, 20, 220, 20, 0},
        }};
    return r;
}

std::string ZV3DUpperExtension(const std::string& file)
{
    std::string extension = std::filesystem::path(file).extension().string();
    if (!extension.empty() && extension[0] == '.')
        extension.erase(0, 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return extension;
}

// "folder\name" split after its last separator.
void ZV3DSplitPath(const std::string& full, std::string& folder, std::string& name)
{
    const size_t cut = full.find_last_of("\\/");
    folder = cut == std::string::npos ? std::string() : full.substr(0, cut + 1);
    name = cut == std::string::npos ? full : full.substr(cut + 1);
}

bool ZV3DFileExists(const std::string& file)
{
    return kvfs::IsFile(kvfs::NativePath(file));
}

CZV3DAVIPage2::FileChooser& ZV3DChooser()
{
    static CZV3DAVIPage2::FileChooser chooser;
    return chooser;
}

// The file dialogs with the default extension: a name typed without one
// takes it (the dialog's "avi" or "wav"), as the Windows dialog does.
std::string ZV3DFileDialog(bool save, const char* title, const char* filter, const char* extension,
                           const std::string& initial)
{
    QFileDialog dialog(QApplication::activeWindow(), QString::fromUtf8(title),
                       QString::fromStdString(kvfs::NativePath(initial)), QString::fromUtf8(filter));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QString::fromUtf8(extension));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::string();
    return dialog.selectedFiles().front().toStdString();
}

int ZV3DIndexOf(const int* values, int value)
{
    for (int i = 0; i < 6; ++i)
        if (values[i] == value)
            return i;
    return -1;
}

} // namespace

std::string ZV3DAviKey(const char* item)
{
    return std::string("Post#1\\") + item;
}

int ZV3DAviInt(CKvSettings* store, const char* item, int fallback)
{
    int value = fallback;
    if (store)
        store->GetInteger(ZV3DAviKey(item), value);
    return value;
}

std::string ZV3DAviString(CKvSettings* store, const char* item, const std::string& fallback)
{
    std::string value = fallback;
    if (store && !store->GetString(ZV3DAviKey(item), value))
        value = fallback;
    return value;
}

void ZV3DMakeAviFolder(const std::string& folder)
{
    const std::string native = kvfs::NativePath(folder);
    std::error_code error;
    if (kvfs::MakeFolders(native, error))
        return;
    // said once for a folder, not at each page shown
    static std::string said;
    const std::string text = kvfs::FolderNotMade(native, error);
    if (text != said)
        CKvLog::Output(text, KVLOG_SYSTEM, false);
    said = text;
}

// --- page 1 ------------------------------------------------------------------

const int CZV3DAVIPage1::kAngles[6] = {15, 30, 45, 90, 180, 360};
const int CZV3DAVIPage1::kIntervals[6] = {1, 2, 5, 10, 15, 30};
const int CZV3DAVIPage1::kFrameTimes[6] = {200, 500, 1000, 2000, 5000, 10000};

CZV3DAVIPage1::CZV3DAVIPage1() : CKvWizardPage(ZV3DPage1Resource()) {}

bool CZV3DAVIPage1::OnInitDialog()
{
    auto fill = [this](int id, const char* const* texts) {
        QComboBox* box = Item<QComboBox>(id);
        for (int i = 0; i < 6; ++i)
            box->addItem(texts[i]);
    };
    fill(IDC_ANGLE, kZV3DAngleTexts);
    fill(IDC_INTERVAL, kZV3DIntervalTexts);
    fill(IDC_FRAME_TIME, kZV3DFrameTexts);
    return true;
}

bool CZV3DAVIPage1::OnSetActive()
{
    if (!m_bTaken) {
        m_nAngle = ZV3DAviInt(m_pStore, "AVI_ROTATE_ANGLE", 360);
        m_nInterval = ZV3DAviInt(m_pStore, "AVI_ROTATE_INTERVAL", 10);
        m_nFrameTime = ZV3DAviInt(m_pStore, "AVI_FRAME_TIME", 1000);
        m_nDirect = ZV3DAviInt(m_pStore, "AVI_ROTATE_DIRECT", 1);
    }
    const int angle = ZV3DIndexOf(kAngles, m_nAngle);
    const int interval = ZV3DIndexOf(kIntervals, m_nInterval);
    const int frame = ZV3DIndexOf(kFrameTimes, m_nFrameTime);
    Item<QComboBox>(IDC_ANGLE)->setCurrentIndex(angle < 0 ? 5 : angle);
    Item<QComboBox>(IDC_INTERVAL)->setCurrentIndex(interval < 0 ? 3 : interval);
    Item<QComboBox>(IDC_FRAME_TIME)->setCurrentIndex(frame < 0 ? 0 : frame);
    CheckDlgButton(IDC_CLOCKWISE, m_nDirect == 1);
    CheckDlgButton(IDC_COUNTER, m_nDirect != 1);
    GetSheet()->SetWizardButtons(CKvWizardSheet::PSWIZB_NEXT);
    return true;
}

int CZV3DAVIPage1::OnWizardNext()
{
    auto value = [this](int id, const char* const* texts, const int* values, int fallback) {
        const std::string text = GetDlgItemText(id);
        for (int i = 0; i < 6; ++i)
            if (text == texts[i])
                return values[i];
        return fallback;
    };
    m_nAngle = value(IDC_ANGLE, kZV3DAngleTexts, kAngles, 360);
    m_nInterval = value(IDC_INTERVAL, kZV3DIntervalTexts, kIntervals, 10);
    m_nFrameTime = value(IDC_FRAME_TIME, kZV3DFrameTexts, kFrameTimes, 1000);
    m_nDirect = IsDlgButtonChecked(IDC_CLOCKWISE) ? 1 : 0;
    m_bTaken = true;
    return 0;
}

void CZV3DAVIPage1::Commit()
{
    if (!m_pStore || !m_bTaken)
        return;
    m_pStore->SetInteger(ZV3DAviKey("AVI_ROTATE_ANGLE"), m_nAngle);
    m_pStore->SetInteger(ZV3DAviKey("AVI_ROTATE_INTERVAL"), m_nInterval);
    m_pStore->SetInteger(ZV3DAviKey("AVI_FRAME_TIME"), m_nFrameTime);
    m_pStore->SetInteger(ZV3DAviKey("AVI_ROTATE_DIRECT"), m_nDirect);
}

// --- page 2 ------------------------------------------------------------------

void CZV3DAVIPage2::S_SetFileChooser(FileChooser chooser)
{
    ZV3DChooser() = std::move(chooser);
}

CZV3DAVIPage2::CZV3DAVIPage2() : CKvWizardPage(ZV3DPage2Resource())
{
    OnCommand(IDC_AVI_BROWSE, [this] { OnChooseAvi(); });
    OnCommand(IDC_WAVE_BROWSE, [this] { OnChooseWave(); });
    OnCommand(IDC_WAVE_ON, [this] { OnWaveOn(); });
}

bool CZV3DAVIPage2::OnInitDialog()
{
    return true;
}

bool CZV3DAVIPage2::OnSetActive()
{
    if (!m_bTaken) {
        m_strAviPath = ZV3DAviString(m_pStore, "AVI_FILE_PATH", "");
        m_strAviName = ZV3DAviString(m_pStore, "AVI_FILE_NAME", "");
        m_strWavePath = ZV3DAviString(m_pStore, "WAVE_FILE_PATH", m_strAviPath);
        m_strWaveName = ZV3DAviString(m_pStore, "WAVE_FILE_NAME", "moon1");
        m_nCompress = ZV3DAviInt(m_pStore, "AVI_FILE_COMPRE", 1);
        m_nWaveOn = ZV3DAviInt(m_pStore, "WAVE_FILE_ON", 0);
    }
    if (!m_strAviPath.empty())
        ZV3DMakeAviFolder(m_strAviPath);
    SetDlgItemText(IDC_AVI_NAME, m_strAviPath + m_strAviName);
    SetDlgItemText(IDC_WAVE_NAME, m_strWavePath + m_strWaveName);
    CheckDlgButton(IDC_COMPRESS, m_nCompress == 1);
    CheckDlgButton(IDC_FULL_FRAME, m_nCompress != 1);
    CheckDlgButton(IDC_WAVE_ON, m_nWaveOn == 1);
    OnWaveOn();
    GetSheet()->SetWizardButtons(CKvWizardSheet::PSWIZB_BACK | CKvWizardSheet::PSWIZB_NEXT);
    return true;
}

void CZV3DAVIPage2::OnWaveOn()
{
    const bool on = IsDlgButtonChecked(IDC_WAVE_ON);
    for (int id : {IDC_WAVE_BROWSE, IDC_WAVE_NAME, IDC_WAVE_LABEL})
        ShowItem(id, on);
}

void CZV3DAVIPage2::OnChooseAvi()
{
    const std::string chosen = ZV3DChooser()
                                   ? ZV3DChooser()(true, "Choose AVI File Name", "AVI Files (*.avi)", AviFile())
                                   : ZV3DFileDialog(true, "Choose AVI File Name", "AVI Files (*.avi)", "avi", AviFile());
    if (chosen.empty())
        return;
    if (ZV3DUpperExtension(chosen) != "AVI") {
        KvShowMessage("This is not an avi file. Please use avi as extension", "", KV_MB_OK);
        return;
    }
    ZV3DSplitPath(chosen, m_strAviPath, m_strAviName);
    SetDlgItemText(IDC_AVI_NAME, chosen);
    // the save dialog asks before it replaces a file (its overwrite prompt)
    m_strAsked = chosen;
}

void CZV3DAVIPage2::OnChooseWave()
{
    const std::string chosen =
        ZV3DChooser() ? ZV3DChooser()(false, "Choose WAVE File to Add", "WAVE Files (*.wav)", m_strWavePath + m_strWaveName)
                      : ZV3DFileDialog(false, "Choose WAVE File to Add", "WAVE Files (*.wav)", "wav",
                                       m_strWavePath + m_strWaveName);
    if (chosen.empty())
        return;
    if (ZV3DUpperExtension(chosen) != "WAV") {
        KvShowMessage("This is not a wave file. Please choose aother one.", "", KV_MB_OK);
        return;
    }
    if (!ZV3DFileExists(chosen)) {
        KvShowMessage("This file does not exist. Please choose aother one.", "", KV_MB_OK);
        return;
    }
    ZV3DSplitPath(chosen, m_strWavePath, m_strWaveName);
    SetDlgItemText(IDC_WAVE_NAME, chosen);
}

int CZV3DAVIPage2::OnWizardNext()
{
    m_nCompress = IsDlgButtonChecked(IDC_COMPRESS) ? 1 : 0;
    m_nWaveOn = IsDlgButtonChecked(IDC_WAVE_ON) ? 1 : 0;
    m_bTaken = true;
    if (m_nWaveOn == 1 && !ZV3DFileExists(m_strWavePath + m_strWaveName)) {
        KvShowMessage("The wave file does not exist. Please choose aother one.", "", KV_MB_OK);
        return -1;
    }
    return 0;
}

void CZV3DAVIPage2::Commit()
{
    if (!m_pStore || !m_bTaken)
        return;
    m_pStore->SetString(ZV3DAviKey("AVI_FILE_PATH"), m_strAviPath);
    m_pStore->SetString(ZV3DAviKey("AVI_FILE_NAME"), m_strAviName);
    m_pStore->SetString(ZV3DAviKey("WAVE_FILE_PATH"), m_strWavePath);
    m_pStore->SetString(ZV3DAviKey("WAVE_FILE_NAME"), m_strWaveName);
    m_pStore->SetInteger(ZV3DAviKey("AVI_FILE_COMPRE"), m_nCompress);
    m_pStore->SetInteger(ZV3DAviKey("WAVE_FILE_ON"), m_nWaveOn);
}

// --- finish page and sheet ---------------------------------------------------

CZV3DAVIPageFinish::CZV3DAVIPageFinish() : CKvWizardPage(ZV3DFinishResource()) {}

bool CZV3DAVIPageFinish::OnSetActive()
{
    GetSheet()->SetWizardButtons(CKvWizardSheet::PSWIZB_BACK | CKvWizardSheet::PSWIZB_NEXT |
                                 CKvWizardSheet::PSWIZB_FINISH);
    return true;
}

bool CZV3DAVIPageFinish::OnWizardFinish()
{
    auto* sheet = dynamic_cast<CZV3DAVISheet*>(GetSheet());
    // Departs from replacing a film of that name without a word: asked
    // first, unless the file dialog that chose it asked; No stays here (Back
    // chooses another name).
    if (sheet && !sheet->GetPage2()->ReplaceAsked() && ZV3DFileExists(sheet->GetPage2()->AviFile()) &&
        KvShowMessage(("The AVI file " + kvfs::NativePath(sheet->GetPage2()->AviFile()) +
                       " already exists.\nDo you want to replace it?")
                          .c_str(),
                      "Create AVI File", KV_MB_YESNO | KV_MB_ICONQUESTION) != KV_IDYES)
        return false;
    // The choices are stored on Finish only: a cancelled wizard keeps the
    // store as it was.
    if (sheet)
        sheet->Commit();
    return true;
}

CZV3DAVISheet::CZV3DAVISheet(const char* caption, QWidget* parent, int firstPage)
    : CKvWizardSheet(caption, parent, firstPage), m_pPage1(new CZV3DAVIPage1()), m_pPage2(new CZV3DAVIPage2()),
      m_pFinish(new CZV3DAVIPageFinish())
{
    AddPage(m_pPage1);
    AddPage(m_pPage2);
    AddPage(m_pFinish);
}

CZV3DAVISheet::~CZV3DAVISheet() = default;

void CZV3DAVISheet::SetStore(CKvSettings* store)
{
    m_pPage1->SetStore(store);
    m_pPage2->SetStore(store);
}

void CZV3DAVISheet::Commit()
{
    m_pPage1->Commit();
    m_pPage2->Commit();
}
