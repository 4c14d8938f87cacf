// The check-box dialogs of code qualifiers: lease statuses (12002 "Lease
// Status") and pipeline product codes (13001) and statuses (13000).  Each
// check box stands for one code; the boxes come in groups, each with an
// "ALL" box that is checked exactly when every box of its group is, and
// that sets or clears the whole group when clicked.  The caller hands over
// its combo box and vector of codes: a single code in the combo stands for
// itself, "<LIST>" for the vector.  On OK the vector gets the checked codes
// group by group and the combo the qualifier text ("" for none, the code
// for one, "<LIST>" for several); the caller's vector and combo change only
// on OK.  Read-only dialogs leave only OK usable.
#pragma once

#include "kvdialog.h"

#include <string>
#include <vector>

class QComboBox;

class CKvGuiCodeCheckDlg : public kvui::KvDialog
{
public:
    struct Box
    {
        int id;
        const char* caption;
        const char* code;
    };
    struct Group
    {
        int labelId; // kvui::IDC_STATIC when the label has no id
        const char* label;
        int allId;
        const char* allCaption;
        std::vector<Box> boxes;
    };

    ~CKvGuiCodeCheckDlg() override;

    // The dialog template of `groups`: each group's label and "ALL" box on
    // one line and its boxes in `columns` columns below, then OK and Cancel
    // (and `extra`, with its id, between them when given) at the bottom of
    // a dialog `cy` high (0: as high as the groups need).
    static kvui::DialogResource Layout(int id, const char* caption, int cx, int cy, int columns,
                                       const std::vector<Group>& groups, const kvui::Control* extra = nullptr);

protected:
    // `emptyTextClears`: an empty combo text empties the codes too.
    CKvGuiCodeCheckDlg(const kvui::DialogResource& resource, const std::vector<Group>& groups, QComboBox* target,
                       std::vector<std::string>* codes, bool readOnly, bool emptyTextClears, QWidget* parent);

    bool OnInitDialog() override;
    void OnOK() override;

    // The groups in the order their "ALL" boxes are recomputed on opening.
    virtual std::vector<int> InitOrder() const;
    // Appends the codes of the groups to m_codes in the order OK saves them.
    virtual void SaveCodes() = 0;
    // Appends the codes of group `g`: all when its "ALL" box is checked,
    // else those of its checked boxes.
    void SaveGroup(int g, std::vector<std::string>& codes);
    // Sets the "ALL" box of group `g` from its boxes.
    void RecomputeAll(int g);
    // Sets every box of group `g` to the state of its "ALL" box.
    void ApplyAll(int g);
    // Disables every control but OK in read-only mode, else enables all.
    void EnableDisable();

    std::vector<Group> m_groups;
    std::vector<std::string>* m_pCodes;
    QComboBox* m_pTarget;
    bool m_bReadOnly;
    std::vector<std::string> m_codes; // what the dialog shows; the caller's on OK
};
