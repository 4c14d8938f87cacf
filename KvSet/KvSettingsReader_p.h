// The item reader of the settings text file, shared by the block reader of
// the store (ReadNewSettings) and by the completion from a reference file
// (AdjustSettings).  It reads type token, key token and value, item after
// item, until "END_OF_FILE" or a line that does not read, and hands each
// value to a sink.
#pragma once

#include "KvSettings.h"

#include <istream>
#include <string>
#include <string_view>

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

class CKvSettingsReader
{
public:
    // keyPrefix: put, with a backslash, in front of every key read (empty:
    // keys as read).  version: the local version to start from; integers of
    // keys containing "COLOR" are converted from the 40-colour numbering
    // while it is below 5.1.
    CKvSettingsReader(std::istream& in, std::string keyPrefix, double version);

    // True when "END_OF_FILE" was reached.  A line that does not read stops
    // the reading: a line with bytes that are no text, a type token that is
    // no type, an item without its key or value, a value that is no number
    // (or no 0 or 1) where one is asked for or that more follows on its
    // line, a text line too long, or the end of the file before
    // "END_OF_FILE".  It shows "\n Error reading settings file! Undefined
    // type found!", followed, when a source is set, by the file, the line
    // and what is wrong with it; closes (or fails) the stream and returns
    // false.  What was read before stays with the sink.
    bool Read(CKvSettingsSink& sink);
    // The file the stream reads, for the message; the stream's lines are
    // counted from the file's start.
    void SetSource(const std::string& file) { m_strSource = file; }

    // One line read as the file's line buffer reads it: up to the line end,
    // at most 255 characters; a longer line fails the stream.  A carriage
    // return before the line end is dropped.
    static bool ReadLine(std::istream& in, std::string& line);
    // The text without its first character when that is a blank.
    static std::string StripLeadingSpace(const std::string& text);
    // The line (from 1) of a position of the stream (-1: its end), counted
    // from the stream's start; the stream is left failed.
    static long LineOf(std::istream& in, std::streampos position);
    // The six run-time flag keys that never enter a settings file.
    static bool IsRunTimeKey(const std::string& key);
    // A whole text read as a number in the file's form (a plus sign or
    // none, the point a point whatever the locale); false, the value
    // untouched, when it is none or out of range.
    static bool WholeNumber(std::string_view text, int& value);
    static bool RealNumber(std::string_view text, double& value);

private:
    // Each false after Fail when the item does not read.
    bool ReadValue(char type, const std::string& key, CKvSettingsSink& sink);
    bool ReadVersionLine(CKvSettingsSink& sink);
    // The rest of the current line, or the next line when it is empty, one
    // leading blank removed and "##BLANK##" turned into the empty text.  A
    // line longer than 255 characters comes cut, with `tooLong` set (the
    // caller keeps the text, then fails).
    bool ReadTextLine(std::string& text, bool& tooLong);
    // Blanks up to the next token: false when they cross a line end (or the
    // file ends) and `sameLine` asks for one on this line.
    bool SkipBlanks(bool sameLine);
    // The next token; false when the file ends before one or the token
    // holds bytes that are no text.  `what` names it in a failure.
    bool Token(std::string& token, bool sameLine, const char* what);
    // The rest of the line holds nothing but blanks.
    bool LineEnds();
    // One value of a line or list, the whole token: a whole number (int), a
    // number (double), or 0 or 1 (bool).
    bool Element(const std::string& token, int& value);
    bool Element(const std::string& token, double& value);
    bool Element(const std::string& token, bool& value);
    // The elements of a list up to "END_OF_LIST", as one item.
    template <class Item, class T> bool ReadList(const std::string& key, CKvSettingsSink& sink);
    // The line does not read (`what`), or the file ends before "END_OF_FILE"
    // (empty `what`).  Returns false.
    bool Fail(const std::string& what);

    std::istream& m_in;
    std::string m_strPrefix;
    double m_dVersion;
    std::string m_strSource;
    std::streampos m_itemStart = -1; // where the item being read begins; -1 at the end
    long m_nItemLines = 0;          // line ends passed since the item began
};

// The lines of a map file outside its layers' blocks (the header, the bounds
// block and the layer lines), read whole: a key and the rest of the line,
// blanks around them dropped, blank lines passed over.  A line that does not
// read (bytes that are no text, a value that is no number) fails the stream
// and keeps its place and what is wrong with it for the message.
class CKvSettingsLines
{
public:
    explicit CKvSettingsLines(std::istream& in) : m_in(in) {}

    // The next line that is not blank; false at the end of the stream
    // (Ended) or when the line does not read.
    bool Next(std::string& key, std::string& rest);
    // The value of the next line, the whole rest of it; 0 (and the stream
    // failed) when it is no number.
    int Int();
    double Double();
    // The value of a line already read.
    bool Int(const std::string& rest, int& value);
    // The line read last does not read (`what`); false.
    bool Fail(const std::string& what);
    bool Failed() const { return !m_strWhy.empty() || m_bEnded; }
    // The stream ended before the line asked for.
    bool Ended() const { return m_bEnded; }
    // "<file>, line <n>: <what>" of the line that did not read, or of the
    // end with `whenEnded`.
    std::string Where(const std::string& file, const std::string& whenEnded);
    // Where the line read last begins; -1 at the end.
    std::streampos At() const { return m_at; }

private:
    std::istream& m_in;
    std::streampos m_at = 0;
    std::string m_strWhy;
    bool m_bEnded = false;
};

