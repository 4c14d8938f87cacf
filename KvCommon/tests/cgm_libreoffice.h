// LibreOffice (headless; Debian libreoffice-draw) reading a CGM file of the
// generator: the file, as written, converted into another format ("png",
// "svg", "pdf") in a user profile of its own, started with an argument list.
//
// LibreOffice 7.4's CGM import fails on any turned TEXT element (it sets a
// rotation point that text shapes no longer have) and on any element cut
// in partitions (it takes the partition flag for part of the length), so
// pictures meant for it keep their texts level and their point lists short.
#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <filesystem>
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
    fs::create_directories(out);
    const fs::path converted = out / (cgm.stem().string() + "." + format);
    std::error_code ec;
    fs::remove(converted, ec);

    // LibreOffice now and then aborts at the first start of a new profile on
    // a loaded machine ("Unspecified Application Error"): a crash before it
    // made anything is tried once more in a profile of its own.
    for (int attempt = 0;; ++attempt) {
        const fs::path profile = out / ("profile" + std::to_string(attempt));
        QProcess soffice;
        soffice.setProcessChannelMode(QProcess::MergedChannels);
        soffice.start("soffice", {QString::fromStdString("-env:UserInstallation=file://" + profile.string()),
                                  "--headless", "--convert-to", QString::fromStdString(format), "--outdir",
                                  QString::fromStdString(out.string()), QString::fromStdString(cgm.string())});
        // A first start in a new profile takes a while on a loaded machine.
        if (!soffice.waitForFinished(240000)) {
            soffice.kill();
            soffice.waitForFinished();
            error = "soffice did not finish: " + soffice.errorString().toStdString();
            return {};
        }
        const std::string said = soffice.readAll().toStdString();
        const bool crashed = said.find("Unspecified Application Error") != std::string::npos;
        if (crashed && attempt == 0 && !fs::exists(converted))
            continue;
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
}

} // namespace cgmtest
