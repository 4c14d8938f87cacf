// The dataset prompts given names that are none: typed, each is said and
// asked again; from an answer file the loader stops, the answers being out
// of step with the questions.
#include "XuCommon.h"
#include "wellhist_p.h"
#include "xforc.h"
#include "xudbmgr_p.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

namespace {

struct Asked
{
    std::string name;   // the answer taken, or "" after a stop
    int exitCode = -1;  // of the stop, -1 for none
    std::string output;
};

// The loaders' dataset prompt, and the OOSA loader's, which also refuses
// the Scout dataset.
std::string AskLoaderDataset()
{
    xudbmgr::detail::DatasetPrompt p;
    p.prompt = " Enter ORACLE DATASET : ";
    p.writeBack = false;
    return xudbmgr::detail::AskDataset(p);
}

std::string AskOosaDataset()
{
    return xudbmgr::hist::AskCheckDataset(" Enter OOSA DATASET : [ OOSA ] ", "OOSA");
}

Asked Ask(std::string input, xucommon::ConsoleInput kind, const std::function<std::string()>& prompt)
{
    std::FILE* in = fmemopen(input.data(), input.size(), "r");
    std::FILE* out = std::tmpfile();
    xucommon::SetConsoleStreams(in, out, kind);
    Asked a;
    try {
        a.name = prompt();
    } catch (const xforc::StopRequest& stop) {
        a.exitCode = stop.ExitCode();
    }
    xucommon::SetConsoleStreams(nullptr, nullptr);
    std::rewind(out);
    for (int c; (c = std::fgetc(out)) != EOF;)
        a.output.push_back(static_cast<char>(c));
    std::fclose(out);
    std::fclose(in);
    return a;
}

TEST(DatasetPrompt, ANameThatIsNoneIsAskedAgainWhenTypedAndStopsAnAnswerFile)
{
    const std::string rule = " is no dataset name: use a letter, then letters, digits or _ (at most 12) ***\n";
    const std::string loader = "Enter ORACLE DATASET :", oosa = "Enter OOSA DATASET : [ OOSA ]";
    const struct
    {
        std::function<std::string()> prompt;
        const std::string& question;
        const char* answer;
        const char* why;   // of the out-of-step line
        std::string typed; // what the typed prompt says before it asks again
    } cases[] = {
        {AskLoaderDataset, loader, "ABCDEFGHIJKLM", "longer than 12 characters",
         "--- DATASET name longer than 12 characters ---\n"},
        {AskLoaderDataset, loader, "A-B", "no dataset name",
         "--- try again                              ---\n *** A-B" + rule},
        {AskLoaderDataset, loader, "my set", "no dataset name", " *** MY SET" + rule},
        {AskLoaderDataset, loader, "1SET", "no dataset name", " *** 1SET" + rule},
        {AskOosaDataset, oosa, "a-b", "no dataset name",
         " --- MUST enter ORACLE Scout Check dataset  ---\n *** A-B" + rule},
        {AskOosaDataset, oosa, "scout", "the Scout dataset itself", " Your Scout Check should not be SCOUT . . ."},
    };
    for (const auto& c : cases) {
        const std::string input = std::string(c.answer) + "\nhlv\n";
        const Asked typed = Ask(input, xucommon::ConsoleInput::Typed, c.prompt);
        EXPECT_EQ(typed.name, "HLV") << c.answer;
        EXPECT_NE(typed.output.find(c.typed), std::string::npos) << typed.output;

        const Asked file = Ask(input, xucommon::ConsoleInput::AnswerFile, c.prompt);
        EXPECT_EQ(file.exitCode, 1) << c.answer << "\n" << file.output;
        EXPECT_NE(file.output.find(std::string(" *** The answers are out of step with the questions: line 1 of the "
                                               "answer file does not fit the question \"") +
                                   c.question + "\" (" + c.why + ")"),
                  std::string::npos)
            << file.output;
        EXPECT_EQ(file.output.find(c.typed), std::string::npos) << file.output;
    }
    // An empty answer file line is asked again, as typed.
    EXPECT_EQ(Ask("\nhlv\n", xucommon::ConsoleInput::AnswerFile, AskLoaderDataset).name, "HLV");
}

} // namespace
