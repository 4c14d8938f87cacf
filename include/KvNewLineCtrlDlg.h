// CKvNewLineCtrlDlg: the line and polygon attribute dialog "Polyline
// Dialog" (13067) of the map editor: line colour, weight and type, whether
// the vertices close into a polygon, whether and in which colour it is
// filled, and a vertex list typed through the vertices builder
// ("New Vertices...", "Modify Vertices" for an existing object).
// E_KV_LINE_OPTION (KvLineOption.h) is the record it exchanges with the
// editor.
#pragma once

#include "KvDispPoint.h"
#include "KvLineOption.h"
#include "KvDispTypes.h"
#include "kvdialog.h"

#include <QPoint>

#include <string>
#include <vector>

namespace kvgui {
class ColorPicker;
class NumberPicker;
} // namespace kvgui

class CKvNewLineCtrlDlg : public kvui::KvDialog
{
public:
    enum {
        IDD = 13067,
        IDC_WEIGHT = 29087,
        IDC_TYPE = 23248,
        IDC_LINE_COLOR = 29088,
        IDC_CLOSE_VERTICES = 29161,
        IDC_FILL = 29152,
        IDC_FILL_COLOR = 29089,
        IDC_NEW_VERTICES = 29190,
        IDC_RUBBER_BAND = 29191
    };
    static constexpr int WEIGHT_COUNT = 10;
    static constexpr int TYPE_COUNT = 5;

    explicit CKvNewLineCtrlDlg(QWidget* parent = nullptr);
    ~CKvNewLineCtrlDlg() override;

    static const kvui::DialogResource& Resource();

    void SetLineColor(KVColor color) { m_eLineColor = color; }
    KVColor GetLineColor() const { return m_eLineColor; }
    void SetFillColor(KVColor color) { m_eFillColor = color; }
    KVColor GetFillColor() const { return m_eFillColor; }
    void SetWidth(unsigned char width) { m_ucWidth = width; }
    unsigned char GetWidth() const { return m_ucWidth; }
    void SetType(unsigned char type) { m_ucType = type; }
    unsigned char GetType() const { return m_ucType; }
    void SetOptionFlag(E_KV_LINE_OPTION option) { m_Option = option; }
    E_KV_LINE_OPTION GetOptionFlag() const { return m_Option; }
    void SetModifyMode(bool modify) { m_Option.m_bModify = modify; }
    void SetPolygonFlag(bool polygon) { m_Option.m_bPolygon = polygon; }
    void SetFilledFlag(bool filled) { m_Option.m_bFilled = filled; }

    // One "x , y" line per point; the lines are also the builder's start.
    void SetUserInputPts(std::vector<CKvDispPoint> points);
    // Appends one point (z 0) per vertex line and returns the number of
    // lines; with `replace` the vector is emptied first when there is a line.
    // A line that does not read keeps the values of the line before (0 at
    // first).
    int GetUserInputPts(std::vector<CKvDispPoint>& points, bool replace) const;

    // Modeless use: Create, MoveTo shows the window at a point, Done hides
    // it.  Wait mode (bit 0 of the option record) is also the enabled state
    // of OK.
    void Create(QWidget* parent);
    void MoveTo(QPoint topLeft);
    void Done();
    void SetWaitMode(bool wait);
    bool GetWaitMode() const { return m_Option.m_bWaitMode; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void OnCloseVertices();
    void OnFill();
    void OnRubberBand();
    void OnNewVertices();

    kvgui::NumberPicker* m_pWeightButton; // owned by the dialog's widget tree
    kvgui::ColorPicker* m_pLineColorButton;
    kvgui::NumberPicker* m_pTypeButton;
    kvgui::ColorPicker* m_pFillColorButton;
    int m_nChanged = 0;
    KVColor m_eLineColor = 6;
    KVColor m_eFillColor = 6;
    unsigned char m_ucWidth = 0;
    unsigned char m_ucType = 0;
    std::vector<std::string> m_vecVertices;    // "x , y" per vertex
    std::vector<std::string> m_vecNewVertices; // the builder's result, until OK
    E_KV_LINE_OPTION m_Option;
};
