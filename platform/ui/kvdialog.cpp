// The resource-table dialog builder: one factory per control kind, the
// dialog-unit conversion, and the id-based access and notifications.
#include "kvdialog.h"

#include "kvcontrols.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QSlider>
#include <QTabWidget>
#include <QTreeWidget>

#include <cstring>

namespace kvui {
namespace {

const char* const ID_PROPERTY = "kvuiId";

bool Has(std::uint64_t style, std::uint64_t flag) { return (style & flag) != 0; }

int CodeOf(Notify notify)
{
    switch (notify) {
    case Notify::Clicked:
        return nc::Clicked;
    case Notify::Changed:
        return nc::EditChange;
    case Notify::SelChange:
        return nc::SelChange;
    case Notify::DblClick:
        return nc::DblClick;
    case Notify::DateTimeChange:
        return nc::DateTimeChange;
    }
    return nc::Clicked;
}

bool NotifyOf(int code, Notify& notify)
{
    switch (code) {
    case nc::Clicked:
        notify = Notify::Clicked;
        return true;
    case nc::EditChange:
        notify = Notify::Changed;
        return true;
    case nc::SelChange:
        notify = Notify::SelChange;
        return true;
    case nc::DblClick:
        notify = Notify::DblClick;
        return true;
    case nc::DateTimeChange:
        notify = Notify::DateTimeChange;
        return true;
    default:
        return false;
    }
}

// The table's combo: tells its dialog that its list is about to open.
class PopupComboBox : public QComboBox
{
public:
    using QComboBox::QComboBox;
    std::function<void()> onPopup;

    void showPopup() override
    {
        if (onPopup)
            onPopup();
        QComboBox::showPopup();
    }
};

int IdOf(const QObject* o)
{
    const QVariant id = o ? o->property(ID_PROPERTY) : QVariant();
    return id.isValid() ? id.toInt() : IDC_STATIC;
}

// MulDiv as Windows rounds it, for non-negative and negative values alike.
int MulDiv(int value, int num, int den)
{
    long long p = static_cast<long long>(value) * num;
    return static_cast<int>(p >= 0 ? (p + den / 2) / den : -((-p + den / 2) / den));
}

Qt::Alignment TextAlignment(std::uint64_t style)
{
    if (Has(style, st::Center))
        return Qt::AlignHCenter | Qt::AlignTop;
    if (Has(style, st::Right))
        return Qt::AlignRight | Qt::AlignTop;
    return Qt::AlignLeft | Qt::AlignTop;
}

// A read-only edit shows the dialog's face, as the system draws one, so
// that it does not look as if it took typing; an editable one the base.
void ShowReadOnly(QLineEdit* e)
{
    QPalette palette = e->palette();
    const QPalette normal = QApplication::palette(e);
    palette.setColor(QPalette::Base, normal.color(e->isReadOnly() ? QPalette::Window : QPalette::Base));
    e->setPalette(palette);
}

QWidget* MakeEdit(const Control& c, QWidget* parent)
{
    if (Has(c.style, st::Multiline)) {
        auto* e = new QPlainTextEdit(QString::fromUtf8(c.text), parent);
        e->setReadOnly(Has(c.style, st::ReadOnly));
        e->setLineWrapMode(Has(c.style, st::AutoHScroll) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        return e;
    }
    auto* e = new QLineEdit(QString::fromUtf8(c.text), parent);
    if (Has(c.style, st::Password))
        e->setEchoMode(QLineEdit::Password);
    e->setReadOnly(Has(c.style, st::ReadOnly));
    ShowReadOnly(e);
    if (Has(c.style, st::Number))
        e->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), e));
    if (Has(c.style, st::UpperCase))
        QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
            if (t != t.toUpper()) {
                int pos = e->cursorPosition();
                e->setText(t.toUpper());
                e->setCursorPosition(pos);
            }
        });
    e->setAlignment(TextAlignment(c.style) & Qt::AlignHorizontal_Mask);
    return e;
}

