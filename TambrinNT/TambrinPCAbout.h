// CTambrinPCAboutDlg: the About box (dialog 100): the version, the build
// date and the date the Gulf of Mexico lease data were last loaded.
#pragma once

#include "kvdialog.h"

#include <string>

class CTambrinPCAboutDlg : public kvui::KvDialog
{
    Q_OBJECT
public:
    enum { IDD = 100, IDC_PICTURE = 295, IDC_ABOUT_TEXT = 1378 };

    explicit CTambrinPCAboutDlg(QWidget* parent = nullptr);
    ~CTambrinPCAboutDlg() override;
    static const kvui::DialogResource& Resource();

    // The text of the box, with the table's creation date.
    static std::string AboutText(const std::string& dataDate);

protected:
    bool OnInitDialog() override;
};
