// The settings of a page bound to its controls by a table: each row names a
// key under the post, the control and how the control holds the value.  A
// load puts every stored value into its control (a missing key, or one of
// another type, leaves the control as it is); a save writes every row,
// whether its control is enabled or not.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "KvColorButton.h"

class QComboBox;

class CKvSettings;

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
    ValueButton // int: a colour, width or type button's value
};

struct Binding
{
    const std::string& key;
    int id;
    Hold hold;
};

void LoadBindings(kvui::KvDialog& page, const CKvSettings& settings, const std::string& post,
                  const std::vector<Binding>& rows);
void SaveBindings(const kvui::KvDialog& page, CKvSettings& settings, const std::string& post,
                  const std::vector<Binding>& rows);

// The entries a template gives a drop-down list, unless it has some.
void FillCombo(QComboBox* combo, std::initializer_list<const char*> items);

// A value button put on control `id` of the page (whose child it becomes):
// its dialog kind, the popup of a colour button, enabled.
CColorButton* AttachValueButton(CColorButton* button, int id, E_DIALOG_TYPE kind, kvui::KvDialog* page);

} // namespace kvsheet
