// The line options dialogs of the land-culture and survey-abstract layers:
// one layout of rows, the row and fill rules, the load and the OK.
#include "KvGuiLineOptDlgs.h"

#include "KvColorButton.h"
#include "KvGuiLineButtons.h"
#include "KvGuiPageBinding_p.h"
#include "KvProjectInfo.h"
#include "KvSettings.h"

using namespace kvui;

namespace {

// Rows of check box, width, type and colour (and a fill where the row has
// one), below a heading; `extra` are further controls of the template.
DialogResource RowsLayout(int id, const char* caption, const char* heading, const std::vector<KvLineRow>& rows,
                          const std::vector<Control>& extra, int width)
{
    DialogResource r;
    r.id = id;
    r.caption = caption;
    r.cx = width;
    r.cy = 40 + 22 * static_cast<int>(rows.size()) + 24;
    r.controls.push_back({IDC_STATIC, Kind::Static, heading, 10, 8, 200, 8, 0});
    int y = 28;
    for (const KvLineRow& row : rows) {
        r.controls.push_back({row.plot, Kind::CheckBox, row.text, 10, y, 110, 10, 0});
        r.controls.push_back({row.widthLabel, Kind::Static, "Width:", 124, y + 1, 24, 8, 0});
        r.controls.push_back({row.width, Kind::Button, "WIDTHBTN", 148, y - 1, 38, 12, 0});
        r.controls.push_back({row.typeLabel, Kind::Static, "Type:", 192, y + 1, 22, 8, 0});
        r.controls.push_back({row.type, Kind::Button, "LINEBTN", 214, y - 1, 38, 12, 0});
        r.controls.push_back({row.colorLabel, Kind::Static, "Color:", 258, y + 1, 24, 8, 0});
        r.controls.push_back({row.color, Kind::Button, "FULCLRBTN", 282, y - 1, 38, 12, 0});
        if (row.fillCheck) {
            r.controls.push_back({row.fillCheck, Kind::CheckBox, "Color Fill", 330, y, 50, 10, 0});
            r.controls.push_back({row.fillLabel, Kind::Static, "Color:", 384, y + 1, 24, 8, 0});
            r.controls.push_back({row.fillColor, Kind::Button, "FULCLRBTN", 408, y - 1, 38, 12, 0});
        }
        y += 22;
    }
    r.controls.insert(r.controls.end(), extra.begin(), extra.end());
    r.controls.push_back({IDOK, Kind::Button, "OK", width - 118, y + 6, 50, 14, st::Default});
    r.controls.push_back({IDCANCEL, Kind::Button, "Cancel", width - 62, y + 6, 50, 14, 0});
    return r;
}

} // namespace

// --- the rows ---------------------------------------------------------------------------

CKvGuiLineRowsDlg::CKvGuiLineRowsDlg(const DialogResource& resource, std::vector<KvLineRow> rows, QWidget* parent,
                                     CKvProjectInfo* info)
    : KvDialog(resource, parent)
    , m_rows(std::move(rows))
    , m_pProjInfo(info)
{
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i) {
        OnCommand(m_rows[i].plot, [this, i] { OnPlotRow(i); });
        if (m_rows[i].fillCheck)
            OnCommand(m_rows[i].fillCheck, [this, i] { OnColorFillRow(i); });
    }
}

CKvGuiLineRowsDlg::~CKvGuiLineRowsDlg() = default;

bool CKvGuiLineRowsDlg::IsGIS() const
{
    return m_pProjInfo && m_pProjInfo->GetIsGIS();
}

std::string CKvGuiLineRowsDlg::Key(const KvLineRow& row, const char* suffix) const
{
    return m_strPost + "\\" + m_strUserSet + "\\" + row.prefix + suffix;
}

