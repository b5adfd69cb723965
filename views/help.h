// The help window: our own viewer of the Greek HTML topics installed with the program,
// addressed by context number: 0 the contents, 0x20000 + dialog id the help of a dialog,
// 0x30000 + error code the help of an error. The program installs one CHelpWindow as the
// support library's help viewer (support::SetHelpViewer), so the dialogs' Help buttons and
// the error view's double-click both end here.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>

#include "support/help.h"

class QTextBrowser;

namespace qx {

constexpr uint32_t kContentsHelpContext = 0;
constexpr uint32_t kDialogHelpBase = 0x20000;
constexpr uint32_t kErrorHelpBase = 0x30000;

// The folder of the topics: $QX_HELP_DIR when set, else share/qx/help beside the program's
// folder (bin/../share/qx/help), which holds in the build tree as after installation.
QString HelpDirectory();
// The topic file of a context number (in HelpDirectory()); empty when there is no such topic.
QString HelpTopicFile(uint32_t context);

// Help of an error code (the error view's double-click): topic 0x30000 + code through the
// installed help viewer.
void ShowErrorHelp(int code);
// Help contents (2152).
void ShowHelpContents();

class CHelpWindow : public QWidget, public support::HelpViewer {
    Q_OBJECT
public:
    explicit CHelpWindow(QWidget* parent = nullptr);
    ~CHelpWindow() override;

    // HelpViewer: shows the topic (raising the window), or a page saying it is missing.
    void ShowTopic(uint32_t context) override;
    void CloseWindow() override;

    uint32_t CurrentContext() const { return m_nContext; }
    QTextBrowser* Browser() const { return m_pBrowser; }

private:
    QTextBrowser* m_pBrowser = nullptr;
    uint32_t m_nContext = 0;
};

} // namespace qx
