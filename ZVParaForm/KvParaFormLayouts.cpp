// The twenty report parameter forms and their dialog resources.
#include "KvParaFormLayout_p.h"

#include <map>

namespace kvparaform {

namespace st = kvui::st;
using kvui::Control;
using kvui::Kind;

const CtlIds& IdsOf(Ctl kind)
{
    static const std::map<Ctl, CtlIds> ids = {
        {Ctl::PlanningArea, {43037, 43017, 43018, 43019, 43020}},
        {Ctl::AreaA, {43044, 43045, 43046, 43047, 43048, 43049}},
        {Ctl::AreaB, {43002, 43008, 43016, 43014, 43015, 43010}},
        {Ctl::WaterDepth, {43030, 43031, 0, 43035, 43036, 43033, 43032, 43034}},
        {Ctl::Company, {43007, 43009, 43013, 43011, 43012}},
        {Ctl::DisplayTop, {43001, 43000, 43021, 43022, 43023}},
        {Ctl::Years, {43038, 43039, 43040, 43041, 43042}},
        {Ctl::YearsToExpiry, {43003, 43004, 43024, 43025, 43026}},
        {Ctl::Months, {43061, 43062, 43063, 43064, 43065}},
        {Ctl::LeaseStatus, {43081, 43083, 43082, 43084, 43085}},
        {Ctl::FieldName, {43021, 43022, 43023, 43024, 43025}},
        {Ctl::ShowDetails, {43005, 43060, 0, 43028, 43029}},
        {Ctl::SaleName, {43054, 43050, 43051, 43052, 43053}},
        {Ctl::BidCompany, {43007, 43009, 43013, 43011, 43012}},
        {Ctl::GroupNo, {43066, 43067, 0, 43071, 43072, 43069, 43068, 43070}},
        {Ctl::TotalBids, {43073, 43074, 0, 43078, 43079, 43076, 43075, 43077}},
        {Ctl::Rank, {43001, 43000, 43021, 43022, 43023}},
        {Ctl::SortOn, {43056, 43055, 43057, 43058, 43059}},
    };
    return ids.at(kind);
}

namespace {

CtrlDesc AreaA() { return {Ctl::AreaA, "Areaname"}; }
CtrlDesc AreaB() { return {Ctl::AreaB, "Areaname"}; }
CtrlDesc Depth(const char* column) { return {Ctl::WaterDepth, "Water Depth", column}; }
CtrlDesc Company(const char* label) { return {Ctl::Company, label}; }
CtrlDesc Top(std::vector<const char*> choices)
{
    return {Ctl::DisplayTop, "Display Top (Records)", "p_rank", std::move(choices), "10"};
}
CtrlDesc LastYears() { return {Ctl::Years, "Display Last (Years)", "p_year", {"5", "10", "15", "All"}, "5"}; }
CtrlDesc Details(bool on) { return {Ctl::ShowDetails, "Show Details", "p_showdetails", {}, nullptr, on}; }
CtrlDesc SaleName() { return {Ctl::SaleName, "Sale Name"}; }

const std::vector<const char*> kTop10_20_50 = {"10", "20", "50", "ALL"};

} // namespace

const std::vector<FormLayout>& Forms()
{
    static const std::vector<FormLayout> forms = {
        {16001, "NBL", "Never Been Leased Blocks", 300, 150, "Never Been Leased Blocks", true,
         {AreaA(), Depth("AVG_WDEPTH")}, {}, 1, nullptr, nullptr},
        {16002, "OPENBLK", "Open Block", 300, 157, "Open Block", true, {AreaA(), Depth("p_wdepth")}, {}, 1, nullptr,
         nullptr},
        {16003, "LEASEOWNER", "Company Ranking By Acreage Ownership", 300, 174,
         "Company Ranking By Acreage Ownership", true, {AreaA(), Top(kTop10_20_50), Details(false)},
         {{43000, "Display Top (Records)"}}, 0, nullptr, nullptr},
        {16004, "LEASEGROSSPRD", "Lease Ranking By BOE", 300, 198, "Lease Ranking By BOE", true,
         {AreaA(), Depth("p_wdepth"), Top(kTop10_20_50), Details(false)}, {{43000, "Display Top (Records)"}}, 0,
         nullptr, nullptr},
        {16005, "TOBEEXPLEASE", "To Be Expired Leases", 308, 207, "To Be Expired Leases", true,
         {AreaA(), Depth("p_wdepth"),
          {Ctl::YearsToExpiry, "To Be Expired (Years)", "p_year", {"1", "2", "3", "4", "5", "ALL"}, "1"},
          Details(true)},
         {{43004, "To Be Expired (Years)"}}, 0, nullptr, nullptr},
        {16006, "UNDRILLED", "Un-Drilled Leases", 300, 174, "Un-Drilled Leases", true,
         {AreaB(), Depth("AVG_WDEPTH"), Company("Company Match"),
          {Ctl::LeaseStatus, "Lease Satus", "p_status", {"Active", "Inactive"}}},
         {}, 1, "areacode", nullptr},
        {16007, "ANNUAL", "Annual Lease Summary", 300, 191, "Annual Lease Summary", true,
         {AreaB(), Depth("AVG_WDEPTH"), Company("Company Match"), LastYears()}, {{43039, "Last Year"}}, 0,
         "areacode", nullptr},
        {16008, "FLDRANK", "Field Ranking By BOE", 300, 199, "Field Ranking By BOE", true,
         {AreaB(), Depth("water_depth"), Company("Company Match"), Top({"10", "15", "20", "All"})},
         {{43000, "Top Rank"}}, 2, "fb.areacode", nullptr},
        {16009, "FLDPROD", "Field Production", 300, 199, "Field Production", true,
         {AreaB(), Depth("water_depth"), Company("Company Match"), {Ctl::FieldName, "Field Name"}}, {}, 1,
         "fb.areacode", nullptr},
        {16010, "BIDANNUAL", "Annual High Bid Summary", 300, 180, "Annual High Bid Summary", true,
         {AreaA(), Depth("AVG_WDEPTH"), LastYears()}, {{43039, "Last Year"}}, 0, "i.areacode", nullptr},
        {16011, "CBIDANNUAL", "Company Annual High Bid Summary ", 300, 207, "Company Annual High Bid Summary ", true,
         {AreaA(), Company("Bidder"), Depth("AVG_WDEPTH"), LastYears()}, {{43009, "Bidder"}, {43039, "Last Year"}},
         0, "i.areacode", nullptr},
        {16012, "ANLEEXP", "Annual Expected Leases Expiration Summary", 302, 202,
         "Annual Expected Leases Expiration Summary ", true,
         {AreaA(), Company("Company (Owner)"), Depth("AVG_WDEPTH"),
          {Ctl::Years, "To Be Expired (Years)", "p_year", {"ALL", "1", "2", "3", "4", "5"}, "5"}},
         {{43039, "To Be Expired (Years)"}}, 0, "h.areacode", nullptr},
        {16013, "HBIDDER", "High Bids", 271, 174, "High Bids", false,
         {SaleName(), {Ctl::BidCompany, "Company"}, {Ctl::GroupNo, "Bids Received Per Block"},
          {Ctl::TotalBids, "Total Bids"}},
         {{43050, "Sale Name"}}, 0, nullptr, "&p_flag=1"},
        {16014, "LOSTBID", "Lost Bids", 269, 103, "Lost Bids", false, {SaleName()}, {{43050, "Sale Name"}}, 0,
         nullptr, "&p_flag=2"},
        {16015, "SUM", "Sale Summary", 282, 106, "Sale Summary", false, {SaleName()}, {{43050, "Sale Name"}}, 0,
         nullptr, nullptr},
        {16016, "TOP", "Top Bidders", 281, 132, "Top Bidders", false,
         {SaleName(), {Ctl::Rank, "Display Top (Records)", "p_rank", {"10", "15", "20", "All"}, "10"},
          {Ctl::SortOn, "Sort On", "p_orderBy", {"Company", "Amount Exposed", "Amount Spent", "Bids", "High Bids"},
           "Amount Exposed"}},
         {{43050, "Sale Name"}}, 0, nullptr, nullptr},
        {16017, "REJBID", "Rejected Bids", 272, 102, "Rejected Bids", false, {SaleName()}, {{43050, "Sale Name"}},
         0, nullptr, "&p_flag=3"},
        {16018, "APD", "Application To Drill (APD)", 315, 174, "Application To Drill Report", false,
         {AreaA(), Company("Company (Owner)"), Depth("AVG_WDEPTH"),
          {Ctl::Months, "Received Month Ago", "p_month", {"1", "2", "3", "4", "5", "6", "12"}, "1"}},
         {{43062, "Received Months Ago"}}, 0, nullptr, nullptr},
        {16019, "LEASENETPRD", "Company Ranking By BOE", 306, 175, "Company Ranking By BOE", true,
         {AreaA(), Depth("p_wdepth"), Top(kTop10_20_50)}, {{43000, "Display Top (Records)"}}, 0, nullptr, nullptr},
        {16020, "CMPNETPRD", "Company Net Production", 310, 173, "Company Net Production", true,
         {AreaA(), Company("Company (Owner)"), Depth("AVG_WDEPTH")}, {{43009, "Company(Owner)"}}, 0, nullptr,
         nullptr},
    };
    return forms;
}

const FormLayout* LayoutOf(int idd)
{
    for (const FormLayout& f : Forms())
        if (f.idd == idd)
            return &f;
    return nullptr;
}

namespace {

constexpr int kLabelX = 10, kLabelW = 88;
constexpr int kValueX = 100, kValueW = 110;
constexpr int kListX = 214, kListW = 40;
constexpr int kSelectX = 258, kRejectX = 272, kRadioW = 12;
constexpr int kRowH = 20, kFieldH = 12;

bool IsFixedList(Ctl kind)
{
    return kind == Ctl::DisplayTop || kind == Ctl::Years || kind == Ctl::YearsToExpiry || kind == Ctl::Months ||
           kind == Ctl::LeaseStatus || kind == Ctl::Rank || kind == Ctl::SortOn;
}

std::uint64_t ComboStyle(Ctl kind)
{
    switch (kind) {
    case Ctl::PlanningArea:
        return st::DropDown | st::Sort | st::UpperCase | st::VScroll;
    case Ctl::AreaA:
    case Ctl::AreaB:
    case Ctl::Company:
    case Ctl::BidCompany:
    case Ctl::FieldName:
        return st::DropDown | st::Sort | st::UpperCase | st::AutoHScroll | st::VScroll;
    case Ctl::DisplayTop:
    case Ctl::YearsToExpiry:
    case Ctl::Rank:
        return st::DropDown | st::Sort | st::VScroll;
    case Ctl::LeaseStatus:
        return st::DropDown | st::Sort | st::UpperCase | st::VScroll;
    case Ctl::SaleName:
        return st::DropDown | st::UpperCase | st::AutoHScroll | st::VScroll;
    case Ctl::SortOn:
        return st::DropList | st::VScroll;
    default: // years, months
        return st::DropDown | st::VScroll;
    }
}

// The controls of one row at height y.
void AddRow(std::vector<Control>& out, const CtrlDesc& c, int y)
{
    const CtlIds& ids = IdsOf(c.kind);
    const std::uint64_t hidden = st::Hidden;
    if (c.kind == Ctl::ShowDetails) {
        out.push_back(Control{ids.label, Kind::Static, c.label, kLabelX, y + 2, kLabelW, 8, hidden});
        out.push_back(Control{ids.value, Kind::CheckBox, "Show Details", kValueX, y + 1, kValueW, 10, 0});
    } else if (c.kind == Ctl::WaterDepth || c.kind == Ctl::GroupNo || c.kind == Ctl::TotalBids) {
        out.push_back(Control{ids.label, Kind::Static, c.label, kLabelX, y + 2, kLabelW, 8, 0});
        out.push_back(Control{ids.value, Kind::Edit, "", kValueX, y, 40, kFieldH, st::AutoHScroll | st::Right});
        out.push_back(Control{ids.valueSpin, Kind::UpDown, "", kValueX + 40, y, 10, kFieldH, 0});
        out.push_back(Control{kvui::IDC_STATIC, Kind::Static, "to", kValueX + 52, y + 2, 10, 8, st::Center});
        out.push_back(Control{ids.second, Kind::Edit, "", kValueX + 64, y, 40, kFieldH, st::AutoHScroll | st::Right});
        out.push_back(Control{ids.secondSpin, Kind::UpDown, "", kValueX + 104, y, 10, kFieldH, 0});
    } else {
        out.push_back(Control{ids.label, Kind::Static, c.label, kLabelX, y + 2, kLabelW, 8, 0});
        out.push_back(Control{ids.value, Kind::ComboBox, "", kValueX, y, kValueW, 80, ComboStyle(c.kind)});
        if (ids.second)
            out.push_back(Control{ids.second, Kind::ComboBox, "", kValueX, y, kValueW, 80, st::DropList | hidden});
        std::uint64_t listStyle = 0;
        if (IsFixedList(c.kind))
            listStyle = st::Disabled;
        if (c.kind == Ctl::Rank || c.kind == Ctl::SortOn)
            listStyle = st::Disabled | hidden;
        const char* listText = c.kind == Ctl::SaleName ? "" : "List...";
        if (c.kind == Ctl::SaleName)
            listStyle = hidden;
        out.push_back(Control{ids.list, Kind::Button, listText, kListX, y, kListW, kFieldH, listStyle});
    }
    const char* radioText = c.kind == Ctl::SaleName ? "Sale Name" : "";
    out.push_back(Control{ids.select, Kind::RadioButton, radioText, kSelectX, y, kRadioW, 10, st::Group | hidden});
    out.push_back(Control{ids.reject, Kind::RadioButton, radioText, kRejectX, y, kRadioW, 10, hidden});
}

void AddBottomRow(std::vector<Control>& out, int cx, int cy)
{
    const int y = cy - 20, w = 50, gap = 10;
    const int x = (cx - 3 * w - 2 * gap) / 2;
    out.push_back(Control{kvui::IDOK, Kind::Button, "OK", x, y, w, 14, st::Default});
    out.push_back(Control{43080, Kind::Button, "Clear", x + w + gap, y, w, 14, 0});
    out.push_back(Control{kvui::IDCANCEL, Kind::Button, "Cancel", x + 2 * (w + gap), y, w, 14, 0});
}

void AddCaptions(std::vector<Control>& out, const char* title, int cx)
{
    out.push_back(Control{kvui::IDC_STATIC, Kind::Static, title, 10, 6, cx - 20, 10, st::Center});
    out.push_back(Control{kvui::IDC_STATIC, Kind::Static, "Select", kSelectX - 4, 18, 20, 8, st::Hidden});
    out.push_back(Control{kvui::IDC_STATIC, Kind::Static, "Reject", kRejectX, 18, 20, 8, st::Hidden});
}

} // namespace

kvui::DialogResource BaseResource()
{
    kvui::DialogResource r;
    r.id = 16000;
    r.caption = "Report Forms";
    r.cx = 300;
    r.cy = 198;
    AddCaptions(r.controls, "Formatted Reports", r.cx);
    int y = 30;
    AddRow(r.controls, {Ctl::PlanningArea, "Planning Area"}, y);
    AddRow(r.controls, {Ctl::WaterDepth, "Water Depth"}, y += kRowH);
    AddRow(r.controls, {Ctl::DisplayTop, "Display Top (Records)"}, y += kRowH);
    AddRow(r.controls, {Ctl::YearsToExpiry, "To Be Expired (Years)"}, y += kRowH);
    // the base's show-details row is a combo
    y += kRowH;
    r.controls.push_back(Control{43005, Kind::Static, "Show Details", kLabelX, y + 2, kLabelW, 8, 0});
    r.controls.push_back(Control{43006, Kind::ComboBox, "", kValueX, y, kValueW, 80, st::DropDown | st::VScroll});
    r.controls.push_back(Control{43027, Kind::Button, "List...", kListX, y, kListW, kFieldH, 0});
    r.controls.push_back(Control{43028, Kind::RadioButton, "", kSelectX, y, kRadioW, 10, st::Group});
    r.controls.push_back(Control{43029, Kind::RadioButton, "", kRejectX, y, kRadioW, 10, 0});
    AddBottomRow(r.controls, r.cx, r.cy);
    return r;
}

kvui::DialogResource FormResource(const FormLayout& layout)
{
    kvui::DialogResource r;
    r.id = layout.idd;
    r.caption = layout.caption;
    r.cx = layout.cx;
    r.cy = layout.cy;
    AddCaptions(r.controls, layout.title, r.cx);
    // rows: the area first, then the planning area, then the rest in order
    std::vector<CtrlDesc> rows;
    for (std::size_t i = 0; i < layout.controls.size(); ++i) {
        rows.push_back(layout.controls[i]);
        if (i == 0 && layout.planningArea)
            rows.push_back({Ctl::PlanningArea, "Planning Area"});
    }
    int y = 30;
    for (const CtrlDesc& c : rows) {
        AddRow(r.controls, c, y);
        y += kRowH;
    }
    AddBottomRow(r.controls, r.cx, r.cy);
    return r;
}

} // namespace kvparaform
