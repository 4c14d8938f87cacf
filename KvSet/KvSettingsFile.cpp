// The settings text file of a store: a version line, one line (or a small
// block of lines for a vector) per item in key order, and "END_OF_FILE".
// The same block is written alone as a settings file and several times into
// a map file on a stream the settings manager has opened.  Files are written
// through a temporary that is renamed into place; a file read damaged is kept
// beside the one that replaces it.
#include "KvSettings.h"
#include "KvSetItemVec_p.h"
#include "KvSettingsManager_p.h"
#include "KvSettingsReader_p.h"

#include "KvColor.h"
#include "kvfs.h"
#include "kvmsgbox.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {

const char* const kBlank = "##BLANK##";
const char* const kEndOfList = "END_OF_LIST";

template <typename T>
void WriteElements(std::ostream& out, const std::vector<T>& values)
{
    for (const T& value : values)
        out << ' ' << value << '\n';
    out << kEndOfList << '\n';
}

} // namespace

std::string CKvSettings::StripLeadingSpace(const std::string& text)
{
    return CKvSettingsReader::StripLeadingSpace(text);
}

bool CKvSettings::WriteItems(std::ostream& out, ItemMap::const_iterator item, const std::string& prefix,
                             bool strip)
{
    const std::string& fullKey = item->first;
    std::string key = strip ? fullKey.substr(std::min(fullKey.size(), prefix.size() + 1)) : fullKey;
    const CKvSetItem& value = *item->second;
    switch (value.GetType()) {
    case CKvSetItem::C_SET_INT: {
        int number = static_cast<const CKvSetInt&>(value).GetValue();
        if (m_bOldFormat && fullKey.find("COLOR") != std::string::npos)
            number = CKvColor::Convert256To40(number);
        out << "0 " << key << ' ' << number << '\n';
        break;
    }
    case CKvSetItem::C_SET_DBL:
        out << "1 " << key << ' ' << static_cast<const CKvSetDbl&>(value).GetValue() << '\n';
        break;
    case CKvSetItem::C_SET_STR: {
        const std::string& text = static_cast<const CKvSetStr&>(value).GetValue();
        out << "2 " << key << ' ' << (text.empty() ? kBlank : text) << '\n';
        break;
    }
    case CKvSetItem::C_SET_BOOL:
        out << "3 " << key << ' ' << (static_cast<const CKvSetBool&>(value).GetValue() ? '1' : '0') << '\n';
        break;
    case CKvSetItem::C_SET_VEC_INT:
        out << "4 " << key << '\n';
        WriteElements(out, static_cast<const CKvSetVecInt&>(value).GetValue());
        break;
    case CKvSetItem::C_SET_VEC_DBL:
        out << "5 " << key << '\n';
        WriteElements(out, static_cast<const CKvSetVecDbl&>(value).GetValue());
        break;
    case CKvSetItem::C_SET_VEC_STR: {
        if (CKvSettingsReader::IsRunTimeKey(fullKey))
            break;
        out << "6 " << key << '\n';
        for (const std::string& text : static_cast<const CKvSetVecString&>(value).GetValue())
            out << ' ' << (text.empty() ? kBlank : text) << '\n';
        out << kEndOfList << '\n';
        break;
    }
    case CKvSetItem::C_SET_VEC_BOOL:
        out << "7 " << key << '\n';
        for (bool flag : static_cast<const CKvSetVecBool&>(value).GetValue())
            out << ' ' << (flag ? '1' : '0') << '\n';
        out << kEndOfList << '\n';
        break;
    default:
        break;
    }
    return true;
}

bool CKvSettings::WriteBlock(std::ostream& out)
{
    out << "# KORVANE TAMBRIN PC VER " << (m_bOldFormat ? 5.0 : 5.1) << '\n';
    for (auto it = m_mapItems.cbegin(); it != m_mapItems.cend(); ++it)
        WriteItems(out, it, std::string(), false);
    out << "END_OF_FILE" << '\n';
    return true;
}

bool CKvSettings::WriteSettingsFile(std::ostream& out, bool oldFormat)
{
    m_bOldFormat = oldFormat;
    return WriteBlock(out);
}

bool CKvSettings::WriteSettingsFile(const std::string& file)
{
    if (m_mapItems.empty())
        return false;
    m_bOldFormat = false;
    std::ostringstream out;
    WriteBlock(out);
    return WriteFile(file, out.str());
}

namespace {

// The folder a path is in; "" for a name without one.
std::string ParentFolder(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos || slash == 0 ? std::string() : path.substr(0, slash);
}

} // namespace

int CKvSettings::S_MakeFolder(std::string& folder)
{
    std::string native = kvfs::NativePath(folder);
    while (native.size() > 1 && native.back() == '/')
        native.pop_back();
    const std::string holder = ParentFolder(native);
    std::string maps = kvfs::NativePath(KvSetMapFolder(std::string()));
    while (maps.size() > 1 && maps.back() == '/')
        maps.pop_back();
    int made = !holder.empty() && holder == maps ? CreateFolderLevel(holder) : 0;
    if (made != 0)
        folder = holder;
    else
        made = CreateFolderLevel(native);
    return made;
}

