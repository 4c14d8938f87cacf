// The templates of the multiple-selection list dialog (180) and of the
// dialogs built on it: company match (12003), lease match (15130) and
// lessee match (12000).  They share the search, list and button controls.
#include "KvGuiListSel.h"

using namespace kvui;

namespace {

using C = CKvGuiListSel;

// The common controls; the lists are `listHeight` high and the OK row sits
// at `buttonsY`.
std::vector<Control> BaseControls(int listHeight, int buttonsY, bool listFile, bool sorted)
{
    const std::uint64_t list = st::ExtendedSel | st::Border | st::VScroll | (sorted ? st::Sort : 0);
    std::vector<Control> c = {
        {C::IDC_FIND_LABEL, Kind::Static, "Find:", 10, 10, 30, 8, 0},
        {C::IDC_FIND, Kind::Edit, "", 42, 8, 176, 12, st::AutoHScroll | st::Border},
        {C::IDC_SEARCH, Kind::Button, "Search...", 224, 7, 50, 14, st::Default},
        {C::IDC_RADIO_SEARCH, Kind::RadioButton, "Search...", 290, 9, 50, 10, st::Group},
        {C::IDC_RADIO_INSERT, Kind::RadioButton, "Insert...", 345, 9, 50, 10, 0},
        {IDC_STATIC, Kind::Static, "Search records that", 10, 26, 70, 8, 0},
        {C::IDC_CONTAIN, Kind::RadioButton, "Contain", 85, 25, 45, 10, st::Group},
        {C::IDC_START_WITH, Kind::RadioButton, "Start with", 135, 25, 50, 10, 0},
        {C::IDC_END_WITH, Kind::RadioButton, "End with", 190, 25, 50, 10, 0},
        {IDC_STATIC, Kind::Static, "Available", 10, 42, 60, 8, 0},
        {C::IDC_AVAILABLE, Kind::ListBox, "", 10, 52, 200, listHeight, list},
        {IDC_STATIC, Kind::Static, "Selected", 284, 42, 60, 8, 0},
        {C::IDC_SELECTED, Kind::ListBox, "", 284, 52, 200, listHeight, list},
        {C::IDC_ADD, Kind::Button, "Add ->", 220, 62, 54, 14, 0},
        {C::IDC_REMOVE, Kind::Button, "<- Remove", 220, 82, 54, 14, 0},
        {C::IDC_IMPORT, Kind::Button, "Import...", 220, 110, 54, 14, 0},
        {C::IDC_EXPORT, Kind::Button, "Export...", 220, 130, 54, 14, 0},
    };
    if (listFile) {
        c.push_back({C::IDC_LIST_FILE, Kind::CheckBox, "", 222, 155, 10, 10, 0});
        c.push_back({C::IDC_LIST_FILE_BUTTON, Kind::Button, "File...", 234, 153, 40, 14, 0});
    }
    c.push_back({IDOK, Kind::Button, "OK", 150, buttonsY, 50, 14, 0});
    c.push_back({C::IDC_CLEAR, Kind::Button, "Clear", 222, buttonsY, 50, 14, 0});
    c.push_back({IDCANCEL, Kind::Button, "Cancel", 294, buttonsY, 50, 14, 0});
    return c;
}

DialogResource Make(int id, const char* caption, int cx, int cy, std::vector<Control> controls)
{
    return DialogResource{id, caption, "MS Sans Serif", 8, cx, cy, st::ModalFrame | st::SysMenu, std::move(controls)};
}

DialogResource Company()
{
    auto c = BaseControls(120, 218, false, false);
    const std::vector<Control> types = {
        {IDC_STATIC, Kind::GroupBox, "Company Types", 10, 176, 474, 30, 0},
        {1011, Kind::CheckBox, "Operator", 18, 188, 60, 10, 0},
        {1012, Kind::CheckBox, "Lessee", 90, 188, 60, 10, 0},
        {1013, Kind::CheckBox, "Bid", 160, 188, 50, 10, 0},
        {1014, Kind::CheckBox, "Operating Rights", 220, 188, 90, 10, 0},
        {1015, Kind::CheckBox, "Designated Operator", 320, 188, 100, 10, 0},
    };
    c.insert(c.end() - 3, types.begin(), types.end());
    return Make(12003, "Company Match Dialog", 494, 239, c);
}

DialogResource Lease()
{
    auto c = BaseControls(120, 218, true, false);
    const std::vector<Control> datasets = {
        {IDC_STATIC, Kind::Static, "Lease Dataset", 10, 182, 60, 8, 0},
        {29274, Kind::CheckBox, "Federal", 80, 181, 50, 10, 0},
        {29275, Kind::CheckBox, "Louisiana State", 140, 181, 80, 10, 0},
        {29276, Kind::CheckBox, "Texas State", 230, 181, 70, 10, 0},
    };
    c.insert(c.end() - 3, datasets.begin(), datasets.end());
    return Make(15130, "Lease Match", 494, 239, c);
}

DialogResource Lessee()
{
    auto c = BaseControls(120, 224, false, true);
    const std::vector<Control> options = {
        {1087, Kind::GroupBox, "Lessee Options", 10, 176, 490, 40, 0},
        {1088, Kind::RadioButton, "Highest Percentage Lessee", 18, 188, 110, 10, st::Group},
        {1089, Kind::RadioButton, "Any Percent Lessee", 18, 201, 110, 10, 0},
        {1090, Kind::RadioButton, "OR", 150, 188, 30, 10, st::Group | st::Disabled},
        {1091, Kind::RadioButton, "AND", 150, 201, 30, 10, st::Disabled},
        {1001, Kind::CheckBox, "Specify Percentage", 230, 188, 80, 10, st::Disabled},
        {12034, Kind::Static, "Min", 340, 190, 16, 8, st::Disabled},
        {1092, Kind::ComboBox, "", 358, 188, 40, 80, st::DropDown | st::Disabled},
        {12035, Kind::Static, "Max", 410, 190, 16, 8, st::Disabled},
        {1093, Kind::ComboBox, "", 428, 188, 40, 80, st::DropDown | st::Disabled},
    };
    c.insert(c.end() - 3, options.begin(), options.end());
    return Make(12000, "Lessee Match", 510, 244, c);
}

} // namespace

const DialogResource& CKvGuiListSel::Resource(int dialog)
{
    static const DialogResource base = Make(IDD, "Multiple Selections Dialog", 494, 239, BaseControls(160, 218, true, false));
    static const DialogResource company = Company();
    static const DialogResource lease = Lease();
    static const DialogResource lessee = Lessee();
    switch (dialog) {
    case 12003:
        return company;
    case 15130:
        return lease;
    case 12000:
        return lessee;
    default:
        return base;
    }
}
