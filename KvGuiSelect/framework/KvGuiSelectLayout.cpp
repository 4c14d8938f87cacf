// The one layout of the selection templates: a title line, one row per
// criterion (label, value controls, "List..." button, Select and Reject
// radios), the extra controls, and OK, Cancel and Clear at the bottom.
#include "KvGuiSelectDlg.h"

#include <algorithm>
#include <cstring>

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

constexpr int kSpinWidth = 10;
constexpr int kBetweenWidth = 8; // the label between a range's edits
constexpr int kColumnGap = 8;    // between the columns of a long table

kvui::Control Combo(int id, int x, int y, int cx, std::uint64_t style)
{
    namespace st = kvui::st;
    return kvui::Control{id, kvui::Kind::ComboBox, "", x, y, cx,
                         (style & (st::DropDown | st::DropList)) ? kDropHeight : kFieldHeight, style};
}

// Controls of `entries` side by side from x over `width`.
void AddSideBySide(std::vector<kvui::Control>& out, const std::vector<std::pair<int, const char*>>& entries,
                   kvui::Kind kind, int x, int y, int width)
{
    if (entries.empty())
        return;
    const int n = static_cast<int>(entries.size());
    const int gap = kind == kvui::Kind::Button ? kGap : 2;
    const int each = (width - (n - 1) * gap) / n;
    const bool radio = kind == kvui::Kind::RadioButton;
    for (int i = 0; i < n; ++i) {
        const auto& [id, text] = entries[static_cast<std::size_t>(i)];
        out.push_back(kvui::Control{id, kind, text, x + i * (each + gap), radio ? y + 1 : y, each,
                                    radio ? 10 : kFieldHeight + 1, radio && i == 0 ? kvui::st::Group : 0});
    }
}

// The value part of a row, in the value column.
void AddValueControls(std::vector<kvui::Control>& out, const SelectRow& row, int x, int y)
{
    using kvui::Control;
    using kvui::Kind;
    namespace st = kvui::st;
    switch (row.kind) {
    case RowKind::Value:
        if (row.value)
            out.push_back(Combo(row.value, x, y, kValueWidth, row.valueStyle));
        break;
    case RowKind::Range: {
        // with a label between them the two edits give it room
        const int between = row.betweenLabel ? kBetweenWidth + kGap : 0;
        const int edit = (kValueWidth - kGap - between) / 2 - kSpinWidth;
        int at = x;
        for (auto [id, spin] : {std::pair{row.value, row.valueSpin}, std::pair{row.second, row.secondSpin}}) {
            out.push_back(Control{id, Kind::Edit, "", at, y, edit, kFieldHeight, st::AutoHScroll | st::Right});
            out.push_back(Control{spin, Kind::UpDown, "", at + edit, y, kSpinWidth, kFieldHeight, 0});
            at += edit + kSpinWidth + kGap;
            if (between && id == row.value) {
                out.push_back(Control{row.betweenLabel, Kind::Static, "to", at, y + 2, kBetweenWidth, 8, st::Center});
                at += between;
            }
        }
        break;
    }
    case RowKind::Dates: {
        const int picker = (kValueWidth - kGap) / 2;
        out.push_back(Control{row.value, Kind::DatePicker, "", x, y, picker, kFieldHeight, 0});
        out.push_back(Control{row.second, Kind::DatePicker, "", x + picker + kGap, y, picker, kFieldHeight, 0});
        break;
    }
    case RowKind::AreaBlock: {
        const int area = kValueWidth * 3 / 5;
        out.push_back(Combo(row.value, x, y, area, row.valueStyle | st::Sort));
        out.push_back(Combo(row.second, x + area + kGap, y, kValueWidth - area - kGap, row.valueStyle));
        break;
    }
    case RowKind::Check:
        // a box without label or button takes the button column too
        out.push_back(Control{row.value, Kind::CheckBox, row.buttonText ? row.buttonText : row.text, x, y + 1,
                              row.label == kvui::IDC_STATIC && !row.listButton ? kValueWidth + kGap + kButtonWidth
                                                                              : kValueWidth,
                              10, row.valueStyle & st::ThreeState});
        break;
    case RowKind::Text:
        out.push_back(Control{row.value, Kind::Edit, "", x, y, kValueWidth, kFieldHeight, row.valueStyle});
        break;
    case RowKind::Choice:
        AddSideBySide(out, row.choices, Kind::RadioButton, x, y, kValueWidth + kGap + kButtonWidth);
        break;
    case RowKind::Buttons:
    case RowKind::Option:
    case RowKind::Note:
        break; // laid out across the row
    }
}

} // namespace

