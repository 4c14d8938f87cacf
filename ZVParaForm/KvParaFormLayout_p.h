// The report parameter forms as data: each form's dialog, criterion
// controls, fixed choices, defaults and OK checks.
#pragma once

#include "kvdialog.h"

#include <string>
#include <vector>

namespace kvparaform {

enum class Ctl {
    PlanningArea,
    AreaA,
    AreaB,
    WaterDepth,
    Company,
    DisplayTop,
    Years,
    YearsToExpiry,
    Months,
    LeaseStatus,
    FieldName,
    ShowDetails,
    SaleName,
    BidCompany,
    GroupNo,
    TotalBids,
    Rank,
    SortOn
};

// The dialog ids of a control: label, value, list button, select and
// reject radios; `second` the hidden mode combo of an area, or the "to"
// edit of a range, with the spins of a range.
struct CtlIds
{
    int label = 0, value = 0, list = 0, select = 0, reject = 0;
    int second = 0, valueSpin = 0, secondSpin = 0;
};

struct CtrlDesc
{
    Ctl kind;
    const char* label = "";   // the label text
    const char* column = "";  // water depth: its column; fixed lists: setting and column
    std::vector<const char*> choices = {};
    const char* defaultText = nullptr;
    bool checked = false;     // show details: the box's default
};

struct FormLayout
{
    int idd;
    const char* key;          // the report key (settings prefix)
    const char* caption;
    int cx, cy;
    const char* title;
    bool planningArea;
    std::vector<CtrlDesc> controls; // in the order they are created
    std::vector<std::pair<int, const char*>> required; // OK demands: id, label
    int leastCriteria;        // 0: none
    const char* areaColumn;   // null: the form fixes none
    const char* flag;         // appended on success, or null
};

const CtlIds& IdsOf(Ctl kind);
// The form of a dialog id; null for 16000 and unknown ids.
const FormLayout* LayoutOf(int idd);
const std::vector<FormLayout>& Forms();
kvui::DialogResource BaseResource();
kvui::DialogResource FormResource(const FormLayout& layout);

} // namespace kvparaform
