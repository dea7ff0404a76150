// Registers the compiled-in resource file, which a static library would otherwise leave unlinked.
#include "platform/widgets/resources.h"

#include <QtGlobal>

void InitOrvanaResources() {
    static const bool done = [] {
        Q_INIT_RESOURCE(orvana);
        return true;
    }();
    Q_UNUSED(done);
}
