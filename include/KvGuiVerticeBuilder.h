// CKvGuiVerticeBuilder: the modal dialog "Vertices Builder" (15122), an
// editor for the ordered vertex list of a polyline or polygon typed as grid
// X and Y: Add appends the X and Y boxes as an entry, Delete removes the
// selected entry, Accept keeps the list and closes with IDOK, Exit closes
// with IDCANCEL.  Entries are texts "x , y"; an entry equal to one already
// listed (letter case ignored) is not added again.
#pragma once

#include "kvdialog.h"

#include <string>
#include <vector>

class CKvGuiVerticeBuilder : public kvui::KvDialog
{
public:
    enum {
        IDD = 15122,
        IDC_X = 29171,
        IDC_Y = 29172,
        IDC_LIST = 29173,
        IDC_ADD = 29177,
        IDC_DELETE = 29179,
        IDC_ACCEPT = 29176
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

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnButtonAddPt();
    void OnButtonDeletePt();
    void OnButtonAccept();
    void OnSelChange();
    void UpdateButtons();
    // Adds `text` unless the list has an equal entry; true when added.
    bool AddEntry(const std::string& text);

    std::vector<std::string> m_vecVertices;
    bool m_bModifyMode = false;
    bool m_bVerticesModified = false;
    int m_nProjection = 3;
    bool m_bImperialUnit = true;
};
