// The report option dialogs, the about box and the loading box.
#include "RptConfig_p.h"

#include "kvmsgbox.h"

#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

using namespace kvui;

namespace {

// The column of check boxes inside a group box.
std::vector<Control> Column(const char* group, int groupHeight, const std::vector<std::pair<int, const char*>>& boxes,
                            const std::vector<std::uint64_t>& styles)
{
    std::vector<Control> controls{{IDC_STATIC, Kind::GroupBox, group, 7, 7, 120, groupHeight, 0}};
    for (size_t i = 0; i < boxes.size(); ++i)
        controls.push_back({boxes[i].first, Kind::CheckBox, boxes[i].second, 15, 20 + 13 * int(i), 105, 10,
                            i < styles.size() ? styles[i] : 0});
    return controls;
}

void AddButtons(std::vector<Control>& controls, int y)
{
    controls.push_back({IDOK, Kind::Button, "OK", 135, y, 50, 14, st::Default});
    controls.push_back({IDCANCEL, Kind::Button, "Cancel", 135, y + 18, 50, 14, 0});
}

// A picture of the library: the product name on a blue field.
QPixmap ProductPicture(int width, int height)
{
    QPixmap picture(width, height);
    picture.fill(QColor(0, 51, 102));
    QPainter painter(&picture);
    painter.setPen(Qt::white);
    QFont font("Times New Roman");
    font.setPixelSize(height / 4);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(picture.rect(), Qt::AlignCenter, "TAMBRIN\nReport");
    return picture;
}

void ShowPicture(KvDialog& dialog, int id)
{
    if (auto* label = dialog.Item<QLabel>(id)) {
        const QSize size = label->size().isEmpty() ? QSize(96, 96) : label->size();
        label->setPixmap(ProductPicture(size.width(), size.height()));
    }
}

QFont LoadingFont(int height, bool underline, bool italic)
{
    QFont font("Times New Roman");
    font.setStyleHint(QFont::Serif, QFont::PreferQuality);
    font.setPixelSize(height);
    font.setWeight(QFont::Normal);
    font.setUnderline(underline);
    font.setItalic(italic);
    return font;
}

} // namespace

// ---------------------------------------------------------------------------
// The option dialogs

CKvRptOptDlg::CKvRptOptDlg(const DialogResource& resource, std::vector<int> boxes, QWidget* parent)
    : KvDialog(resource, parent)
    , m_boxes(std::move(boxes))
{
}

std::vector<int*> CKvRptOptDlg::FlagTable()
{
    std::vector<int*> table;
    for (size_t i = 0; i < m_boxes.size(); ++i)
        table.push_back(&m_nFlags[i]);
    return table;
}

bool CKvRptOptDlg::OnInitDialog()
{
    for (size_t i = 0; i < m_boxes.size(); ++i)
        CheckDlgButton(m_boxes[i], m_nFlags[i] == 1);
    return true;
}

void CKvRptOptDlg::ReadBoxes()
{
    for (size_t i = 0; i < m_boxes.size(); ++i)
        m_nFlags[i] = IsDlgButtonChecked(m_boxes[i]) ? 1 : 0;
}

bool CKvRptOptDlg::AnyChecked(int count) const
{
    for (int i = 0; i < count && i < int(m_boxes.size()); ++i)
        if (IsDlgButtonChecked(m_boxes[i]))
            return true;
    return false;
}

bool CKvRptOptDlg::Accepts() const
{
    return true;
}

void CKvRptOptDlg::OnOK()
{
    if (!Accepts()) {
        KvShowMessage(rptconfig::kNoneChecked, "Warning", KV_MB_OK);
        return;
    }
    ReadBoxes();
    EndDialog(IDOK);
}

const DialogResource& CKvFullLeaseOptDlg::Resource()
{
    static const DialogResource r = [] {
        DialogResource d{IDD, "Full Lease", "MS Sans Serif", 8, 195, 127, st::ModalFrame | st::SysMenu, {}};
        d.controls = Column("Full Lease Report", 113,
                            {{7000, "Lessee"},
                             {7001, "Bid"},
                             {7002, "Operating Rights"},
                             {7003, "Designated Operator"},
                             {7004, "Production"},
                             {7014, "Lease Remarks"},
                             {7015, "Lease Statistics"},
                             {7016, "Comments"}},
                            {});
        d.controls.push_back({IDC_STATIC, Kind::GroupBox, "Production By", 132, 7, 58, 44, 0});
        d.controls.push_back({IDC_YEARLY, Kind::RadioButton, "Yearly", 138, 20, 48, 10, st::Group});
        d.controls.push_back({IDC_MONTHLY, Kind::RadioButton, "Monthly", 138, 34, 48, 10, 0});
        AddButtons(d.controls, 76);
        return d;
    }();
    return r;
}

