// The skinned area/block/extension bar of the 2-D map frame: the area and
// block boxes of its base, a Map button and a Report button whose pop-up
// menu picks the layer of a list report.  Either records the choice and
// sends 1724 to the host's main window, which runs the active map frame.
#pragma once

#include "KvABEBar.h"

#include <QFont>

#include <functional>
#include <string>
#include <vector>

class CZVMapFrame;
class QMenu;
class QPaintEvent;

class CKvABESkinBar : public CZVABEBar
{
    Q_OBJECT
public:
    enum { IDD = 15531, IDC_MAP_BUTTON = 38004, IDC_REPORT_BUTTON = 38005, ID_LIST_REPORT_FIRST = 1545,
           ID_LIST_REPORT_LAST = 1573 };
    static constexpr int WM_ZV_MAP_RUN = 0x0400 + 700; // 1724

    explicit CKvABESkinBar(QWidget* parent = nullptr);
    ~CKvABESkinBar() override;

    // The template 15531.
    static const kvui::DialogResource& ResourceSkin();
    // Builds the bar from 15531; 0 when it cannot.
    int CreateSkin(QWidget* parent);

    void SetMapFrame(CZVMapFrame* frame) { m_pMapFrame = frame; }
    void SetABEFont(bool large);
    // The layer of the report chosen last; 0 before any.
    E_Layer GetLayer() override;
    const std::vector<std::string>& GetListReports() const { return m_vecListReports; }

    // Map and Report as their buttons run them.
    void OnABEMap();
    void OnABEReport();
    // A command of the report menu (1545 + the entry's index); false when
    // the id names no entry.
    bool OnCmdMsg(int id);
    // The states of the Map and Report buttons.
    void UpdateButtons();
    bool IsMapButtonEnabled() const;
    bool IsReportButtonEnabled() const;

    // Shows the report menu at a point and answers the entry chosen (null
    // for none); tests replace it.
    using MenuTracker = std::function<QAction*(QMenu& menu, const QPoint& at)>;
    static void S_SetMenuTracker(MenuTracker tracker);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool CreateListReportMenu(QMenu& menu);

    std::vector<std::string> m_vecListReports;
    QFont m_fontLarge;
    QFont m_fontSmall;
    CZVMapFrame* m_pMapFrame = nullptr; // not owned
    bool m_bReportChosen = false;
};
