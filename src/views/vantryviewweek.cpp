// The month view's the Week View command.
#include "views/vantryview.h"

void CVantryView::RegisterWeekCommands() {}
