// LibreOffice (headless; Debian libreoffice-draw) reading a CGM file of the
// generator: the file converted into another format ("png", "svg") in a
// user profile of its own, started with an argument list.
//
// Two faults of LibreOffice 7.4's CGM import are stepped around: it reads
// the one-byte MAXIMUM COLOUR INDEX as a signed byte and refuses 255, so
// its copy of the file says 127; and it fails on any turned TEXT element
// (it sets a rotation point that text shapes no longer have), so pictures
// with turned texts are written with the stroke font, whose letters are
// lines.
#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace cgmtest {

inline bool HaveLibreOffice()
{
    return !QStandardPaths::findExecutable("soffice").isEmpty();
}

// The converted file in `out`; an empty path, with the reason in `error`,
// when LibreOffice refused the file or made nothing.
inline std::filesystem::path LibreOfficeConvert(const std::filesystem::path& cgm, const std::filesystem::path& out,
                                                const std::string& format, std::string& error)
{
    namespace fs = std::filesystem;
    std::string bytes;
    {
        std::ifstream in(cgm, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        bytes = s.str();
    }
    const std::string maximum("\x11\x21\xFF", 3); // MAXIMUM COLOUR INDEX 255
    const size_t at = bytes.find(maximum);
    if (at == std::string::npos) {
        error = cgm.string() + " holds no MAXIMUM COLOUR INDEX of 255";
        return {};
    }
    bytes[at + 2] = 127;
    fs::create_directories(out);
    const fs::path file = out / ("lo_" + cgm.filename().string());
    std::ofstream(file, std::ios::binary) << bytes;
    const fs::path converted = out / (file.stem().string() + "." + format);
    std::error_code ec;
    fs::remove(converted, ec);

    QProcess soffice;
    soffice.setProcessChannelMode(QProcess::MergedChannels);
    soffice.start("soffice", {QString::fromStdString("-env:UserInstallation=file://" + (out / "profile").string()),
                              "--headless", "--convert-to", QString::fromStdString(format), "--outdir",
                              QString::fromStdString(out.string()), QString::fromStdString(file.string())});
    // A first start in a new profile takes a while on a loaded machine.
    if (!soffice.waitForFinished(240000)) {
        soffice.kill();
        soffice.waitForFinished();
        error = "soffice did not finish: " + soffice.errorString().toStdString();
        return {};
    }
    const std::string said = soffice.readAll().toStdString();
    if (soffice.exitStatus() != QProcess::NormalExit || soffice.exitCode() != 0 ||
        said.find("Error") != std::string::npos) {
        error = "soffice failed (" + std::to_string(soffice.exitCode()) + "): " + said;
        return {};
    }
    if (!fs::exists(converted) || fs::file_size(converted) == 0) {
        error = "soffice made no " + converted.string() + ": " + said;
        return {};
    }
    return converted;
}

} // namespace cgmtest
