// The month view's Delete Expired Events command.
#include "views/vantryview.h"

void CVantryView::RegisterExpiredCommands() {}
