// qx: the desktop program.
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <cstdio>

#include "app/language_setting.h"
#include "app/qx_app.h"
#include "app/strings.h"
#include "study/language.h"
#include "version/version.h"

int main(int argc, char** argv) {
    // --version, --help and a wrong --language are answered before the application starts, so
    // without a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);
    const qx::CCommandLineInfo early = qx::CCommandLineInfo::Parse(arguments);
    if (early.m_nShellCommand == qx::CCommandLineInfo::Version) {
        std::printf("%s\n", qx::VersionLine("qx").c_str());
        return 0;
    }
    // The language, before any text is shown: the command line's, the setting's, the locale's.
    qx::TellLanguage(qx::StartLanguage(early.m_language,
                                       QSettings(QStringLiteral("Dravon"), QStringLiteral("Qx"))));
    if (!early.m_strBadLanguage.isEmpty()) {
        std::fputs(qx::ShellText(qx::IDS_UNKNOWN_LANGUAGE)
                       .arg(early.m_strBadLanguage)
                       .toLocal8Bit()
                       .constData(),
                   stderr);
        std::fputs(qx::ShellText(qx::IDS_USAGE).toLocal8Bit().constData(), stderr);
        return 2;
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