QWidget* MakeList(const Control& c, QWidget* parent)
{
    auto* l = new QListWidget(parent);
    l->setProperty(SORTED_PROPERTY, Has(c.style, st::Sort));
    if (Has(c.style, st::ExtendedSel))
        l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    else if (Has(c.style, st::MultiSel))
        l->setSelectionMode(QAbstractItemView::MultiSelection);
    else
        l->setSelectionMode(QAbstractItemView::SingleSelection);
    return l;
}

QWidget* MakeTree(const Control& c, QWidget* parent, bool report)
{
    auto* t = new QTreeWidget(parent);
    if (report) {
        t->setRootIsDecorated(false);
        t->setUniformRowHeights(true);
        t->setColumnCount(0);
        t->setHeaderHidden(Has(c.style, st::NoColumnHeader));
        t->setSelectionMode(Has(c.style, st::SingleSel) ? QAbstractItemView::SingleSelection
                                                        : QAbstractItemView::ExtendedSelection);
        t->setSelectionBehavior(QAbstractItemView::SelectRows);
    } else {
        t->setHeaderHidden(true);
    }
    return t;
}

QWidget* MakeFrame(const Control& c, QWidget* parent, QSize px)
{
    auto* f = new QFrame(parent);
    if (px.height() <= 3)
        f->setFrameShape(QFrame::HLine);
    else if (px.width() <= 3)
        f->setFrameShape(QFrame::VLine);
    else
        f->setFrameShape(QFrame::Box);
    f->setFrameShadow(Has(c.style, st::Etched) ? QFrame::Sunken : QFrame::Plain);
    return f;
}

} // namespace

QSize DialogBaseUnits(const QFont& font)
{
    QFontMetrics fm(font);
    int letters = fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return QSize((letters / 26 + 1) / 2, fm.height());
}

QFont DialogFont(const char* name, int pointSize)
{
    static const char* const windowsFonts[] = {"MS Sans Serif", "MS Shell Dlg", "MS Shell Dlg 2",
                                               "Microsoft Sans Serif", "System"};
    QFont font = QApplication::font();
    bool windows = !name || !*name;
    for (const char* w : windowsFonts)
        windows = windows || (name && qstricmp(name, w) == 0);
    if (!windows)
        font.setFamily(QString::fromUtf8(name));
    if (pointSize > 0)
        font.setPointSize(pointSize);
    return font;
}

int ControlId(const QWidget* control)
{
    return IdOf(control);
}

KvDialog::KvDialog(const DialogResource& resource, QWidget* parent)
    : QDialog(parent)
    , m_resourceId(resource.id)
{
    Build(resource);
}

KvDialog::~KvDialog() = default;

void KvDialog::Build(const DialogResource& r)
{
    setWindowTitle(QString::fromUtf8(r.caption));
    QFont font = DialogFont(r.fontName, r.pointSize);
    setFont(font);
    m_base = DialogBaseUnits(font);
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (Has(r.style, st::SysMenu))
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    setFixedSize(MapDialogRect(0, 0, r.cx, r.cy).size());

    m_radioGroups.push_back(new QButtonGroup(this));
    QWidget* previous = nullptr;
    std::vector<QWidget*> behind;
    for (const Control& c : r.controls) {
        if (Has(c.style, st::Group) && !m_radioGroups.back()->buttons().isEmpty())
            m_radioGroups.push_back(new QButtonGroup(this));
        QWidget* w = Create(c, previous);
        w->setProperty(ID_PROPERTY, c.id);
        if (c.kind == Kind::ComboBox)
            w->setGeometry(QRect(MapDialogRect(c.x, c.y, c.cx, c.cy).topLeft(),
                                 QSize(MapDialogRect(0, 0, c.cx, 0).width(), w->sizeHint().height())));
        else if (c.kind != Kind::UpDown || !Has(c.style, st::AlignRight))
            w->setGeometry(MapDialogRect(c.x, c.y, c.cx, c.cy));
        w->setVisible(!Has(c.style, st::Hidden));
        w->setEnabled(!Has(c.style, st::Disabled));
        if (c.kind == Kind::GroupBox || c.kind == Kind::Tab)
            behind.push_back(w);
        m_controls.push_back(w);
        if (c.id != IDC_STATIC && !m_byId.count(c.id))
            m_byId[c.id] = w;
        Wire(c.id, w);
        // a label's mnemonic focuses the control after it
        if (auto* label = qobject_cast<QLabel*>(previous); label && w->focusPolicy() != Qt::NoFocus)
            label->setBuddy(w);
        previous = w;
    }
    for (auto it = behind.rbegin(); it != behind.rend(); ++it)
        (*it)->lower();
}

