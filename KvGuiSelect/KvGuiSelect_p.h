// Helpers the super-controls share inside the library.
#pragma once

#include "kvdialog.h"

#include <string>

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

} // namespace kvselect
