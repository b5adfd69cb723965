/*
 * Forwards help requests through one unowned pointer, so a viewer must be removed with nullptr
 * before it is destroyed.
 */
#include "support/help.h"

namespace qx::support {
namespace {

HelpViewer* g_viewer = nullptr;

} // namespace

HelpViewer::~HelpViewer() = default;

void SetHelpViewer(HelpViewer* viewer) {
    g_viewer = viewer;
}

void ShowHelpTopic(uint32_t context) {
    if (g_viewer)
        g_viewer->ShowTopic(context);
}

void CloseHelpWindow() {
    if (g_viewer)
        g_viewer->CloseWindow();
}

} // namespace qx::support