QWidget* KvDialog::Create(const Control& c, QWidget* previous)
{
    const QString text = QString::fromUtf8(c.text);
    switch (c.kind) {
    case Kind::Static: {
        auto* l = new QLabel(text, this);
        l->setAlignment(TextAlignment(c.style));
        l->setWordWrap(!Has(c.style, st::Center) && !Has(c.style, st::Right));
        if (Has(c.style, st::Border))
            l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        return l;
    }
    case Kind::Edit:
        return MakeEdit(c, this);
    case Kind::Button: {
        auto* b = new QPushButton(text, this);
        b->setDefault(Has(c.style, st::Default));
        b->setAutoDefault(true);
        return b;
    }
    case Kind::CheckBox: {
        auto* b = new QCheckBox(text, this);
        b->setTristate(Has(c.style, st::ThreeState));
        return b;
    }
    case Kind::RadioButton: {
        auto* b = new QRadioButton(text, this);
        b->setAutoExclusive(false);
        m_radioGroups.back()->addButton(b);
        return b;
    }
    case Kind::GroupBox:
        return new QGroupBox(text, this);
    case Kind::ComboBox: {
        auto* cb = new PopupComboBox(this);
        cb->setEditable(!Has(c.style, st::DropList));
        cb->setInsertPolicy(QComboBox::NoInsert);
        cb->setProperty(SORTED_PROPERTY, Has(c.style, st::Sort));
        return cb;
    }
    case Kind::ListBox:
        return MakeList(c, this);
    case Kind::UpDown: {
        auto* ud = new KvUpDown(this);
        auto* buddy = Has(c.style, st::AutoBuddy) ? qobject_cast<QLineEdit*>(previous) : nullptr;
        if (buddy) {
            ud->SetBuddy(buddy, Has(c.style, st::SetBuddyInt));
            if (Has(c.style, st::AlignRight)) {
                QRect b = buddy->geometry();
                int w = MapDialogRect(0, 0, c.cx, 0).width();
                buddy->setGeometry(b.adjusted(0, 0, -w, 0));
                ud->setGeometry(b.right() - w + 1, b.top(), w, b.height());
            }
        }
        if (Has(c.style, st::AlignRight) && !buddy)
            ud->setGeometry(MapDialogRect(c.x, c.y, c.cx, c.cy));
        return ud;
    }
    case Kind::ListView:
        return MakeTree(c, this, true);
    case Kind::TreeView:
        return MakeTree(c, this, false);
    case Kind::Progress: {
        auto* p = new QProgressBar(this);
        p->setOrientation(Has(c.style, st::Vertical) ? Qt::Vertical : Qt::Horizontal);
        p->setRange(0, 100);
        p->setValue(0);
        p->setTextVisible(false);
        return p;
    }
    case Kind::Slider:
        return new QSlider(Has(c.style, st::Vertical) ? Qt::Vertical : Qt::Horizontal, this);
    case Kind::Tab:
        return new QTabWidget(this);
    case Kind::Frame:
        return MakeFrame(c, this, MapDialogRect(0, 0, c.cx, c.cy).size());
    case Kind::Picture: {
        auto* l = new QLabel(this);
        if (Has(c.style, st::Border))
            l->setFrameStyle(QFrame::Box);
        return l;
    }
    case Kind::Custom:
        return new QWidget(this);
    case Kind::DatePicker:
        return new KvDatePicker(this);
    }
    return new QWidget(this);
}

