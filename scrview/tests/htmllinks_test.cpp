// The browser view's link handling without a browser: which links are the
// program's, the parameters of request links, the logon split and what each
// request asks for.
#include "KvHtmlRptView.h"

#include <gtest/gtest.h>

namespace {

const char* const kServer = "http://reports.example.com:8080/rpt/";

QUrl At(const std::string& page)
{
    return QUrl(QString::fromStdString(kServer + page));
}

TEST(HtmlLinks, WhichLinksAreCaught)
{
    using kvhtmlrpt::LinkAction;
    struct Case
    {
        const char* page;
        bool loaded;
        LinkAction action;
    };
    const Case cases[] = {
        {"DUMMY.JSP?RPTTYPE=LOGIMAGE&API=1", true, LinkAction::Request},
        {"dummy.jsp?rpttype=logimage", true, LinkAction::Request},
        {"DUMMY.JSP?RPTTYPE=LOGIMAGE", false, LinkAction::Follow},
        {"detail.jsp?id=7", true, LinkAction::Detail},
        {"Detail.Jsp", true, LinkAction::Detail},
        {"detail.jsp?id=7", false, LinkAction::Follow},
        {"well_SUM.JSP?id=7", true, LinkAction::Follow},
        {"well_sum.jsp", true, LinkAction::Follow},
        {"report.html", true, LinkAction::Follow},
        {"report.pdf?x=.jsp", true, LinkAction::Follow},
        {"report.htm?page=dummy.jsp", true, LinkAction::Follow},
        {"NOTDUMMY.JSP", true, LinkAction::Detail},
        {"", true, LinkAction::Follow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        EXPECT_EQ(kvhtmlrpt::DecideLink(At(c.page), c.loaded), c.action);
    }
}

TEST(HtmlLinks, ParametersAsWritten)
{
    const QUrl url = At("dummy.jsp?rpttype=logimage&User=Scott/TiGer@Orcl&XAPI=wrong&api=17709%2041&EMPTY=&"
                        "IMAGEFILE=Images\\Well%20One.tif&flag");
    struct Case
    {
        const char* name;
        bool found;
        const char* value;
    };
    const Case cases[] = {
        {"RPTTYPE", true, "logimage"},
        {"USER", true, "Scott/TiGer@Orcl"},
        {"API", true, "17709 41"}, // a whole name: "XAPI" is another parameter
        {"EMPTY", true, ""},
        {"IMAGEFILE", true, "Images\\Well One.tif"},
        {"FLAG", true, ""},
        {"OCS", false, "kept"},
        {"RPT", false, "kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string value = "kept";
        EXPECT_EQ(kvhtmlrpt::GetUrlParam(url, c.name, value), c.found);
        EXPECT_EQ(value, c.value);
    }
}

TEST(HtmlLinks, LogonSplit)
{
    struct Case
    {
        const char* connect;
        const char* user;
        const char* password;
        const char* database;
    };
    const Case cases[] = {
        {"scott/tiger@orcl", "scott", "tiger", "orcl"},
        {"scott/ti/ger@or@cl", "scott", "ti/ger", "or@cl"},
        {"scott/tiger", "scott", "", "scott/tiger"},
        {"orcl", "", "", "orcl"},
        {"@orcl", "", "", "orcl"},
        {"scott@orcl", "", "", "orcl"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.connect);
        std::string user = "x", password = "x", database = "x";
        kvhtmlrpt::SplitConnectString(c.connect, user, password, database);
        EXPECT_EQ(user, c.user);
        EXPECT_EQ(password, c.password);
        EXPECT_EQ(database, c.database);
    }
}

TEST(HtmlLinks, WhatEachRequestAsksFor)
{
    using R = kvhtmlrpt::Request;
    const std::string program = "prog/Secret@tambrin";
    const std::string home = "/opt/tambrin/home";
    struct Case
    {
        const char* query;
        R::Kind kind;
        const char* user;
        const char* password;
        const char* key;
        const char* where;
        const char* window;
        const char* item;
        int itemKind;
    };
    const Case cases[] = {
        {"rpttype=logimage&api=177090001&dataset=GOM.WELLS&user=Scott/TiGer@Orcl", R::Report, "Scott", "TiGer",
         "wlogimage", " well_id in ('177090001')", "well0", "", 0},
        {"RPTTYPE=DIRIMAGE&API=1", R::Report, "prog", "Secret", "wdirimage", " well_id in ('1')", "well0", "", 0},
        {"RPTTYPE=LOGIMAGE&USER=", R::Report, "prog", "Secret", "wlogimage", " well_id in ('')", "well0", "", 0},
        {"RPTTYPE=ALIMAGE&LENUM=G0'1 or 1=1", R::Report, "prog", "Secret", "laimg",
         " lease_number in ('G0''1 or 1=1')", "leaseActiveImage0", "", 0},
        {"RPTTYPE=WELLCMT&API=42&DATASET=D", R::CommentEditor, "prog", "Secret", "", "", "", "42", 1},
        {"RPTTYPE=LECMT&OCS=G01234", R::CommentEditor, "prog", "Secret", "", "", "", "G01234", 2},
        {"RPTTYPE=logimage2&API=1", R::None, "prog", "Secret", "", "", "", "", 0},
        {"API=1", R::None, "prog", "Secret", "", "", "", "", 0},
        {"rpttype=Logimage&api=a'1", R::Report, "prog", "Secret", "wlogimage", " well_id in ('a''1')", "well0", "",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        const R r = kvhtmlrpt::ParseRequest(At(std::string("DUMMY.JSP?") + c.query), program, home);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.user, c.user);
        EXPECT_EQ(r.password, c.password);
        if (c.kind == R::Report) {
            EXPECT_EQ(r.report.key, c.key);
            EXPECT_EQ(r.report.where, c.where);
            EXPECT_EQ(r.report.windowName, c.window);
            EXPECT_EQ(r.report.user, c.user);
            EXPECT_EQ(r.report.password, c.password);
            EXPECT_EQ(r.report.datasets, r.dataset);
        }
        if (c.kind == R::CommentEditor) {
            EXPECT_EQ(r.item, c.item);
            EXPECT_EQ(r.itemKind, c.itemKind);
        }
    }
    const R log = kvhtmlrpt::ParseRequest(At("DUMMY.JSP?RPTTYPE=LOGIMAGE&API=1&DATASET=GOM.WELLS"), program, home);
    EXPECT_EQ(log.report.title, "zvwlogimagerep0");
    EXPECT_EQ(log.report.options, "Log Images");
    EXPECT_EQ(log.report.database, "tambrin");
    EXPECT_EQ(log.report.datasets, "GOM.WELLS");
    const R lease = kvhtmlrpt::ParseRequest(At("DUMMY.JSP?RPTTYPE=ALIMAGE&LENUM=1"), program, home);
    EXPECT_EQ(lease.report.title, "zvlaimgrep0");
    EXPECT_EQ(lease.report.options, "Active Lease Images");
}

TEST(HtmlLinks, ImageFilesStayInTheHomeFolder)
{
    const std::string home = "/opt/tambrin/home";
    struct Case
    {
        const char* imagefile;
        const char* image; // "" refused
    };
    const Case cases[] = {
        {"Images\\Well.tif", "/opt/tambrin/home/Images/Well.tif"},
        {"/Images/Well.tif", ""},
        {"Images/./a/../Well.tif", "/opt/tambrin/home/Images/Well.tif"},
        {"..\\..\\etc\\passwd", ""},
        {"Images/../../home2/x.tif", ""},
        {"C:\\Windows\\x.tif", "/opt/tambrin/home/C:/Windows/x.tif"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.imagefile);
        const QUrl url = At("DUMMY.JSP?RPTTYPE=IMAGE&IMAGEFILE=" +
                            QUrl::toPercentEncoding(QString::fromUtf8(c.imagefile)).toStdString());
        const kvhtmlrpt::Request r = kvhtmlrpt::ParseRequest(url, "u/p@d", home);
        EXPECT_EQ(r.kind, kvhtmlrpt::Request::Image);
        EXPECT_EQ(r.image, c.image);
        EXPECT_EQ(r.refusal.empty(), *c.image != '\0');
    }
    const kvhtmlrpt::Request noHome =
        kvhtmlrpt::ParseRequest(At("DUMMY.JSP?RPTTYPE=IMAGE&IMAGEFILE=a.tif"), "u/p@d", "");
    EXPECT_TRUE(noHome.image.empty());
    EXPECT_FALSE(noHome.refusal.empty());
}

} // namespace
