// Every reader of a settings file against a line that does not read: a line
// of binary bytes, a value that is no number, and the file cut short.  Each
// names the file and the line (the byte of the lease map's binary records),
// reads the rest of the file where it has lines (the lease map's records and
// the login, which have none, keep their defaults or are not taken; the map
// file fails the check that makes the open ask), and leaves the file as it
// was, byte for byte.
#include "KvMisc.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "kvfs.h"
#include "kvregistry.h"
#include "mapgfx_settings.h"

#include "kvinstall_env.h"
#include "kvmessagebox.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

namespace fs = std::filesystem;

enum class Damage { BinaryLine, NoNumber, Cut };

const char* Name(Damage d)
{
    return d == Damage::BinaryLine ? "a binary line" : d == Damage::NoNumber ? "a value that is no number" : "cut";
}

// One reader: it writes a sound file, damages it, reads it, and tells
// whether it read what the file holds past the damage.
struct Reader
{
    const char* name;
    // The damaged file, written; the text the message names the place with.
    std::function<std::string(const kvtest::TempInstall&, Damage, fs::path&)> write;
    std::function<bool(const fs::path&, Damage)> read;
};

std::string WithLine(const fs::path& file, int line, const std::string& what)
{
    return file.string() + ", line " + std::to_string(line) + ": " + what;
}

// The store's file (the global settings, the ZV modules' settings): the
// values before the line and after it are read.
std::string StoreFile(const kvtest::TempInstall& inst, Damage d, fs::path& file)
{
    file = inst.UserWork() / "Savefiles" / "Globals.tsf";
    const std::string head = "# KORVANE TAMBRIN PC VER 5.1\n0 BEFORE 1\n";
    const std::string line = d == Damage::BinaryLine ? std::string("\x01\x02\xff\x7f\n")
                             : d == Damage::NoNumber ? "1 SCALE notanumber\n"
                                                     : "";
    kvtest::WriteAll(file, head + line + (d == Damage::Cut ? "" : "0 AFTER 2\nEND_OF_FILE\n"));
    return d == Damage::BinaryLine ? WithLine(file, 3, "byte 1 in column 1 is no text")
           : d == Damage::NoNumber ? WithLine(file, 3, "\"notanumber\" is no number")
                                   : WithLine(file, 3, "the file ends before \"END_OF_FILE\"");
}

bool StoreRead(const fs::path& file, Damage d)
{
    CKvSettings store;
    store.SetFilename(file.string());
    store.ReadSettings(false);
    int before = 0, after = -1;
    return store.GetInteger("BEFORE", before) && before == 1 &&
           (d == Damage::Cut ? !store.GetInteger("AFTER", after) : store.GetInteger("AFTER", after) && after == 2);
}

// The map's settings file: a map saved with a mark in the wells' block.
std::string MapFile(const kvtest::TempInstall& inst, Damage d, fs::path& file)
{
    const fs::path folder = inst.UserWork() / "Savefiles";
    fs::create_directories(folder);
    {
        CKvSettingsManager saved(true);
        saved.GetMapBounds().SetScale(125000);
        saved.GetLayerSettings(L_WELLS)->SetInteger("Post#1\\MARK", 25);
        saved.SaveMapAs(folder.string(), "Damaged", true, false);
    }
    file = folder / "Damaged.mpi";
    std::string text = kvtest::ReadAll(file);
    const auto lineOf = [&text](size_t at) { return kvfs::LineOfOffset(text, at); };
    std::string said;
    if (d == Damage::BinaryLine) {
        const size_t at = text.find("0 Post#1\\MARK 25");
        text.insert(at, "\x01\x02\xff garbage\x7f\n");
        said = WithLine(file, lineOf(at), "byte 1 in column 1 is no text");
    } else if (d == Damage::NoNumber) {
        const size_t at = text.find("SCALE ");
        text.replace(at, text.find('\n', at) - at, "SCALE notanumber");
        said = WithLine(file, lineOf(at), "\"notanumber\" is no number");
    } else {
        // cut inside the mark's line, before its value
        text.resize(text.find("0 Post#1\\MARK 25") + 5);
        said = WithLine(file, lineOf(text.size()), "the file ends before \"END_OF_FILE\"");
    }
    kvtest::WriteAll(file, text);
    return said;
}

