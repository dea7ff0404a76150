// The month view's Search and Previous Search Results commands.
#include "views/vantryview.h"

void CVantryView::RegisterSearchCommands() {}
