#include "wellpage_support.h"

#include "KvDbDatasetSet.h"
#include "KvGuiSheetMemory.h"
#include "duallist_support.h"
#include "kvtestapp.h"

#include <QCoreApplication>
#include <QListWidget>

namespace wellpagetest {

void WellPageTest::SetUp()
{
    GuiDb::SetUp();
    kvui::TestApplication();
    Sql({"create table GULF_MEXICO_WELL_HDR (api varchar2(12))"});
    sheettest::LoadSymbolFiles(m_home.string());
    CKvDbDatasetSet::Clear();
    kvsheet::ResetMemory();
    store = sheettest::LayerDefaults(L_WELLS);
}

void WellPageTest::TearDown()
{
    host.reset();
    CKvDbDatasetSet::Clear();
    GuiDb::TearDown();
}

void WellPageTest::AddScout()
{
    Sql({"create table SCOUT_WELL_HDR (api varchar2(12))"});
    CKvDbDatasetSet::Clear();
}

CKvGuiPropertyPage& WellPageTest::Host(CKvGuiPropertyPage* page, bool gis, const std::string& post)
{
    info.SetISGIS(gis);
    host.reset();
    hosted = page;
    host = std::make_unique<sheettest::PageHost>(page, &info);
    host->SetSettings(store.get());
    host->SetPost(post);
    host->RefreshData();
    Settle();
    return *page;
}

void WellPageTest::Settle()
{
    QCoreApplication::processEvents();
}

QListWidget* WellPageTest::List(int id) const
{
    return hosted->Item<QListWidget>(id);
}

std::vector<std::string> WellPageTest::Texts(int id) const
{
    return duallisttest::Texts(List(id));
}

void WellPageTest::Select(int id, const std::vector<std::string>& texts) const
{
    sheettest::SelectTexts(List(id), texts);
}

void WellPageTest::Add(int available, int add, const std::vector<std::string>& texts) const
{
    for (const std::string& t : texts) {
        Select(available, {t});
        hosted->SendCommand(add);
    }
}

bool WellPageTest::Enabled(int id) const
{
    return hosted->GetDlgItem(id) && hosted->GetDlgItem(id)->isEnabled();
}

} // namespace wellpagetest
