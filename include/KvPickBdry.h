// The pick-boundary window of the export wizard's query page: a document,
// frame and view showing the Gulf of Mexico region templates with the usual
// picks; an accepted pick fills the page's boundary and closes the window
// instead of building a map.
#pragma once

#include "KvTempDoc.h"
#include "KvTempView.h"

#include <QMainWindow>

class CKvExportPage2;
class CKvPickBdryDlg;
class QAction;

class CKvPickBdryDoc : public CKvTempDoc
{
public:
    enum { ID_WEST_CENTRAL = 36100, ID_EAST = 36101, ID_ZOOM_IN = 36103, ID_ZOOM_OUT = 36104, ID_PICK_ONE = 36105,
           ID_PICK_MULTIPLE = 36106, ID_PICK_WINDOW = 36108, ID_STOP = 36109, ID_EXIT = 36110 };

    CKvPickBdryDoc();
    ~CKvPickBdryDoc() override;
    bool OnNewDocument() override;
    void SetPickedBounds(CKvMapBounds* bounds) { m_pPickedBounds = bounds; }
    void SetXYChoice(bool xy) { m_bXYChoice = xy; }
    KV_RETURN_TYPE InspectWindow() override;
    bool Inspect(std::vector<std::string>& picks) override;
    // Every command of the window's menu and tool bar.
    void OnCommand(int id);
    bool IsCommandChecked(int id) const;
    bool IsCommandEnabled(int id) const;
    // The tool bar and menu show the pick mode at once.
    void RefreshFrameCommands();

private:
    // Runs the pick dialog; an accepted pick fills the picked bounds.
    bool RunPickDialog(CKvPickBdryDlg& dialog, bool withScale);

    CKvMapBounds* m_pPickedBounds = nullptr; // the export page's, not owned
    bool m_bXYChoice = false;
};

class CKvPickBdryView : public CKvTempView
{
    Q_OBJECT
public:
    explicit CKvPickBdryView(QWidget* parent = nullptr);
    ~CKvPickBdryView() override;
    void SetExportPage(CKvExportPage2* page) { m_pPage = page; }
    void OnLButtonDown(unsigned flags, QPoint point) override;
    void OnLButtonUp(unsigned flags, QPoint point) override;
    // The window goes: the export page and sheet take over again.
    void OnViewDestroy();

private:
    CKvExportPage2* m_pPage = nullptr;
    bool m_bDestroyed = false;
};

class CKvPickBdryFrame : public QMainWindow
{
    Q_OBJECT
public:
    explicit CKvPickBdryFrame(CKvPickBdryDoc* document, QWidget* parent = nullptr);
    ~CKvPickBdryFrame() override;
    CKvPickBdryView* GetView() const { return m_pView; }
    CKvPickBdryDoc* GetDocument() const { return m_pDocument; }
    void RefreshCommands();
    QAction* GetAction(int id) const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CKvPickBdryDoc* m_pDocument; // owned
    CKvPickBdryView* m_pView = nullptr;
    std::vector<std::pair<int, QAction*>> m_vActions;
};
