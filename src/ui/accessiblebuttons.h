// Check boxes and radio buttons as screen readers and voice control work them: their accessible Toggle
// (and Press) action clicks the button, so it runs what a mouse click runs (the clicked signal and the
// window's handler), not only toggled as Qt's own action does.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// Installs the accessibility factory for every QCheckBox and QRadioButton of the process; only the first
// call does anything. The dialog builder calls it before it makes any control.
void InstallAccessibleButtons();

// The factory itself: an interface for a check box or radio button, null for any other object.
QAccessibleInterface* AccessibleButtonFactory(const QString& className, QObject* object);
