// Dialogs built from resource tables.  A dialog of the suite is declared as
// its resource (caption, font, size and a table of controls with id, kind,
// text, position and style, all in dialog units) beside its code; KvDialog
// turns the table into Qt widgets at those positions and finds them by id.
//
// Dialog units convert as on Windows: the font's average character width is
// (width of "A".."Z" "a".."z" / 26 + 1) / 2 and its height the font height;
// x pixels = x * width / 4, y pixels = y * height / 8, rounded.
//
// The usual ids IDOK (1) and IDCANCEL (2) end the dialog through the virtual
// OnOK / OnCancel; Enter presses the default button, Escape and the close
// box run OnCancel.  DoModal returns the code given to EndDialog.
#pragma once

#include <QDialog>
#include <QFont>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QButtonGroup;

namespace kvui {

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;
inline constexpr int IDC_STATIC = -1; // controls nobody addresses

enum class Kind {
    Static,      // label (QLabel)
    Edit,        // QLineEdit; QPlainTextEdit with st::Multiline
    Button,      // push button
    CheckBox,
    RadioButton, // exclusive within its group (see st::Group)
    GroupBox,    // frame with a title, drawn behind the other controls
    ComboBox,    // st::DropDown (editable) or st::DropList
    ListBox,     // QListWidget
    UpDown,      // arrows that step a number, optionally in a buddy edit (KvUpDown)
    ListView,    // report list: QTreeWidget with columns, no tree decoration
    TreeView,    // QTreeWidget without header
    Progress,    // QProgressBar
    Slider,      // QSlider
    Tab,         // QTabWidget with empty pages; the dialog's controls sit on it
    Frame,       // etched frame or line (QFrame)
    Picture,     // QLabel for an image set by code
    Custom,      // empty QWidget that the dialog's code fills (see Place)
    DatePicker   // date picker that may hold no date (KvDatePicker)
};

// Control and dialog styles; the ones that do not apply to a kind are ignored.
namespace st {
inline constexpr std::uint64_t Hidden = 1ull << 0;
inline constexpr std::uint64_t Disabled = 1ull << 1;
inline constexpr std::uint64_t Group = 1ull << 2;       // starts a new radio-button group
inline constexpr std::uint64_t Border = 1ull << 3;
inline constexpr std::uint64_t Center = 1ull << 4;      // text alignment
inline constexpr std::uint64_t Right = 1ull << 5;
inline constexpr std::uint64_t Password = 1ull << 6;    // edit
inline constexpr std::uint64_t ReadOnly = 1ull << 7;
inline constexpr std::uint64_t Multiline = 1ull << 8;
inline constexpr std::uint64_t Number = 1ull << 9;      // digits only
inline constexpr std::uint64_t AutoHScroll = 1ull << 10;
inline constexpr std::uint64_t UpperCase = 1ull << 11;
inline constexpr std::uint64_t Default = 1ull << 12;    // default push button
inline constexpr std::uint64_t ThreeState = 1ull << 13; // check box
inline constexpr std::uint64_t DropDown = 1ull << 14;   // combo with an edit field
inline constexpr std::uint64_t DropList = 1ull << 15;   // combo without one
inline constexpr std::uint64_t Sort = 1ull << 16;       // combo, list box: sorted entries
inline constexpr std::uint64_t MultiSel = 1ull << 17;   // list box: toggling selection
inline constexpr std::uint64_t ExtendedSel = 1ull << 18; // list box, list view: shift/ctrl selection
inline constexpr std::uint64_t SingleSel = 1ull << 19;  // list view: one row only
inline constexpr std::uint64_t NoColumnHeader = 1ull << 20;
inline constexpr std::uint64_t AutoBuddy = 1ull << 21;  // up-down: the previous control is its buddy
inline constexpr std::uint64_t SetBuddyInt = 1ull << 22; // up-down: writes its number into the buddy
inline constexpr std::uint64_t AlignRight = 1ull << 23; // up-down: sits inside the buddy's right edge
inline constexpr std::uint64_t Vertical = 1ull << 24;   // slider, progress
inline constexpr std::uint64_t Etched = 1ull << 25;     // frame
inline constexpr std::uint64_t HScroll = 1ull << 26;
inline constexpr std::uint64_t VScroll = 1ull << 27;
// dialog styles
inline constexpr std::uint64_t SysMenu = 1ull << 40;    // close box in the title bar
inline constexpr std::uint64_t ModalFrame = 1ull << 41;
} // namespace st

struct Control
{
    int id = IDC_STATIC;
    Kind kind = Kind::Static;
    const char* text = "";
    int x = 0, y = 0, cx = 0, cy = 0; // dialog units
    std::uint64_t style = 0;
};

struct DialogResource
{
    int id = 0;
    const char* caption = "";
    const char* fontName = "MS Sans Serif";
    int pointSize = 8;
    int cx = 0, cy = 0; // client size in dialog units
    std::uint64_t style = st::ModalFrame | st::SysMenu;
    std::vector<Control> controls;
};

// When the control sends its notification.
enum class Notify {
    Clicked,   // buttons, check boxes, radio buttons (and SendCommand)
    Changed,   // edit text, combo edit text, up-down/slider value
    SelChange, // the user's choice in a combo; any selection change of a
               // list box, list view, tree view or tab control
    DblClick,  // list box, list view, tree view
    DateTimeChange // the user changed a date picker's date or its "none" box
};

// The codes a control's notification carries into KvDialog::PreDispatch,
// the numbers of the Windows combo and list notifications.
namespace nc {
inline constexpr int Clicked = 0;    // button, check box, radio button
inline constexpr int SelChange = 1;  // the user's choice (combo, list, tree, tab)
inline constexpr int DblClick = 2;   // list box, list view, tree view
inline constexpr int KillFocus = 4;  // the control lost the keyboard focus
inline constexpr int EditChange = 5; // edit text, combo edit text, up-down/slider value
inline constexpr int DropDown = 7;   // a combo's list is about to open
inline constexpr int DateTimeChange = -759; // a date picker's date changed (DTN_DATETIMECHANGE)
} // namespace nc

// The id a dialog gave a control (its table's, or Place's); IDC_STATIC for
// a widget that no dialog placed.
int ControlId(const QWidget* control);

// The dialog units of `font` in pixels: (average character width, height).
QSize DialogBaseUnits(const QFont& font);
// The font a resource names; Windows dialog fonts map to the desktop's font.
QFont DialogFont(const char* name, int pointSize);

class KvDialog : public QDialog
{
    Q_OBJECT
public:
    explicit KvDialog(const DialogResource& resource, QWidget* parent = nullptr);
    ~KvDialog() override;

