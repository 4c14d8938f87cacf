// CZVReportsFrame: the report viewer's MDI child frame: its toolbar and
// menus over the browser view, which it owns with its document.
#pragma once

#include "KvZVFrame.h"

#include <QTimer>

#include <map>
#include <memory>

class CZVReportsDoc;
class CZVReportsView;
class QAction;
class IZVHost;

class CZVReportsFrame : public CZVModuleFrame
{
    Q_OBJECT
public:
    enum { IDR_TOOLBAR = 15702, IDR_MENU = 15700, ID_APP_EXIT = 57665, ID_FILE_CLOSE = 57602 };

    explicit CZVReportsFrame(IZVHost* host = nullptr, QWidget* parent = nullptr);
    ~CZVReportsFrame() override;

    CZVReportsDoc* GetDocument() const { return m_pDocument.get(); }
    CZVReportsView* GetView() const { return m_pView; }
    // The toolbar's or a menu's action of a command id; null when none.
    QAction* Action(int id) const;
    // Runs a command as its button or menu item would.
    void SendCommand(int id);

private:
    void OnCreate();
    void UpdateCommands();
    QAction* AddCommand(QMenu* menu, int id, const char* text, std::function<void()> run);

    IZVHost* m_pHost;
    std::unique_ptr<CZVReportsDoc> m_pDocument;
    CZVReportsView* m_pView = nullptr; // the central widget
    std::map<int, QAction*> m_actions;
    QTimer m_updateTimer;
};