bool CKvGuiLineRowsDlg::OnInitDialog()
{
    m_buttons.assign(m_rows.size(), Buttons());
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const KvLineRow& row = m_rows[i];
        Buttons& b = m_buttons[i];
        b.color = kvsheet::AttachValueButton(new CKvGuiBasicColorButton, row.color, DLG_BASIC_COLOR, this);
        b.width = kvsheet::AttachValueButton(new CKvGuiLineWidthButton, row.width, DLG_LINE_WIDTH, this);
        b.type = kvsheet::AttachValueButton(new CKvGuiLineTypeButton, row.type, DLG_LINE_TYPE, this);
        if (row.fillCheck)
            b.fill = kvsheet::AttachValueButton(new CKvGuiBasicColorButton, row.fillColor, DLG_BASIC_COLOR, this);
        if (!m_pSettings)
            continue;
        int color = 8, width = 0, type = 0, fill = 8;
        bool plot = true, filled = false;
        if (row.fillCheck) {
            m_pSettings->GetBoolean(Key(row, "COLORFILL_CHECK"), filled);
            m_pSettings->GetInteger(Key(row, "COLORFILL"), fill);
            CheckDlgButton(row.fillCheck, filled);
            b.fill->SetChange(fill);
        }
        m_pSettings->GetInteger(Key(row, "LINE_COLOR"), color);
        m_pSettings->GetInteger(Key(row, "LINE_WIDTH"), width);
        m_pSettings->GetInteger(Key(row, "LINE_TYPE"), type);
        m_pSettings->GetBoolean(Key(row, "POST_LINE"), plot);
        b.color->SetChange(color);
        b.width->SetChange(width);
        b.type->SetChange(type);
        CheckDlgButton(row.plot, plot);
    }
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i)
        OnPlotRow(i);
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i)
        if (m_rows[i].fillCheck)
            OnColorFillRow(i);
    return true;
}

void CKvGuiLineRowsDlg::OnPlotRow(int i)
{
    if (i < 0 || i >= static_cast<int>(m_buttons.size()))
        return;
    const KvLineRow& row = m_rows[i];
    const Buttons& b = m_buttons[i];
    if (IsDlgButtonChecked(row.plot)) {
        b.color->setEnabled(true);
        b.width->setEnabled(true);
        b.type->setEnabled(!IsGIS());
        if (IsGIS())
            EnableItem(row.typeLabel, false);
    } else {
        b.color->setEnabled(false);
        b.width->setEnabled(false);
        b.type->setEnabled(false);
    }
    // A GIS project offers no fill, whether the line is drawn or not; the
    // box keeps the stored state (not unchecked), which OK writes back.
    if (row.fillCheck && IsGIS()) {
        EnableItem(row.fillCheck, false);
        EnableItem(row.fillLabel, false);
        b.fill->setEnabled(false);
    }
}

void CKvGuiLineRowsDlg::OnColorFillRow(int i)
{
    if (i < 0 || i >= static_cast<int>(m_buttons.size()) || !m_buttons[i].fill)
        return;
    m_buttons[i].fill->setEnabled(IsDlgButtonChecked(m_rows[i].fillCheck) && !IsGIS());
}

void CKvGuiLineRowsDlg::OnOK()
{
    if (m_pSettings) {
        for (std::size_t i = 0; i < m_rows.size() && i < m_buttons.size(); ++i) {
            const KvLineRow& row = m_rows[i];
            const Buttons& b = m_buttons[i];
            m_pSettings->SetInteger(Key(row, "LINE_COLOR"), b.color->GetCWTValue());
            m_pSettings->SetInteger(Key(row, "LINE_WIDTH"), b.width->GetCWTValue());
            m_pSettings->SetInteger(Key(row, "LINE_TYPE"), b.type->GetCWTValue());
            m_pSettings->SetBoolean(Key(row, "POST_LINE"), IsDlgButtonChecked(row.plot));
            if (row.fillCheck) {
                m_pSettings->SetBoolean(Key(row, "COLORFILL_CHECK"), IsDlgButtonChecked(row.fillCheck));
                m_pSettings->SetInteger(Key(row, "COLORFILL"), b.fill->GetCWTValue());
            }
        }
    }
    EndDialog(IDOK);
}

// --- land culture ---------------------------------------------------------------------

