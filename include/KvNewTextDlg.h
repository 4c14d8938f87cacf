// CKvNewTextDlg: the text-attribute dialog "Text Property" (13063) of the
// map editor: the text, its height in inches on paper, angle, weight,
// colour and vertical ("ABOVE", "ON", "BELOW") and horizontal ("LEFT",
// "CENTER", "RIGHT") justification.  The editor keeps one dialog and runs
// it modally for every new text, so the last choices are offered again;
// every run shows the values the object holds at that time.
#pragma once

#include "KvDispTypes.h"
#include "kvdialog.h"

#include <QPoint>

#include <string>

class QDoubleSpinBox;
class QEventLoop;

namespace kvgui {
class ColorPicker;
class NumberPicker;
} // namespace kvgui

class CKvNewTextDlg : public kvui::KvDialog
{
public:
    enum {
        IDD = 13063,
        IDC_TEXT = 29089,
        IDC_HEIGHT = 1070,
        IDC_ANGLE = 1071,
        IDC_WEIGHT = 23301,
        IDC_COLOR = 23302,
        IDC_VERT_JUST = 29149,
        IDC_HORZ_JUST = 29150
    };
    static constexpr int WEIGHT_COUNT = 10;

    explicit CKvNewTextDlg(QWidget* parent = nullptr);
    ~CKvNewTextDlg() override;

    static const kvui::DialogResource& Resource();

    void SetContent(std::string text) { m_strContent = std::move(text); }
    std::string GetContent() const { return m_strContent; }
    // While the modeless state is on, the four setters also write into the
    // dialog's controls.
    void SetColor(KVColor color);
    KVColor GetColor() const { return m_eColor; }
    void SetAngle(double degrees);
    double GetAngle() const { return m_dAngle; }
    void SetHeight(float inches);
    float GetHeight() const { return m_fHeight; }
    void SetWeight(unsigned char weight);
    unsigned char GetWeight() const { return m_ucWeight; }
    void SetVertJust(std::string word) { m_strVertJust = std::move(word); }
    std::string GetVertJust() const { return m_strVertJust; }
    void SetHorzJust(std::string word) { m_strHorzJust = std::move(word); }
    std::string GetHorzJust() const { return m_strHorzJust; }
    // True after OK, false after Cancel.
    bool GetOkFlag() const { return m_bOk; }
    // Hides the dialog when it runs modeless; a modal run is left alone.
    void SetDone();

    // Modeless use: SetModeLessState(true), Create, then SetMoveTo shows the
    // window at a point; SetUpdate writes the text into its box.
    void SetModeLessState(bool modeless) { m_bModeless = modeless; }
    bool GetModeLessState() const { return m_bModeless; }
    void Create(QWidget* parent);
    void SetMoveTo(QPoint topLeft);
    void SetUpdate();
    // Wait mode: Wait runs a local event loop that OK or Cancel ends (the
    // application's own loop is never quit).
    void SetWaitMode(bool wait) { m_bWaitMode = wait; }
    bool GetWaitMode() const { return m_bWaitMode; }
    // Returns at once unless modeless, shown and in wait mode.
    void Wait();

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void showEvent(QShowEvent* event) override;

private:
    void LoadControls();
    void EndWait();

    QDoubleSpinBox* m_pHeight;          // owned by the dialog's widget tree
    QDoubleSpinBox* m_pAngle;
    kvgui::ColorPicker* m_pColorButton;
    kvgui::NumberPicker* m_pWeightButton;
    bool m_bOk = false;
    bool m_bWaitMode = false;
    bool m_bModeless = false;
    QEventLoop* m_pWaitLoop = nullptr; // while Wait runs
    std::string m_strContent = " ";
    KVColor m_eColor = 6;
    float m_fHeight = 0.05f;            // inches
    unsigned char m_ucWeight = 0;
    double m_dAngle = 0.0;              // degrees
    std::string m_strVertJust = "ON";
    std::string m_strHorzJust = "CENTER";
};
