// The month view's Settings command.
#include "views/vantryview.h"

void CVantryView::RegisterSettingsCommands() {}
