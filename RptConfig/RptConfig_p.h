// The dialogs of the report-option library.
#pragma once

#include "kvdialog.h"

#include <string>
#include <vector>

namespace rptconfig {

// The warning of an option dialog left without a checked box.
inline constexpr const char* kNoneChecked = "Please check at lease one check box";

} // namespace rptconfig

// The base of the four option dialogs: one int per check box (0 or 1) in
// the order of the dialog's flag string, exchanged with the boxes when the
// dialog opens and on OK.
class CKvRptOptDlg : public kvui::KvDialog
{
public:
    CKvRptOptDlg(const kvui::DialogResource& resource, std::vector<int> boxes, QWidget* parent);

    // Pointers to the members in flag-string order (the check boxes, then
    // nothing for the radio pair).
    std::vector<int*> FlagTable();
    int m_nFlags[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    // Whether OK may close the dialog; the box ids of the flags counted.
    virtual bool Accepts() const;
    void ReadBoxes();
    bool AnyChecked(int count) const;

    std::vector<int> m_boxes;
};

class CKvFullLeaseOptDlg : public CKvRptOptDlg
{
public:
    enum { IDD = 7000, IDC_PRODUCTION = 7004, IDC_YEARLY = 7005, IDC_MONTHLY = 7006 };
    explicit CKvFullLeaseOptDlg(QWidget* parent = nullptr);
    static const kvui::DialogResource& Resource();
    // 0 yearly, 1 monthly, -1 none
    int m_nRadio = -1;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool Accepts() const override { return true; }

private:
    void EnableRadios();
};

class CKvAllReportOptDlg : public CKvRptOptDlg
{
public:
    enum { IDD = 7001 };
    explicit CKvAllReportOptDlg(QWidget* parent = nullptr);
    static const kvui::DialogResource& Resource();

protected:
    bool Accepts() const override { return AnyChecked(7); }
};

class CKvWellListOptDlg : public CKvRptOptDlg
{
public:
    enum { IDD = 7002, IDC_PLATFORM = 1124, IDC_CREATE_MAP = 7020 };
    explicit CKvWellListOptDlg(QWidget* parent = nullptr);
    static const kvui::DialogResource& Resource();
    bool m_bPlatformEnabled = true;
    bool m_bCreateMapEnabled = false;

protected:
    bool OnInitDialog() override;
    bool Accepts() const override { return AnyChecked(8); }
};

class CKvLeaseListOptDlg : public CKvRptOptDlg
{
public:
    enum { IDD = 7003, IDC_CREATE_MAP = 7019 };
    explicit CKvLeaseListOptDlg(QWidget* parent = nullptr);
    static const kvui::DialogResource& Resource();
    bool m_bCreateMapEnabled = false;

protected:
    bool OnInitDialog() override;
    bool Accepts() const override { return AnyChecked(6); }
};

class CKvRptAboutDlg : public kvui::KvDialog
{
public:
    enum { IDD = 7004, IDC_TEXT = 7021, IDC_PICTURE = 179 };
    explicit CKvRptAboutDlg(std::string updated, QWidget* parent = nullptr);
    static const kvui::DialogResource& Resource();
    // The text control 7021 shows.
    static std::string Text(const std::string& updated);

protected:
    bool OnInitDialog() override;

private:
    std::string m_strUpdated;
};

class CKvLoadingDlg : public kvui::KvDialog
{
public:
    enum { IDD = 14601, IDC_TITLE = 29002, IDC_KINDS = 29003, IDC_OUTPUTS = 29004, IDC_PICTURE = 14607 };
    explicit CKvLoadingDlg(QWidget* parent = nullptr);
    static const kvui::DialogResource& Resource();

protected:
    bool OnInitDialog() override;
};

#include <set>

namespace rptconfig {

// The missing-index report of an index list (the text of "index.txt"):
// every name of the "##default" sections, then of the sections of each of
// `tables` (in their order) that names a table kind, which `indexes` lacks,
// each as its line "<name> is missing\n"; empty when none is missing.
std::string MissingIndexes(const std::string& list, const std::set<std::string>& indexes,
                           const std::vector<std::string>& tables);

// The index list file: INDEX_LIST of the report key, else "App\index.txt"
// of its HOME_DIR.
std::string IndexListPath();

} // namespace rptconfig