SelectRow ComboRow(int label, const char* text, int combo, int listButton, int selectRadio, int rejectRadio)
{
    return SelectRow{label, text, combo, SelectRow().valueStyle, listButton, selectRadio, rejectRadio};
}

SelectRow RangeRow(int label, const char* text, int minimumEdit, int minimumSpin, int maximumEdit, int maximumSpin,
                   int selectRadio, int rejectRadio, int button, const char* buttonText)
{
    SelectRow row{label, text, minimumEdit, 0, button, selectRadio, rejectRadio, RowKind::Range, maximumEdit};
    row.valueSpin = minimumSpin;
    row.secondSpin = maximumSpin;
    row.buttonText = buttonText;
    return row;
}

SelectRow DateRow(int label, const char* text, int fromPicker, int toPicker, int selectRadio, int rejectRadio)
{
    return SelectRow{label, text, fromPicker, 0, 0, selectRadio, rejectRadio, RowKind::Dates, toPicker};
}

SelectRow AreaBlockRow(int label, const char* text, int areaCombo, int blockCombo, int listButton, int selectRadio,
                       int rejectRadio)
{
    SelectRow row{label, text, areaCombo};
    row.listButton = listButton;
    row.selectRadio = selectRadio;
    row.rejectRadio = rejectRadio;
    row.kind = RowKind::AreaBlock;
    row.second = blockCombo;
    return row;
}

SelectRow CheckRow(int label, const char* text, int checkBox, int selectRadio, int rejectRadio, const char* boxText)
{
    SelectRow row{label, text, checkBox, 0, 0, selectRadio, rejectRadio, RowKind::Check};
    row.buttonText = boxText;
    return row;
}

SelectRow TextRow(int label, const char* text, int edit, int selectRadio, int rejectRadio)
{
    return SelectRow{label, text, edit, kvui::st::AutoHScroll, 0, selectRadio, rejectRadio, RowKind::Text};
}

SelectRow ChoiceRow(int label, const char* text, std::vector<std::pair<int, const char*>> radios)
{
    SelectRow row{label, text};
    row.kind = RowKind::Choice;
    row.choices = std::move(radios);
    return row;
}

SelectRow ButtonsRow(std::vector<std::pair<int, const char*>> buttons)
{
    SelectRow row;
    row.kind = RowKind::Buttons;
    row.choices = std::move(buttons);
    return row;
}

SelectRow OptionRow(int checkBox, const char* text, std::uint64_t style)
{
    SelectRow row{kvui::IDC_STATIC, text, checkBox, style};
    row.kind = RowKind::Option;
    return row;
}

SelectRow NoteRow(int id, const char* text)
{
    SelectRow row{kvui::IDC_STATIC, text, id, 0};
    row.kind = RowKind::Note;
    return row;
}

