// Helpers every window shares: the clock label, the deletion prompt, integer and non-blank field
// validation, and the two colour controls (highlight label, window-coloured edit).
#pragma once

#include "model/eventchecks.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

struct SDocResult;

// Writes "[long date time]" of now into the window's control id; nothing when there is no such control.
void UpdateClockLabel(QWidget* window, int id);
// Asks "Delete selected event(s)?" unless "ConfirmDeletions" is 0; true means delete.
bool ConfirmDeletion(QWidget* parent, int count);
// Checks that a numeric edit is filled and within min..max. On failure shows the message (warning,
// help context kHelpBlank or kHelpRange), focuses the edit with its text selected and returns false.
bool ValidateIntField(QLineEdit* edit, int min, int max, int blankMessageId, int rangeMessageId, int& value);
// The same with message texts instead of numbers.
bool ValidateIntFieldText(QLineEdit* edit, int min, int max, const QString& blankMessage,
                          const QString& rangeMessage, int& value);
// The decimal value of a text as the validation reads it: leading blanks, a sign, digits up to the first
// other character; 0 without leading digits.
int ParseLeadingInt(const QString& text);
// Checks that a text edit holds more than white space; on failure empties it, shows the message
// (warning, help context kHelpBlank), focuses it and returns false.
bool ValidateNonBlank(QLineEdit* edit, const QString& text, int messageId);

// Shows each entry of a store or file result in its own message box, in order: its text, a warning,
// help context 0.
void ShowDocMessages(QWidget* parent, const SDocResult& result);

// A caption as a screen reader says it: the mnemonic markers out, "&&" kept as one "&".
QString StripMnemonic(const QString& caption);
// A label's caption as the name of the control it labels: StripMnemonic, without a closing colon.
QString LabelName(const QString& caption);
// Names every control of the template inside host that has a caption by that caption (StripMnemonic),
// for controls whose kind gives no name of its own (group boxes, spins, owner-drawn lists).
void NameControlsByCaption(QWidget* host, int templateId);

// A label drawn in the highlight colours (highlighted text on a highlight bar).
class CHighlightStatic {
public:
    static void Attach(QLabel* label);
};

// An edit drawn in the window colours even when read-only.
class CWindowColorEdit {
public:
    static void Attach(QWidget* edit);
};