CKvFullLeaseOptDlg::CKvFullLeaseOptDlg(QWidget* parent)
    : CKvRptOptDlg(Resource(), {7000, 7001, 7002, 7003, 7004, 7014, 7015, 7016}, parent)
{
    OnCommand(IDC_PRODUCTION, [this] { EnableRadios(); });
}

bool CKvFullLeaseOptDlg::OnInitDialog()
{
    CKvRptOptDlg::OnInitDialog();
    CheckDlgButton(IDC_YEARLY, m_nRadio == 0);
    CheckDlgButton(IDC_MONTHLY, m_nRadio == 1);
    EnableRadios();
    return true;
}

void CKvFullLeaseOptDlg::EnableRadios()
{
    const bool production = IsDlgButtonChecked(IDC_PRODUCTION);
    EnableItem(IDC_YEARLY, production);
    EnableItem(IDC_MONTHLY, production);
}

void CKvFullLeaseOptDlg::OnOK()
{
    ReadBoxes();
    m_nRadio = IsDlgButtonChecked(IDC_YEARLY) ? 0 : IsDlgButtonChecked(IDC_MONTHLY) ? 1 : -1;
    EndDialog(IDOK);
}

const DialogResource& CKvAllReportOptDlg::Resource()
{
    static const DialogResource r = [] {
        DialogResource d{IDD, "All Report", "MS Sans Serif", 8, 195, 108, st::ModalFrame | st::SysMenu, {}};
        d.controls = Column("All Report", 100,
                            {{7007, "Lease"},
                             {7008, "Well"},
                             {7009, "Platform"},
                             {7010, "Bid"},
                             {7012, "Operating Rights"},
                             {7013, "Designated Operator"},
                             {7011, "Pipeline"}},
                            {});
        AddButtons(d.controls, 62);
        return d;
    }();
    return r;
}

CKvAllReportOptDlg::CKvAllReportOptDlg(QWidget* parent)
    : CKvRptOptDlg(Resource(), {7007, 7008, 7009, 7010, 7012, 7013, 7011}, parent)
{
}

const DialogResource& CKvWellListOptDlg::Resource()
{
    static const DialogResource r = [] {
        DialogResource d{IDD, "Well List Report", "MS Sans Serif", 8, 195, 134, st::ModalFrame | st::SysMenu, {}};
        d.controls = Column("Well", 126,
                            {{1120, "Location"},
                             {1121, "Directional"},
                             {1122, "Production"},
                             {1123, "Completion"},
                             {IDC_PLATFORM, "Platform"},
                             {1132, "Logs"},
                             {1133, "Velocity"},
                             {1134, "Tops"},
                             {IDC_CREATE_MAP, "Create for map"}},
                            {0, 0, 0, 0, st::Hidden, 0, 0, 0, st::Hidden});
        AddButtons(d.controls, 88);
        return d;
    }();
    return r;
}

CKvWellListOptDlg::CKvWellListOptDlg(QWidget* parent)
    : CKvRptOptDlg(Resource(), {1120, 1121, 1122, 1123, IDC_PLATFORM, 1132, 1133, 1134, IDC_CREATE_MAP}, parent)
{
}

bool CKvWellListOptDlg::OnInitDialog()
{
    CKvRptOptDlg::OnInitDialog();
    EnableItem(IDC_PLATFORM, m_bPlatformEnabled);
    EnableItem(IDC_CREATE_MAP, m_bCreateMapEnabled);
    return true;
}

const DialogResource& CKvLeaseListOptDlg::Resource()
{
    static const DialogResource r = [] {
        DialogResource d{IDD, "Lease List Report", "MS Sans Serif", 8, 195, 108, st::ModalFrame | st::SysMenu, {}};
        d.controls = Column("Lease", 100,
                            {{1125, "History"},
                             {1126, "Lessee"},
                             {1127, "Operating Right"},
                             {1131, "Designated Operator"},
                             {1128, "Production"},
                             {1129, "Bid History"},
                             {IDC_CREATE_MAP, "Create for map"}},
                            {0, 0, 0, 0, 0, 0, st::Hidden});
        AddButtons(d.controls, 62);
        return d;
    }();
    return r;
}

