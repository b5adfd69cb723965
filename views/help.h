// The help window: our own viewer of the HTML topics installed with the program (a Greek set
// and an English one, the run's language choosing), addressed by context number: 0 the
// contents, 0x20000 + dialog id the help of a dialog, 0x30000 + error code the help of an
// error. The program installs one CHelpWindow as the support library's help viewer
// (support::SetHelpViewer), so the dialogs' Help buttons and the error view's double-click
// both end here.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>

#include "support/help.h"
#include "text/errors.h"
#include "text/language.h"

class QTextBrowser;

namespace qx {

constexpr uint32_t kContentsHelpContext = 0;
constexpr uint32_t kDialogHelpBase = 0x20000;
// An error's topic: kErrorHelpBase + its code, for the codes of the error table (text/errors.h).

// The folder of the topics in language: the Greek set (for Greek and when no language was
// chosen) in $QX_HELP_DIR when set, else in share/qx/help beside the program's folder
// (bin/../share/qx/help), which holds in the build tree as after installation; the English set
// in its sub-folder en.
QString HelpDirectory(Language language);
// The folder of the topics in the language of the run.
QString HelpDirectory();
// The topic file of a context number (in HelpDirectory()); empty when there is no such topic.
QString HelpTopicFile(uint32_t context);

// Help of an error code (the error view's double-click): topic 0x30000 + code through the
// installed help viewer.
void ShowErrorHelp(int code);
// Help contents (2152).
void ShowHelpContents();

// The help window stands beside what it explains: asked for from a dialog, it opens where it
// was last unless that covers the dialog, else beside the dialog, and stays usable while the
// dialog is modal. Escape closes it and goes no further.
class CHelpWindow : public QWidget, public support::HelpViewer {
    Q_OBJECT
public:
    // The narrowest the window is made to fit beside a dialog.
    static constexpr int kMinimumWidth = 300;

    explicit CHelpWindow(QWidget* parent = nullptr);
    ~CHelpWindow() override;

    // HelpViewer: shows the topic (raising the window), or a page saying it is missing.
    void ShowTopic(uint32_t context) override;
    void CloseWindow() override;

    uint32_t CurrentContext() const { return m_nContext; }
    QTextBrowser* Browser() const { return m_pBrowser; }

protected:
    // The keyboard goes back to the dialog the help was asked for from.
    void hideEvent(QHideEvent* e) override;

private:
    // Moves the window beside anchor (a dialog, or the program's window), within the screen.
    void PlaceBeside(const QWidget* anchor);

    QTextBrowser* m_pBrowser = nullptr;
    QPointer<QWidget> m_pDialog; // the modal dialog it was last asked for from
    uint32_t m_nContext = 0;
    bool m_bPlaced = false; // shown before: it has a place of its own
};

} // namespace qx
