// The item reader of the settings text file, shared by the block reader of
// the store (ReadNewSettings) and by the completion from a reference file
// (AdjustSettings).  It reads type token, key token and value, item after
// item, until "END_OF_FILE" or a type token that cannot be read, and hands
// each value to a sink.
#pragma once

#include "KvSettings.h"

#include <istream>
#include <string>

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

    // True when "END_OF_FILE" was reached.  On a type token that cannot be
    // read it shows "\n Error reading settings file! Undefined type found!",
    // followed by the file and the line of the item it could not read when
    // a source is set, closes (or fails) the stream and returns false.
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

private:
    void ReadValue(char type, const std::string& key, CKvSettingsSink& sink);
    void ReadVersionLine(CKvSettingsSink& sink);
    // The rest of the current line, or the next line when it is empty, one
    // leading blank removed and "##BLANK##" turned into the empty text.
    std::string ReadTextLine();
    void Fail();

    std::istream& m_in;
    std::string m_strPrefix;
    double m_dVersion;
    std::string m_strSource;
    std::streampos m_itemStart = -1; // where the item being read begins; -1 at the end
};
