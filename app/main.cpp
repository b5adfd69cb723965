// qx: the desktop program.
#include <cstdio>

#include "app/qx_app.h"
#include "app/strings.h"

int main(int argc, char** argv) {
    qx::CQxApp app(argc, argv);
    const qx::CCommandLineInfo info = qx::CCommandLineInfo::Parse(app.arguments());
    if (info.m_nShellCommand == qx::CCommandLineInfo::Usage || info.m_bError) {
        std::fputs(qx::ShellText(qx::IDS_USAGE).toLocal8Bit().constData(),
                   info.m_bError ? stderr : stdout);
        return info.m_bError ? 2 : 0;
    }
    if (!app.InitInstance(info))
        return 1;
    return app.Run();
}
