// CKvGuiVerticeBuilder: the modal dialog "Vertices Builder" (15122), an
// editor for the ordered vertex list of a polyline or polygon.  Vertices
// are typed as grid X/Y or as latitude/longitude in decimal degrees
// ("Deg.Deg") or degrees, minutes and seconds ("DMS"); entries can be
// added, inserted, edited in place, deleted and moved, the whole list is
// converted when the mode or the format changes, and it is loaded from or
// saved to a text file of one vertex a line.  Accept keeps the list as
// grid X/Y texts and closes with IDOK; Exit closes with IDCANCEL; Enter
// never closes it.  An entry equal to one already listed (letter case
// ignored) is not added again.
//
// Conversions go through the geodesy library in the projection and units
// set by SetProjection and SetImperialUnit.
#pragma once

#include "kvdialog.h"

#include <string>
#include <string_view>
#include <vector>

class CKvGuiVerticeBuilder : public kvui::KvDialog
{
public:
    enum {
        IDD = 15122,
        IDC_CLOSE_POLY = 29161,
        IDC_LOAD = 29170,
        IDC_X = 29171,
        IDC_Y = 29172,
        IDC_LIST = 29173,
        IDC_SAVE = 29174,
        IDC_ACCEPT = 29176,
        IDC_ADD = 29177,
        IDC_INSERT = 29178,
        IDC_DELETE = 29179,
        IDC_MOVE_UP = 29180,
        IDC_MOVE_DOWN = 29181,
        IDC_EDIT = 29182,
        IDC_XY_MODE = 29238,
        IDC_LL_MODE = 29239,
        IDC_X_LABEL = 29240,
        IDC_Y_LABEL = 29241,
        IDC_DEGREE_LABEL = 29242,
        IDC_LAT_DEG = 29243,
        IDC_LAT_MIN = 29244,
        IDC_LAT_SEC = 29245,
        IDC_MINUTE_LABEL = 29246,
        IDC_SECOND_LABEL = 29247,
        IDC_LAT_LABEL = 29248,
        IDC_LON_LABEL = 29249,
        IDC_LON_DEG = 29250,
        IDC_LON_MIN = 29251,
        IDC_LON_SEC = 29252,
        IDC_DEGDEG = 29271,
        IDC_DMS = 29272,
        IDC_FORMAT_LABEL = 29273
    };

    explicit CKvGuiVerticeBuilder(QWidget* parent = nullptr);
    ~CKvGuiVerticeBuilder() override;

    static const kvui::DialogResource& Resource();

    // The zone code and units typed vertices belong to.
    void SetProjection(int zone) { m_nProjection = zone; }
    int GetProjection() const { return m_nProjection; }
    void SetImperialUnit(bool feet) { m_bImperialUnit = feet; }
    bool GetImperialUnit() const { return m_bImperialUnit; }

    // Replaces the stored vertices, each written "%.6f , %.6f" of its first
    // two numbers (texts without two numbers are dropped); an empty vector
    // changes nothing.
    void SetVertices(std::vector<std::string> vertices);
    // Appends the stored vertices (after Accept, the accepted list).
    void GetVertices(std::vector<std::string>& vertices) const;
    // True: the stored vertices are listed when the dialog opens.
    void SetModifyMode(bool modify) { m_bModifyMode = modify; }
    bool GetModifyMode() const { return m_bModifyMode; }
    // True once the list was changed.
    bool GetModifyVertices() const { return m_bVerticesModified; }

    // One vertex text as grid X/Y "%.6f , %.6f" into `out`: with `xy` its
    // first two numbers, else a latitude and a longitude (each one decimal
    // number, or degrees, minutes and seconds) converted.  Commas,
    // semicolons and tabs in `text` become blanks.  False, with a message,
    // when the text holds no such vertex or a coordinate is out of range.
    bool DecodePts(std::string& text, std::string& out, bool xy);
    // The same without a window: the refusal's text goes into `message`.
    static bool S_DecodePts(std::string& text, std::string& out, bool xy, int projection, bool feet,
                            std::string& message);

    // The lines of a vertex file: a line ends at a line feed, a carriage
    // return or both; a tab or vertical tab becomes " , "; other control
    // characters are dropped; empty lines are skipped.
    static std::vector<std::string> ReadLines(std::string_view bytes);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

    void ConvertXYtoLatLon(double x, double y, double& latitude, double& longitude) const;
    void ConvertLatLontoXY(double latitude, double longitude, double& x, double& y) const;
    bool ConvertStringXYtoLatLon(std::string text, std::string& out) const;
    bool ConvertStringLatLontoXY(std::string text, std::string& out) const;
    bool ConvertStringDMStoDegDeg(std::string text, std::string& out) const;
    bool ConvertStringDegDegtoDMS(std::string text, std::string& out) const;

private:
    void OnButtonAddPt();
    void OnButtonInsertPt();
    void OnButtonDeletePt();
    void OnButtonMove(int step);
    void OnButtonEditPt();
    void OnButtonClosePolyPt();
    void OnButtonAccept();
    void OnButtonLoadFile();
    void OnButtonSaveFile();
    void OnRadioXyMode();
    void OnRadioLatlonMode();
    void OnRadioDegdeg();
    void OnRadioDms();
    void OnSelchangeLISTXYPos();
    void OnEditing();
    bool OnKillfocus();
    void OnKillfocusEditLatDegree();
    void OnKillfocusEditLatSecond();
    void OnKillfocusEditLonDegree();

    // Reads and checks the eight edits (the dialog's data exchange); false,
    // with a message and the focus on the edit, when one is refused.
    bool UpdateData();
    // The entry text of the edits by the writer's forms (Add or Insert).
    std::string EntryText(bool insert) const;
    void UpdateList(int kind);
    void UpdateEditArea();
    void ShowButtonStatus();
    void ClearEditFields();
    void OverWriteFormat();
    void ShowLatLonEdits(bool show);
    void EnableMinutesSeconds(bool enable);
    void FocusSelect(int id);
    // The row of an entry equal to `text` (letter case ignored), or -1.
    int FindEntry(const std::string& text) const;
    void SelectRow(int row);
    int SelectedRow() const;
    std::vector<std::string> Entries() const;

    std::vector<std::string> m_vecVertices;
    double m_dX = 0.0, m_dY = 0.0;
    double m_dLatDeg = 0.0, m_dLatMin = 0.0, m_dLatSec = 0.0;
    double m_dLonDeg = 0.0, m_dLonMin = 0.0, m_dLonSec = 0.0;
    bool m_bModifyMode = false;
    bool m_bVerticesModified = false;
    bool m_bXYMode = true;
    bool m_bDegDeg = true;
    int m_nProjection = 3;
    bool m_bImperialUnit = true;
    bool m_bEditingStarted = false;
    bool m_bEditInPlace = false;
};
