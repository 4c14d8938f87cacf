// The verification dialogs: CKvVerifyDlg, the hidden one (resource 15102),
// holds the verification; CKvVerifySpotDlg, the visible "Spot Location"
// dialog (resource 15100), adds the controls and buttons.
#pragma once

#include "KvBlockDlg.h"

#include <string>

class CKvVerifyDlg : public CKvBlockDlg
{
public:
    static constexpr int IDD = 15102;
    explicit CKvVerifyDlg(QWidget* parent = nullptr);
    ~CKvVerifyDlg() override;

    static kvui::DialogResource Resource();

    // One verification; the block type goes to `type`.
    void VerifySpot(bool loadOnly, int& type);
    bool VerifyHidden(bool loadOnly);
    void ComputeRegularSpot();
    void ComputeLineSpot();
    // 0 inside, 1 parameters not recognised, 2 outside.
    int LocateWell();

    double GetSpotX() const { return m_dSpotX; }
    double GetSpotY() const { return m_dSpotY; }
    int GetBlockType() const { return m_nBlockType; }

protected:
    CKvVerifyDlg(const kvui::DialogResource& resource, QWidget* parent);

    double m_dSpotX = 0, m_dSpotY = 0;
    float m_fCalcX = 0, m_fCalcY = 0; // the computed spot before LocateWell
    int m_nBlockType = 0;
};

class CKvVerifySpotDlg : public CKvVerifyDlg
{
public:
    static constexpr int IDD = 15100;
    explicit CKvVerifySpotDlg(QWidget* parent = nullptr);
    ~CKvVerifySpotDlg() override;

    static kvui::DialogResource Resource();

    // The controls into the members, and back.
    void ReadControls();
    void WriteControls();

protected:
    bool OnInitDialog() override;
};
