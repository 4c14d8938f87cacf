// The console questions driven by scripted input: answer words, integers,
// reals, texts, months and days, the number entry, and the quit at the end
// of the input.
#include "XuCommon.h"
#include "xforc.h"
#include "xu_test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

using xutest::ScriptedConsole;

namespace {

std::vector<std::string> g_boxes;

} // namespace

extern "C" int KvMessageBoxHook(const char* text, const char*, unsigned)
{
    g_boxes.push_back(text);
    return 1;
}

namespace {

int Count(const std::string& text, const std::string& part)
{
    int n = 0;
    for (std::size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + part.size()))
        ++n;
    return n;
}

int AskWord(const std::string& input, int defans, int usedef, std::string* output = nullptr)
{
    ScriptedConsole console(input);
    int answer = -1;
    int status = 77;
    const int plen = 10;
    getkvan("Continue ?", &plen, &answer, &defans, &usedef, &status);
    EXPECT_EQ(status, 77);
    if (output)
        *output = console.Output();
    return answer;
}

struct WordCase
{
    const char* typed;
    int answer;
};
void PrintTo(const WordCase& c, std::ostream* os)
{
    *os << c.answer;
}

class AnswerWords : public ::testing::TestWithParam<WordCase>
{
};

TEST_P(AnswerWords, FirstCharacterDecides)
{
    EXPECT_EQ(AskWord(std::string(GetParam().typed) + "\n", 1, 1), GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(Words, AnswerWords,
                         ::testing::Values(WordCase{"", 1}, WordCase{"n", 0}, WordCase{"No", 0}, WordCase{"y", 1},
                                           WordCase{"HELP", 2}, WordCase{"fin", 3}, WordCase{"?", 4},
                                           WordCase{"OOPS", 5}, WordCase{"o", 5}));

TEST(GetKvAn, ShowsTheDefaultWordAndRefusesOtherAnswers)
{
    std::string out;
    EXPECT_EQ(AskWord("xyz\nN\n", 1, 1, &out), 0);
    EXPECT_EQ(Count(out, "Continue ? [ Yes ] "), 2);
    EXPECT_NE(out.find("\a * Invalid Answer. Use : YES, NO, HI, FIN, HELP or OOPS *\n"), std::string::npos);

    EXPECT_EQ(AskWord("\n\nyes\n", 0, 0, &out), 1);
    EXPECT_EQ(Count(out, "no_default_message\n"), 2);
    EXPECT_EQ(out.find("[ "), std::string::npos);
}

TEST(GetKvAn2, CutsThePromptWithoutDefaultAndRejectsBadDefaults)
{
    {
        ScriptedConsole console("\nf\n");
        EXPECT_EQ(getkvan2("Proceed now ?", 7, 0, 0), 3);
        EXPECT_EQ(console.Output(), "Proceedno_default_message\nProceed");
    }
    {
        ScriptedConsole console("\n");
        EXPECT_EQ(getkvan2("Proceed ?", 9, 3, 1), 3);
        EXPECT_EQ(console.Output(), "Proceed ? [ Finished ] ");
    }
    g_boxes.clear();
    ScriptedConsole console("y\n");
    EXPECT_EQ(getkvan2("Proceed ?", 9, 6, 1), 0);
    EXPECT_EQ(g_boxes, std::vector<std::string>{"Hello"});
}

int AskInteger(const std::string& input, int def, int usedef, std::string* output = nullptr)
{
    ScriptedConsole console(input);
    int value = -99;
    EXPECT_EQ(getkvi4(" Enter Selection : [ 2 ] ", nullptr, &value, &def, &usedef), value);
    if (output)
        *output = console.Output();
    return value;
}

TEST(GetKvI4, ReadsTheLeadingInteger)
{
    EXPECT_EQ(AskInteger("\n", 2, 1), 2);
    EXPECT_EQ(AskInteger("12abc\n", 2, 1), 12);
    EXPECT_EQ(AskInteger("abc\n", 2, 1), 0);
    EXPECT_EQ(AskInteger("  -7 \n", 2, 1), -7);
    EXPECT_EQ(AskInteger("99999999999\n", 2, 1), 2147483647);
    std::string out;
    EXPECT_EQ(AskInteger("\n\n5\n", 2, 0, &out), 5);
    EXPECT_EQ(out, std::string(" Enter Selection : [ 2 ] ") + " Enter Selection : [ 2 ] " + " Enter Selection : [ 2 ] ");
    int value = 0;
    const int def = 4;
    const int use = 1;
    ScriptedConsole console("\n");
    EXPECT_EQ(getkvi2("x", nullptr, &value, &def, &use), 4);
}

TEST(GetKvR8, KeepsSixDecimalsOfTheDefault)
{
    const struct
    {
        const char* typed;
        double def;
        double expected;
    } cases[] = {{"\n", 0.0000004, 0.0}, {"\n", 2.5, 2.5}, {"-12.75e1x\n", 0, -127.5}, {"abc\n", 1, 0.0},
                 {"inf\n", 1, 0.0}, {".5\n", 1, 0.5}};
    for (const auto& c : cases) {
        ScriptedConsole console(c.typed);
        double value = -1;
        const int use = 1;
        getkvr8("Value : ", nullptr, &value, &c.def, &use);
        EXPECT_DOUBLE_EQ(value, c.expected) << c.typed;
    }
}

TEST(GetKvSt, TypedTextIsTerminatedAndDefaultIsCopiedWithoutTerminator)
{
    const int width = 11;
    const int use = 1;
    int typed = -1;
    {
        ScriptedConsole console("\n");
        char answer[11] = "XXXXXXXXXX";
        getkvst("Name : ", nullptr, answer, &width, " ", nullptr, &use, &typed);
        EXPECT_EQ(std::string(answer, 10), " XXXXXXXXX");
        EXPECT_EQ(typed, 0);
    }
    {
        ScriptedConsole console("ABC\n");
        char answer[11] = "XXXXXXXXXX";
        getkvst("Name : ", nullptr, answer, &width, " ", nullptr, &use, &typed);
        EXPECT_EQ(std::string(answer, 4), std::string("ABC\0", 4));
        EXPECT_EQ(typed, 3);
        EXPECT_EQ(console.Output(), "Name : ");
    }
    {
        // A line longer than the field is cut so that its NUL still fits.
        ScriptedConsole console("ABCDEFGHIJKLMNOP\n");
        char answer[12];
        std::memset(answer, 'X', sizeof answer);
        answer[11] = '#';
        getkvst("", nullptr, answer, &width, " ", nullptr, &use, &typed);
        EXPECT_EQ(std::string(answer, 12), std::string("ABCDEFGHIJ\0#", 12));
        EXPECT_EQ(typed, 10);
        EXPECT_EQ(console.Output(), "");
    }
}

TEST(GetKvSt, WithoutDefaultAnEmptyLineIsRefused)
{
    ScriptedConsole console("\nok\n");
    char answer[8] = {};
    const int width = 8;
    const int none = 0;
    int typed = 0;
    getkvst("File : ", nullptr, answer, &width, "", nullptr, &none, &typed);
    EXPECT_STREQ(answer, "ok");
    EXPECT_EQ(console.Output(), "File : \a*** There is NO default value for this answer ***\n\nFile : ");
}

int AskMonthOrDay(const std::string& input, int kind, std::string* output = nullptr, int* typed = nullptr)
{
    ScriptedConsole console(input);
    int value = -99;
    int def = 0;
    int use = 0;
    int n = -1;
    getkvmorday(" Month : ", nullptr, &value, &def, &use, &n, &kind);
    if (output)
        *output = console.Output();
    if (typed)
        *typed = n;
    return value;
}

TEST(GetKvMorDay, RangesAndRefusals)
{
    std::string out;
    int typed = 0;
    EXPECT_EQ(AskMonthOrDay("13\n12\n", 1, &out), 12);
    EXPECT_NE(out.find("\a**** Invalid input value for Month ****\n**** Value must be 1 - 12, Please re-enter value"
                       " ****\n Enter month (1-12) : "),
              std::string::npos);
    EXPECT_EQ(AskMonthOrDay("-5\n5\n", 2, &out), 5);
    EXPECT_NE(out.find("**** Invalid input value for Day ****"), std::string::npos);
    EXPECT_EQ(AskMonthOrDay("7.9\n", 1, nullptr, &typed), 7);
    EXPECT_EQ(typed, 1);
    EXPECT_EQ(AskMonthOrDay("-123\n", 3, nullptr, &typed), -123);
    EXPECT_EQ(typed, 3);
    EXPECT_EQ(AskMonthOrDay("123456789012\n4\n", 1, &out), 4);
    EXPECT_NE(out.find(" * Please limit your number to 11 digits or less *\n Enter number : "), std::string::npos);
    EXPECT_EQ(AskMonthOrDay("x1\n3\n", 1, &out), 3);
    EXPECT_NE(out.find(" *** INVALID Entry for a Number ***\n Enter number : \n Enter number : "), std::string::npos);
}

TEST(Numin, AcceptsPlainNumbersOnly)
{
    const struct
    {
        const char* typed;
        float expected;
    } accepted[] = {{"-12.5\n", -12.5f}, {"42\n", 42.0f}, {"+3.25  \n", 3.25f}, {"7.\n", 7.0f}};
    for (const auto& c : accepted) {
        ScriptedConsole console(c.typed);
        float value = 0;
        numin(&value);
        EXPECT_FLOAT_EQ(value, c.expected) << c.typed;
        EXPECT_EQ(console.Output(), "") << c.typed;
    }
    for (const char* refused : {"1.2.3\n", "4-2\n", "12 3\n", " 5\n", "\n", "1e5\n"}) {
        ScriptedConsole console(std::string(refused) + "8\n");
        float value = 0;
        numin(&value);
        EXPECT_FLOAT_EQ(value, 8.0f) << refused;
        EXPECT_EQ(console.Output(), "  INVALID # -TRY AGAIN\n") << refused;
    }
}

TEST(EndOfInput, EveryQuestionQuitsLikeTheOperatorsQuit)
{
    const auto expectQuit = [](const std::function<void()>& ask) {
        ScriptedConsole console("");
        try {
            ask();
            ADD_FAILURE() << "the question returned at the end of the input";
        } catch (const xforc::StopRequest& stop) {
            EXPECT_EQ(stop.ExitCode(), xucommon::kEndOfInputExitCode);
        }
        EXPECT_NE(console.Output().find("[Stop]\n"), std::string::npos);
    };
    int value = 0;
    int zero = 0;
    int one = 1;
    double real = 0;
    float single = 0;
    char text[16] = {};
    const int width = 16;
    expectQuit([&] { getkvan("Q ?", nullptr, &value, &one, &one, &zero); });
    expectQuit([&] { getkvan2("Q ?", 3, 0, 0); });
    expectQuit([&] { getkvi4("N : ", nullptr, &value, &one, &one); });
    expectQuit([&] { getkvr8("R : ", nullptr, &real, &real, &one); });
    expectQuit([&] { getkvst("T : ", nullptr, text, &width, " ", nullptr, &one, &value); });
    expectQuit([&] { getkvmorday("M : ", nullptr, &value, &zero, &zero, &value, &one); });
    expectQuit([&] { numin(&single); });
    expectQuit([&] { get_pass(text, width); });
    // A last line without its line break is still an answer.
    ScriptedConsole console("7");
    EXPECT_EQ(getkvi4("N : ", nullptr, &value, &one, &zero), 7);
}

// An answer file's answer that a question does not take for its kind: the
// loader stops at once and says which question, which line of the file,
// and that the answers are out of step; typed, the question asks again.
TEST(AnswerFile, AnAnswerThatDoesNotFitItsQuestionStops)
{
    int value = 0;
    int zero = 0;
    int one = 1;
    int two = 2;
    float single = 0;
    const struct
    {
        const char* input; // the answers before the one that does not fit, then it
        std::function<void()> ask;
        const char* question;
        const char* why;
        const char* typed; // what the question says when it is typed, before it asks again
    } cases[] = {
        {"y\n/data/wells.dat\nn\n",
         [&] {
             getkvan("First ?", nullptr, &value, &one, &one, &zero);
             getkvan("Continue ?", nullptr, &value, &one, &one, &zero);
         },
         "Continue ? [ Yes ]", "not one of YES, NO, HI, FIN, HELP or OOPS", "* Invalid Answer."},
        {"y\nx\nn\n",
         [&] {
             getkvan("First ?", nullptr, &value, &one, &one, &zero);
             getkvan2("Proceed ?", 9, 0, 1);
         },
         "Proceed ? [ No ]", "not one of YES, NO, HI, FIN, HELP or OOPS", "* Invalid Answer."},
        {"5\nmarch\n3\n",
         [&] {
             getkvmorday(" Enter day : ", nullptr, &value, &zero, &zero, &value, &two);
             getkvmorday(" Enter month : ", nullptr, &value, &zero, &zero, &value, &one);
         },
         "Enter month :", "not a number", "INVALID Entry for a Number"},
        {"2\n123456789012\n3\n",
         [&] {
             getkvmorday(" Enter day : ", nullptr, &value, &zero, &zero, &value, &two);
             getkvmorday(" Enter month : ", nullptr, &value, &zero, &zero, &value, &one);
         },
         "Enter month :", "more than 11 digits", "limit your number to 11 digits"},
        {"1\n4-2\n8\n",
         [&] {
             numin(&single);
             kv_prompt(" Enter depth : ");
             numin(&single);
         },
         "Enter depth :", "not a number", "INVALID # -TRY AGAIN"},
        {"y\n1 bad-name;\n1\n",
         [&] {
             getkvan("First ?", nullptr, &value, &one, &one, &zero);
             xucommon::NewTableAccess access;
             xucommon::AskTableAccess(access);
         },
         "Enter your access mode : [ 1 ]", "bad-name; is not a user name", "Not a valid user name"},
    };
    for (const auto& c : cases) {
        {
            ScriptedConsole console(c.input, xucommon::ConsoleInput::AnswerFile);
            try {
                c.ask();
                ADD_FAILURE() << "the question took " << c.input;
            } catch (const xforc::StopRequest& stop) {
                EXPECT_EQ(stop.ExitCode(), 1) << c.input;
            }
            const std::string out = console.Output();
            EXPECT_NE(out.find(std::string(" *** The answers are out of step with the questions: line 2 of the answer"
                                           " file does not fit the question \"") +
                               c.question + "\" (" + c.why + "); the loader stops, and what it had not committed is "
                               "undone ***\n[Stop]\n"),
                      std::string::npos)
                << out;
            EXPECT_EQ(out.find(c.typed), std::string::npos) << out;
        }
        // typed at a terminal, the question says so and asks again
        ScriptedConsole console(c.input);
        c.ask();
        EXPECT_NE(console.Output().find(c.typed), std::string::npos) << c.input;
    }
}

// Refusals of a value of the right kind, and empty lines where an answer is
// needed, are asked again from an answer file too.
TEST(AnswerFile, AValueOutOfRangeAndAnEmptyLineAreAskedAgain)
{
    ScriptedConsole console("13\n5\n\nabc\n", xucommon::ConsoleInput::AnswerFile);
    int value = 0, typed = 0, zero = 0, one = 1;
    getkvmorday(" Enter month : ", nullptr, &value, &zero, &zero, &typed, &one);
    EXPECT_EQ(value, 5);
    char text[16] = {};
    const int width = 16;
    getkvst("T : ", nullptr, text, &width, " ", nullptr, &zero, &typed);
    EXPECT_STREQ(text, "abc");
    const std::string out = console.Output();
    EXPECT_NE(out.find("**** Invalid input value for Month ****"), std::string::npos) << out;
    EXPECT_NE(out.find("*** There is NO default value for this answer ***"), std::string::npos) << out;
}

// A byte-order mark before the first answer is no part of it.
TEST(AnswerFile, AByteOrderMarkBeforeTheFirstAnswerIsPassedOver)
{
    for (const xucommon::ConsoleInput kind : {xucommon::ConsoleInput::AnswerFile, xucommon::ConsoleInput::Typed}) {
        ScriptedConsole console("\xEF\xBB\xBF" "ALICE\n\xEF\xBB\xBF" "BOB\n", kind);
        char text[16] = {};
        const int width = 16;
        int typed = 0, zero = 0;
        getkvst("User : ", nullptr, text, &width, " ", nullptr, &zero, &typed);
        EXPECT_STREQ(text, "ALICE");
        EXPECT_EQ(typed, 5);
        // only the file's first line may start with one
        getkvst("User : ", nullptr, text, &width, " ", nullptr, &zero, &typed);
        EXPECT_STREQ(text, "\xEF\xBB\xBF" "BOB");
    }
}

TEST(Output, LinesBellsAndTexts)
{
    ScriptedConsole console;
    const int two = 2;
    const int zero = 0;
    kv_msg("first", nullptr, nullptr);
    kv_msg("second", nullptr, &two);
    kv_msg("third", nullptr, &zero);
    kv_prompt("prompt:");
    noise(&zero);
    print_text("ERROR", "text");
    EXPECT_EQ(console.Output(), "first\n\a\asecond\nthird\nprompt:\aERROR-text");
}

TEST(GetPass, ReadsOneLineIntoTheBufferWithinItsSize)
{
    ScriptedConsole console("secret-password\n");
    char buffer[8];
    get_pass(buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "secret-");
    EXPECT_EQ(console.Output(), "\n\r");
}

TEST(MessageBoxes, ShowMsgAndTest)
{
    g_boxes.clear();
    ShowMsg("Text of a box");
    ::Test();
    EXPECT_EQ(g_boxes, (std::vector<std::string>{"Text of a box", "Hello"}));
}

} // namespace
