// Lease-block trimming, interactive form: the "Trim LB3" dialog.
#include "XuTrimLBDlg.h"

#include "KvDbDatasetSet.h"
#include "KvDispMap.h"
#include "kvmsgbox.h"

#include <cstdlib>

using namespace kvui;

namespace {

int Int(const std::string& text)
{
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

constexpr int kOptionIds[] = {37002, 37003, 37004};
constexpr const char* kOptions[] = {"TML", "8GL", "SHL"};

} // namespace

CXuTrimLB3Dlg::CXuTrimLB3Dlg(QWidget* parent) : CXuTrimLBDlg(Resource(), parent)
{
    SetGLFrame(37025);
    m_strTable = "TAMBRIN.temp_lehlel";
    m_numbering = kvtrim::Numbering::AfterBlock;
    m_fTolerance = 25.0f;
    OnCommand(37024, [this] {
        ReadControls();
        OnDisplayAll();
    });
    OnCommand(37023, [this] {
        ReadControls();
        OnTrimLB();
    });
    OnCommand(6, [this] {
        ReadControls();
        OnVerify();
        WriteControls();
    });
    OnCommand(7, [this] {
        ReadControls();
        OnAccept();
    });
    OnCommand(37027, [this] {
        WriteControls();
        OnQuit();
    });
}

CXuTrimLB3Dlg::~CXuTrimLB3Dlg() = default;

DialogResource CXuTrimLB3Dlg::Resource()
{
    DialogResource r;
    r.id = IDD;
    r.caption = "Trim LB3";
    r.cx = 343;
    r.cy = 389;
    std::vector<Control>& c = r.controls;
    c = {
        {37027, Kind::Button, "QUIT/EXIT", 7, 7, 60, 14},
        {37024, Kind::Button, "DISPLAY ALL", 7, 25, 60, 14},
        {37023, Kind::Button, "TRIMLB", 7, 43, 60, 14},
        {6, Kind::Button, "VERIFY", 7, 61, 60, 14},
        {7, Kind::Button, "ACCEPT", 7, 79, 60, 14, st::Default},
        {IDC_STATIC, Kind::Static, "Areacode", 75, 9, 32, 8},
        {10008, Kind::Edit, "", 108, 7, 40, 12, st::Border},
        {IDC_STATIC, Kind::Static, "Block", 154, 9, 22, 8},
        {10009, Kind::Edit, "", 178, 7, 35, 12, st::Right | st::Number | st::Border},
        {IDC_STATIC, Kind::Static, "Ext.", 220, 9, 16, 8},
        {10010, Kind::Edit, "", 238, 7, 25, 12, st::Border},
        {37002, Kind::RadioButton, "MERGE_TML", 75, 25, 60, 10, st::Group},
        {37003, Kind::RadioButton, "MERGE_8GL", 140, 25, 60, 10},
        {37004, Kind::RadioButton, "MERGE_SHL", 205, 25, 60, 10},
        {IDC_STATIC, Kind::Static, "Enter Point to Define Bounderies", 75, 40, 140, 8},
        {IDC_STATIC, Kind::Static, " First Point  ", 75, 50, 50, 8},
        {IDC_STATIC, Kind::Static, "Last Point", 130, 50, 50, 8},
        {IDC_STATIC, Kind::Static, "Point Interval", 185, 50, 50, 8},
    };
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col)
            c.push_back({37008 + row * 3 + col, Kind::Edit, "", 75 + col * 55, 60 + row * 14, 45, 12,
                         st::Right | st::Number | st::Border});
    c.push_back({37025, Kind::Custom, "", 40, 132, 280, 280, st::Border});
    return r;
}

void CXuTrimLB3Dlg::ReadControls()
{
    m_strArea = GetDlgItemText(10008);
    m_nBlock = Int(GetDlgItemText(10009));
    m_strExt = GetDlgItemText(10010);
    for (int row = 0; row < 5; ++row) {
        kvtrim::Run& run = m_ranges[static_cast<std::size_t>(row)];
        run.first = Int(GetDlgItemText(37008 + row * 3));
        run.last = Int(GetDlgItemText(37009 + row * 3));
        run.interval = Int(GetDlgItemText(37010 + row * 3));
    }
}

void CXuTrimLB3Dlg::WriteControls()
{
    SetDlgItemText(10008, m_strArea);
    SetDlgItemText(10009, std::to_string(m_nBlock));
    SetDlgItemText(10010, m_strExt);
    for (int i = 0; i < 3; ++i)
        CheckDlgButton(kOptionIds[i], m_strOption == kOptions[i]);
    for (int row = 0; row < 5; ++row) {
        const kvtrim::Run& run = m_ranges[static_cast<std::size_t>(row)];
        SetDlgItemText(37008 + row * 3, std::to_string(run.first));
        SetDlgItemText(37009 + row * 3, std::to_string(run.last));
        SetDlgItemText(37010 + row * 3, std::to_string(run.interval));
    }
}

bool CXuTrimLB3Dlg::OnInitDialog()
{
    // The two start-up boxes of the old dialog ("Init0", "Init1") are not
    // shown: they said nothing to the user.
    CKvGuiGLDlg::OnInitDialog();
    m_strOption = "TML";
    m_ranges = kvtrim::Ranges();
    m_merged.clear();
    WriteControls();
    if (QWidget* verify = GetDlgItem(6)) {
        verify->setFocus();
        OnDisplayAll();
        update();
    }
    return false;
}

void CXuTrimLB3Dlg::Report(const std::string& text)
{
    CXuTrimLBDlg::Report(text);
    KvShowMessage(text.c_str(), "Trim LB3", KV_MB_OK);
}

std::string CXuTrimLB3Dlg::LinePrefix() const
{
    return CKvDbDatasetSet::S_GetGlobalDataset();
}

std::string CXuTrimLB3Dlg::OutlinePrefix(const std::string&) const
{
    return CKvDbDatasetSet::S_GetGlobalDataset();
}

void CXuTrimLB3Dlg::SetView(const kvtrim::Box& v)
{
    GetMap()->SetViewPort(CKvDispPoint(v.minX - 1000, v.minY, 0.0, true),
                          CKvDispPoint(v.maxX + 7000, v.maxY + 10000, 0.0, true));
}

void CXuTrimLB3Dlg::DrawBlock()
{
    AddLine(m_block, 3);
    for (std::size_t k = 0; k < m_block.size(); ++k)
        AddText(std::to_string(k + 1), m_block[k].x - 200, m_block[k].y, 3, 'a', 'r', 320.0f);
    DrawAll();
}

void CXuTrimLB3Dlg::DrawLine()
{
    AddLine(m_line, 5);
    for (std::size_t i = 0; i < m_line.size(); ++i)
        AddText(std::to_string(kvtrim::LineNumber(i, m_numbering)), m_line[i].x - 100, m_line[i].y, 3, 'o', 'r',
                320.0f);
    DrawAll();
}

void CXuTrimLB3Dlg::DrawTrim()
{
    DrawTrimMarks(320.0f, false);
}

void CXuTrimLB3Dlg::DrawMergedBlock()
{
    AddLine(m_merged, 3);
    for (std::size_t i = 0; i < m_merged.size(); ++i)
        AddText(std::to_string(i + 1), m_merged[i].x - 120, m_merged[i].y, 5, 'a', 'r', 200.0f);
    DrawAll();
}
