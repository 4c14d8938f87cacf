// CZVSearchFrame: the search workspace's MDI child frame: fourteen pages,
// one view each, of which one is shown; the search toolbar with the
// dataset and report-format boxes; the workspace bar whose groups switch
// the pages.  The lease-map frame (ZVLeaseMap.h) is its one-page variant.
#pragma once

#include "KvLayerInfo.h"
#include "KvZVFrame.h"

#include <memory>
#include <string>
#include <vector>

class CZVSearchDoc;
class CZVSearchToolBar;
class CZVSearchView;
class CZVSearchWorkspaceBar;
class IZVHost;
class QAction;
class QStackedWidget;

class CZVSearchFrame : public CZVModuleFrame
{
    Q_OBJECT
public:
    enum { ID_WORKSPACE = 36801, ID_SETTINGS = 36805, ID_EXIT = 57665 };

    // The pages of the search workspace, by index.
    static const std::vector<E_Layer>& SearchPages();

    // Makes the document (owned) and the pages; `pages` empty: SearchPages.
    CZVSearchFrame(IZVHost* host, std::unique_ptr<CZVSearchDoc> document, std::vector<E_Layer> pages = {},
                   int leaseMapMode = 0, QWidget* parent = nullptr);
    ~CZVSearchFrame() override;

    E_Layer GetLayerID(int index) const;
    int GetIndexFromLayer(E_Layer layer) const;
    int GetIndexFromTitle(const std::string& title) const;
    void SwitchToView(unsigned index);
    CZVSearchView* GetFieldView() const;
    CZVSearchView* GetView(int index) const;
    int PageCount() const { return static_cast<int>(m_vPages.size()); }
    std::string GetDatasetStr() const;
    std::string GetReportFormat() const;
    void UpdateDatasetCombo();
    void UpdateReportFormatCombo();
    void UpdateComboAndDlg();
    void ActivateZVSearchWorkspace(bool show);
    std::intptr_t OnZVWeeklyScoutReport(std::uintptr_t, std::intptr_t);

    void OnSelChangeDataset();
    void OnSelChangeReportFormat();
    void OnFileSettings();
    void OnViewSearchWorkspace();

    CZVSearchDoc* GetDocument() const { return m_pDocument.get(); }
    CZVSearchToolBar* GetToolBar() const { return m_pToolBar; }
    CZVSearchWorkspaceBar* GetWorkspaceBar() const { return m_pWorkspace; }
    // A menu or toolbar command of the frame, its view or its document.
    void SendCommand(int id);
    QAction* MenuAction(int id) const;

protected:
    void OnMDIActivate() override;
    void OnMDIDeactivate() override;
    void showEvent(QShowEvent* event) override;
    void BuildMenus();
    void OnCommand(int id);

    IZVHost* m_pHost;
    std::unique_ptr<CZVSearchDoc> m_pDocument;
    std::vector<E_Layer> m_vPages;
    std::vector<CZVSearchView*> m_vViews;
    QStackedWidget* m_pStack = nullptr;
    CZVSearchToolBar* m_pToolBar = nullptr;
    CZVSearchWorkspaceBar* m_pWorkspace = nullptr;
    std::map<int, QAction*> m_menuActions;
    int m_nCurrent = -1;
    bool m_bFirstActivation = false;
    int m_nLeaseMapMode = 0;
};
