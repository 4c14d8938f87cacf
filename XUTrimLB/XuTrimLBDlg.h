// The lease-block trimming dialogs.  CXuTrimLBDlg (dialog 15102, hidden)
// loads a block or a lease's outline in grid coordinates, the pieces of the
// three-mile, 8(g) or shore line that fall into its box, finds where the
// line enters and leaves the box, joins the caller's point runs into a new
// outline and stores it in the exchange table under the reference number.
// CXuTrimLB3Dlg (dialog 15400, "Trim LB3") is its interactive form with its
// own numbering, tolerance and drawing, and message boxes.
#pragma once

#include "KvBlockDlg.h"
#include "KvTrimGeom.h"

#include <string>
#include <vector>

class CKvDbAbsDataMgr;

class CXuTrimLBDlg : public CKvBlockDlg
{
public:
    static constexpr int IDD = 15102;
    explicit CXuTrimLBDlg(QWidget* parent = nullptr);
    ~CXuTrimLBDlg() override;

    void RunSteps(int runType);
    // runType: 3 marks a run that accepts; as a command it is -1.
    void OnDisplayAll(int runType = -1);
    void OnTrimLB();
    void OnVerify();
    void OnAccept();
    void OnQuit();
    void OnMergeTML();
    void OnMerge8GL();
    void OnMergeSHL();
    void SetRanges(const std::string& text);

    void SetRefnum(int refnum) { m_nRefnum = refnum; }
    void SetSource(const std::string& source) { m_strSource = source; }
    void SetOption(const std::string& option) { m_strOption = option; }
    void SetLineDataset(const std::string& dataset) { m_strLineDataset = dataset; }

    const std::vector<kvtrim::Pt>& Block() const { return m_block; }
    const std::vector<kvtrim::Pt>& Line() const { return m_line; }
    const std::vector<kvtrim::Pt>& Merged() const { return m_merged; }
    const kvtrim::Ranges& Ranges() const { return m_ranges; }
    const kvtrim::TrimResult& Trim() const { return m_trim; }

protected:
    CXuTrimLBDlg(const kvui::DialogResource& resource, QWidget* parent);
    bool OnInitDialog() override;

    // A message for the caller; the interactive dialog also shows it.
    virtual void Report(const std::string& text);
    // The drawing of the steps; the interactive dialog draws its own way.
    virtual void DrawBlock();
    virtual void DrawLine();
    virtual void DrawTrim();
    virtual void DrawMergedBlock();
    // Where the line tables are read: the line dataset, or the global one.
    virtual std::string LinePrefix() const { return m_strLineDataset; }
    // Where the outline is read: the prefix of the block tables found, or
    // the global dataset.
    virtual std::string OutlinePrefix(const std::string& blockPrefix) const { return blockPrefix; }
    // The view of the loaded outline.
    virtual void SetView(const kvtrim::Box& widened);
    void OptionButton(int id, const char* option);
    // The trimmed line, its numbers and the entry and exit marks.
    void DrawTrimMarks(float height, bool turned);

    void AddText(const std::string& label, double x, double y, int colour, char vert, char horz, float height,
                 bool turned = false);
    void AddLine(const std::vector<kvtrim::Pt>& points, int colour);

    int m_nRefnum = 0;
    std::string m_strSource, m_strOption;
    std::string m_strLineDataset;
    std::string m_strTable = "TEMP_LEHLEL";
    kvtrim::Numbering m_numbering = kvtrim::Numbering::FromHundred;
    float m_fTolerance = 15.0f;
    kvtrim::Ranges m_ranges;
    std::vector<kvtrim::Pt> m_block, m_line, m_merged;
    std::vector<kvtrim::Pt> m_lineRead; // the line as the display read it
    kvtrim::TrimResult m_trim;
    kvtrim::Box m_box;
    bool m_bMergeFailed = false;
};

class CXuTrimLB3Dlg : public CXuTrimLBDlg
{
public:
    static constexpr int IDD = 15400;
    explicit CXuTrimLB3Dlg(QWidget* parent = nullptr);
    ~CXuTrimLB3Dlg() override;

    static kvui::DialogResource Resource();

    // The controls into the fields, and back.
    void ReadControls();
    void WriteControls();

protected:
    bool OnInitDialog() override;
    void Report(const std::string& text) override;
    void DrawBlock() override;
    void DrawLine() override;
    void DrawTrim() override;
    void DrawMergedBlock() override;
    std::string LinePrefix() const override;
    std::string OutlinePrefix(const std::string& blockPrefix) const override;
    void SetView(const kvtrim::Box& widened) override;
};