void KvDialog::Wire(int id, QWidget* w)
{
    w->installEventFilter(this);
    if (auto* popup = dynamic_cast<PopupComboBox*>(w))
        popup->onPopup = [this, id] { PreDispatch(id, nc::DropDown); };
    else if (w->metaObject()->indexOfSignal("dropDown()") >= 0)
        connect(w, SIGNAL(dropDown()), this, SLOT(OnControlDropDown()), Qt::UniqueConnection);
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        connect(b, &QAbstractButton::clicked, this, [this, id] { SendCommand(id); });
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        connect(e, &QLineEdit::textChanged, this, [this, id] { Dispatch(id, Notify::Changed); });
    else if (auto* t = qobject_cast<QPlainTextEdit*>(w))
        connect(t, &QPlainTextEdit::textChanged, this, [this, id] { Dispatch(id, Notify::Changed); });
    else if (auto* cb = qobject_cast<QComboBox*>(w)) {
        // as on Windows, only the user's choice is a selection change
        connect(cb, &QComboBox::activated, this, [this, id] { Dispatch(id, Notify::SelChange); });
        connect(cb, &QComboBox::editTextChanged, this, [this, id] { Dispatch(id, Notify::Changed); });
    } else if (auto* l = qobject_cast<QListWidget*>(w)) {
        connect(l, &QListWidget::itemSelectionChanged, this, [this, id] { Dispatch(id, Notify::SelChange); });
        connect(l, &QListWidget::itemDoubleClicked, this, [this, id] { Dispatch(id, Notify::DblClick); });
    } else if (auto* tw = qobject_cast<QTreeWidget*>(w)) {
        connect(tw, &QTreeWidget::itemSelectionChanged, this, [this, id] { Dispatch(id, Notify::SelChange); });
        connect(tw, &QTreeWidget::itemDoubleClicked, this, [this, id] { Dispatch(id, Notify::DblClick); });
    } else if (auto* ud = qobject_cast<KvUpDown*>(w))
        connect(ud, &KvUpDown::valueChanged, this, [this, id] { Dispatch(id, Notify::Changed); });
    else if (auto* s = qobject_cast<QSlider*>(w))
        connect(s, &QSlider::valueChanged, this, [this, id] { Dispatch(id, Notify::Changed); });
    else if (auto* tab = qobject_cast<QTabWidget*>(w))
        connect(tab, &QTabWidget::currentChanged, this, [this, id] { Dispatch(id, Notify::SelChange); });
    else if (auto* picker = qobject_cast<KvDatePicker*>(w))
        connect(picker, &KvDatePicker::dateTimeChange, this, [this, id] { Dispatch(id, Notify::DateTimeChange); });
}

QRect KvDialog::MapDialogRect(int x, int y, int cx, int cy) const
{
    return QRect(MulDiv(x, m_base.width(), 4), MulDiv(y, m_base.height(), 8), MulDiv(cx, m_base.width(), 4),
                 MulDiv(cy, m_base.height(), 8));
}

int KvDialog::DoModal()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return -1;
    return exec();
}

void KvDialog::EndDialog(int result)
{
    QDialog::done(result);
}

QWidget* KvDialog::GetDlgItem(int id) const
{
    auto it = m_byId.find(id);
    return it == m_byId.end() ? nullptr : it->second;
}

std::string KvDialog::GetDlgItemText(int id) const
{
    QWidget* w = GetDlgItem(id);
    QString t;
    if (auto* e = qobject_cast<QLineEdit*>(w))
        t = e->text();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        t = p->toPlainText();
    else if (auto* cb = qobject_cast<QComboBox*>(w))
        t = cb->currentText();
    else if (auto* l = qobject_cast<QLabel*>(w))
        t = l->text();
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        t = b->text();
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        t = g->title();
    else if (auto* picker = qobject_cast<KvDatePicker*>(w))
        t = picker->GetText();
    else if (w)
        t = w->windowTitle();
    return t.toStdString();
}

void KvDialog::SetDlgItemText(int id, const std::string& text)
{
    QWidget* w = GetDlgItem(id);
    const QString t = QString::fromStdString(text);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(t);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        p->setPlainText(t);
    else if (auto* cb = qobject_cast<QComboBox*>(w)) {
        if (cb->isEditable())
            cb->setEditText(t);
        else
            cb->setCurrentIndex(cb->findText(t));
    } else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(t);
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(t);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(t);
}

