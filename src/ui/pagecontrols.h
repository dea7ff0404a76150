// Small helpers the editor's pages and dialogs share: finishing the controls a template made, radio
// groups, and the validation message that puts the focus on the offending control.
#pragma once

#include "res/dialogtemplate.h"

#include <QString>
#include <initializer_list>

class QButtonGroup;
class QWidget;

// After BuildDialog: drop-down lists take their closed height, an edit with an up-down control gives
// it the right end of its box, and a group box's mnemonic moves the focus to the next control.
void PolishTemplateControls(QWidget* host, const SDialogTemplate& tmpl);
// An exclusive group of the radio buttons with these ids; a button's group id is its control id.
QButtonGroup* MakeRadioGroup(QWidget* host, std::initializer_list<int> ids);
// Focuses a control; an edit also gets its whole text selected.
void FocusAndSelect(QWidget* control);
// A validation failure: warning box with an OK button, then the focus on the control (an edit with its
// text selected, unless selectText is false).
void ShowValidationMessage(QWidget* control, const QString& text, int helpContext, bool selectText = true);
void EnableControls(const QWidget* host, std::initializer_list<int> ids, bool enable);
void ShowControls(const QWidget* host, std::initializer_list<int> ids, bool show);
// Whether a check box or radio button is checked (false, after GetDlgItem's report, when there is none).
bool IsChecked(const QWidget* host, int id);
void SetChecked(const QWidget* host, int id, bool checked);
// Names controls for screen readers after the caption of the control that labels them (a label, a radio
// button or a check box), without its mnemonic marker and a closing colon: "&Minutes:" names "Minutes".
void NameAfter(const QWidget* host, int labelId, std::initializer_list<int> ids);
// Gives controls an accessible name of their own (an edit and its arrows share one).
void SetAccessibleNames(const QWidget* host, std::initializer_list<int> ids, const QString& name);
// Text of a label or edit.
QString ControlText(const QWidget* host, int id);
void SetControlText(const QWidget* host, int id, const QString& text);
// Writes a number ("%d") into an edit; a stored number longer than the edit's limit is shown whole, so
// that the validation judges it rather than a cut copy.
void SetIntText(const QWidget* host, int id, int value);
