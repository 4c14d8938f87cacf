// Helpers the super-controls share inside the library.
#pragma once

#include "kvdialog.h"

#include <string>
#include <vector>

class QComboBox;

namespace kvselect {

// The control of `id` as a T: the one there, or a new T put in its place
// (as MFC subclasses a template's control); null when the dialog has no
// control of that id.
template <class T> T* BindControl(kvui::KvDialog* dialog, int id)
{
    if (!dialog || !dialog->GetDlgItem(id))
        return nullptr;
    if (auto* bound = dialog->Item<T>(id))
        return bound;
    auto* control = new T();
    dialog->Place(id, control);
    return control;
}

// `text` without blanks at either end.
inline std::string TrimBlanks(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// `text` without blanks at either end and with each run of blanks inside it
// taken as one ("EUGENE  ISLAND" is "EUGENE ISLAND").
inline std::string SingleBlanks(const std::string& text)
{
    std::string out;
    for (char c : TrimBlanks(text))
        if (c != ' ' || out.empty() || out.back() != ' ')
            out += c;
    return out;
}

// Widens the combo's drop-down list to the longest of `texts` (the first of
// equal length) in the combo's font, plus `borders` frame widths.
void FitListWidth(QComboBox* combo, const std::vector<std::string>& texts, int borders);

// Adds the fixed `entries` to a template's combo, choosing none, as adding
// to a Windows combo does (Qt chooses the first item of an empty combo).
void AddFixedEntries(QComboBox* combo, const std::vector<const char*>& entries);

// The block name of the block lists: the block expression followed by the
// list suffix of its area code ("-S" for 426..., "-L" for 427..., "-BAY"
// for 420...-425..., 428... and 429...).
std::string BlockNameSql(const std::string& block, const std::string& areaColumn);

// owner.dataset, or "" (logged) when the owner is no plain identifier.
std::string QualifiedDataset(const std::string& owner, const std::string& dataset);
// qualified + suffix; "" for an empty qualified name.
inline std::string TableOf(const std::string& qualified, const std::string& suffix)
{
    return qualified.empty() ? std::string() : qualified + suffix;
}
// owner.dataset + suffix, "" (logged) as QualifiedDataset.
inline std::string DatasetTable(const std::string& owner, const std::string& dataset, const std::string& suffix)
{
    return TableOf(QualifiedDataset(owner, dataset), suffix);
}

} // namespace kvselect