CKvLeaseListOptDlg::CKvLeaseListOptDlg(QWidget* parent)
    : CKvRptOptDlg(Resource(), {1125, 1126, 1127, 1131, 1128, 1129, IDC_CREATE_MAP}, parent)
{
}

bool CKvLeaseListOptDlg::OnInitDialog()
{
    CKvRptOptDlg::OnInitDialog();
    EnableItem(IDC_CREATE_MAP, m_bCreateMapEnabled);
    return true;
}

// ---------------------------------------------------------------------------
// About box

const DialogResource& CKvRptAboutDlg::Resource()
{
    static const DialogResource r{IDD,
                                  "",
                                  "MS Sans Serif",
                                  8,
                                  250,
                                  150,
                                  st::ModalFrame,
                                  {
                                      {IDC_PICTURE, Kind::Picture, "", 7, 7, 60, 60, 0},
                                      {IDC_TEXT, Kind::Static, "", 75, 7, 168, 115, 0},
                                      {IDOK, Kind::Button, "OK", 100, 129, 50, 14, st::Default},
                                  }};
    return r;
}

CKvRptAboutDlg::CKvRptAboutDlg(std::string updated, QWidget* parent)
    : KvDialog(Resource(), parent)
    , m_strUpdated(std::move(updated))
{
}

std::string CKvRptAboutDlg::Text(const std::string& updated)
{
    return std::string("TAMBRIN Report ") + "14(14.1.2) \n(build on 01/30/2014)" +
           "\nCopyright (C) Korvane. All rights reserved." + "\n\nLast Updated Date: " + updated +
           "\n\nKorvane Support\nsupport@korvane.example";
}

bool CKvRptAboutDlg::OnInitDialog()
{
    SetDlgItemText(IDC_TEXT, Text(m_strUpdated));
    ShowPicture(*this, IDC_PICTURE);
    return true;
}

// ---------------------------------------------------------------------------
// Loading box

const DialogResource& CKvLoadingDlg::Resource()
{
    static const DialogResource r{IDD,
                                  "LOADING...",
                                  "MS Sans Serif",
                                  8,
                                  230,
                                  190,
                                  st::ModalFrame,
                                  {
                                      {IDC_PICTURE, Kind::Picture, "", 7, 7, 70, 70, 0},
                                      {IDC_TITLE, Kind::Static, "", 7, 82, 80, 60, 0},
                                      {IDC_OUTPUTS, Kind::Static, "", 92, 7, 130, 45, 0},
                                      {IDC_KINDS, Kind::Static, "", 92, 55, 130, 130, 0},
                                      {IDOK, Kind::Button, "OK", 7, 150, 40, 14, st::Hidden},
                                      {IDCANCEL, Kind::Button, "Cancel", 50, 150, 40, 14, st::Hidden},
                                  }};
    return r;
}

CKvLoadingDlg::CKvLoadingDlg(QWidget* parent)
    : KvDialog(Resource(), parent)
{
}

bool CKvLoadingDlg::OnInitDialog()
{
    struct Text
    {
        int id;
        const char* text;
        QFont font;
    };
    const Text texts[] = {
        {IDC_TITLE, "TAMBRIN \nReport\n5.2(Beta)\n\n\n\n", LoadingFont(22, false, false)},
        {IDC_OUTPUTS, "Formatted Reports\nColor Map Displays\nList Reports\nCombined Data Tables\n",
         LoadingFont(18, true, false)},
        {IDC_KINDS,
         "Bid History\nLease History\nPipelines\nWells\nShotpoints\nAPDs\nPlans\nProspects\nFields\nReservoirs\n"
         "Drilling History\nDirectionals\nShoreline\nConcessions\nLease Blocks\nWater Depths\nLogs\nTops\n"
         "Velocities\nFederal && State Wells\n",
         LoadingFont(14, false, true)},
    };
    for (const Text& t : texts) {
        if (QWidget* w = GetDlgItem(t.id))
            w->setFont(t.font);
        SetDlgItemText(t.id, t.text);
    }
    ShowPicture(*this, IDC_PICTURE);
    return true;
}
