// qx: the desktop program.
#include <QFile>
#include <QStringList>
#include <cstdio>

#include "app/qx_app.h"
#include "app/strings.h"
#include "version/version.h"

int main(int argc, char** argv) {
    // --version and --help are answered before the application starts, so without a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);
    const qx::CCommandLineInfo early = qx::CCommandLineInfo::Parse(arguments);
    if (early.m_nShellCommand == qx::CCommandLineInfo::Version) {
        std::printf("%s\n", qx::VersionLine("qx").c_str());
        return 0;
    }
    if (early.m_nShellCommand == qx::CCommandLineInfo::Usage) {
        std::fputs(qx::ShellText(qx::IDS_USAGE).toLocal8Bit().constData(), stdout);
        return 0;
    }

    qx::CQxApp app(argc, argv);
    const qx::CCommandLineInfo info = qx::CCommandLineInfo::Parse(app.arguments());
    if (info.m_bError) {
        std::fputs(qx::ShellText(qx::IDS_USAGE).toLocal8Bit().constData(), stderr);
        return 2;
    }
    if (!app.InitInstance(info))
        return 1;
    return app.Run();
}
