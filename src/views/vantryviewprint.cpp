// The month view's Print, Print Preview and Print Setup commands.
#include "views/vantryview.h"

void CVantryView::RegisterPrintCommands() {}
