// The search workspace's bars: the toolbar with the dataset box (41000)
// and the report-format box (41001), and the workspace bar "ZV Search
// Workspace": four collapsible groups of layer items, whose picks show the
// matching page of the search frame.
#pragma once

#include <QDockWidget>
#include <QToolBar>

class QComboBox;
class QListWidget;
class QToolBox;
class CZVSearchFrame;

class CZVSearchToolBar : public QToolBar
{
    Q_OBJECT
public:
    enum { IDR_TOOLBAR = 15802, IDC_DATASET = 41000, IDC_FORMAT = 41001 };

    explicit CZVSearchToolBar(QWidget* parent = nullptr);
    ~CZVSearchToolBar() override;

    // The buttons of toolbar 15802 (36805, 36802, the two boxes, 36803,
    // 57665); their actions run `command` with the button's id.
    bool Create(const std::function<void(int)>& command);
    QComboBox* DatasetBox() const { return m_pDataset; }
    QComboBox* FormatBox() const { return m_pFormat; }
    QAction* Action(int id) const;

private:
    QComboBox* m_pDataset = nullptr;
    QComboBox* m_pFormat = nullptr;
    std::map<int, QAction*> m_actions;
};

class CZVSearchWorkspaceBar : public QDockWidget
{
    Q_OBJECT
public:
    enum { IDC_BAR = 15804, IDC_SHORTCUTS = 15803, IDB_IMAGES = 15805 };

    explicit CZVSearchWorkspaceBar(QWidget* parent = nullptr);
    ~CZVSearchWorkspaceBar() override;

    void SetFrame(CZVSearchFrame* frame) { m_pFrame = frame; }
    // The "Wells" group opened at its Scout item.
    void ShowScout();
    // The group open now and the item active in it ("" when none).
    QString CurrentGroup() const;
    QString CurrentItem() const;
    // As if the user picked item `item` of group `group`, or opened `group`.
    void PickItem(int group, int item);
    void PickGroup(int group);
    QToolBox* Groups() const { return m_pGroups; }

    // The group texts and the (layer, image) items of each.
    static const std::vector<std::pair<const char*, std::vector<std::pair<int, int>>>>& GroupTable();
    // Image `index` of bitmap 15805: 32 x 32, one colour and letter per layer.
    static QIcon Image(int index);

private:
    void OnItem(int group, int item);
    void OnGroup(int group);

    QToolBox* m_pGroups = nullptr;
    std::vector<QListWidget*> m_lists;
    CZVSearchFrame* m_pFrame = nullptr;
    bool m_bFilling = false;
};
