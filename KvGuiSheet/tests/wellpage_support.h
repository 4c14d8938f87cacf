// A well sheet page in a sheet of its own on the well layer's defaults, on
// the control library's test database with one well dataset (GULF_MEXICO)
// and the symbol files: what the text page and its preview need.
#pragma once

#include "KvProjectInfo.h"
#include "KvSettings.h"
#include "guictl_db.h"
#include "sheet_support.h"

#include <memory>
#include <string>
#include <vector>

class QListWidget;

namespace wellpagetest {

class WellPageTest : public guitest::GuiDb
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A second well dataset, SCOUT.
    void AddScout();
    // The page (the sheet takes it) in its sheet under `post`, loaded and
    // its queued rebuild run.
    CKvGuiPropertyPage& Host(CKvGuiPropertyPage* page, bool gis = false, const std::string& post = "Post#1");
    // Lets the queued work run.
    static void Settle();

    QListWidget* List(int id) const;
    std::vector<std::string> Texts(int id) const;
    void Select(int id, const std::vector<std::string>& texts) const;
    // Each text chosen in turn from list `available` by button `add`.
    void Add(int available, int add, const std::vector<std::string>& texts) const;
    bool Enabled(int id) const;

    std::unique_ptr<CKvSettings> store;
    CKvProjectInfo info;
    CKvGuiPropertyPage* hosted = nullptr;
    std::unique_ptr<sheettest::PageHost> host;
};

} // namespace wellpagetest
