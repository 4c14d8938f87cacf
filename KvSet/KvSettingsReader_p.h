// The readers of the settings text: the item reader of a settings block,
// shared by the block reader of the store (ReadNewSettings) and by the
// completion from a reference file (AdjustSettings), and the line reader of
// a map file's header and bounds.  A line that does not read is named with
// its file and line, and the reading goes on after it; what the line would
// have set keeps what it held (a number that does not read is taken as 0).
#pragma once

#include "KvSettings.h"

#include <istream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Receives what the reader parses.
class CKvSettingsSink
{
public:
    virtual ~CKvSettingsSink() = default;
    // The version of a "#" line.
    virtual void OnVersion(double version) = 0;
    // One value item under its full key, held in a fresh item of its type.
    virtual void OnItem(const std::string& key, const CKvSetItem& item) = 0;
    // A string vector under one of the six run-time flag keys, not stored.
    virtual void OnRunTimeKey(const std::string& /*key*/) {}
};

// Sink of the store's block reader: every value through the typed set, so
// the items' change rules apply.
class CKvSettingsStoreSink : public CKvSettingsSink
{
public:
    explicit CKvSettingsStoreSink(CKvSettings& settings) : m_settings(settings) {}
    void OnVersion(double version) override { m_settings.SetVersion(version); }
    void OnItem(const std::string& key, const CKvSetItem& item) override { m_settings.SetValueFrom(key, item); }

private:
    CKvSettings& m_settings;
};

// The lines of a settings text (a settings file, or a map file whose parts
// several readers take in turn), counted from the stream's start, and the
// lines of it that did not read.
class CKvSettingsText
{
public:
    // file: what the lines that do not read are named with; empty names none.
    CKvSettingsText(std::istream& in, std::string file) : m_in(in), m_strFile(std::move(file)) {}

    // The next line without its line end (a carriage return before it
    // dropped); false at the end of the stream.
    bool Next(std::string& line);
    // The line read last is given again by the next Next.
    void Again() { m_bAgain = true; }
    // The number (from 1) of the line read last.
    long Line() const { return m_nLine; }
    // The line read last does not read: named once, the first why kept.
    void NotRead(const std::string& what);
    // The text ends before what its reader needs: the end is named (the line
    // after the last line end, or the last line when it has none, whatever
    // else was wrong with it).
    void EndsEarly(const std::string& what);
    bool Damaged() const { return !m_unread.empty(); }
    // How many lines did not read so far.
    size_t Unread() const { return m_unread.size(); }
    const std::string& File() const { return m_strFile; }
    // One message for the whole text: the heading, then the lines that did
    // not read (when the text names its file); none when every line read.
    void Say(const std::string& heading) const;
    // That message, for a caller that shows it otherwise.
    std::string Said(const std::string& heading) const;

private:
    void Name(long line, const std::string& what);

    std::istream& m_in;
    std::string m_strFile;
    std::string m_line;
    bool m_bAgain = false;
    bool m_bLineEnded = false; // the line read last ended with a line end
    long m_nLine = 0;
    std::vector<std::pair<long, std::string>> m_unread;
};

class CKvSettingsReader
{
public:
    // What the store's reader says of a file with lines that do not read.
    static const char* const HEADING; // "\n Error reading settings file! Undefined type found!"

    // keyPrefix: put, with a backslash, in front of every key read (empty:
    // keys as read).  version: the local version to start from; integers of
    // keys containing "COLOR" are converted from the 40-colour numbering
    // while it is below 5.1.
    CKvSettingsReader(CKvSettingsText& text, std::string keyPrefix, double version);

    // Reads items up to "END_OF_FILE" or the end of the text.  A line that
    // does not read is named and passed over: a line with bytes that are no
    // text, a type token whose character is no type, an item without its
    // key or value, a value that is no number (or no 0 or 1; taken as 0, and
    // in a list of flags as the flag before it) or that more follows on its
    // line, a text line too long (taken cut), or the end of the text before
    // "END_OF_FILE".  True when "END_OF_FILE" was reached and every line
    // read; what was read stays with the sink either way.
    bool Read(CKvSettingsSink& sink);
    // In a map file: a layer line ("$ LAYER <title>") ends the block where
    // "END_OF_FILE" is missing, and is left for the map's reader.
    void EndAtLayerLines() { m_bLayerLines = true; }