// The check before an open fails with what the load says (the open then
// asks whether to open with the defaults for what does not read), and the
// load reads the wells' mark unless the file is cut before it.
bool MapRead(const fs::path& file, Damage d)
{
    std::string error;
    if (CKvSettingsManager::S_CheckMapFile(file.string(), error))
        return false;
    CKvSettingsManager m(true);
    m.SetPathName(file.parent_path().string());
    m.SetMapName("Damaged");
    m.LoadMap(true);
    int mark = -1;
    const bool read = m.GetLayerSettings(L_WELLS)->GetInteger("Post#1\\MARK", mark);
    return d == Damage::Cut ? !read : read && mark == 25;
}

// The lease map's binary settings: the damage in its records.
std::string LeaseFile(const kvtest::TempInstall& inst, Damage d, fs::path& file)
{
    file = inst.UserWork() / "SETTINGS" / "SCOTT.set";
    mapgfx::GuiSetUserName("SCOTT");
    std::memset(&mapgfx::GuiRecords(), 0, sizeof(mapgfx::GuiSettingsRecords));
    ::GuiLoadSettings(3);
    mapgfx::GuiRecords().cgm.value[0] = 777;
    ::GuiSaveSettingsToFile(1);
    std::string bytes = kvtest::ReadAll(file);
    std::string what;
    if (d == Damage::BinaryLine) {
        std::memcpy(bytes.data(), "\x01\x02\xff\x7f", 4);
        what = "its first 24 bytes are no lease map settings header (\"tambrin_report\", version 5.2)";
    } else if (d == Damage::NoNumber) {
        const short colour = 99;
        std::memcpy(bytes.data() + 24 + 76, &colour, 2);
        what = "the value 99 at byte 100 (its layer settings record) is not one of 0 to 7";
    } else {
        bytes.resize(bytes.size() / 2);
        what = "it ends at byte 265222, inside its dataset record (bytes 1144 to 530423)";
    }
    kvtest::WriteAll(file, bytes);
    return "The lease map settings file " + file.string() + " could not be read: " + what;
}

bool LeaseRead(const fs::path&, Damage)
{
    std::memset(&mapgfx::GuiRecords(), 0, sizeof(mapgfx::GuiSettingsRecords));
    return ::GuiLoadSettings(3) == 1 && mapgfx::GuiRecords().cgm.value[0] == 1000;
}

// The registry file: the line holds no value, which keeps its default.
std::string RegistryFile(const kvtest::TempInstall& inst, Damage d, fs::path& file)
{
    file = inst.root / "registry.ini";
    std::string text = kvtest::ReadAll(file) + "[SOFTWARE\\TEST]\nBEFORE=1\n";
    const int line = static_cast<int>(kvfs::LineOfOffset(text, text.size()));
    if (d == Damage::BinaryLine)
        text += std::string("VALUE=ok\x01\x02\n");
    else if (d == Damage::NoNumber)
        text += "VALUE=%dword:notanumber\n";
    else
        text += "VALUE=%dword:0000";
    kvtest::WriteAll(file, text);
    return d == Damage::BinaryLine ? WithLine(file, line, "byte 1 in column 9 is no text")
           : d == Damage::NoNumber
               ? WithLine(file, line, "\"%dword:notanumber\" is no number (\"%dword:\" and eight hexadecimal digits)")
               // (a last line without its line end is read whole: its value, cut, is no number)
               : WithLine(file, line, "\"%dword:0000\" is no number (\"%dword:\" and eight hexadecimal digits)");
}

bool RegistryRead(const fs::path&, Damage)
{
    std::string before, value;
    std::uint32_t number = 0;
    return kvreg::GetValue("SOFTWARE\\TEST", "BEFORE", before) && before == "1" &&
           !kvreg::GetValue("SOFTWARE\\TEST", "VALUE", value) && !kvreg::GetDword(kvreg::Root::LocalMachine,
                                                                                   "SOFTWARE\\TEST", "VALUE", number);
}

