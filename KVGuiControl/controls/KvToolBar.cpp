// The dockable tool bar with labels and a remembered visibility.
#include "KvToolBar.h"

#include "KvBitmaps_p.h"
#include "KvUtRegistry.h"
#include "kvregistry.h"

#include <QAction>
#include <QToolButton>

#include <algorithm>

CKvToolBar::CKvToolBar(QWidget* parent)
    : QToolBar(parent)
{
}

CKvToolBar::~CKvToolBar() = default;

int CKvToolBar::Build(QWidget* parent, int id, const QPixmap& strip, const unsigned* buttons, int count,
                      const char* title)
{
    if (strip.isNull() || (count > 0 && !buttons))
        return 0;
    if (parent)
        setParent(parent);
    m_nId = id;
    clear();
    int image = 0;
    for (int i = 0; i < count; ++i) {
        if (buttons[i] == 0) {
            addSeparator();
            continue;
        }
        const int command = static_cast<int>(buttons[i]);
        QAction* action = addAction(QIcon(strip.copy(16 * image++, 0, 16, 16)), QString());
        action->setData(command);
        connect(action, &QAction::triggered, this, [this, command] { emit Command(command); });
    }
    setIconSize(QSize(16, 16));
    setWindowTitle(QString::fromUtf8(title ? title : ""));
    setAllowedAreas(Qt::AllToolBarAreas);
    return 1;
}

int CKvToolBar::CreateBar(QWidget* parent, int id, unsigned bitmap, const unsigned* buttons, int count,
                          const char* title)
{
    return CreateBar(parent, id, kvgui::ResourceBitmap(static_cast<int>(bitmap)), buttons, count, title);
}

int CKvToolBar::CreateBar(QWidget* parent, int id, const QPixmap& strip, const unsigned* buttons, int count,
                          const char* title)
{
    if (!Build(parent, id, strip, buttons, count, title))
        return 0;
    setMovable(false);
    return 1;
}

int CKvToolBar::CreateBarEx(QWidget* parent, int, unsigned toolBar, const unsigned* buttons, int count,
                            const char* title)
{
    return CreateBarEx(parent, 0, kvgui::ResourceBitmap(static_cast<int>(toolBar)), buttons, count, title);
}

int CKvToolBar::CreateBarEx(QWidget* parent, int, const QPixmap& strip, const unsigned* buttons, int count,
                            const char* title)
{
    if (!Build(parent, AFX_IDW_TOOLBAR, strip, buttons, count, title))
        return 0;
    // the gripper
    setMovable(true);
    setContentsMargins(0, 0, 0, 0);
    return 1;
}

void CKvToolBar::SetLabel(int count, const unsigned* ids, const char* const* labels, int show)
{
    QSize size(23, 22);
    if (show) {
        setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        size = QSize(0, 0);
        for (int i = 0; i < count; ++i) {
            if (ids[i] == 0)
                continue;
            for (QAction* action : actions()) {
                if (action->data().toInt() != static_cast<int>(ids[i]))
                    continue;
                action->setText(QString::fromUtf8(labels[i]));
                if (QWidget* button = widgetForAction(action))
                    size = size.expandedTo(button->sizeHint());
            }
        }
    } else {
        setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    m_buttonSize = size;
    setIconSize(QSize(16, 16));
    for (QAction* action : actions())
        if (auto* button = qobject_cast<QToolButton*>(widgetForAction(action)))
            button->setFixedSize(m_buttonSize);
    ResizeClientRect();
}

void CKvToolBar::ResizeClientRect()
{
    adjustSize();
    updateGeometry();
    if (QWidget* frame = parentWidget())
        frame->updateGeometry();
}

std::string CKvToolBar::ProfileKey(const char* section)
{
    std::string key = CKvUtRegistry::S_GetHomePath();
    if (key.empty())
        key = "SOFTWARE\\KORVANE\\TAMBRIN";
    return key + "\\" + (section ? section : "") + "-Summary";
}

bool CKvToolBar::SaveSettings(const char* section, void*)
{
    const std::string entry = windowTitle().toStdString() + "-Visible";
    return kvreg::SetValue(ProfileKey(section), entry, isHidden() ? "0" : "1");
}

bool CKvToolBar::LoadSettings(const char* section, int* visible)
{
    std::string value;
    const bool found = kvreg::GetValue(ProfileKey(section), windowTitle().toStdString() + "-Visible", value);
    if (visible)
        *visible = found && std::atoi(value.c_str()) != 0 ? 1 : 0;
    return false;
}
