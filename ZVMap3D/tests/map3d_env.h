// A 3-D frame in the ZV host on the demo database with Eugene Island 20
// built, for the tests of the recording's files and of the print preview.
#pragma once

#include "mapview_env.h"

#include "ZV3DAVISheet.h"
#include "ZV3DDoc.h"
#include "ZV3DView.h"
#include "ZVHostWindow.h"
#include "ZVMap3DFrame.h"

#include <memory>
#include <string>

namespace map3dtest {

// The recording wizard, finished at once with what the store holds.
inline void FinishAviWizardAtOnce()
{
    CZV3DView::S_SetAviWizardRunner([](CZV3DAVISheet& sheet) {
        sheet.Start();
        if (!sheet.Next() || !sheet.Next())
            return int(kvui::IDCANCEL);
        sheet.Finish();
        return sheet.GetResult();
    });
}

class BuiltMap3D : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(viewtest::ViewEnvironment::Built()) << viewtest::ViewEnvironment::Error();
        BeforeBuild();
        if (HasFatalFailure())
            return;
        CKvDbDatasetSet::Clear();
        boxes = std::make_unique<kvui::MessageCapture>();
        host = std::make_unique<CZVHostWindow>();
        std::string error;
        ASSERT_TRUE(host->LoadModule(std::string(std::getenv("TAMBRIN_BINARY_DIR")) + "/lib/libZVMap3D.so", error))
            << error;
        host->resize(900, 700);
        host->show();
        frame = qobject_cast<CZVMap3DFrame*>(host->OpenDocument("ZVMap3D"));
        ASSERT_TRUE(frame);
        view = frame->GetView();
        ASSERT_TRUE(temptest::WaitFor([this] { return view->IsGLCreated(); })) << "no OpenGL window";
        const std::string block = "17709#20";
        bool handled = false;
        host->CallFrame(frame, "OnZVMainBuildMap3D", 0, reinterpret_cast<std::intptr_t>(&block), &handled);
        ASSERT_TRUE(handled);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        boxes->Clear();
    }
    void TearDown() override
    {
        host.reset();
        boxes.reset();
    }
    // Runs before the host opens the frame.
    virtual void BeforeBuild() {}

    std::unique_ptr<kvui::MessageCapture> boxes;
    std::unique_ptr<CZVHostWindow> host;
    CZVMap3DFrame* frame = nullptr;
    CZV3DView* view = nullptr;
};

} // namespace map3dtest
