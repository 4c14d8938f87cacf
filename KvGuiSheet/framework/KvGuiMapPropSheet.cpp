// The map settings sheet and its page: background colour, the two
// brightness rows and the font list of App\fontList.ini.
#include "KvGuiMapPropSheet.h"

#include "KvColorButton.h"
#include "KvUtRegistry.h"
#include "kvfs.h"

#include <QComboBox>
#include <QSignalBlocker>

using namespace kvui;

namespace {

// Longest font name a line of the list holds.
constexpr std::size_t kMaxFontLine = 99;

// The complete lines of a font list: each ended by a line break (a last
// line without one is not taken), at most 99 characters each.
std::vector<std::string> FontLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.size() > kMaxFontLine)
            line.resize(kMaxFontLine);
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

void FillBrightness(QComboBox* combo, int selected)
{
    if (!combo)
        return;
    const QSignalBlocker quiet(combo);
    combo->clear();
    for (const std::string& row : CKvGuiMapPropPg::BrightnessRows())
        combo->addItem(QString::fromStdString(row));
    combo->setCurrentIndex(selected >= 0 && selected < combo->count() ? selected : -1);
}

} // namespace

// ---------------------------------------------------------------------------
// The page

const DialogResource& CKvGuiMapPropPg::Resource()
{
    static const DialogResource r{
        IDD, "Map Settings", "MS Sans Serif", 8, 200, 112, 0,
        {
            {IDC_STATIC, Kind::GroupBox, "Background", 7, 7, 186, 48, 0},
            {IDC_MAPPROP_BKCOLOR_LABEL, Kind::Static, "Color:", 16, 21, 50, 8, 0},
            {IDC_MAPPROP_BKCOLOR, Kind::Button, "FULCLRBTN", 72, 19, 38, 12, 0},
            {IDC_MAPPROP_BKBRIT_LABEL, Kind::Static, "Brightness:", 16, 38, 50, 8, 0},
            {IDC_MAPPROP_BKBRIT, Kind::ComboBox, "", 72, 36, 60, 120, st::DropList | st::VScroll},
            {IDC_STATIC, Kind::Static, "Polygon Fill Brightness:", 16, 66, 80, 8, 0},
            {IDC_MAPPROP_PFBRIT, Kind::ComboBox, "", 100, 64, 60, 120, st::DropList | st::VScroll},
            {IDC_MAPPROP_TEXTFONT_LABEL, Kind::Static, "Text Font :", 16, 88, 50, 8, 0},
            {IDC_MAPPROP_TEXTFONT, Kind::ComboBox, "", 72, 86, 100, 120, st::DropList | st::VScroll},
        }};
    return r;
}

const std::vector<std::string>& CKvGuiMapPropPg::BrightnessRows()
{
    static const std::vector<std::string> rows{"100%", "90%", "80%", "70%", "60%",
                                               "50%",  "40%", "30%", "20%", "10%"};
    return rows;
}

const std::vector<std::string>& CKvGuiMapPropPg::DefaultFonts()
{
    static const std::vector<std::string> fonts{"Stroke", "Times",       "Helvetica",    "Courier", "Tahoma",
                                                "Arial",  "Arial Black", "Arial Narrow", "Italic",  "Impact"};
    return fonts;
}

std::string CKvGuiMapPropPg::FontListPath()
{
    const std::string home =
        CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetHomePath(), CKvUtRegistry::S_GetHomeKey(), false);
    return kvfs::NativePath(kvfs::JoinPath(home, "App\\fontList.ini"));
}

CKvGuiMapPropPg::CKvGuiMapPropPg()
    : KvPropertyPage(Resource())
{
    OnCommand(IDC_MAPPROP_BKCOLOR, [this] { OnButtonMapPropBkcolor(); });
    Connect(IDC_MAPPROP_BKBRIT, Notify::SelChange, [this] { OnSelchangeComboMapPropBkbrit(); });
    Connect(IDC_MAPPROP_PFBRIT, Notify::SelChange, [this] { OnSelchangeComboMapPropPfbrit(); });
    Connect(IDC_MAPPROP_TEXTFONT, Notify::SelChange, [this] { OnSelchangeComboMapPropTextfont(); });
}

