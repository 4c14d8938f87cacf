// The coordinate converters from the map program's Tools menu: each opens
// one window per map view, shown again by the next use and hidden by OK,
// and converts what is typed into it.
#include "tambrin_testenv.h"

#include "KvConverterDialog.h"
#include "TambrinPCFrame.h"
#include "TambrinPCIds.h"
#include "TambrinPCViews.h"

#include <QAction>
#include <QComboBox>

#include <cstdlib>

using namespace tambrintest;
using namespace tambrin;

namespace {

class ToolsConverters : public TambrinApp
{
protected:
    // Triggers the Tools menu entry `id` after checking its text.
    void Choose(int id, const char* text)
    {
        Frame()->UpdateCommandUI();
        QAction* action = Frame()->Action(id);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text().toStdString(), text);
        EXPECT_TRUE(action->isEnabled());
        action->trigger();
    }
};

} // namespace

TEST_F(ToolsConverters, LatLonXYConverterOpensOnceAndConverts)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    CTambrinPCMapView* view = Frame()->GetMapView();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetConverterDlg(), nullptr);
    Choose(ID_LATLON_CONVERTER, "LatLon/XY Converter...");
    CKvConverterDialog* dlg = view->GetConverterDlg();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_FALSE(dlg->isModal());
    EXPECT_EQ(dlg->windowTitle().toStdString(), "LatLon and XY Converter");
    m_boxes->Clear(); // the demo database has no zone-code table

    // 28 N, 93.5 W in zone 115 (cs2cs EPSG:4267 to EPSG:26715: 450837.4489,
    // 3097131.3987 m, which the geodesy library gives in US survey feet),
    // shown in "meter", 0.3048 to the foot.
    Choose(ID_LATLON_CONVERTER, "LatLon/XY Converter...");
    EXPECT_EQ(view->GetConverterDlg(), dlg);
    QComboBox* unit = dlg->Item<QComboBox>(CKvConverterDialog::IDC_UNIT);
    unit->setCurrentIndex(unit->findText("meter"));
    emit unit->activated(unit->currentIndex());
    dlg->SetDlgItemText(7011, "28");
    dlg->SetDlgItemText(7017, "-93");
    dlg->SetDlgItemText(7018, "30");
    dlg->SendCommand(CKvConverterDialog::IDC_CONVERT);
    const double usFeet = 3937.0 / 1200.0;
    EXPECT_NEAR(std::atof(dlg->GetDlgItemText(CKvConverterDialog::IDC_X).c_str()), 450837.4489 * usFeet * 0.3048, 0.02);
    EXPECT_NEAR(std::atof(dlg->GetDlgItemText(CKvConverterDialog::IDC_Y).c_str()), 3097131.3987 * usFeet * 0.3048, 0.02);

    dlg->SendCommand(kvui::IDOK);
    EXPECT_FALSE(dlg->isVisible());
    Choose(ID_LATLON_CONVERTER, "LatLon/XY Converter...");
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->GetDlgItemText(CKvConverterDialog::IDC_X).substr(0, 6), "450836"); // kept between uses
    EXPECT_TRUE(m_boxes->Texts().empty());
}

TEST_F(ToolsConverters, Nad27Nad83ConverterOpensOnceAndShifts)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    CTambrinPCMapView* view = Frame()->GetMapView();
    ASSERT_NE(view, nullptr);
    Choose(ID_NAD_CONVERTER, "Nad27/Nad83 Converter..");
    CKvNadConvertDlg* dlg = view->GetNadConvertDlg();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->windowTitle().toStdString(), "Nad27 and Nad83 Converter");
    // gdrv/tests/data/nadcon_cs2cs.txt: 27to83 conus -90.07 29.95 gives
    // -90.070071820051 29.950203938563.
    QComboBox* format = dlg->Item<QComboBox>(CKvNadConvertDlg::IDC_FORMAT27);
    format->setCurrentIndex(1);
    emit format->activated(1);
    dlg->SetDlgItemText(7023, "29.95");
    dlg->SetDlgItemText(7029, "-90.07");
    dlg->SendCommand(CKvNadConvertDlg::IDC_CONVERT);
    EXPECT_NEAR(dlg->GetLat83(), 29.950203938563, 1e-9);
    EXPECT_NEAR(dlg->GetLon83(), -90.070071820051, 1e-9);
    dlg->SendCommand(kvui::IDOK);
    EXPECT_FALSE(dlg->isVisible());
    Choose(ID_NAD_CONVERTER, "Nad27/Nad83 Converter..");
    EXPECT_EQ(view->GetNadConvertDlg(), dlg);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_TRUE(m_boxes->Texts().empty());
}
