// A temporary home folder for the geodesy fuzz targets, made once per
// process and handed to the library with SetPath; message boxes are
// answered silently.
#pragma once

#include "gdrv.h"
#include "kvmsgbox.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

extern "C" int KvMessageBoxHook(const char*, const char*, unsigned)
{
    return KV_IDOK;
}

namespace fuzzhome {

class Home
{
public:
    Home()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tambrin-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr)
            m_root = pattern;
        std::filesystem::create_directories(m_root + "/template");
        SetPath(m_root.c_str());
    }
    ~Home()
    {
        std::error_code error;
        std::filesystem::remove_all(m_root, error);
    }

    // A plain write: the fuzz runs write a file per input.
    void Write(const std::string& name, std::string_view bytes) const
    {
        std::ofstream out(m_root + "/template/" + name, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

private:
    std::string m_root;
};

inline Home& TheHome()
{
    static Home home;
    return home;
}

} // namespace fuzzhome
