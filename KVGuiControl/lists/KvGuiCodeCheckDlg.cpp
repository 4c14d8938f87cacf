// The shared logic of the code check-box dialogs: the combo's text read at
// construction, the groups' "ALL" boxes, read-only mode and OK.
#include "KvGuiCodeCheckDlg.h"

#include "KvQualifier_p.h"

#include <QComboBox>

#include <algorithm>

using namespace kvui;

DialogResource CKvGuiCodeCheckDlg::Layout(int id, const char* caption, int cx, int cy, int columns,
                                          const std::vector<Group>& groups, const Control* extra)
{
    DialogResource d{id, caption, "MS Sans Serif", 8, cx, 0, st::ModalFrame | st::SysMenu, {}};
    const int column = (cx - 20) / columns;
    int y = 7;
    for (const Group& g : groups) {
        d.controls.push_back({g.labelId, Kind::Static, g.label, 10, y + 1, 110, 8, 0});
        d.controls.push_back({g.allId, Kind::CheckBox, g.allCaption, 125, y, 40, 10, 0});
        y += 13;
        for (size_t i = 0; i < g.boxes.size(); ++i)
            d.controls.push_back({g.boxes[i].id, Kind::CheckBox, g.boxes[i].caption,
                                  18 + static_cast<int>(i % columns) * column, y + static_cast<int>(i / columns) * 12,
                                  column - 10, 10, 0});
        y += static_cast<int>((g.boxes.size() + columns - 1) / columns) * 12 + 6;
    }
    y = std::max(y + 4, cy - 21);
    d.controls.push_back({IDOK, Kind::Button, "OK", cx / 2 - 85, y, 50, 14, st::Default});
    if (extra) {
        Control c = *extra;
        c.x = cx / 2 - 25;
        c.y = y;
        d.controls.push_back(c);
    }
    d.controls.push_back({IDCANCEL, Kind::Button, "Cancel", cx / 2 + 35, y, 50, 14, 0});
    d.cy = y + 21;
    return d;
}

CKvGuiCodeCheckDlg::CKvGuiCodeCheckDlg(const DialogResource& resource, const std::vector<Group>& groups,
                                       QComboBox* target, std::vector<std::string>* codes, bool readOnly,
                                       bool emptyTextClears, QWidget* parent)
    : KvDialog(resource, parent)
    , m_groups(groups)
    , m_pCodes(codes)
    , m_pTarget(target)
    , m_bReadOnly(readOnly)
{
    if (m_pCodes)
        m_codes = *m_pCodes;
    const std::string text = kvgui::TargetText(target, nullptr);
    if (target && text != kvgui::LIST_MARK && !text.empty())
        m_codes = {text};
    else if (target && text.empty() && emptyTextClears)
        m_codes.clear();
    for (size_t g = 0; g < m_groups.size(); ++g) {
        const int group = static_cast<int>(g);
        OnCommand(m_groups[g].allId, [this, group] { ApplyAll(group); });
        for (const Box& box : m_groups[g].boxes)
            OnCommand(box.id, [this, group] { RecomputeAll(group); });
    }
}

CKvGuiCodeCheckDlg::~CKvGuiCodeCheckDlg() = default;

std::vector<int> CKvGuiCodeCheckDlg::InitOrder() const
{
    std::vector<int> order(m_groups.size());
    for (size_t g = 0; g < order.size(); ++g)
        order[g] = static_cast<int>(g);
    return order;
}

bool CKvGuiCodeCheckDlg::OnInitDialog()
{
    for (const std::string& code : m_codes)
        for (const Group& g : m_groups)
            for (const Box& box : g.boxes)
                if (code == box.code)
                    CheckDlgButton(box.id, true);
    for (int g : InitOrder())
        RecomputeAll(g);
    EnableDisable();
    return true;
}

void CKvGuiCodeCheckDlg::RecomputeAll(int g)
{
    const Group& group = m_groups[static_cast<size_t>(g)];
    const bool all = std::all_of(group.boxes.begin(), group.boxes.end(),
                                 [this](const Box& box) { return IsDlgButtonChecked(box.id); });
    CheckDlgButton(group.allId, all);
}

void CKvGuiCodeCheckDlg::ApplyAll(int g)
{
    const Group& group = m_groups[static_cast<size_t>(g)];
    const bool all = IsDlgButtonChecked(group.allId);
    for (const Box& box : group.boxes)
        CheckDlgButton(box.id, all);
}

void CKvGuiCodeCheckDlg::EnableDisable()
{
    for (QWidget* w : Controls())
        w->setEnabled(!m_bReadOnly);
    EnableItem(IDOK, true);
}

void CKvGuiCodeCheckDlg::SaveGroup(int g, std::vector<std::string>& codes)
{
    const Group& group = m_groups[static_cast<size_t>(g)];
    const bool all = IsDlgButtonChecked(group.allId);
    for (const Box& box : group.boxes)
        if (all || IsDlgButtonChecked(box.id))
            codes.push_back(box.code);
}

void CKvGuiCodeCheckDlg::OnOK()
{
    m_codes.clear();
    SaveCodes();
    if (m_pCodes)
        *m_pCodes = m_codes;
    kvgui::SetTargetText(m_pTarget, nullptr, kvgui::QualifierText(m_codes));
    EndDialog(IDOK);
}
