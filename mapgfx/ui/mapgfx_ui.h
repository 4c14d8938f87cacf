// The lease-map window's dialogs and small helpers: the settings colours and
// their swatches, the colour picker, the layer detail dialogs, the
// multiple-datasets dialog, the message boxes, and the combo helpers.
#pragma once

#include "mapgfx_settings.h"

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QRect>

#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QWidget;

namespace kvui {
class KvDialog;
}

namespace mapgfx {

// Palette entries 0-7 (black, cyan, magenta, yellow, blue, red, green,
// white); 8 and above give the grey of the "several colours" mark.
QColor SettingsColour(int index);

// Swatch bitmaps 141-148 (colours 0-7) and 149 (several colours).
constexpr int kFirstSwatch = 141;
constexpr int kSeveralSwatch = 149;
QPixmap SwatchBitmap(int id);
// The source of the swatch bitmaps; tests replace it to take one away.
using SwatchSource = std::function<QPixmap(int id)>;
SwatchSource SetSwatchSource(SwatchSource source);

// The swatches one dialog loaded when it opened; each one missing was
// reported once.
class SwatchSet
{
public:
    // Loads the swatches of colours first..last (8 for several colours).
    explicit SwatchSet(int first = 0, int last = 8);
    // The swatch of a colour index, null when it could not be loaded.
    QPixmap Of(int colour) const;
    // Shows the swatch of `colour` on button `id` of the dialog.
    void Show(kvui::KvDialog& dlg, int id, int colour) const;

private:
    std::vector<QPixmap> m_swatches; // by colour index 0-8
};

// Where the picker opens: under the button at its left edge, 2 pixels
// below, or 2 pixels above it when it would pass the screen's bottom.
QPoint PickerTopLeft(const QRect& button, int pickerHeight, int screenHeight);
// The colour picker (dialog 140) at button `buttonId` of `owner`: the
// colour index 0-7, 0 when it cannot be opened.
int PickColour(kvui::KvDialog* owner, int buttonId);

// Message boxes of the window.
void WarningBox(const std::string& text);      // "Warning", warning icon
void MessageBox(const std::string& text);      // "Message", warning icon
bool QuestionBox(QWidget* owner, const std::string& text); // Yes: true
int InfoBox(QWidget* owner, const std::string& text);      // "Message"; 1

// Cuts trailing blanks in place; an all-blank text keeps its first one.
void rm_endblank(char* text);
void SetWaitCursor();
void SetArrowCursor();

// Combo helpers on 20-character name tables.
void ComboFill(kvui::KvDialog& dlg, int id, const char (*names)[kNameSlot], int count, const char* select);
std::string ComboText(const kvui::KvDialog& dlg, int id);
int ComboIndex(const kvui::KvDialog& dlg, int id);
// A text of at most one character selects "UNSELECTED", or nothing.
void ComboSelect(kvui::KvDialog& dlg, int id, const char* text);
void ComboDelete(kvui::KvDialog& dlg, int id, int index);
void ComboAdd(kvui::KvDialog& dlg, int id, const char* text);

// Modal dialogs on a working copy of the layer settings: IDOK after
// storing, IDCANCEL without change.
int RunWellDetails(GuiLayerSettings& layers, QWidget* parent = nullptr);
int RunLeaseDetails(GuiLayerSettings& layers, QWidget* parent = nullptr);
int RunPipelineDetails(GuiLayerSettings& layers, QWidget* parent = nullptr);
// The multiple-datasets dialog on one record; IDOK after writing it back.
int RunMultipleDatasets(GuiDatasetLayer& record, QWidget* parent = nullptr);

// Dialog and control ids the tests drive.
namespace ids {
constexpr int Picker = 140, PickerFirst = 1086;
constexpr int WellDetails = 116, LeaseDetails = 111, PipelineDetails = 112;
constexpr int PipeTypes = 1182, PipeOil = 1179, PipeGas = 1180, PipeOther = 1181;
constexpr int Datasets = 132, Available = 1087, Selected = 1101, Add = 1093, Remove = 1094, MoveUp = 1095,
              MoveDown = 1096, FirstColour = 1102, FirstSpecial = 1136, SpecialLabel = 1160;
} // namespace ids

} // namespace mapgfx