kvui::DialogResource SelectTemplate(int id, const char* caption, const std::vector<SelectRow>& rows,
                                    const std::vector<kvui::Control>& extras, int columns)
{
    using kvui::Control;
    using kvui::Kind;
    namespace st = kvui::st;
    const int valueX = kMargin + kLabelWidth + kGap;
    const int buttonX = valueX + kValueWidth + kGap;
    const int selectX = buttonX + kButtonWidth + kGap * 2;
    const int rejectX = selectX + kRadioWidth;
    const int columnWidth = rejectX + kRadioWidth - kMargin;
    columns = std::clamp(columns, 1, std::max<int>(1, static_cast<int>(rows.size())));
    const int width = kMargin * 2 + columns * columnWidth + (columns - 1) * kColumnGap;
    const std::size_t perColumn = (rows.size() + static_cast<std::size_t>(columns) - 1) / static_cast<std::size_t>(columns);

    kvui::DialogResource r;
    r.id = id;
    r.caption = caption;
    r.controls.push_back(Control{CKvGuiSelectDlg::IDC_TITLE, Kind::Static, caption, kMargin, 4,
                                 width - 2 * kMargin, kTitleHeight, st::Center});
    const int top = 4 + kTitleHeight + kGap;
    const int across = buttonX + kButtonWidth - kMargin;
    const std::size_t each = std::max<std::size_t>(perColumn, 1);
    int y = top;
    int rowsBottom = top;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SelectRow& row = rows[i];
        const int dx = static_cast<int>(i / each) * (columnWidth + kColumnGap);
        if (i % each == 0)
            y = top;
        if (row.kind == RowKind::Buttons) {
            AddSideBySide(r.controls, row.choices, Kind::Button, kMargin + dx, y, columnWidth);
            y += 2;
        } else if (row.kind == RowKind::Option || row.kind == RowKind::Note) {
            const bool box = row.kind == RowKind::Option;
            r.controls.push_back(Control{row.value, box ? Kind::CheckBox : Kind::Static, row.text, kMargin + dx,
                                         box ? y + 1 : y + 2, across, box ? 10 : 8, row.valueStyle});
        } else {
            const bool checkLabel = row.kind == RowKind::Check && !row.buttonText;
            if (!checkLabel || row.label != kvui::IDC_STATIC) {
                // a label of several lines stands centred on its row
                const char* text = checkLabel ? "" : row.text;
                const int lines = 1 + static_cast<int>(std::count(text, text + std::strlen(text), '\n'));
                r.controls.push_back(Control{row.label, Kind::Static, text, kMargin + dx, y + 2 - 4 * (lines - 1),
                                             kLabelWidth, 8 * lines, 0});
            }
            AddValueControls(r.controls, row, valueX + dx, y);
            if (row.note && !row.listButton)
                r.controls.push_back(
                    Control{row.note, Kind::Static, row.noteText, buttonX + dx, y + 2, kButtonWidth, 8, 0});
            if (row.listButton)
                r.controls.push_back(Control{row.listButton, Kind::Button,
                                             row.buttonText ? row.buttonText : "List...", buttonX + dx, y,
                                             kButtonWidth, kFieldHeight + 1, 0});
            if (row.selectRadio)
                r.controls.push_back(Control{row.selectRadio, Kind::RadioButton, "Select", selectX + dx, y + 1,
                                             kRadioWidth, 10, st::Group | st::Disabled});
            if (row.rejectRadio)
                r.controls.push_back(Control{row.rejectRadio, Kind::RadioButton, "Reject", rejectX + dx, y + 1,
                                             kRadioWidth, 10, st::Disabled});
        }
        y += kRowHeight;
        rowsBottom = std::max(rowsBottom, y);
    }
    y = rowsBottom;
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

namespace {

kvui::Control* Find(kvui::DialogResource& r, int id)
{
    auto it = std::find_if(r.controls.begin(), r.controls.end(), [id](const kvui::Control& c) { return c.id == id; });
    return it == r.controls.end() ? nullptr : &*it;
}

} // namespace

kvui::DialogResource WithText(kvui::DialogResource r, int id, const char* text)
{
    if (kvui::Control* c = Find(r, id))
        c->text = text;
    return r;
}

kvui::DialogResource WithStyle(kvui::DialogResource r, int id, std::uint64_t style)
{
    if (kvui::Control* c = Find(r, id))
        c->style |= style;
    return r;
}

} // namespace kvselect
