// Builds a dialog's widgets from its template: places them in dialog units with the host's font,
// names each by its id (GetDlgItem finds it), keeps the template's tab order and mnemonics. A lookup of
// an id the window does not have is a programming error: it stops a debug build and logs otherwise.
#pragma once

#include "res/dialogtemplate.h"

#include <QSize>
#include <QWidget>
#include <functional>

class QWidget;

// Makes the widget of a Custom control, or of any control it wants to replace; null to let the builder
// make the standard one.
using ControlFactory = std::function<QWidget*(const SControlTemplate& control, QWidget* parent)>;

// Dialog units to pixels for a font: x * average character width / 4, y * character height / 8.
class CDialogUnits {
public:
    explicit CDialogUnits(const QWidget* host);
    int X(int units) const { return (units * m_baseX + 2) / 4; }
    int Y(int units) const { return (units * m_baseY + 4) / 8; }
    QSize Size(int w, int h) const { return {X(w), Y(h)}; }

private:
    int m_baseX;
    int m_baseY;
};

// Creates every control of the template as a child of host, sizes host to the template (unless
// sizeHost is false) and sets its caption; then fits the captions to their controls, growing controls
// and host where a caption needs more room than the template gives (ui/textfit.h). Returns the host's
// size in pixels: the template's, or larger where captions needed it.
QSize BuildDialog(QWidget* host, const SDialogTemplate& tmpl, const ControlFactory& factory = {},
                  bool sizeHost = true);
// Builds by resource number; asserts that the template exists.
QSize BuildDialog(QWidget* host, int templateId, const ControlFactory& factory = {}, bool sizeHost = true);

// The control with the id inside host. None is a fault in the caller (an id the host's template lacks):
// a debug build stops (assert), a release build logs a warning "GetDlgItem: ..." and answers null.
QWidget* GetDlgItem(const QWidget* host, int id);
// The same for a control that a window may or may not have: null without a word when there is none.
QWidget* FindDlgItem(const QWidget* host, int id);
template <typename T> T* GetDlgItemAs(const QWidget* host, int id) {
    return qobject_cast<T*>(GetDlgItem(host, id));
}
// The id a control was built with, or -1.
int GetDlgCtrlID(const QWidget* control);
// Object name given to the control of an id.
QString ControlName(int id);
