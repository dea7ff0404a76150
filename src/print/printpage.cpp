// Page frame shared by the printed pages.
#include "print/printpage.h"
