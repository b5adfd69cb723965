// Help for the library's dialogs. Every dialog's Help button asks for topic 0x20000 + its
// dialog id in the library's own help (window "Support"), and every dialog closes that
// window when it goes. The program provides the viewer; until it does, help does nothing.
#pragma once

#include <cstdint>

#include "support/support.h"

namespace qx::support {

constexpr uint32_t kDialogHelpBase = 0x20000;

class QX_SUPPORT_API HelpViewer {
public:
    virtual ~HelpViewer();
    // Shows the topic with this context number of the library's help.
    virtual void ShowTopic(uint32_t context) = 0;
    // Closes the library's help window, when it is open.
    virtual void CloseWindow() = 0;
};

// Installs the program's viewer (not owned); nullptr removes it.
QX_SUPPORT_API void SetHelpViewer(HelpViewer* viewer);

QX_SUPPORT_API void ShowHelpTopic(uint32_t context);
QX_SUPPORT_API void CloseHelpWindow();

} // namespace qx::support
