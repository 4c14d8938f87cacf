// Small pieces the layer pages share: placing number edits with their
// spins and value buttons, selecting list entries by a stored text, the
// routing of a set command on a page that keeps its own qualifier-set
// control, the text-location pages' caret text and spin storing, and the
// move of an older option key to its new name.
#pragma once

#include "KvColorButton.h"
#include "KvGuiAttributeCtrl.h"
#include "KvGuiKeyMoves_p.h"
#include "KvGuiSetValuesPg.h"
#include "KvDatasetIndex.h"
#include "KvLayerInfo.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class CKvGuiQualSetCtrl;
class CKvGuiTextLocCtrl;
class CKvProjectInfo;
class CKvSettings;
class CNumEdit;
class CNumSpinCtrl;
class QComboBox;
class QListWidget;

namespace kvui {
class KvDialog;
struct Control;
}

namespace kvsheet {

// A null project description is no GIS project.
bool IsGisProject(const CKvProjectInfo* info);

// A number edit placed on `editId` and its spin on `spinId`, the edit the
// spin's buddy, both with the range and step; null halves when the
// template lacks a control.
struct NumberPair
{
    CNumEdit* edit = nullptr;
    CNumSpinCtrl* spin = nullptr;
};
NumberPair PlaceNumber(kvui::KvDialog& page, int editId, int spinId, double low, double high, double step);

// `button` loaded onto control `id` with its dialog kind, its popup (event
// type 1) and first value; null, the button deleted, when the template
// lacks the control.
CColorButton* LoadValueButton(kvui::KvDialog& page, CColorButton* button, int id, E_DIALOG_TYPE kind, bool popup,
                              int value);

// Selects the first entry that begins with `text`, ignoring case, as a
// list's select-by-text does; with none, the list is left without a
// selection (an editable list then shows the text in its edit field when
// `showUnmatched`).
void SelectByText(QComboBox* combo, const std::string& text, bool showUnmatched = false);
// The text of the selected entry; nothing when no entry is selected (an
// editable list whose text was typed over has none).
std::optional<std::string> SelectedEntry(const QComboBox* combo);

// The rows of such a page's template: the dataset group and combo, the
// "Select" group with the radio pair, the list and the eight buttons; the
// value controls go below the list, from y = 64 + listHeight + 10.
std::vector<kvui::Control> QualifierSetRows(const QualifierIds& ids, const char* allCaption, int listHeight);
// Binds the set controls to the qualifier-set control and fills the
// dataset combo with the family's datasets.
void BindQualifierSet(CKvGuiQualSetCtrl& control, kvui::KvDialog& page, const QualifierIds& ids,
                      E_DATASET_INDEX family, CKvSettings* settings, const std::string& post);

// A set command of a page that keeps its own qualifier-set control: New
// takes the next set, Edit the selected one, the set's DATASET gets the
// dataset combo's text and the layer's selection dialog opens for it; the
// other commands go to the control alone; then the value controls are
// reloaded.  Edit with no set selected does nothing (its dataset and the
// dialog's criteria would land under "<post>\"): false.
bool RunSetCommand(CKvGuiQualSetCtrl& control, kvui::KvDialog& page, int id, int code, const QualifierIds& ids,
                   CKvSettings* settings, const std::string& post, E_Layer layer);
// Whether `id` is one of the set commands RunSetCommand routes.
bool IsSetCommand(const QualifierIds& ids, int id);

// The hidden "Standard" and "Short" radios of a facility text page show
// the layer's stored abbreviation keys: saving the unchecked pair would put
// "short" over the layer's standard abbreviations.  Load: whether either
// key is stored.  Save: writes both only when one was stored (none is made
// for a post that had neither).
bool LoadAbbreviationRadios(kvui::KvDialog& page, const CKvSettings& settings, const std::string& post,
                            const std::string& standardKey, int standardId, const std::string& shortKey, int shortId);
void SaveAbbreviationRadios(const kvui::KvDialog& page, CKvSettings& settings, const std::string& post, bool stored,
                            const std::string& standardKey, int standardId, const std::string& shortKey, int shortId);

// The operator options of the text `moniker` of a facility layer, when it
// is the caret's text of `textLoc` (the binder set on the settings and post
// first): the item's ABBREVIATE_OP from its older key `olderAbbreviation`
// (true when neither is stored), its STANDARD_OPABBR from the layer's
// `layerStandard` (true when neither), then the dialog.
void OpenOperatorOptions(CKvGuiTextLocCtrl& textLoc, CKvSettings& settings, const std::string& post,
                         const std::string& moniker, E_Layer layer, const std::string& olderAbbreviation,
                         const std::string& layerStandard);

// The dual list of a text-location page.
struct TextLocIds
{
    int available, chosen, add, remove, addAll, removeAll, moveUp, moveDown;
};
// Those of a page class with the usual id names.
template <class Page>
constexpr TextLocIds TextLocIdsOf()
{
    return {Page::IDC_AVAILABLE, Page::IDC_CHOSEN,     Page::IDC_ADD,     Page::IDC_REMOVE,
            Page::IDC_ADD_ALL,   Page::IDC_REMOVE_ALL, Page::IDC_MOVE_UP, Page::IDC_MOVE_DOWN};
}
// Its rows: the two lists with their captions, the four buttons between
// them and the move pair below the chosen list.
std::vector<kvui::Control> TextLocListRows(const TextLocIds& ids, int listHeight);
// The binder on the dual list, a removed text's values deleted.
void BindTextLocList(CKvGuiTextLocCtrl& textLoc, kvui::KvDialog& page, const TextLocIds& ids);

// The text properties of a text-location page.
struct TextPropertyIds
{
    int color, weight, height, heightSpin, offset, offsetSpin;
};
// Those of a page class with the usual id names.
template <class Page>
constexpr TextPropertyIds TextPropertyIdsOf()
{
    return {Page::IDC_TEXT_COLOR,       Page::IDC_TEXT_WEIGHT, Page::IDC_TEXT_HEIGHT,
            Page::IDC_TEXT_HEIGHT_SPIN, Page::IDC_TEXT_OFFSET, Page::IDC_TEXT_OFFSET_SPIN};
}
// Places the colour (popup) and weight buttons, the height (0.01 to 1) and
// offset (0 to 1) numbers, and gives each to the binder with its default:
// `color`, weight 0, height 0.025, offset 0.01.
void BindTextProperties(CKvGuiTextLocCtrl& textLoc, kvui::KvDialog& page, const TextPropertyIds& ids, int color);

// The binder's available list emptied, then offered `texts` (moniker and
// shown name each).
void OfferTexts(CKvGuiTextLocCtrl& textLoc, std::initializer_list<std::pair<std::string, std::string>> texts);

// A click on the colour button `colorId` goes into every chosen text.
void ColorEveryText(CKvGuiTextLocCtrl& textLoc, int id, int code, int colorId);

// The "Apply Saved Custom Offset" box `id` of a text page, when the
// template has it: the post's APPLY_CUSTOM_OFFSET, true when not stored.
void LoadCustomOffsetBox(kvui::KvDialog& page, const CKvSettings& settings, const std::string& post, int id);
void SaveCustomOffsetBox(const kvui::KvDialog& page, CKvSettings& settings, const std::string& post, int id);

} // namespace kvsheet