    // The text without its first character when that is a blank.
    static std::string StripLeadingSpace(const std::string& text);
    // The six run-time flag keys that never enter a settings file.
    static bool IsRunTimeKey(const std::string& key);
    // A whole text read as a number in the file's form (a plus sign or
    // none, the point a point whatever the locale); false, the value
    // untouched, when it is none or out of range.
    static bool WholeNumber(std::string_view text, int& value);
    static bool RealNumber(std::string_view text, double& value);
    // "$ LAYER <title>".
    static bool IsLayerLine(const std::string& line);

private:
    // The next token, reading on to the next lines unless `sameLine`; false
    // at the line's end (sameLine) or the text's.
    bool Token(std::string& token, bool sameLine);
    // The next line of the text into m_line; false at its end.  A line with
    // bytes that are no text is named and passed over; in a map, a layer
    // line ends the block (m_bAtLayer).
    bool NextLine();
    // The rest of the current line holds nothing but blanks; else named.
    void LineEnds();
    // The rest of the current line (`restOfLine`, or the next line when that
    // is empty) or the next line, as a text value: at most 255 characters,
    // carriage returns at its end dropped, one leading blank removed and
    // "##BLANK##" turned into the empty text.  False at the text's end.
    bool TextLine(std::string& text, bool restOfLine);
    // One value: the number the token begins with, 0 when none; named when
    // the token is not that number whole.
    int Element(const std::string& token, int);
    double Element(const std::string& token, double);
    // 0 or 1; any other token is named and gives `before`.
    bool Flag(const std::string& token, bool before);
    // The elements of a list up to "END_OF_LIST", as one item.
    template <class Item, class T> void ReadList(const std::string& key, CKvSettingsSink& sink);
    void ReadValue(char type, const std::string& key, CKvSettingsSink& sink);
    void ReadVersionLine(CKvSettingsSink& sink);
    // Names the current line.
    void NotRead(const std::string& what) { m_text.NotRead(what); }

    CKvSettingsText& m_text;
    std::string m_strPrefix;
    double m_dVersion;
    bool m_bLayerLines = false;
    std::string m_line;   // the current line
    size_t m_nAt = 0;     // where its next token is looked for
    bool m_bHaveLine = false;
    bool m_bEnded = false; // the block ended: the text's end, or a layer line
    bool m_bAtLayer = false;
    bool m_bEndOfFile = false; // "END_OF_FILE" was read
};

// The lines of a map file outside its layers' blocks (the header, the bounds
// block and the layer lines), read whole: a key and the rest of the line,
// blanks around them dropped, blank lines passed over.  A line that does not
// read is named in the text, and what it would give is 0 or empty.
class CKvSettingsLines
{
public:
    explicit CKvSettingsLines(CKvSettingsText& text) : m_text(text) {}

    // The next line that is not blank; false at the end of the text (Ended)
    // or, in the bounds, at a layer line (kept for the layers' reader).  In
    // the bounds, where every line but a pick line holds a key and a value,
    // a line of bytes that are no text or of one word alone is named and
    // passed over.
    bool Next(std::string& key, std::string& rest);
    // The value of the next line, the whole rest of it; 0 when it is no
    // number.
    int Int();
    double Double();
    // The value of a line already read; false (named) when it is no number.
    bool Int(const std::string& rest, int& value);
    // The line read last does not read (`what`); false.  Nothing is named
    // once the lines ended.
    bool Fail(const std::string& what);
    // The bounds are read: a layer line ends them (and is given again
    // after InBounds(false)).
    void InBounds(bool bounds)
    {
        m_bBounds = bounds;
        m_bAtLayer = m_bAtLayer && bounds;
    }
    // The text ended before the line asked for.
    bool Ended() const { return m_bEnded; }
    // The bounds ended at a layer line.
    bool AtLayer() const { return m_bAtLayer; }
    CKvSettingsText& Text() { return m_text; }

private:
    CKvSettingsText& m_text;
    bool m_bBounds = false;
    bool m_bEnded = false;
    bool m_bAtLayer = false;
};
