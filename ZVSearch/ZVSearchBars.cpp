// The search toolbar and the workspace bar.
#include "ZVSearchBars.h"

#include "KvLayerInfo.h"
#include "ZVSearchFrame.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QToolBox>

#include <map>

CZVSearchToolBar::CZVSearchToolBar(QWidget* parent) : QToolBar(QStringLiteral("Search"), parent)
{
    setObjectName(QStringLiteral("toolbar15802"));
}

CZVSearchToolBar::~CZVSearchToolBar() = default;

bool CZVSearchToolBar::Create(const std::function<void(int)>& command)
{
    setIconSize(QSize(20, 20));
    struct Button
    {
        int id;
        const char* text;
        const char* tip;
    };
    const Button before[] = {{36805, "Datasets", "Datasets"}, {36802, "Clear", "Clear"}};
    const Button after[] = {{36803, "Run...", "Run the report..."}, {57665, "Exit", "Exit"}};
    auto add = [&](const Button& b) {
        QAction* a = addAction(QString::fromUtf8(b.text));
        a->setToolTip(QString::fromUtf8(b.tip));
        connect(a, &QAction::triggered, this, [command, id = b.id] { command(id); });
        m_actions[b.id] = a;
    };
    for (const Button& b : before)
        add(b);
    m_pDataset = new QComboBox(this);
    m_pDataset->setObjectName(QStringLiteral("41000"));
    m_pDataset->setToolTip(QStringLiteral("Dataset"));
    m_pDataset->setFixedWidth(140);
    addWidget(m_pDataset);
    m_pFormat = new QComboBox(this);
    m_pFormat->setObjectName(QStringLiteral("41001"));
    m_pFormat->setToolTip(QStringLiteral("Report Format"));
    m_pFormat->setFixedWidth(200);
    addWidget(m_pFormat);
    for (const Button& b : after)
        add(b);
    return true;
}

QAction* CZVSearchToolBar::Action(int id) const
{
    const auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

// --- the workspace bar ------------------------------------------------------------

const std::vector<std::pair<const char*, std::vector<std::pair<int, int>>>>& CZVSearchWorkspaceBar::GroupTable()
{
    static const std::vector<std::pair<const char*, std::vector<std::pair<int, int>>>> groups = {
        {"ZizuzUrev", {{28, 9}, {71, 10}, {72, 11}, {73, 12}, {74, 13}}},
        {"Pipelines", {{15, 8}}},
        {"Wells", {{25, 3}, {67, 4}, {68, 5}, {66, 6}, {69, 7}}},
        {"Leases", {{13, 0}, {53, 1}, {54, 2}}},
    };
    return groups;
}

QIcon CZVSearchWorkspaceBar::Image(int index)
{
    // our own images: a tile of one hue per layer with the layer's letter
    static const char* const letters[] = {"L", "B", "P", "W", "A", "N", "T", "S", "I", "F", "D", "R", "Y", "O"};
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor::fromHsv((index * 360 / 14) % 360, 160, 200));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(2, 2, 28, 28), 6, 6);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(16);
    painter.setFont(font);
    if (index >= 0 && index < 14)
        painter.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QString::fromLatin1(letters[index]));
    painter.end();
    return QIcon(pixmap);
}

CZVSearchWorkspaceBar::CZVSearchWorkspaceBar(QWidget* parent) : QDockWidget(QStringLiteral("ZV Search Workspace"), parent)
{
    setObjectName(QStringLiteral("bar15804"));
    m_pGroups = new QToolBox(this);
    m_pGroups->setObjectName(QStringLiteral("shortcuts15803"));
    m_pGroups->setContextMenuPolicy(Qt::PreventContextMenu);
    m_bFilling = true;
    for (const auto& [title, items] : GroupTable()) {
        auto* list = new QListWidget(m_pGroups);
        list->setIconSize(QSize(32, 32));
        list->setViewMode(QListView::IconMode);
        list->setFlow(QListView::TopToBottom);
        list->setMovement(QListView::Static);
        for (const auto& [layer, image] : items)
            list->addItem(new QListWidgetItem(Image(image), QString::fromStdString(
                                                                CKvLayerInfo::GetLayerTitle(static_cast<E_Layer>(layer)))));
        const int group = static_cast<int>(m_lists.size());
        connect(list, &QListWidget::itemClicked, this, [this, group, list](QListWidgetItem* item) {
            OnItem(group, list->row(item));
        });
        m_lists.push_back(list);
        m_pGroups->addItem(list, QString::fromUtf8(title));
    }
    connect(m_pGroups, &QToolBox::currentChanged, this, [this](int group) {
        if (!m_bFilling)
            OnGroup(group);
    });
    setWidget(m_pGroups);
    // "Leases" open, its Leases item active
    m_pGroups->setCurrentIndex(3);
    m_lists[3]->setCurrentRow(0);
    m_bFilling = false;
}

CZVSearchWorkspaceBar::~CZVSearchWorkspaceBar() = default;

void CZVSearchWorkspaceBar::OnItem(int group, int item)
{
    if (!m_pFrame || item < 0 || group < 0 || group >= static_cast<int>(m_lists.size()))
        return;
    QListWidgetItem* entry = m_lists[group]->item(item);
    if (!entry)
        return;
    m_lists[group]->setCurrentRow(item);
    m_pFrame->SwitchToView(m_pFrame->GetIndexFromTitle(entry->text().toStdString()));
}

void CZVSearchWorkspaceBar::OnGroup(int group)
{
    if (!m_pFrame || group < 0 || group >= static_cast<int>(m_lists.size()))
        return;
    const std::string title = GroupTable()[group].first;
    const E_Layer layer = title == "ZizuzUrev" ? L_FIELDS
                          : title == "Pipelines" ? L_PIPELINES
                          : title == "Wells"     ? L_WELLS
                                                 : L_LEASES;
    m_pFrame->SwitchToView(m_pFrame->GetIndexFromLayer(layer));
    m_lists[group]->setCurrentRow(0);
}

void CZVSearchWorkspaceBar::PickItem(int group, int item)
{
    if (group >= 0 && group < m_pGroups->count() && m_pGroups->currentIndex() != group) {
        m_bFilling = true;
        m_pGroups->setCurrentIndex(group);
        m_bFilling = false;
    }
    OnItem(group, item);
}

void CZVSearchWorkspaceBar::PickGroup(int group)
{
    if (m_pGroups->currentIndex() == group)
        OnGroup(group);
    else
        m_pGroups->setCurrentIndex(group);
}

void CZVSearchWorkspaceBar::ShowScout()
{
    m_bFilling = true;
    m_pGroups->setCurrentIndex(2);
    m_bFilling = false;
    m_lists[2]->setCurrentRow(4);
}

QString CZVSearchWorkspaceBar::CurrentGroup() const
{
    return m_pGroups->itemText(m_pGroups->currentIndex());
}

QString CZVSearchWorkspaceBar::CurrentItem() const
{
    const int group = m_pGroups->currentIndex();
    if (group < 0 || group >= static_cast<int>(m_lists.size()) || !m_lists[group]->currentItem())
        return QString();
    return m_lists[group]->currentItem()->text();
}
