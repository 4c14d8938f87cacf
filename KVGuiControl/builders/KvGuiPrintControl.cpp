// The print and preview settings: map scale and size, the printer's paper
// and orientation, the print scale fitted to the printable area with its
// list, font and colour options.
#include "KvGuiPrintControl.h"

#include "kvfs.h"
#include "kvmsgbox.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <sys/statvfs.h>
#include <unistd.h>

using namespace kvui;

namespace {

// The set-up dialog's printer writes nothing: the print dialog's question
// whether to replace the output file is answered Yes for it, and asked when
// the print is written.
class SetupWritesNothing : public QObject
{
public:
    explicit SetupWritesNothing(QDialog* setup) : m_pSetup(setup) { qApp->installEventFilter(this); }
    ~SetupWritesNothing() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = event->type() == QEvent::Show ? qobject_cast<QMessageBox*>(watched) : nullptr;
        if (box && box->parentWidget() == m_pSetup && box->button(QMessageBox::Yes) &&
            box->text().endsWith("Do you want to overwrite it?"))
            QTimer::singleShot(0, box, [box] { box->button(QMessageBox::Yes)->click(); });
        return false;
    }

private:
    QDialog* m_pSetup;
};

} // namespace

bool CKvGuiPrintControl::m_bTTFont = true;
bool CKvGuiPrintControl::m_bColor = true;
bool CKvGuiPrintControl::m_bGray = false;
bool CKvGuiPrintControl::m_bIsCGM = false;
bool CKvGuiPrintControl::m_bLandscape = false;
bool CKvGuiPrintControl::m_bPrintLandscape = false;
int CKvGuiPrintControl::m_nMapScale = 0;
int CKvGuiPrintControl::m_nOrigScale = 0;
int CKvGuiPrintControl::m_nPrintScale = 0;
float CKvGuiPrintControl::m_fMargin = 1.0f;
float CKvGuiPrintControl::m_fPrintBoundWidth = 36.0f;
float CKvGuiPrintControl::m_fPrintBoundHeight = 36.0f;