// The login file: it is not taken, and the login is asked for.
std::string LoginFile(const kvtest::TempInstall& inst, Damage d, fs::path& file)
{
    file = inst.UserWork() / "kvLogin.ini";
    if (d == Damage::BinaryLine)
        kvtest::WriteAll(file, std::string("tambrin_encp\nsc\x01ott\nhex 4B03EFDE7D\nDEMO\n"));
    else if (d == Damage::NoNumber)
        kvtest::WriteAll(file, "tambrin_encp\nscott\nhex 4B03EFZZ7D\nDEMO\n");
    else
        kvtest::WriteAll(file, "tambrin_encp\nscott\n");
    return "Error when reading file kvLogin.ini\n" +
           (d == Damage::BinaryLine ? WithLine(file, 2, "byte 1 in column 3 is no text")
            : d == Damage::NoNumber ? WithLine(file, 3, "\"4B03EFZZ7D\" is no hexadecimal password")
                                    : WithLine(file, 3, "the file ends before its password line"));
}

bool LoginRead(const fs::path&, Damage)
{
    return !CKvMisc::GetConnectStringFromFile();
}

} // namespace

TEST(SettingsReaders, ALineThatDoesNotReadIsNamedAndTheRestRead)
{
    const Reader readers[] = {
        {"the settings store", StoreFile, StoreRead},
        {"the map file", MapFile, MapRead},
        {"the lease map settings", LeaseFile, LeaseRead},
        {"the registry file", RegistryFile, RegistryRead},
        {"the login file", LoginFile, LoginRead},
    };
    for (const Reader& reader : readers) {
        for (const Damage damage : {Damage::BinaryLine, Damage::NoNumber, Damage::Cut}) {
            SCOPED_TRACE(std::string(reader.name) + ", " + Name(damage));
            kvtest::TempInstall inst;
            fs::create_directories(inst.UserWork() / "SETTINGS");
            kvui::MessageCapture boxes;
            fs::path file;
            const std::string said = reader.write(inst, damage, file);
            const std::string bytes = kvtest::ReadAll(file);
            boxes.Clear();
            EXPECT_TRUE(reader.read(file, damage));
            bool named = false;
            for (const std::string& text : boxes.Texts())
                named = named || text.find(said) != std::string::npos;
            EXPECT_TRUE(named) << said << "\nsaid:\n" << (boxes.Count() ? boxes.Texts().front() : "nothing");
            EXPECT_EQ(kvtest::ReadAll(file), bytes);
        }
    }
}

// Nothing is written over a file that did not read until the user saves:
// the save keeps it beside the new one, byte for byte, and says so; the next
// save keeps nothing more.
TEST(SettingsReaders, ASaveKeepsTheFileThatDidNotRead)
{
    struct Saver
    {
        const char* name;
        std::function<std::string(const kvtest::TempInstall&, Damage, fs::path&)> write;
        std::function<void(const fs::path&)> readAndSave; // twice
    };
    const Saver savers[] = {
        {"the settings store", StoreFile,
         [](const fs::path& file) {
             CKvSettings store;
             store.SetFilename(file.string());
             store.ReadSettings(false);
             store.SetInteger("AFTER", 3);
             store.WriteSettings();
             store.WriteSettings();
         }},
        {"the lease map settings", LeaseFile,
         [](const fs::path&) {
             ::GuiLoadSettings(3);
             ::GuiSaveSettingsToFile(1);
             ::GuiSaveSettingsToFile(1);
         }},
    };
    for (const Saver& saver : savers) {
        SCOPED_TRACE(saver.name);
        kvtest::TempInstall inst;
        fs::create_directories(inst.UserWork() / "SETTINGS");
        kvui::MessageCapture boxes;
        fs::path file;
        saver.write(inst, Damage::NoNumber, file);
        const std::string damaged = kvtest::ReadAll(file);
        boxes.Clear();
        saver.readAndSave(file);
        const fs::path kept = file.string() + ".damaged";
        EXPECT_EQ(kvtest::ReadAll(kept), damaged);
        EXPECT_NE(kvtest::ReadAll(file), damaged);
        EXPECT_FALSE(fs::exists(file.string() + ".damaged-2"));
        int told = 0;
        for (const std::string& text : boxes.Texts())
            told += text == kvfs::DamagedKeptText(file.string(), kept.string());
        EXPECT_EQ(told, 1);
    }
}