bool KvDialog::IsDlgButtonChecked(int id) const
{
    auto* b = Item<QAbstractButton>(id);
    return b && b->isChecked();
}

void KvDialog::CheckDlgButton(int id, bool checked)
{
    auto* b = Item<QAbstractButton>(id);
    if (!b)
        return;
    // an exclusive group refuses to uncheck its checked button
    QButtonGroup* group = b->group();
    bool exclusive = group && group->exclusive();
    if (exclusive && !checked)
        group->setExclusive(false);
    b->setChecked(checked);
    if (exclusive && !checked)
        group->setExclusive(true);
}

void KvDialog::ShowItem(int id, bool show)
{
    if (QWidget* w = GetDlgItem(id))
        w->setVisible(show);
}

void KvDialog::EnableItem(int id, bool enable)
{
    if (QWidget* w = GetDlgItem(id))
        w->setEnabled(enable);
}

void KvDialog::Place(int id, QWidget* widget)
{
    QWidget* old = GetDlgItem(id);
    if (!old || !widget)
        return;
    widget->setParent(this);
    widget->setGeometry(old->geometry());
    widget->setVisible(!old->isHidden());
    widget->setEnabled(old->isEnabled());
    widget->setProperty(ID_PROPERTY, id);
    widget->stackUnder(old);
    QWidget::setTabOrder(old, widget);
    for (QWidget*& w : m_controls)
        if (w == old)
            w = widget;
    m_byId[id] = widget;
    Wire(id, widget);
    // the label that named the old control names the new one
    for (QLabel* label : findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        if (label->buddy() == old)
            label->setBuddy(widget);
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        ShowReadOnly(edit);
    old->hide();
    old->deleteLater();
}

void KvDialog::Connect(int id, Notify notify, std::function<void()> handler)
{
    m_handlers[{id, notify}] = std::move(handler);
}

bool KvDialog::PreDispatch(int id, int code)
{
    return !m_preDispatch || m_preDispatch(id, code);
}

bool KvDialog::HasHandler(int id, int code) const
{
    Notify notify;
    if (!NotifyOf(code, notify))
        return false;
    auto it = m_handlers.find({id, notify});
    if (it != m_handlers.end() && it->second)
        return true;
    return notify == Notify::Clicked && (id == IDOK || id == IDCANCEL);
}

bool KvDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ReadOnlyChange)
        if (auto* edit = qobject_cast<QLineEdit*>(watched))
            ShowReadOnly(edit);
    // opening a combo's list moves the focus to the list: not a loss
    if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        const int id = IdOf(watched);
        if (id != IDC_STATIC && GetDlgItem(id) == watched)
            PreDispatch(id, nc::KillFocus);
    }
    return QDialog::eventFilter(watched, event);
}

void KvDialog::OnControlDropDown()
{
    const int id = IdOf(sender());
    if (id != IDC_STATIC)
        PreDispatch(id, nc::DropDown);
}

void KvDialog::Dispatch(int id, Notify notify)
{
    if (!PreDispatch(id, CodeOf(notify)))
        return;
    auto it = m_handlers.find({id, notify});
    if (it != m_handlers.end() && it->second)
        it->second();
}

void KvDialog::SendCommand(int id)
{
    if (!PreDispatch(id, nc::Clicked))
        return;
    auto it = m_handlers.find({id, Notify::Clicked});
    if (it != m_handlers.end() && it->second)
        it->second();
    else if (id == IDOK)
        OnOK();
    else if (id == IDCANCEL)
        OnCancel();
}

void KvDialog::showEvent(QShowEvent* event)
{
    if (!m_initialised) {
        m_initialised = true;
        OnInitDialog();
    }
    QDialog::showEvent(event);
}

void KvDialog::accept()
{
    SendCommand(IDOK);
}

void KvDialog::reject()
{
    SendCommand(IDCANCEL);
}

} // namespace kvui