const std::vector<KvLineRow>& CKvGuiLandCultureLineOptDlg::Rows()
{
    static const std::vector<KvLineRow> rows = {
        {"Plot Political Boundary", IDC_PLOT_POLITICAL, 24179, 24181, 24183, IDC_STATIC, 24180, IDC_STATIC,
         "LC_POLITICAL_", IDC_POLITICAL_FILL, IDC_POLITICAL_FILL_COLOR, IDC_POLITICAL_FILL_LABEL},
        {"Plot Railroad Boundary", IDC_PLOT_RAILROAD, 24186, 24188, 24190, IDC_STATIC, 24187, IDC_STATIC,
         "LC_RAILROAD_", 0, 0, 0},
        {"Plot Transportation Boundary", IDC_PLOT_TRANSPORT, 24193, 24195, 24197, IDC_STATIC, 24194, IDC_STATIC,
         "LC_TRANSPORT_", 0, 0, 0},
        {"Plot Water Feature Boundary", IDC_PLOT_WATER, 24200, 24202, 24204, IDC_STATIC, 24201, IDC_STATIC,
         "LC_WATER_", 0, 0, 0},
        {"Plot Utility Boundary", IDC_PLOT_UTILITY, 24163, 24164, 24165, IDC_STATIC, 24167, IDC_STATIC,
         "LC_UTILITY_", 0, 0, 0},
        {"Plot Misc Boundary", IDC_PLOT_MISC, 24170, 24171, 24172, IDC_STATIC, 24174, IDC_STATIC, "LC_MISC_",
         IDC_MISC_FILL, IDC_MISC_FILL_COLOR, IDC_MISC_FILL_LABEL},
    };
    return rows;
}

namespace {

// The fills of the other four rows, shown but never used: check box, colour
// button and label.
constexpr int kUnusedFills[4][3] = {{24206, 24210, 24211}, {24216, 24217, 24218}, {24219, 24220, 24221},
                                    {24222, 24223, 24224}};

} // namespace

const DialogResource& CKvGuiLandCultureLineOptDlg::Resource()
{
    static const DialogResource r = [] {
        std::vector<Control> unused;
        for (int i = 0; i < 4; ++i) {
            const int y = 28 + 22 * (i + 1);
            const int* ids = kUnusedFills[i];
            unused.push_back({ids[0], Kind::CheckBox, "Color Fill", 330, y, 50, 10, st::Disabled});
            unused.push_back({ids[2], Kind::Static, "Color:", 384, y + 1, 24, 8, st::Disabled});
            unused.push_back({ids[1], Kind::Button, "FULCLRBTN", 408, y - 1, 38, 12, st::Disabled});
        }
        return RowsLayout(IDD, "Land Culture Line Options", "Land Culture Line Options", Rows(), unused, 456);
    }();
    return r;
}

CKvGuiLandCultureLineOptDlg::CKvGuiLandCultureLineOptDlg(QWidget* parent, CKvProjectInfo* info)
    : CKvGuiLineRowsDlg(Resource(), Rows(), parent, info)
{
}

CKvGuiLandCultureLineOptDlg::~CKvGuiLandCultureLineOptDlg() = default;

bool CKvGuiLandCultureLineOptDlg::OnInitDialog()
{
    CKvGuiLineRowsDlg::OnInitDialog();
    // the unused fill buttons show the disabled colour face, not its name
    for (const auto& ids : kUnusedFills) {
        auto* face = new CBitmapButton;
        face->AutoLoad(ids[1], this);
        face->setEnabled(false);
    }
    return true;
}

// --- survey abstract ------------------------------------------------------------------

const std::vector<KvLineRow>& CKvGuiSrvAbsLineOptDlg::Rows()
{
    static const std::vector<KvLineRow> rows = {
        {"Plot Survey Boundary", IDC_PLOT_SURVEY, 24138, 24142, 24146, 24136, 24140, 24144, "SURVEY_", 0, 0, 0},
        {"Plot Section Boundary", IDC_PLOT_SECTION, 23132, 23133, 23134, 23135, 23136, 23137, "SRV_SECTION_", 0, 0,
         0},
        {"Plot Abstract Boundary", IDC_PLOT_ABSTRACT, 24148, 24149, 24150, 24151, 24152, 24153, "ABSTRACT_", 0, 0,
         0},
        {"Plot League Boundary", IDC_PLOT_LEAGUE, 24155, 24156, 24157, 24158, 24159, 24160, "LEAGUE_", 0, 0, 0},
    };
    return rows;
}

const DialogResource& CKvGuiSrvAbsLineOptDlg::Resource()
{
    static const DialogResource r =
        RowsLayout(IDD, "Line Options", "Survey and Abstract Line Options", Rows(), {}, 330);
    return r;
}

CKvGuiSrvAbsLineOptDlg::CKvGuiSrvAbsLineOptDlg(QWidget* parent, CKvProjectInfo* info)
    : CKvGuiLineRowsDlg(Resource(), Rows(), parent, info)
{
}

CKvGuiSrvAbsLineOptDlg::~CKvGuiSrvAbsLineOptDlg() = default;
