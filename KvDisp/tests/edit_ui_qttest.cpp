// The editor's cursors: the shipped cursor files of the home folder's App
// folder load with their hot spots, files that are not cursors are refused,
// and each mode shows its cursor on the map window.
#include "KvDispEditUi_p.h"
#include "edit_testenv.h"

#include <QCursor>
#include <QImage>
#include <QPixmap>

using edittest::EditView;

namespace {

std::string Shipped(const std::string& name)
{
    return (disptest::SourceHome() / "App" / name).string();
}

bool SameCursor(const QCursor& shown, const QCursor* expected)
{
    return expected && shown.shape() == Qt::BitmapCursor && shown.hotSpot() == expected->hotSpot() &&
           shown.pixmap().toImage() == expected->pixmap().toImage();
}

} // namespace

TEST(EditCursors, ShippedCursorFilesLoadWithTheirHotSpots)
{
    kvui::TestApplication();
    struct Case
    {
        const char* file;
        QPoint hotSpot;
    } cases[] = {{"cursorEdit.cur", {0, 0}},     {"cursormove.cur", {15, 15}}, {"cursorrotate.cur", {15, 15}},
                 {"cursorcross.cur", {15, 15}},  {"cursorText.cur", {15, 15}}, {"3DGARRO.CUR", {15, 15}},
                 {"pan.cur", {15, 15}}};
    for (const Case& c : cases) {
        std::unique_ptr<QCursor> cursor = kvdispedit::LoadCursorFile(Shipped(c.file));
        ASSERT_TRUE(cursor) << c.file;
        EXPECT_EQ(cursor->hotSpot(), c.hotSpot) << c.file;
        const QImage image = cursor->pixmap().toImage();
        EXPECT_EQ(image.size(), QSize(32, 32)) << c.file;
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                opaque += qAlpha(image.pixel(x, y)) == 255;
        EXPECT_GT(opaque, 20) << c.file << " shows something";
        EXPECT_LT(opaque, 32 * 32 / 2) << c.file << " is mostly transparent";
    }
}

TEST(EditCursors, FilesThatAreNoCursorsAreRefused)
{
    kvui::TestApplication();
    const auto root = gltest::GLEnvironment::Install().root;
    std::string icon = disptest::ReadAll(Shipped("pan.cur"));
    icon[2] = 1; // an icon, not a cursor
    const std::string big(kvdispedit::MAX_CURSOR_FILE + 1, '\0');
    struct Case
    {
        const char* name;
        std::string bytes;
    } cases[] = {{"empty.cur", ""}, {"text.cur", "not a cursor at all"}, {"icon.cur", icon},
                 {"short.cur", std::string("\0\0\2\0\1\0", 6)}, {"big.cur", big}};
    for (const Case& c : cases) {
        disptest::WriteAll(root / c.name, c.bytes);
        EXPECT_EQ(kvdispedit::LoadCursorFile((root / c.name).string()), nullptr) << c.name;
    }
    EXPECT_EQ(kvdispedit::LoadCursorFile((root / "missing.cur").string()), nullptr);
}

TEST(EditCursors, EachModeShowsItsCursor)
{
    EditView view(false);
    for (int i = 0; i < CKvDispCustom::CUR_COUNT; ++i)
        ASSERT_NE(view.editor->GetCursor(static_cast<CKvDispCustom::ECursor>(i)), nullptr) << i;
    struct Case
    {
        int command;
        CKvDispCustom::ECursor cursor;
    } cases[] = {{EM_NEW_LINE, CKvDispCustom::CUR_CROSS},
                 {EM_NEW_TEXT, CKvDispCustom::CUR_TEXT},
                 {EM_ERASE, CKvDispCustom::CUR_EDIT},
                 {EM_MOVE, CKvDispCustom::CUR_EDIT}};
    for (const Case& c : cases) {
        view.Command(c.command);
        EXPECT_TRUE(SameCursor(view.window.cursor(), view.editor->GetCursor(c.cursor))) << c.command;
        view.Command(CKvDispCustomExt::END_COMMAND);
        EXPECT_EQ(view.window.cursor().shape(), Qt::ArrowCursor) << "idle: the system arrow";
    }
    view.editor->SetPanMode(true);
    view.editor->V_SetCursor();
    EXPECT_TRUE(SameCursor(view.window.cursor(), view.editor->GetCursor(CKvDispCustom::CUR_PAN))) << "pan";
    view.editor->SetPanMode(false);
    EXPECT_EQ(view.editor->GetCurMode(), EM_IDLE) << "the mode before panning";
}
