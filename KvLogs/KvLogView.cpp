// CKvLogView: the list of log lines, its trimming, horizontal extent,
// clipboard copy and context menu.
#include "KvLogView.h"

#include "KvLog.h"
#include "kvclipboard.h"
#include "kvmsgbox.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMetaObject>
#include <QScrollBar>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>

namespace {

// Selections take part in copies and in the horizontal range up to here.
constexpr int kMaxSelectedLines = 10000;

// A list whose horizontal scroll range is set by its owner, as a list box's
// horizontal extent is, instead of following the widest line.
class LogList : public QListWidget
{
public:
    explicit LogList(QWidget* parent) : QListWidget(parent)
    {
        setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        setSelectionMode(QAbstractItemView::ExtendedSelection);
        setUniformItemSizes(true);
        setFrameShape(QFrame::Box);
    }
    void SetExtent(int pixels)
    {
        if (pixels == m_extent)
            return;
        m_extent = pixels;
        updateGeometries();
    }
    // The owner's copy, for the copy key (the list's own copies the current
    // line alone).
    std::function<void()> copy;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (copy && event->matches(QKeySequence::Copy)) {
            copy();
            event->accept();
            return;
        }
        QListWidget::keyPressEvent(event);
    }
    void updateGeometries() override
    {
        QListWidget::updateGeometries();
        horizontalScrollBar()->setRange(0, std::max(0, m_extent - viewport()->width()));
    }

private:
    int m_extent = 0;
};

// A setting from the options file as a whole number: truncated, held within
// int's range, and 0 for not-a-number.
int Truncate(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (v <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(v);
}

std::vector<QListWidgetItem*> SelectedInOrder(const QListWidget* list)
{
    // the selection's rows, not every line of a long log
    std::vector<int> rows;
    for (const QModelIndex& index : list->selectionModel()->selectedIndexes())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.size() > static_cast<std::size_t>(kMaxSelectedLines))
        rows.resize(kMaxSelectedLines);
    std::vector<QListWidgetItem*> items;
    items.reserve(rows.size());
    for (int row : rows)
        items.push_back(list->item(row));
    return items;
}

} // namespace

CKvLogView::CKvLogView(QWidget* parent)
    : QWidget(parent)
{
    auto* list = new LogList(this);
    list->setObjectName(QString::number(ID_LOG_LIST));
    list->setGeometry(0, 0, 100, 100);
    list->setFont(font());
    list->copy = [this] { OnEditCopy(); };
    m_pList = list;
    m_fCharWidth = QFontMetrics(list->font()).horizontalAdvance(QStringLiteral("I love you")) * 0.1f + 1;
    // A list box's caret is never below 0; Qt's current row is -1 until a
    // row is made current.
    connect(m_pList, &QListWidget::itemSelectionChanged, this, [this] {
        if (!m_bQuiet)
            AdjustHScrollBar(std::max(0, m_pList->currentRow()));
    });
}

CKvLogView::~CKvLogView()
{
    CKvLog::DetachLogView(this);
    if (m_ppOwner)
        *m_ppOwner = nullptr;
}

void CKvLogView::OnInitialUpdate()
{
    m_bAttached = true;
    CKvLog::AttachLogView(this);
}

void CKvLogView::showEvent(QShowEvent* event)
{
    if (!m_bAttached)
        OnInitialUpdate();
    QWidget::showEvent(event);
}

void CKvLogView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_pList->setGeometry(5, 5, width() - 5, height() - 5);
}

void CKvLogView::Output(std::string line)
{
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this, line] { AddString(line.c_str()); }, Qt::QueuedConnection);
        return;
    }
    AddString(line.c_str());
}

void CKvLogView::AddString(const char* text)
{
    if (!m_pList)
        return;
    // a line of several lines (a list of labels under its heading) is a row
    // each: the list's rows are all one line high
    QStringList rows = QString::fromUtf8(text ? text : "").split(QLatin1Char('\n'));
    if (rows.size() > 1 && rows.back().isEmpty())
        rows.removeLast();
    m_bQuiet = true;
    for (QString& row : rows) {
        if (row.endsWith(QLatin1Char('\r')))
            row.chop(1);
        m_pList->addItem(row);
    }
    m_bQuiet = false;
    HoldRepaints();
    AdjustVScrollBar();
    AdjustHScrollBar(m_pList->count());
    if (m_pList->count() > Truncate(m_fMaxLines) && !m_bInNotice) {
        m_bQuiet = true;
        m_pList->clearSelection();
        m_bQuiet = false;
        m_bClearAll = false;
        OnLogClear();
        // the notice may pass the maximum again; it never starts a trim itself
        m_bInNotice = true;
        CKvLog::Output("Reach Maximum Buffer Setting", KVLOG_DEBUG, true);
        m_bInNotice = false;
    }
}