bool CKvSettings::WriteFile(const std::string& file, const std::string& text)
{
    if (file.empty()) {
        KvSetWriteRefused(file, std::string());
        return false;
    }
    const std::string native = kvfs::NativePath(file);
    if (native == m_strRefusedFile) {
        // the store holds none of it: written over, what it holds would be lost
        KvSetWriteRefused(file, std::string("it could not be read (") + std::strerror(m_nRefusedError) +
                                    ") and keeps what it holds");
        return false;
    }
    const bool damaged = !m_strDamagedFile.empty() && native == m_strDamagedFile;
    std::string kept, error;
    if (damaged && !kvfs::KeepDamaged(native, m_strDamagedStamp, kept, error)) {
        KvSetWriteRefused(file, error);
        return false;
    }
    std::string folder = ParentFolder(native);
    const int made = folder.empty() ? 0 : S_MakeFolder(folder);
    if (!kvfs::WriteFileAtomic(native, text, &error)) {
        KvSetWriteRefused(file, WriteCause(folder, made, error));
        return false;
    }
    if (damaged)
        m_strDamagedFile.clear();
    if (!kept.empty())
        KvSetShowMessage(kvfs::DamagedKeptText(native, kept));
    return true;
}

bool CKvSettings::WriteSettings()
{
    return WriteSettingsFile(m_strFilename);
}

// A post file holds no version line and its integers, colour numbers
// included, are written as they are held (ImportSubset reads them back the
// same way).
bool CKvSettings::ExportSubset(const std::string& prefix, const std::string& file)
{
    if (m_mapItems.empty())
        return false;
    std::ostringstream out;
    bool oldFormat = m_bOldFormat;
    m_bOldFormat = false;
    for (auto it = m_mapItems.lower_bound(prefix); it != m_mapItems.end(); ++it) {
        if (it->first.compare(0, prefix.size(), prefix) != 0)
            break;
        // Only the keys of the post itself (Post#1\..., not Post#10\...); a
        // key with nothing left after the cut cannot be written.
        if (it->first.size() > prefix.size() + 1 && it->first[prefix.size()] == '\\')
            WriteItems(out, it, prefix, true);
    }
    m_bOldFormat = oldFormat;
    out << "END_OF_FILE" << '\n';
    return WriteFile(file, out.str());
}

bool CKvSettings::ReadBlock(CKvSettingsText& text, const std::string& dataset, double initialVersion, bool inMap)
{
    if (dataset.empty())
        DeleteAll();
    std::string prefix = dataset == kBlank ? std::string() : dataset;
    CKvSettingsReader reader(text, prefix, initialVersion);
    if (inMap)
        reader.EndAtLayerLines();
    CKvSettingsStoreSink sink(*this);
    return reader.Read(sink);
}

bool CKvSettings::ReadNewSettings(std::istream& in, std::string dataset)
{
    return ReadNewSettings(in, dataset, std::string());
}

bool CKvSettings::ReadNewSettings(std::istream& in, std::string dataset, const std::string& source)
{
    CKvSettingsText text(in, source);
    const bool read = ReadBlock(text, dataset, 0.0);
    text.Say(CKvSettingsReader::HEADING);
    return read;
}

bool CKvSettings::ReadFileBlock(const std::string& file, const std::string& dataset, double initialVersion)
{
    if (file.empty())
        return false;
    const std::string native = kvfs::NativePath(file);
    // A file with lines that do not read is kept when this store writes it;
    // one the system refuses to read is not written over at all.
    const std::string stamp = kvfs::StampOf(native);
    std::string bytes;
    int error = 0;
    if (!kvfs::ReadFile(native, bytes, &error)) {
        // a file not there is said as it always was; a refusal with its cause
        KvSetShowMessage(KvSetOpenErrorText(file, error == ENOENT ? std::string() : std::strerror(error)));
        if (!stamp.empty()) {
            m_strRefusedFile = native;
            m_nRefusedError = error;
        }
        return false;
    }
    if (m_strRefusedFile == native)
        m_strRefusedFile.clear();
    std::istringstream in(bytes);
    CKvSettingsText text(in, native);
    const bool read = ReadBlock(text, dataset, initialVersion);
    text.Say(CKvSettingsReader::HEADING);
    if (text.Damaged()) {
        m_strDamagedFile = native;
        m_strDamagedStamp = stamp;
    } else if (m_strDamagedFile == native) {
        m_strDamagedFile.clear();
    }
    return read;
}

bool CKvSettings::ReadSettingsFile(const std::string& file, const std::string& dataset)
{
    return ReadFileBlock(file, dataset, 0.0);
}

// True for a file read with lines that did not read too (they were said),
// as for one read whole: the store holds what the file gives.
bool CKvSettings::ReadSettings(bool merge)
{
    if (m_strFilename.empty())
        return false;
    // a file not there yet holds no settings; one that is there is read, or
    // its refusal said
    const std::string native = kvfs::NativePath(m_strFilename);
    struct ::stat st;
    if (kvfs::LinkStatOf(native, st) != 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return false;
        // one the system will not look at may hold settings: its refusal is
        // said as a read's, and it is not written over
        KvSetShowMessage(KvSetOpenErrorText(native, std::strerror(error)));
        m_strRefusedFile = native;
        m_nRefusedError = error;
        return false;
    }
    return ReadSettingsFile(m_strFilename, merge ? kBlank : "") || (m_strDamagedFile == native && m_strRefusedFile != native);
}

bool CKvSettings::ImportSubset(const std::string& file, const std::string& dataset, bool useDataset)
{
    DeleteDataset(dataset);
    return ReadFileBlock(file, useDataset ? dataset : kBlank, 5.1);
}
