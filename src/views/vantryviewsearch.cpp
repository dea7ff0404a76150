// The month view's the Search, Previous Search Results, Delete Expired Events and Settings commands.
#include "views/vantryview.h"

void CVantryView::RegisterSearchCommands() {}
