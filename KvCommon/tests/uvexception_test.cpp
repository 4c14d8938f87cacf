#include "KvUvException.h"

#include <gtest/gtest.h>

TEST(CKvUvException, MessagesByCodeAndTheirDecorations)
{
    struct Case { int code; const char* text; bool file, line; std::string expected; } cases[] = {
        {1, "", false, false, "Can't connect to database."},
        {2, "ignored", false, false, "SQL statement syntex error."},
        {3, "", false, false, "Open GL failed to initialize."},
        {4, "", true, false, "Can't load DLL. File:disp.cpp"},
        {5, "", false, true, "Index Out of bounds. Line:120"},
        {6, "Can't Read File a.swp. Please check your disk space or access right.", true, true,
         "Can't Read File a.swp. Please check your disk space or access right. File:disp.cpp Line:120"},
        {9, "", false, false, ""},
        {9, "", false, true, " Line:120"},
        {0, "", true, true, " File:disp.cpp Line:120"},
    };
    for (const Case& c : cases) {
        CKvUvException e(static_cast<E_KVUV_EXCPTION>(c.code), "disp.cpp", 120, c.text);
        EXPECT_EQ(e.GetErrorMessage(c.file, c.line), c.expected) << c.code;
    }
}

TEST(CKvUvException, CopiesKeepTheMessageAndCanBeThrown)
{
    CKvUvException original(KVUV_USER_TEXT, "f.cpp", -3, "text");
    CKvUvException copy = original;
    EXPECT_EQ(copy.GetErrorMessage(true, true), "text File:f.cpp Line:-3");
    try {
        throw copy;
    } catch (const CKvUvException& caught) {
        EXPECT_EQ(caught.GetErrorMessage(false, false), "text");
    }
}