    // Runs the dialog modally; the code given to EndDialog, or -1 when no
    // QApplication exists.
    int DoModal();
    void EndDialog(int result);

    int ResourceId() const { return m_resourceId; }
    QSize BaseUnits() const { return m_base; }
    // Dialog units to pixels.
    QRect MapDialogRect(int x, int y, int cx, int cy) const;

    QWidget* GetDlgItem(int id) const;
    template <class T> T* Item(int id) const { return qobject_cast<T*>(GetDlgItem(id)); }
    // Every control in table order, statics included.
    const std::vector<QWidget*>& Controls() const { return m_controls; }

    // Texts as UTF-8: edits, labels, buttons, combo edit fields or selections.
    std::string GetDlgItemText(int id) const;
    void SetDlgItemText(int id, const std::string& text);
    bool IsDlgButtonChecked(int id) const;
    void CheckDlgButton(int id, bool checked); // sends no notification
    void ShowItem(int id, bool show);
    void EnableItem(int id, bool enable);

    // Replaces control `id` by `widget` at the same place (custom controls).
    void Place(int id, QWidget* widget);

    // Message-map entries: `handler` runs when control `id` notifies.
    void Connect(int id, Notify notify, std::function<void()> handler);
    void OnCommand(int id, std::function<void()> handler) { Connect(id, Notify::Clicked, std::move(handler)); }
    // As if control `id` had been clicked: its handler, or OnOK / OnCancel.
    void SendCommand(int id);

    // Receives every notification of a control before the handlers do,
    // with its nc:: code; returns false to refuse it (no handler, OK or
    // Cancel runs).  Without one, everything passes.
    using PreDispatchHook = std::function<bool(int id, int code)>;
    void SetPreDispatchHook(PreDispatchHook hook) { m_preDispatch = std::move(hook); }

protected:
    virtual bool OnInitDialog() { return true; }
    virtual void OnOK() { EndDialog(IDOK); }
    virtual void OnCancel() { EndDialog(IDCANCEL); }

    // The hook above; a dialog class may take the notifications itself.
    // Focus lost and drop-down (the table's combos, and a combo placed in
    // the dialog that has a dropDown() signal) reach only this, having no
    // handler of their own.
    virtual bool PreDispatch(int id, int code);
    // Whether a handler, or OK / Cancel for a click on IDOK / IDCANCEL,
    // takes notification `code` of control `id`.
    bool HasHandler(int id, int code) const;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void accept() override;
    void reject() override;

private slots:
    void OnControlDropDown();

private:
    void Build(const DialogResource& resource);
    QWidget* Create(const Control& c, QWidget* previous);
    void Wire(int id, QWidget* w);
    void Dispatch(int id, Notify notify);

    int m_resourceId = 0;
    QSize m_base;
    bool m_initialised = false;
    std::vector<QWidget*> m_controls;
    std::map<int, QWidget*> m_byId;
    std::vector<QButtonGroup*> m_radioGroups;
    std::map<std::pair<int, Notify>, std::function<void()>> m_handlers;
    PreDispatchHook m_preDispatch;
};

} // namespace kvui
