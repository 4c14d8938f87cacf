// The one layout of the selection templates: a title line, one row per
// criterion (label, value control, "List..." button, Select and Reject
// radios), the extra controls, and OK, Cancel and Clear at the bottom.
#include "KvGuiSelectDlg.h"

#include <algorithm>

namespace kvselect {

namespace {

constexpr int kMargin = 7;
constexpr int kTitleHeight = 14;
constexpr int kRowHeight = 16;
constexpr int kLabelWidth = 96;
constexpr int kValueWidth = 124;
constexpr int kButtonWidth = 36;
constexpr int kRadioWidth = 38;
constexpr int kGap = 4;
constexpr int kDropHeight = 100; // a combo's height with its list open
constexpr int kFieldHeight = 12;

} // namespace

kvui::DialogResource SelectTemplate(int id, const char* caption, const std::vector<SelectRow>& rows,
                                    const std::vector<kvui::Control>& extras)
{
    using kvui::Control;
    using kvui::Kind;
    namespace st = kvui::st;
    const int valueX = kMargin + kLabelWidth + kGap;
    const int buttonX = valueX + kValueWidth + kGap;
    const int selectX = buttonX + kButtonWidth + kGap * 2;
    const int rejectX = selectX + kRadioWidth;
    const int width = rejectX + kRadioWidth + kMargin;

    kvui::DialogResource r;
    r.id = id;
    r.caption = caption;
    r.controls.push_back(Control{CKvGuiSelectDlg::IDC_TITLE, Kind::Static, caption, kMargin, 4,
                                 width - 2 * kMargin, kTitleHeight, st::Center});
    int y = 4 + kTitleHeight + kGap;
    for (const SelectRow& row : rows) {
        r.controls.push_back(Control{row.label, Kind::Static, row.text, kMargin, y + 2, kLabelWidth, 8, 0});
        if (row.value)
            r.controls.push_back(Control{row.value, Kind::ComboBox, "", valueX, y, kValueWidth,
                                         (row.valueStyle & (st::DropDown | st::DropList)) ? kDropHeight
                                                                                         : kFieldHeight,
                                         row.valueStyle});
        if (row.listButton)
            r.controls.push_back(
                Control{row.listButton, Kind::Button, "List...", buttonX, y, kButtonWidth, kFieldHeight + 1, 0});
        if (row.selectRadio)
            r.controls.push_back(Control{row.selectRadio, Kind::RadioButton, "Select", selectX, y + 1,
                                         kRadioWidth, 10, st::Group | st::Disabled});
        if (row.rejectRadio)
            r.controls.push_back(Control{row.rejectRadio, Kind::RadioButton, "Reject", rejectX, y + 1,
                                         kRadioWidth, 10, st::Disabled});
        y += kRowHeight;
    }
    int bottom = y;
    for (Control c : extras) {
        c.y += y;
        bottom = std::max(bottom, c.y + c.cy);
        r.controls.push_back(c);
    }
    bottom += kGap * 2;
    const int okX = width - kMargin - 3 * 50 + 4;
    r.controls.push_back(Control{kvui::IDOK, Kind::Button, "OK", okX, bottom, 46, 14, st::Default});
    r.controls.push_back(Control{kvui::IDCANCEL, Kind::Button, "Cancel", okX + 50, bottom, 46, 14, 0});
    r.controls.push_back(Control{CKvGuiSelectDlg::IDC_CLEAR, Kind::Button, "Clear", okX + 100, bottom, 46, 14, 0});
    r.cx = width;
    r.cy = bottom + 14 + kMargin;
    return r;
}

} // namespace kvselect
