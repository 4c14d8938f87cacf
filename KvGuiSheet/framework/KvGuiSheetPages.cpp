// The helpers the layer pages share.
#include "KvGuiSheetPages_p.h"

#include "KvGuiLineButtons.h"
#include "KvGuiOperatorOptDlg.h"
#include "KvGuiQualSetCtrl.h"
#include "KvGuiQualifierPg.h"
#include "KvGuiSelectDlg.h"
#include "KvGuiTextLocCtrl.h"
#include "KvProjectInfo.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "NumEdit.h"
#include "kvcontrols.h"
#include "kvdialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

#include <memory>

namespace kvsheet {

bool IsGisProject(const CKvProjectInfo* info)
{
    return info && info->GetIsGIS();
}

NumberPair PlaceNumber(kvui::KvDialog& page, int editId, int spinId, double low, double high, double step)
{
    NumberPair pair;
    if (page.GetDlgItem(editId)) {
        pair.edit = new CNumEdit;
        page.Place(editId, pair.edit);
        pair.edit->SetRange(low, high);
        pair.edit->SetDelta(step);
    }
    if (page.GetDlgItem(spinId)) {
        pair.spin = new CNumSpinCtrl;
        page.Place(spinId, pair.spin);
        pair.spin->SetBuddy(pair.edit);
        pair.spin->SetRange(low, high);
        pair.spin->SetDelta(step);
    }
    return pair;
}

CColorButton* LoadValueButton(kvui::KvDialog& page, CColorButton* button, int id, E_DIALOG_TYPE kind, bool popup,
                              int value)
{
    if (!button->AutoLoad(id, &page)) {
        delete button;
        return nullptr;
    }
    button->SetDlgType(kind);
    if (popup)
        button->SetEventType(EVT_POPUP);
    button->SetChange(value);
    return button;
}

void SelectByText(QComboBox* combo, const std::string& text, bool showUnmatched)
{
    if (!combo)
        return;
    const QSignalBlocker quiet(combo);
    const int index = kvui::FindString(combo, -1, QString::fromStdString(text));
    combo->setCurrentIndex(index);
    if (index < 0 && showUnmatched && combo->isEditable())
        combo->setEditText(QString::fromStdString(text));
}

std::optional<std::string> SelectedEntry(const QComboBox* combo)
{
    if (!combo || combo->currentIndex() < 0)
        return std::nullopt;
    const QString entry = combo->itemText(combo->currentIndex());
    if (combo->isEditable() && combo->currentText() != entry)
        return std::nullopt;
    return entry.toStdString();
}

std::vector<kvui::Control> QualifierSetRows(const QualifierIds& ids, const char* allCaption, int listHeight)
{
    using kvui::Kind;
    using kvui::IDC_STATIC;
    namespace st = kvui::st;
    return {
        {IDC_STATIC, Kind::GroupBox, "Dataset", 7, 4, 316, 30, 0},
        {IDC_STATIC, Kind::Static, "Dataset:", 15, 17, 32, 8, 0},
        {ids.dataset, Kind::ComboBox, "", 50, 15, 120, 90, st::DropList | st::Sort | st::VScroll},
        {IDC_STATIC, Kind::GroupBox, "Select", 7, 38, 316, 186, 0},
        {ids.all, Kind::RadioButton, allCaption, 15, 50, 80, 10, st::Group},
        {ids.select, Kind::RadioButton, "Select", 100, 50, 50, 10, 0},
        {ids.list, Kind::ListBox, "", 15, 64, 160, listHeight, st::Border | st::VScroll},
        {ids.newId, Kind::Button, "New...", 185, 64, 60, 14, st::Disabled},
        {ids.deleteId, Kind::Button, "Delete", 185, 82, 60, 14, st::Disabled},
        {ids.moveUp, Kind::Button, "Move Up", 185, 100, 60, 14, st::Disabled},
        {ids.moveDown, Kind::Button, "Move Down", 185, 118, 60, 14, st::Disabled},
        {ids.edit, Kind::Button, "Edit...", 254, 64, 60, 14, 0},
        {ids.importId, Kind::Button, "Import...", 254, 82, 60, 14, 0},
        {ids.exportId, Kind::Button, "Export...", 254, 100, 60, 14, 0},
        {ids.rename, Kind::Button, "Rename", 254, 118, 60, 14, 0},
    };
}

void BindQualifierSet(CKvGuiQualSetCtrl& control, kvui::KvDialog& page, const QualifierIds& ids,
                      E_DATASET_INDEX family, CKvSettings* settings, const std::string& post)
{
    control.InitializeControls(&page, ids.all, ids.select, ids.list, ids.newId, ids.deleteId, ids.moveUp,
                               ids.moveDown, ids.edit, ids.importId, ids.exportId, ids.rename);
    control.InitializeDatasetCtrl(family, ids.dataset, settings, post);
}

bool IsSetCommand(const QualifierIds& ids, int id)
{
    for (int command : {ids.all, ids.select, ids.list, ids.newId, ids.deleteId, ids.moveUp, ids.moveDown, ids.edit,
                        ids.importId, ids.exportId, ids.rename})
        if (id == command)
            return true;
    return false;
}

bool RunSetCommand(CKvGuiQualSetCtrl& control, kvui::KvDialog& page, int id, int code, const QualifierIds& ids,
                   CKvSettings* settings, const std::string& post, E_Layer layer)
{
    const int newId = ids.newId;
    std::string set;
    if (id == newId)
        set = "USET#" + std::to_string(control.GetNewUSet(settings, post));
    else if (id == ids.edit)
        set = control.GetUSetName(CurSel(control.GetList()));
    if (id == ids.edit && set.empty())
        return false;
    std::unique_ptr<CKvGuiSelectDlg> dialog;
    if (settings && !set.empty()) {
        settings->SetString(post + "\\" + set + "\\" + KVS_DATASET, control.GetDatasetString());
        dialog.reset(CreateLayerSelectsDlg(layer, settings, post + "\\" + set, &page, id == newId));
    }
    control.V_ProcessCmdMsg(id, code, settings, post, layer, dialog.get());
    control.UpDateButton(settings, post);
    return true;
}

bool LoadAbbreviationRadios(kvui::KvDialog& page, const CKvSettings& settings, const std::string& post,
                            const std::string& standardKey, int standardId, const std::string& shortKey, int shortId)
{
    bool standard = false, shortForm = false;
    const bool hasStandard = settings.GetBoolean(post + "\\" + standardKey, standard);
    const bool hasShort = settings.GetBoolean(post + "\\" + shortKey, shortForm);
    page.CheckDlgButton(standardId, standard);
    page.CheckDlgButton(shortId, shortForm);
    return hasStandard || hasShort;
}

void SaveAbbreviationRadios(const kvui::KvDialog& page, CKvSettings& settings, const std::string& post, bool stored,
                            const std::string& standardKey, int standardId, const std::string& shortKey, int shortId)
{
    if (!stored)
        return;
    settings.SetBoolean(post + "\\" + standardKey, page.IsDlgButtonChecked(standardId));
    settings.SetBoolean(post + "\\" + shortKey, page.IsDlgButtonChecked(shortId));
}

void OpenOperatorOptions(CKvGuiTextLocCtrl& textLoc, CKvSettings& settings, const std::string& post,
                         const std::string& moniker, E_Layer layer, const std::string& olderAbbreviation,
                         const std::string& layerStandard)
{
    textLoc.SetSettings(&settings);
    textLoc.SetPrefix(post);
    if (textLoc.CaretMoniker() != moniker)
        return;
    CKvGuiOperatorOptDlg dialog(nullptr);
    dialog.SetSettings(&settings);
    dialog.SetPost(post);
    dialog.SetTextItem(moniker);
    dialog.SetLayer(layer);
    const std::string field = post + "\\" + moniker + "\\";
    KeyMoves moves(settings);
    moves.Bring(field + KVS_ABBREVIATE_OP, field + olderAbbreviation, true);
    moves.Bring(field + KVS_STANDARD_OPABBR, post + "\\" + layerStandard, true);
    dialog.DoModal();
}

std::vector<kvui::Control> TextLocListRows(const TextLocIds& ids, int listHeight)
{
    using kvui::Kind;
    using kvui::IDC_STATIC;
    namespace st = kvui::st;
    const int moveY = 18 + listHeight + 4;
    return {
        {IDC_STATIC, Kind::Static, "Available Fields", 10, 8, 110, 8, 0},
        {ids.available, Kind::ListBox, "", 10, 18, 110, listHeight, st::Sort | st::VScroll | st::Border},
        {ids.add, Kind::Button, "Add ->", 128, 30, 70, 14, 0},
        {ids.remove, Kind::Button, "<- Remove", 128, 48, 70, 14, 0},
        {ids.addAll, Kind::Button, "Add All ->>", 128, 66, 70, 14, 0},
        {ids.removeAll, Kind::Button, "<<- Remove All", 128, 84, 70, 14, 0},
        {IDC_STATIC, Kind::Static, "Posted Fields", 206, 8, 114, 8, 0},
        {ids.chosen, Kind::ListBox, "", 206, 18, 114, listHeight, st::ExtendedSel | st::VScroll | st::Border},
        {ids.moveUp, Kind::Button, "Move Up", 206, moveY, 55, 14, 0},
        {ids.moveDown, Kind::Button, "Move Down", 265, moveY, 55, 14, 0},
    };
}

void BindTextLocList(CKvGuiTextLocCtrl& textLoc, kvui::KvDialog& page, const TextLocIds& ids)
{
    textLoc.InitializeControls(&page, ids.available, ids.chosen, ids.add, ids.remove, ids.moveUp, ids.moveDown,
                               ids.addAll, ids.removeAll, true);
}

void BindTextProperties(CKvGuiTextLocCtrl& textLoc, kvui::KvDialog& page, const TextPropertyIds& ids, int color)
{
    if (CColorButton* button = LoadValueButton(page, new CKvGuiBasicColorButton, ids.color, DLG_BASIC_COLOR, true,
                                               color)) {
        textLoc.AddCColorButton(button, KVS_TEXT_COLOR);
        textLoc.SetCColorDefault(KVS_TEXT_COLOR, color);
    }
    if (CColorButton* button = LoadValueButton(page, new CKvGuiLineWidthButton, ids.weight, DLG_LINE_WIDTH, false,
                                               0)) {
        textLoc.AddCColorButton(button, KVS_TEXT_WEIGHT);
        textLoc.SetCColorDefault(KVS_TEXT_WEIGHT, 0);
    }
    if (CNumSpinCtrl* spin = PlaceNumber(page, ids.height, ids.heightSpin, 0.01, 1.0, 0.01).spin) {
        textLoc.AddUpDownCtrl(spin, KVS_TEXT_HEIGHT);
        textLoc.SetSpinDefault(KVS_TEXT_HEIGHT, 0.025);
    }
    if (CNumSpinCtrl* spin = PlaceNumber(page, ids.offset, ids.offsetSpin, 0.0, 1.0, 0.01).spin) {
        textLoc.AddUpDownCtrl(spin, KVS_TEXT_OFFSET);
        textLoc.SetSpinDefault(KVS_TEXT_OFFSET, 0.01);
    }
}

void OfferTexts(CKvGuiTextLocCtrl& textLoc, std::initializer_list<std::pair<std::string, std::string>> texts)
{
    textLoc.ResetAvailableList();
    for (const auto& text : texts)
        textLoc.AddItemToAvailableList(text);
}

void ColorEveryText(CKvGuiTextLocCtrl& textLoc, int id, int code, int colorId)
{
    if (id == colorId && code == kvui::nc::Clicked)
        for (int i = 0; i < textLoc.GetChoosenListCount(); ++i)
            textLoc.UpdateSettings(i, false);
}

void LoadCustomOffsetBox(kvui::KvDialog& page, const CKvSettings& settings, const std::string& post, int id)
{
    if (!page.GetDlgItem(id))
        return;
    bool apply = true;
    settings.GetBoolean(post + "\\" + KVS_APPLY_CUSTOM_OFFSET, apply);
    page.CheckDlgButton(id, apply);
}

void SaveCustomOffsetBox(const kvui::KvDialog& page, CKvSettings& settings, const std::string& post, int id)
{
    if (page.GetDlgItem(id))
        settings.SetBoolean(post + "\\" + KVS_APPLY_CUSTOM_OFFSET, page.IsDlgButtonChecked(id));
}

} // namespace kvsheet
