// The settings of a page bound to its controls by a table: each row names a
// key under the post, the control and how the control holds the value.  A
// load puts every stored value into its control (a missing key, or one of
// another type, leaves the control as it is, ShowFallbacks having given it
// the row's fallback); a save writes every row, whether its control is
// enabled or not, but for the rows that keep the stored value when the
// control has none to give.
#pragma once

#include "KvColorButton.h"

#include <initializer_list>
#include <string>
#include <vector>


class QComboBox;

class CKvSettings;
class CNumEdit;
class CNumSpinCtrl;

namespace kvui {
class KvDialog;
}

namespace kvsheet {

enum class Hold {
    Check,      // bool: check box or radio button checked
    ComboIndex, // int: position of the combo's selection (-1 none)
    EditText,   // string: the edit's text as typed
    SpinInt,    // int: the number spin's position, truncated toward zero
    SpinDouble, // double: the number spin's position
    ValueButton, // int: a colour, width or type button's value
    // Kept: nothing is written while the edit holds no number in its range
    // (an emptied edit would read as the range's low end).
    SpinIntKept,
    SpinDoubleKept,
    // string: the entry selected by the stored text (the first that begins
    // with it, ignoring case; none when none does); nothing is written
    // while no entry is selected.
    ListEntry,
    PointSymbol, // int: the point-symbol button's symbol less 13021
    NumberSymbol // int: the line-number symbol button's symbol less 13046
};

struct Binding
{
    const std::string& key;
    int id;
    Hold hold;
    double fallback = 0.0;        // what ShowFallbacks shows (a check box: checked when not 0)
    const char* text = nullptr;   // a list's fallback text
};

// Every row's control shows its fallback.
void ShowFallbacks(kvui::KvDialog& page, const std::vector<Binding>& rows);

void LoadBindings(kvui::KvDialog& page, const CKvSettings& settings, const std::string& post,
                  const std::vector<Binding>& rows);
// ShowFallbacks, then LoadBindings: every control shows its stored value
// or, missing that, its fallback.
void RefreshBindings(kvui::KvDialog& page, const CKvSettings& settings, const std::string& post,
                     const std::vector<Binding>& rows);
void SaveBindings(const kvui::KvDialog& page, CKvSettings& settings, const std::string& post,
                  const std::vector<Binding>& rows);

// The entries a template gives a drop-down list, unless it has some.
void FillCombo(QComboBox* combo, std::initializer_list<const char*> items);

// A number edit placed on `editId` and its spin on `spinId`, the edit the
// spin's buddy, with the range and step; the spin (the edit in `edit`).
CNumSpinCtrl* MakeNumber(kvui::KvDialog& dialog, int editId, int spinId, double low, double high, double step,
                         CNumEdit** edit = nullptr);
// The field's number, when its text is a number within its range; false
// for an empty field or any other text, which then writes nothing.
bool FieldNumber(const CNumEdit* edit, double& value);
// Shows a stored value; a value the field refuses empties it, so that the
// field does not later pass for the stored value.
bool ShowNumber(CNumEdit* edit, double value);

// A value button put on control `id` of the page (whose child it becomes):
// its dialog kind, the popup of a colour button, enabled.
CColorButton* AttachValueButton(CColorButton* button, int id, E_DIALOG_TYPE kind, kvui::KvDialog* page);

// A new value button of `kind` put on `id` as AttachValueButton puts it,
// holding `value` unless that is below 0.
template <class Button> Button* PlaceButton(kvui::KvDialog& dialog, int id, E_DIALOG_TYPE kind, int value = -1)
{
    auto* button = new Button;
    AttachValueButton(button, id, kind, &dialog);
    if (value >= 0)
        button->SetChange(value);
    return button;
}

} // namespace kvsheet