namespace {

constexpr double kFeetPerMetre = 3.28083333;
constexpr double kInchesPerTenthMillimetre = 0.00394;

// The print dialog's own name of its PDF file printer.
const char* const kPdfPrinter = "Print to File (PDF)";

const char* const kMapFeet[] = {"1000", "2000", "4000", "8000", "16000", "32000", "64000"};
const char* const kMapMetres[] = {"12500", "25000", "50000", "100000", "200000", "400000", "800000"};
const char* const kPrintFeet[] = {"1000", "2000", "4000", "8000", "16000", "32000", "64000", "128000", "256000", "512000"};
const char* const kPrintMetres[] = {"12500",  "25000",  "50000",   "100000",  "200000",
                                    "400000", "800000", "1600000", "3200000", "6400000"};

std::string General(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

} // namespace

const DialogResource& CKvGuiPrintControl::Resource()
{
    static const DialogResource r{
        IDD, "Print / Preview Dialog", "MS Sans Serif", 8, 250, 250, st::ModalFrame | st::SysMenu,
        {
            {IDC_STATIC, Kind::GroupBox, "Map", 7, 4, 236, 56, 0},
            {IDC_MAP_LEFT, Kind::Static, "1 Inch =", 14, 17, 34, 8, 0},
            {IDC_MAP_SCALE, Kind::ComboBox, "", 50, 15, 80, 80, st::DropDown | st::VScroll},
            {IDC_MAP_RIGHT, Kind::Static, "Feet", 136, 17, 40, 8, 0},
            {IDC_STATIC, Kind::Static, "Width", 14, 33, 22, 8, 0},
            {IDC_MAP_WIDTH, Kind::Edit, "", 38, 31, 50, 12, st::ReadOnly},
            {IDC_STATIC, Kind::Static, "Height", 100, 33, 24, 8, 0},
            {IDC_MAP_HEIGHT, Kind::Edit, "", 126, 31, 50, 12, st::ReadOnly},
            {IDC_STATIC, Kind::Static, "Inches", 180, 33, 22, 8, 0},
            {IDC_MAP_LANDSCAPE, Kind::RadioButton, "Landscape", 14, 46, 60, 10, st::Group | st::Hidden},
            {IDC_MAP_PORTRAIT, Kind::RadioButton, "Portrait", 100, 46, 60, 10, st::Hidden},
            {IDC_STATIC, Kind::GroupBox, "Printer", 7, 62, 236, 100, 0},
            {IDC_PRINTER, Kind::Static, "Static", 14, 73, 222, 8, st::Center},
            {IDC_STATIC, Kind::Static, "Size", 14, 87, 20, 8, 0},
            {IDC_FORM, Kind::Edit, "", 38, 85, 100, 12, st::ReadOnly},
            {IDC_PRINT_LEFT, Kind::Static, "1 Inch =", 14, 103, 34, 8, 0},
            {IDC_PRINT_SCALE, Kind::ComboBox, "", 50, 101, 80, 80, st::DropDown | st::VScroll},
            {IDC_PRINT_RIGHT, Kind::Static, "Feet", 136, 103, 40, 8, 0},
            {IDC_PRINT_LANDSCAPE, Kind::RadioButton, "Landscape", 14, 118, 60, 10, st::Group},
            {IDC_PRINT_PORTRAIT, Kind::RadioButton, "Portrait", 100, 118, 60, 10, 0},
            {29291, Kind::Static, "Width", 14, 133, 22, 8, 0},
            {IDC_PRINT_WIDTH, Kind::Edit, "", 38, 131, 50, 12, st::ReadOnly},
            {29292, Kind::Static, "Height", 100, 133, 24, 8, 0},
            {IDC_PRINT_HEIGHT, Kind::Edit, "", 126, 131, 50, 12, st::ReadOnly},
            {IDC_STATIC, Kind::Static, "Inches", 180, 133, 22, 8, 0},
            {IDC_CHANGE_PRINTER, Kind::Button, "Change Printer ...", 14, 146, 80, 13, 0},
            {IDC_STATIC, Kind::GroupBox, "Text", 7, 164, 116, 58, 0},
            {IDC_STROKE, Kind::RadioButton, "Stroke Font", 14, 175, 80, 10, st::Group},
            {IDC_TRUETYPE, Kind::RadioButton, "True Type Font", 14, 188, 80, 10, 0},
            {29301, Kind::Static, "Minimal Font Size", 14, 204, 62, 8, 0},
            {IDC_MIN_FONT, Kind::Edit, "", 80, 202, 30, 12, st::Number},
            {IDC_STATIC, Kind::GroupBox, "Color Option", 127, 164, 116, 58, 0},
            {IDC_COLOR, Kind::RadioButton, "Color", 134, 175, 80, 10, st::Group},
            {IDC_BW, Kind::RadioButton, "Black && White", 134, 188, 80, 10, 0},
            {IDC_GRAY, Kind::CheckBox, "Print in Grayscale", 134, 204, 90, 10, 0},
            {IDOK, Kind::Button, "OK", 134, 230, 50, 14, st::Default},
            {IDCANCEL, Kind::Button, "Cancel", 193, 230, 50, 14, 0},
        }};
    return r;
}

CKvGuiPrintControl::CKvGuiPrintControl(QPrinter* printer, QWidget* parent)
    : KvDialog(Resource(), parent)
    , m_pPrinter(printer)
{
    if (printer)
        m_strDeviceName = S_PrinterName(printer);
    Connect(IDC_MAP_SCALE, Notify::Changed, [this] {
        SetScale(std::atoi(GetDlgItemText(IDC_MAP_SCALE).c_str()));
        RefreshMapWidthHeight();
    });
    Connect(IDC_MAP_SCALE, Notify::SelChange, [this] {
        SetScale(Item<QComboBox>(IDC_MAP_SCALE)->currentText().toInt());
        RefreshMapWidthHeight();
    });
    Connect(IDC_PRINT_SCALE, Notify::SelChange, [this] {
        SetPrintScale(Item<QComboBox>(IDC_PRINT_SCALE)->currentText().toInt(), true);
        RefreshPrintWidthHeight();
    });
    Connect(IDC_PRINT_SCALE, Notify::Changed, [this] {
        SetPrintScale(std::atoi(GetDlgItemText(IDC_PRINT_SCALE).c_str()), false);
        RefreshPrintWidthHeight();
    });
    OnCommand(IDC_PRINT_LANDSCAPE, [this] { OnPrintOrientation(true); });
    OnCommand(IDC_PRINT_PORTRAIT, [this] { OnPrintOrientation(false); });
    OnCommand(IDC_CHANGE_PRINTER, [this] { OnChangePrinter(); });
    OnCommand(IDC_STROKE, [this] { EnableItem(IDC_MIN_FONT, false); });
    OnCommand(IDC_TRUETYPE, [this] { EnableItem(IDC_MIN_FONT, true); });
    Connect(IDC_MIN_FONT, Notify::Changed, [this] {
        const std::string text = GetDlgItemText(IDC_MIN_FONT);
        if (!text.empty())
            m_nMinimalFontSize = std::atoi(text.c_str());
    });
}

void CKvGuiPrintControl::SetScale(int scale)
{
    m_nMapScale = scale;
    if (m_nUnit == 0)
        m_nLastFeetScale = scale;
    else if (m_nUnit == 1)
        m_nLastMetreScale = scale;
}

int CKvGuiPrintControl::CalculateScaleClosed()
{
    long w = static_cast<long>(m_Bounds.m_dMaxX - m_Bounds.m_dMinX);
    long h = static_cast<long>(m_Bounds.m_dMaxY - m_Bounds.m_dMinY);
    if (m_nUnit == 1) {
        w = static_cast<long>(w * kFeetPerMetre);
        h = static_cast<long>(h * kFeetPerMetre);
    }
    const long f = static_cast<long>(std::min(w, h) / m_fPrintBoundHeight);
    if (f > 0 && (m_nUnit == 0 || m_nUnit == 1)) {
        const long limits[] = {1000, 2000, 4000, 8000, 16000, 32000};
        int step = 6;
        for (int i = 0; i < 6; ++i)
            if (f <= limits[i]) {
                step = i;
                break;
            }
        m_nMapScale = std::atoi(m_nUnit == 0 ? kMapFeet[step] : kMapMetres[step]);
    }
    SetScale(m_nMapScale);
    return m_nMapScale;
}

void CKvGuiPrintControl::SelectMapScale(int, int)
{
    const int last = m_nUnit == 0 ? m_nLastFeetScale : m_nLastMetreScale;
    auto* combo = Item<QComboBox>(IDC_MAP_SCALE);
    QSignalBlocker quiet(combo);
    const int index = combo->findText(QString::number(last));
    if (index >= 0)
        combo->setCurrentIndex(index);
    else
        combo->setEditText(QString::number(last));
    m_bLandscape = IsDlgButtonChecked(IDC_MAP_LANDSCAPE);
}

bool CKvGuiPrintControl::SelectPrintScale(int scale, int unit)
{
    if (unit != 0 && unit != 1)
        return false;
    const int count = 10;
    const char* const* list = unit == 0 ? kPrintFeet : kPrintMetres;
    const int highest = unit == 0 ? 512000 : 800000;
    auto* combo = Item<QComboBox>(IDC_PRINT_SCALE);
    int chosen = -1;
    for (int i = 0; i < count; ++i) {
        const int value = std::atoi(list[i]);
        if (value <= scale && value <= highest)
            chosen = value;
    }
    if (chosen < 0) {
        combo->setEditText(QString::number(scale));
        return false;
    }
    combo->setCurrentIndex(combo->findText(QString::number(chosen)));
    return true;
}

void CKvGuiPrintControl::SetOrientation()
{
    const bool portrait = m_Bounds.m_dMaxY - m_Bounds.m_dMinY > m_Bounds.m_dMaxX - m_Bounds.m_dMinX;
    CheckDlgButton(IDC_MAP_PORTRAIT, portrait);
    CheckDlgButton(IDC_MAP_LANDSCAPE, !portrait);
}

void CKvGuiPrintControl::SetMapSize()
{
    if (m_nMapScale == 0)
        KvShowMessage("Unknown map scale", "", KV_MB_OK);
}

void CKvGuiPrintControl::RefreshMapWidthHeight()
{
    if (m_nMapScale <= 0) {
        // No map scale, no size on paper: the boxes stay empty.
        m_fMapWidth = m_fMapHeight = 0.0f;
        SetOrientation();
        SetDlgItemText(IDC_MAP_WIDTH, "");
        SetDlgItemText(IDC_MAP_HEIGHT, "");
        return;
    }
    m_fMapWidth = static_cast<float>((m_Bounds.m_dMaxX - m_Bounds.m_dMinX) / m_nMapScale);
    m_fMapHeight = static_cast<float>((m_Bounds.m_dMaxY - m_Bounds.m_dMinY) / m_nMapScale);
    if (m_nUnit == 1) {
        m_fMapWidth = static_cast<float>(m_fMapWidth * 12 * kFeetPerMetre);
        m_fMapHeight = static_cast<float>(m_fMapHeight * 12 * kFeetPerMetre);
    }
    SetOrientation();
    const bool landscape = IsDlgButtonChecked(IDC_MAP_LANDSCAPE);
    const float larger = std::max(m_fMapWidth, m_fMapHeight), smaller = std::min(m_fMapWidth, m_fMapHeight);
    SetDlgItemText(IDC_MAP_WIDTH, General(landscape ? larger : smaller));
    SetDlgItemText(IDC_MAP_HEIGHT, General(landscape ? smaller : larger));
}

void CKvGuiPrintControl::PopulatePrintingScale()
{
    auto* combo = Item<QComboBox>(IDC_PRINT_SCALE);
    QSignalBlocker quiet(combo);
    combo->clear();
    for (const char* s : m_nUnit == 1 ? kPrintMetres : kPrintFeet)
        combo->addItem(s);
    if (m_nUnit == 1) {
        SetDlgItemText(IDC_MAP_LEFT, "1");
        SetDlgItemText(IDC_MAP_RIGHT, "Meters");
    }
}

bool CKvGuiPrintControl::AddNewPrintScale(float scale)
{
    if (scale < 0)
        return false;
    auto* combo = Item<QComboBox>(IDC_PRINT_SCALE);
    QSignalBlocker quiet(combo);
    const QString text = QString::number(static_cast<long long>(scale));
    std::vector<long long> values;
    bool present = false;
    for (int i = 0; i < combo->count(); ++i) {
        values.push_back(combo->itemText(i).toLongLong());
        present = present || combo->itemText(i) == text;
    }
    if (!present)
        values.push_back(text.toLongLong());
    std::sort(values.begin(), values.end());
    const QString edit = combo->currentText();
    combo->clear();
    for (long long v : values)
        combo->addItem(QString::number(v));
    combo->setEditText(edit);
    return true;
}

void CKvGuiPrintControl::SetPrintScale(int scale, bool show)
{
    m_nPrintScale = scale;
    if (!show)
        return;
    auto* combo = Item<QComboBox>(IDC_PRINT_SCALE);
    AddNewPrintScale(static_cast<float>(scale));
    QSignalBlocker quiet(combo);
    combo->setCurrentIndex(combo->findText(QString::number(scale)));
    combo->setEditText(QString::number(scale));
}

void CKvGuiPrintControl::SetPrintPageSize(float width, float height)
{
    m_fPrintedWidth = width;
    m_fPrintedHeight = height;
    SetDlgItemText(IDC_PRINT_WIDTH, General(width));
    SetDlgItemText(IDC_PRINT_HEIGHT, General(height));
}

void CKvGuiPrintControl::RefreshPrintWidthHeight()
{
    if (m_nPrintScale <= 0) {
        m_fPrintedWidth = m_fPrintedHeight = 0.0f;
        SetDlgItemText(IDC_PRINT_WIDTH, "");
        SetDlgItemText(IDC_PRINT_HEIGHT, "");
        return;
    }
    double w = 0.0, h = 0.0;
    ExtentOnPaperUnits(w, h);
    SetPrintPageSize(static_cast<float>(w / m_nPrintScale), static_cast<float>(h / m_nPrintScale));
}

void CKvGuiPrintControl::ExtentOnPaperUnits(double& width, double& height) const
{
    width = m_Bounds.m_dMaxX - m_Bounds.m_dMinX;
    height = m_Bounds.m_dMaxY - m_Bounds.m_dMinY;
    // A metre map's print scale is 1 : N like its list, so its extent is
    // taken in inches (N inches of ground per inch of paper); a feet map's
    // scale stays 1 inch = N feet.
    if (m_nUnit == 1) {
        width *= 12 * kFeetPerMetre;
        height *= 12 * kFeetPerMetre;
    }
}

void CKvGuiPrintControl::SetScaleToFit(float)
{
    if (m_bInitialised)
        PopulatePrintingScale();
    double w = 0.0, h = 0.0;
    ExtentOnPaperUnits(w, h);
    double a = m_fPrintBoundWidth - m_fMargin;
    double b = m_fPrintBoundHeight - m_fMargin;
    if (m_bPrintLandscape != m_bPrinterLandscape)
        std::swap(a, b);
    const long e = static_cast<long>(m_bPrintLandscape ? h / b : w / a);
    const long g = e < 1000 ? 1 : e < 10000 ? 10 : e < 100000 ? 100 : e < 1000000 ? 1000 : 1;
    const long s0 = e / g * g;
    long s = s0, last = s0;
    double pw = 0, ph = 0;
    // The search needs positive scales: a map without extent fits any.
    for (long j = 1; s > 0; ++j) {
        AddNewPrintScale(static_cast<float>(s));
        pw = w / s;
        ph = h / s;
        if (pw > a || ph > b)
            break;
        last = s;
        s = s0 - j * g;
    }
    if (s <= 0)
        s = std::max(last, 1L);
    long p = last;
    for (long i = 0; i < 100; ++i) {
        pw = w / s;
        ph = h / s;
        if (pw < a && ph < b) {
            p = s;
            break;
        }
        s += i * g;
    }
    SetPrintScale(static_cast<int>(p), true);
    SetPrintPageSize(static_cast<float>(pw), static_cast<float>(ph));
}

std::string CKvGuiPrintControl::S_PrinterName(const QPrinter* printer)
{
    if (!printer)
        return std::string();
    if (printer->outputFormat() == QPrinter::PdfFormat)
        return kPdfPrinter;
    return printer->printerName().toStdString();
}

std::string CKvGuiPrintControl::S_PrintFailure(const QPrinter* printer, bool begun)
{
    const bool toFile = printer && printer->outputFormat() == QPrinter::PdfFormat &&
                        !printer->outputFileName().isEmpty();
    if (!toFile)
        return begun ? std::string() : "The printer could not start the job.";
    const std::string file = printer->outputFileName().toStdString();
    std::string folder = file.substr(0, file.find_last_of('/') + 1);
    if (folder.empty())
        folder = ".";
    if (!begun) {
        const bool exists = kvfs::AccessOf(file, F_OK) == 0;
        const int cause = kvfs::AccessOf(exists ? file : folder, W_OK) == 0 ? 0 : errno;
        return file + " could not be written: " + (cause ? std::strerror(cause) : "it cannot be opened") + ".";
    }
    // A PDF file ends with its end-of-file marker; a file the system will
    // not read back is said with the cause, one that is gone as not whole.
    std::string tail;
    int unread = 0;
    if (FILE* f = kvfs::OpenFile(file, "rb")) {
        if (std::fseek(f, -64, SEEK_END) != 0)
            std::rewind(f);
        char buffer[64];
        errno = 0;
        tail.assign(buffer, std::fread(buffer, 1, sizeof buffer, f));
        unread = std::ferror(f) ? (errno != 0 ? errno : EIO) : 0;
        std::fclose(f);
    } else if (errno != ENOENT) {
        unread = errno;
    }
    if (unread)
        return file + " could not be read back: " + std::strerror(unread) + ".";
    if (tail.find("%%EOF") != std::string::npos)
        return std::string();
    struct statvfs room {};
    const bool full = kvfs::FileSystemOf(folder, room) == 0 && room.f_bavail == 0;
    return file + " could not be written whole" + (full ? std::string(": ") + std::strerror(ENOSPC) : std::string()) +
           ".";
}

void CKvGuiPrintControl::S_PrepareSetupDialog(QPrintDialog& dialog)
{
    // The set-up dialog keeps "Print to File": here the PDF printer is the
    // file printer, and without it a desktop with no print server offers no
    // printer at all.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    dialog.setWindowTitle("Print Setup");
    // Its button sets the printer up; it prints nothing.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText("OK");
}

bool CKvGuiPrintControl::S_RunPrinterSetup(QPrinter* printer, QWidget* parent)
{
    if (!printer)
        return false;
    QPrintDialog setup(printer, parent);
    S_PrepareSetupDialog(setup);
    const SetupWritesNothing asksAtPrint(&setup);
    return setup.exec() == QDialog::Accepted;
}

void CKvGuiPrintControl::ShowPrinterConfiguration()
{
    if (!m_pPrinter) {
        KvShowMessage("Unable to communicate with the printer", "", KV_MB_OK);
        return;
    }
    m_strDeviceName = S_PrinterName(m_pPrinter);
    const QPageLayout layout = m_pPrinter->pageLayout();
    m_strFormName = layout.pageSize().name().toStdString();
    m_bPrinterLandscape = layout.orientation() == QPageLayout::Landscape;
    // the printer's own orientation, not the map's: a wide map on a portrait
    // printer is fitted to the page width until Landscape is chosen
    m_bPrintLandscape = m_bPrinterLandscape;
    const QSizeF paper = layout.pageSize().size(QPageSize::Millimeter); // portrait width x length
    const double width = paper.width() * 10 * kInchesPerTenthMillimetre;
    const double length = paper.height() * 10 * kInchesPerTenthMillimetre;
    m_fPrintBoundWidth = static_cast<float>(m_bPrinterLandscape ? length : width);
    m_fPrintBoundHeight = static_cast<float>(m_bPrinterLandscape ? width : length);
    CheckDlgButton(IDC_PRINT_LANDSCAPE, m_bPrinterLandscape);
    CheckDlgButton(IDC_PRINT_PORTRAIT, !m_bPrinterLandscape);
    SetPrintPageSize(m_fPrintBoundWidth, m_fPrintBoundHeight);
    if (m_bPrintMode) {
        SetDlgItemText(IDC_MIN_FONT, "10");
        m_nMinimalFontSize = 10;
    } else {
        SetDlgItemText(IDC_MIN_FONT, "NA");
        m_nMinimalFontSize = 0;
        EnableItem(IDC_MIN_FONT, false);
    }
    SetDlgItemText(IDC_FORM, m_strFormName);
    SetDlgItemText(IDC_PRINTER, m_strDeviceName);
}

void CKvGuiPrintControl::OnPrintOrientation(bool landscape)
{
    m_bPrintLandscape = landscape;
    CheckDlgButton(landscape ? IDC_PRINT_PORTRAIT : IDC_PRINT_LANDSCAPE, false);
    CheckDlgButton(landscape ? IDC_PRINT_LANDSCAPE : IDC_PRINT_PORTRAIT, true);
    if (m_bInitialised)
        SetScaleToFit(0.0f);
    SetPrintPageSize(m_fPrintedWidth, m_fPrintedHeight);
}

void CKvGuiPrintControl::OnChangePrinter()
{
    if (!S_RunPrinterSetup(m_pPrinter, this))
        return;
    m_bPrinterSetup = true;
    ShowPrinterConfiguration();
    OnPrintOrientation(m_bPrintLandscape);
}

bool CKvGuiPrintControl::OnInitDialog()
{
    auto* map = Item<QComboBox>(IDC_MAP_SCALE);
    {
        QSignalBlocker quiet(map);
        map->clear();
        for (const char* s : m_nUnit == 1 ? kMapMetres : kMapFeet)
            map->addItem(s);
    }
    if (m_nUnit == 1) {
        SetDlgItemText(IDC_MAP_LEFT, "1");
        SetDlgItemText(IDC_MAP_RIGHT, "Meters");
    }
    PopulatePrintingScale();
    const int last = m_nUnit == 0 ? m_nLastFeetScale : m_nLastMetreScale;
    if (m_nMapScale == 0 || last == 0)
        CalculateScaleClosed();
    SelectMapScale(0, 0);
    RefreshMapWidthHeight();
    m_nOrigScale = m_nMapScale;
    CheckDlgButton(IDC_TRUETYPE, true);
    CheckDlgButton(IDC_COLOR, true);
    CheckDlgButton(IDC_GRAY, false);
    if (!m_bIsCGM) {
        ShowItem(IDC_MAP_LANDSCAPE, false);
        ShowItem(IDC_MAP_PORTRAIT, false);
    }
    ShowPrinterConfiguration();
    SetScaleToFit(0.0f);
    m_bInitialised = true;
    return true;
}

void CKvGuiPrintControl::OnOK()
{
    // A print scale that is no positive number gives the print no size:
    // refused.  The map scale only shows the map's size (empty at 0); a map
    // too small for any listed map scale still prints at its print scale.
    if (m_nPrintScale <= 0) {
        KvShowMessage("Unknown print scale", "", KV_MB_OK);
        GetDlgItem(IDC_PRINT_SCALE)->setFocus();
        return;
    }
    m_bLandscape = IsDlgButtonChecked(IDC_MAP_LANDSCAPE);
    m_bTTFont = IsDlgButtonChecked(IDC_TRUETYPE);
    m_bColor = IsDlgButtonChecked(IDC_COLOR);
    m_bBlackWhite = IsDlgButtonChecked(IDC_BW);
    m_bGray = IsDlgButtonChecked(IDC_GRAY);
    EndDialog(IDOK);
}

void CKvGuiPrintControl::OnCancel()
{
    m_nMapScale = m_nOrigScale;
    EndDialog(IDCANCEL);
}
