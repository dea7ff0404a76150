// Shared dialog helpers.
#include "ui/dialoghelpers.h"

#include "model/calendar.h"
#include "platform/widgets/messagebox.h"
#include "profile/settingssection.h"
#include "res/helpids.h"
#include "res/stringids.h"
#include "res/strings.h"
#include "store/docresult.h"
#include "ui/dialogbuilder.h"
#include "ui/textfit.h"

#include <QPalette>
#include <climits>

namespace {

// How a store outcome is boxed: its icon and help context.
struct SDocBox {
    MsgIcon icon;
    int helpContext;
};

// Every file error and the backup warning is a warning with the help contents. Each code is listed so
// that a new one gets its own choice.
SDocBox DocBox(DocError code) {
    // There is no default branch, so a compiler that checks enum switches can point out a code
    // without a case. The listed codes all break to the one return below.
    switch (code) {
    case DocError::NotFound:
    case DocError::AccessDenied:
    case DocError::IsFolder:
    case DocError::NotRegular:
    case DocError::BadPath:
    case DocError::DiskFull:
    case DocError::ReadError:
    case DocError::FailedToSave:
    case DocError::NeedsNewerVersion:
    case DocError::UnexpectedFormat:
    case DocError::BackupNotSaved:
        break;
    }
    return SDocBox{MsgIcon::Warning, 0};
}

// Both the shown text and the measured one come from here, so the width reserved for the label
// matches what is written into it.
QString ClockText(const COleDateTime& now) {
    return u'[' + FormatLongDate(now) + u' ' + FormatClockTime(now) + u']';
}

// The widest text the clock label shows in the locale, in pixels.
int WidestClockText(const QFontMetrics& metrics) {
    // Every month with two-digit days on each weekday, in the morning and in the evening.
    int widest = 0;
    // Days 22 to 28 are seven days in a row, so each weekday comes up once in every month. Hours
    // 10 and 22 have two digits on a 12-hour clock as well as a 24-hour one. That makes 12 * 7 * 2
    // = 168 texts.
    for (int month = 1; month <= 12; ++month)
        for (int day = 22; day <= 28; ++day)
            for (int hour : {10, 22})
                widest =
                    qMax(widest,
                         metrics.horizontalAdvance(ClockText(COleDateTime(2028, month, day, hour, 58, 58))));
    return widest;
}

// Selecting the whole text lets the next typed character replace the rejected entry.
void FocusAndSelect(QLineEdit* edit) {
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}

} // namespace

void UpdateClockLabel(QWidget* window, int id) {
    // Not every window that keeps the clock shows it.
    QWidget* control = FindDlgItem(window, id);
    if (!control)
        return;
    const QString text = ClockText(GetLocalNow());
    // A label and a line edit are the two kinds written to; a control of another kind is left as
    // it is.
    if (auto* label = qobject_cast<QLabel*>(control)) {
        // The first time: the captions beside the clock may take what its widest text leaves.
        if (GetWidestText(label) == 0) {
            // The width is stored before the refit so that the refit can reckon with it. Once it
            // is not 0, later updates skip the measuring.
            SetWidestText(label, WidestClockText(label->fontMetrics()));
            RefitControlTexts(label->parentWidget());
        }
        label->setText(text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(text);
    }
}

bool ConfirmDeletion(QWidget* parent, int count) {
    if (!CSettingsSection::GetConfirmDeletions())
        return true;
    // No and Cancel both count as a refusal. A count of 1 picks the singular text, any other count
    // the plural.
    return AfxMessageBox(parent, LoadString(count == 1 ? kStrDeleteEvent : kStrDeleteEvents),
                         MsgIcon::Question, MsgButtons::YesNoCancel, kHelpConfirmDeletion) == MsgResult::Yes;
}

int ParseLeadingInt(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || (text[i] >= u'\t' && text[i] <= u'\r')))
        ++i;
    bool negative = false;
    // One sign at most is taken: "-12abc" gives -12, while "+-5" stops at the second sign and
    // gives 0.
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    qint64 value = 0;
    // Capping at INT_MAX + 1 on each digit keeps the product within 64 bits however long the
    // number is. The extra 1 lets "-2147483648" reach INT_MIN exactly.
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        value = qMin<qint64>(value * 10 + (text[i].unicode() - u'0'), qint64(INT_MAX) + 1);
    value = negative ? -value : value;
    // A positive value stopped at the cap, 2147483648, comes down to INT_MAX here.
    return int(qBound(qint64(INT_MIN), value, qint64(INT_MAX)));
}

