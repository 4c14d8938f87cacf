// The thin view classes of the product modules: the 3-D map view and tree
// view, and the bases of the ZV modules' map and tree views (the ZV map view
// binds print set-up to the display view's command).
#pragma once

#include "KvTempTreeView.h"
#include "KvTempView.h"

class CKvDisp3DView : public CKvTempView
{
    Q_OBJECT
public:
    static CKvDisp3DView* CreateObject() { return new CKvDisp3DView(); }
    ~CKvDisp3DView() override;
    void OnDraw() override;

protected:
    explicit CKvDisp3DView(QWidget* parent = nullptr);
};

class CZVTempView : public CKvTempView
{
    Q_OBJECT
public:
    explicit CZVTempView(QWidget* parent = nullptr);
    ~CZVTempView() override;
    // Command 57606 (print set-up).
    void OnFilePrintSetupCommand() { OnFilePrintSetup(); }
};

class CZVTempTreeView : public CKvTempTreeView
{
    Q_OBJECT
public:
    explicit CZVTempTreeView(QWidget* parent = nullptr) : CKvTempTreeView(parent) {}
};

class CKvDisp3DTreeView : public CKvTempTreeView
{
    Q_OBJECT
public:
    explicit CKvDisp3DTreeView(QWidget* parent = nullptr) : CKvTempTreeView(parent) {}
};