void CKvLogView::OnLogClear()
{
    m_bQuiet = true;
    if (m_bClearAll || m_pList->count() == 0) {
        m_pList->clear();
    } else {
        int n = m_pList->count();
        const long long keep = n - static_cast<long long>(Truncate(n * static_cast<double>(m_fClearPercent) * 0.01));
        while (n > 0 && n >= keep) {
            delete m_pList->takeItem(0);
            n = m_pList->count();
        }
    }
    m_bQuiet = false;
}

void CKvLogView::Clear()
{
    m_bClearAll = true;
    OnLogClear();
    m_bClearAll = false;
}

void CKvLogView::AdjustVScrollBar()
{
    // Lines come in bursts (a build logs while it runs): the list goes to its
    // last line once per pass of the event loop, not after every line (each
    // scroll lays the list out again and asks the display where the pointer is).
    if (m_bScrollDue)
        return;
    m_bScrollDue = true;
    QTimer::singleShot(0, this, [this] {
        m_bScrollDue = false;
        m_pList->scrollToBottom();
    });
}

void CKvLogView::HoldRepaints()
{
    // Each repaint of the list composes the whole main window again (its
    // OpenGL view included): a burst of lines is shown at most every
    // kRepaintIntervalMs, the lines that come meanwhile with the next repaint.
    if (m_bRepaintHeld)
        return;
    if (!m_repainted.isValid() || m_repainted.hasExpired(kRepaintIntervalMs)) {
        m_repainted.start();
        return;
    }
    m_bRepaintHeld = true;
    m_pList->setUpdatesEnabled(false);
    QTimer::singleShot(static_cast<int>(kRepaintIntervalMs - m_repainted.elapsed()), this, [this] {
        m_bRepaintHeld = false;
        m_pList->setUpdatesEnabled(true); // repaints the list
        m_repainted.start();
    });
}

void CKvLogView::AdjustHScrollBar(int index)
{
    if (index < 0) {
        KvShowMessage("invalid row selected", "", KV_MB_OK);
        return;
    }
    int extent = 0;
    for (QListWidgetItem* item : SelectedInOrder(m_pList))
        extent = std::max(extent, Truncate((item->text().size() + 2) * static_cast<double>(m_fCharWidth)));
    m_nHorzExtent = extent;
    static_cast<LogList*>(m_pList)->SetExtent(extent);
}

std::string CKvLogView::GetTextData() const
{
    std::string text;
    for (QListWidgetItem* item : SelectedInOrder(m_pList))
        text += item->text().toStdString() + "\r\n";
    return text;
}

std::string CKvLogView::GetTextDataAll() const
{
    std::string text;
    for (int i = 0; i < m_pList->count(); ++i)
        text += m_pList->item(i)->text().toStdString() + "\r\n";
    return text;
}

void CKvLogView::CopySelection()
{
    switch (kvui::PutClipboardText(GetTextData())) {
    case kvui::ClipboardStep::Done:
        break;
    case kvui::ClipboardStep::Open:
        KvShowMessage("Failed to open clipboard", "", KV_MB_OK);
        break;
    case kvui::ClipboardStep::Empty:
        KvShowMessage("Failed to empty clipboard", "", KV_MB_OK);
        break;
    case kvui::ClipboardStep::Set:
        KvShowMessage("Failed to set clipboard data", "", KV_MB_OK);
        break;
    case kvui::ClipboardStep::Close:
        KvShowMessage("Failed to close clipboard", "", KV_MB_OK);
        break;
    }
}

void CKvLogView::OnLogCopy()
{
    if (m_pList->selectedItems().isEmpty()) {
        KvShowMessage("nothing selected for copying", "", KV_MB_OK);
        return;
    }
    CopySelection();
}

void CKvLogView::OnEditCopy()
{
    CopySelection();
}

void CKvLogView::OnEditCut()
{
    CopySelection();
    Clear();
}

void CKvLogView::OnEditClear()
{
    Clear();
}

QMenu* CKvLogView::CreateContextMenu()
{
    auto* menu = new QMenu(this);
    menu->setTitle(QStringLiteral("_LOG_"));
    QAction* copy = menu->addAction(QStringLiteral("&Copy"), this, [this] { OnLogCopy(); });
    copy->setData(static_cast<int>(ID_LOG_COPY));
    copy->setStatusTip(QStringLiteral("Copy selected text to the clip board"));
    copy->setEnabled(!m_pList->selectedItems().isEmpty());
    menu->addSeparator();
    QAction* clear = menu->addAction(QStringLiteral("C&lear"), this, [this] { Clear(); });
    clear->setData(static_cast<int>(ID_LOG_CLEAR));
    clear->setStatusTip(QStringLiteral("Clear the content of the log window"));
    return menu;
}

void CKvLogView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = CreateContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}
