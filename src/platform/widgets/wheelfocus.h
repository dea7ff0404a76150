// The mouse wheel acts only on the control that has the keyboard focus: a drop-down list, slider or tab
// row under the pointer without the focus neither takes the focus from the wheel nor changes with it.
#pragma once

class QWidget;

// Makes the control wait for the focus before it answers the wheel; the wheel then goes on to its
// parents, as over any other control.
void WheelOnlyWithFocus(QWidget* control);
