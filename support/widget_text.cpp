/*
 * Looks up a library text by its ID and converts it to Unicode for widgets.
 */
#include "support/widget_text.h"

#include "support/strings.h"

namespace qx::support {

QString Text(int id) {
    return FromCodePage(TextOf(id));
}

} // namespace qx::support