CKvGuiMapPropPg::~CKvGuiMapPropPg() = default;

CKvGuiMapPropSheet* CKvGuiMapPropPg::Sheet() const
{
    return dynamic_cast<CKvGuiMapPropSheet*>(GetParentSheet());
}

bool CKvGuiMapPropPg::OnInitDialog()
{
    CKvGuiMapPropSheet* sheet = Sheet();
    m_pColorButton = new CKvGuiBasicColorButton;
    m_pColorButton->SetDlgType(DLG_BASIC_COLOR);
    m_pColorButton->SetEventType(EVT_POPUP);
    m_pColorButton->AutoLoad(IDC_MAPPROP_BKCOLOR, this);
    m_pColorButton->SetChange(sheet ? sheet->GetBKColor() : 0);

    FillBrightness(Item<QComboBox>(IDC_MAPPROP_BKBRIT), sheet ? sheet->GetBKBrightIndex() : 0);
    FillBrightness(Item<QComboBox>(IDC_MAPPROP_PFBRIT), sheet ? sheet->GetPFBrightIndex() : 3);

    LoadFontList();
    if (auto* fonts = Item<QComboBox>(IDC_MAPPROP_TEXTFONT)) {
        const QSignalBlocker quiet(fonts);
        fonts->setCurrentIndex(fonts->count() > 0 ? 0 : -1);
    }
    ShowItem(IDC_MAPPROP_TEXTFONT, false);
    ShowItem(IDC_MAPPROP_TEXTFONT_LABEL, false);
    return true;
}

int CKvGuiMapPropPg::LoadFontList()
{
    const std::string path = FontListPath();
    std::string text;
    if (!kvfs::ReadFile(path, text)) {
        std::string defaults;
        for (const std::string& name : DefaultFonts())
            defaults += name + "\n";
        kvfs::WriteFileAtomic(path, defaults);
        // a list that still cannot be read is the defaults, not an endless read
        if (!kvfs::ReadFile(path, text))
            text = defaults;
    }
    auto* combo = Item<QComboBox>(IDC_MAPPROP_TEXTFONT);
    if (!combo)
        return 0;
    const QSignalBlocker quiet(combo);
    combo->clear();
    int count = 0;
    for (const std::string& name : FontLines(text)) {
        combo->addItem(QString::fromStdString(name));
        ++count;
    }
    return count;
}

void CKvGuiMapPropPg::OnButtonMapPropBkcolor()
{
    if (CKvGuiMapPropSheet* sheet = Sheet(); sheet && m_pColorButton)
        sheet->SetBKColor(m_pColorButton->GetCWTValue());
}

void CKvGuiMapPropPg::OnSelchangeComboMapPropBkbrit()
{
    if (CKvGuiMapPropSheet* sheet = Sheet())
        sheet->SetBKBrightIndex(Item<QComboBox>(IDC_MAPPROP_BKBRIT)->currentIndex());
}

void CKvGuiMapPropPg::OnSelchangeComboMapPropPfbrit()
{
    if (CKvGuiMapPropSheet* sheet = Sheet())
        sheet->SetPFBrightIndex(Item<QComboBox>(IDC_MAPPROP_PFBRIT)->currentIndex());
}

void CKvGuiMapPropPg::OnSelchangeComboMapPropTextfont()
{
    if (CKvGuiMapPropSheet* sheet = Sheet())
        sheet->SetFontIndex(Item<QComboBox>(IDC_MAPPROP_TEXTFONT)->currentIndex());
}

// ---------------------------------------------------------------------------
// The sheet

CKvGuiMapPropSheet::CKvGuiMapPropSheet(const char* caption, QWidget* parent, int selectPage)
    : KvPropertySheet(caption ? caption : "", parent, selectPage)
{
    m_pPage = new CKvGuiMapPropPg;
    AddPage(m_pPage);
}

CKvGuiMapPropSheet::~CKvGuiMapPropSheet() = default;
