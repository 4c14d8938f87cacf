// The item reader of the settings text file: type token, key token, then the
// value by the first character of the type token ("#" version line, "0" to
// "7" the typed items; any other character skips the two tokens).
#include "KvSettingsReader_p.h"
#include "KvSetItemVec_p.h"
#include "KvSettingsManager_p.h"

#include "KvColor.h"
#include "kvmsgbox.h"

#include <cstdlib>
#include <fstream>

namespace {

const char* const kEndOfFile = "END_OF_FILE";
const char* const kEndOfList = "END_OF_LIST";
const char* const kBlank = "##BLANK##";
const size_t kMaxLine = 255; // the file's line buffer holds 256 characters

} // namespace

CKvSettingsReader::CKvSettingsReader(std::istream& in, std::string keyPrefix, double version)
    : m_in(in)
    , m_strPrefix(std::move(keyPrefix))
    , m_dVersion(version)
{
}

bool CKvSettingsReader::IsRunTimeKey(const std::string& key)
{
    return key == "POST_REQUERY" || key == "POST_REBUILD" || key == "POST_MODIFY" || key == "USET_REQUERY"
        || key == "USET_REBUILD" || key == "USET_MODIFY";
}

std::string CKvSettingsReader::StripLeadingSpace(const std::string& text)
{
    if (!text.empty() && text[0] == ' ')
        return text.substr(1);
    return text;
}

bool CKvSettingsReader::ReadLine(std::istream& in, std::string& line)
{
    line.clear();
    bool extracted = false;
    for (;;) {
        int c = in.get();
        if (c == std::char_traits<char>::eof()) {
            // Like getline: end of file after some characters is no failure.
            if (extracted)
                in.clear(in.rdstate() & ~std::ios::failbit);
            break;
        }
        extracted = true;
        if (c == '\n')
            break;
        if (c == '\r' && in.peek() == '\n')
            continue;
        if (line.size() == kMaxLine) {
            in.unget();
            in.setstate(std::ios::failbit);
            break;
        }
        line.push_back(static_cast<char>(c));
    }
    return !in.fail();
}

std::string CKvSettingsReader::ReadTextLine()
{
    std::string line;
    ReadLine(m_in, line);
    if (line.empty() && m_in)
        ReadLine(m_in, line);
    // Carriage returns at the end belong to the line end: a text never ends
    // in one, so that what is written back reads back the same.
    while (!line.empty() && line.back() == '\r')
        line.pop_back();
    line = StripLeadingSpace(line);
    if (line == kBlank)
        line.clear();
    return line;
}

long CKvSettingsReader::LineOf(std::istream& in, std::streampos position)
{
    in.clear();
    in.seekg(0);
    long line = 1;
    for (std::streamoff at = 0; in && (position < 0 || at < position); ++at) {
        const int c = in.get();
        if (c == std::char_traits<char>::eof())
            break;
        line += c == '\n';
    }
    in.setstate(std::ios::failbit);
    return line;
}

void CKvSettingsReader::Fail()
{
    std::string text = "\n Error reading settings file! Undefined type found!";
    // The file and the line of the item that could not be read, so that the
    // user can find what the file's reader stopped at.
    if (!m_strSource.empty()) {
        const bool atEnd = m_itemStart < 0;
        text += "\n" + m_strSource + ", line " + std::to_string(LineOf(m_in, m_itemStart)) +
                (atEnd ? ": the file ends before \"END_OF_FILE\"" : "");
    }
    KvSetShowMessage(text);
    if (auto* file = dynamic_cast<std::ifstream*>(&m_in))
        file->close();
    m_in.setstate(std::ios::failbit);
}

bool CKvSettingsReader::Read(CKvSettingsSink& sink)
{
    for (;;) {
        std::string type;
        std::string key;
        // A value that failed leaves the start of its item for the message.
        if (m_in.good()) {
            m_in >> std::ws;
            m_itemStart = m_in.good() ? m_in.tellg() : std::streampos(-1);
        }
        m_in >> type;
        if (type == kEndOfFile)
            return true;
        m_in >> key;
        if (!m_strPrefix.empty())
            key = m_strPrefix + "\\" + key;
        if (type.empty()) {
            Fail();
            return false;
        }
        if (type[0] == '#')
            ReadVersionLine(sink);
        else
            ReadValue(type[0], key, sink);
    }
}

void CKvSettingsReader::ReadVersionLine(CKvSettingsSink& sink)
{
    std::string line;
    ReadLine(m_in, line);
    // The number follows the last "V", "E", "R" or blank of the line; a line
    // with none of them (nothing after the first word) gives 0.
    size_t at = line.find_last_of("VER ");
    m_dVersion = at == std::string::npos ? 0.0 : std::strtod(line.c_str() + at, nullptr);
    sink.OnVersion(m_dVersion);
}

void CKvSettingsReader::ReadValue(char type, const std::string& key, CKvSettingsSink& sink)
{
    switch (type) {
    case '0': {
        CKvSetInt item;
        int value = 0;
        if (!(m_in >> value))
            return;
        if (m_dVersion < 5.1 && key.find("COLOR") != std::string::npos)
            value = CKvColor::Get256CrossIndexRGB(value);
        item.SetValue(value);
        sink.OnItem(key, item);
        return;
    }
    case '1': {
        CKvSetDbl item;
        double value = 0.0;
        if (!(m_in >> value))
            return;
        item.SetValue(value);
        sink.OnItem(key, item);
        return;
    }
    case '2': {
        CKvSetStr item;
        std::string text = ReadTextLine();
        if (!m_in && text.empty())
            return;
        item.SetValue(text);
        sink.OnItem(key, item);
        return;
    }
    case '3': {
        CKvSetBool item;
        bool value = false;
        if (!(m_in >> value))
            return;
        item.SetValue(value);
        sink.OnItem(key, item);
        return;
    }
    case '4': {
        CKvSetVecInt item;
        std::vector<int> values;
        std::string token;
        while (m_in >> token && token != kEndOfList)
            values.push_back(std::atoi(token.c_str()));
        item.SetValue(values);
        sink.OnItem(key, item);
        return;
    }
    case '5': {
        CKvSetVecDbl item;
        std::vector<double> values;
        std::string token;
        while (m_in >> token && token != kEndOfList)
            values.push_back(std::strtod(token.c_str(), nullptr));
        item.SetValue(values);
        sink.OnItem(key, item);
        return;
    }
    case '6': {
        CKvSetVecString item;
        std::vector<std::string> values;
        std::string text = ReadTextLine();
        while (text != kEndOfList) {
            if (!m_in && text.empty())
                break;
            values.push_back(text);
            if (!m_in)
                break;
            text = ReadTextLine();
        }
        if (IsRunTimeKey(key)) {
            sink.OnRunTimeKey(key);
            return;
        }
        item.SetValue(values);
        sink.OnItem(key, item);
        return;
    }
    case '7': {
        CKvSetVecBool item;
        std::vector<bool> values;
        bool last = false;
        std::string token;
        while (m_in >> token && token != kEndOfList) {
            if (token == "1")
                last = true;
            else if (token == "0")
                last = false;
            values.push_back(last);
        }
        item.SetValue(values);
        sink.OnItem(key, item);
        return;
    }
    default:
        return;
    }
}