bool ValidateIntFieldText(QLineEdit* edit, int min, int max, const QString& blankMessage,
                          const QString& rangeMessage, int& value) {
    // The caller's value is written on failure too: 0 for an empty field, the number read for one
    // out of range.
    value = 0;
    const QString text = edit->text();
    if (text.isEmpty()) {
        AfxMessageBox(edit->window(), blankMessage, MsgIcon::Warning, MsgButtons::Ok, kHelpBlank);
        FocusAndSelect(edit);
        return false;
    }
    // Text without leading digits reads as 0 and is judged by the range: "abc" in a field of 1 to
    // 99 gets the range message.
    value = ParseLeadingInt(text);
    if (value < min || value > max) {
        AfxMessageBox(edit->window(), rangeMessage, MsgIcon::Warning, MsgButtons::Ok, kHelpRange);
        // Focus moves after the box has closed, so that it ends up in the field.
        FocusAndSelect(edit);
        return false;
    }
    return true;
}

bool ValidateIntField(QLineEdit* edit, int min, int max, int blankMessageId, int rangeMessageId, int& value) {
    return ValidateIntFieldText(edit, min, max, LoadString(blankMessageId), LoadString(rangeMessageId),
                                value);
}

// The test looks at the text passed in, not at the edit, which is touched only on failure.
bool ValidateNonBlank(QLineEdit* edit, const QString& text, int messageId) {
    if (!StripBlanks(text).isEmpty())
        return true;
    // Emptied before the box opens, so the field is already blank behind the message and nothing
    // needs selecting afterwards.
    edit->clear();
    AfxMessageBox(edit->window(), LoadString(messageId), MsgIcon::Warning, MsgButtons::Ok, kHelpBlank);
    edit->setFocus(Qt::OtherFocusReason);
    return false;
}

void CHighlightStatic::Attach(QLabel* label) {
    QPalette pal = label->palette();
    // Without a colour group, setColor fills all groups, so the label keeps the highlight look
    // when inactive or disabled.
    pal.setColor(QPalette::Window, pal.color(QPalette::Highlight));
    pal.setColor(QPalette::WindowText, pal.color(QPalette::HighlightedText));
    label->setPalette(pal);
    // A label does not fill its own background by default; without this the Window colour would
    // not show.
    label->setAutoFillBackground(true);
    label->setProperty("highlightStatic", true);
}

void CWindowColorEdit::Attach(QWidget* edit) {
    QPalette pal = edit->palette();
    // The Active colours are copied over the other groups, so the edit does not change colour when
    // its window loses focus or it is disabled.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, pal.color(QPalette::Active, QPalette::Base));
        pal.setColor(group, QPalette::Text, pal.color(QPalette::Active, QPalette::Text));
    }
    edit->setPalette(pal);
    edit->setProperty("windowColorEdit", true);
}

// "Save && E&xit" becomes "Save & Exit".
QString StripMnemonic(const QString& caption) {
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&') {
            // The second "&" of a pair is skipped, so it cannot start another marker: "&&&File"
            // gives "&File". A single "&" at the very end is dropped.
            if (i + 1 < caption.size() && caption[i + 1] == u'&')
                out += u'&', ++i;
            continue;
        }
        out += caption[i];
    }
    return out;
}

QString LabelName(const QString& caption) {
    // Trimming comes first, so a colon followed by spaces is still found at the end.
    QString name = StripMnemonic(caption).trimmed();
    if (name.endsWith(u':'))
        name.chop(1);
    return name;
}

// Run it once the host's controls exist. An unknown template names nothing, and controls with id
// -1, without a caption or absent from the host are passed over.
void NameControlsByCaption(QWidget* host, int templateId) {
    if (const SDialogTemplate* t = FindDialogTemplate(templateId))
        for (const SControlTemplate& c : t->controls)
            if (c.id != -1 && !c.caption.isEmpty())
                if (QWidget* w = FindDlgItem(host, c.id))
                    w->setAccessibleName(StripMnemonic(c.caption));
}

void ShowDocMessages(QWidget* parent, const SDocResult& result) {
    // A result without errors opens no box.
    for (const SDocError& error : result.errors) {
        const SDocBox box = DocBox(error.code);
        AfxMessageBox(parent, DocErrorText(error), box.icon, MsgButtons::Ok, box.helpContext);
    }
}
