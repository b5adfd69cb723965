#include "support/widget_text.h"

#include "support/strings.h"

namespace qx::support {

QString Text(int id) {
    return FromCodePage(Strings().Get(id));
}

} // namespace qx::support
