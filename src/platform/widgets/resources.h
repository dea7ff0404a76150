// The bundled resources (icons) of the widget library: registered once before first use.
#pragma once

// Safe to call any number of times.
void InitOrvanaResources();
