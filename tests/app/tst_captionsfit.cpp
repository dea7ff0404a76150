// Every caption and heading of every window fits its control in the locale the test runs in (CTest runs
// it in en_US, de_DE, ru_RU and ja_JP, each with the fonts that locale picks): labels, buttons, check
// boxes, group boxes, drop-down lists and read-only fields show their whole text, inside the window and
// clear of the controls beside them, and the event lists' default columns show their titles and the
// times, dates and numbers of their rows without cutting them. The same windows, their tabs and their
// menus are checked again with every text made 30% and 50% longer by a translator, and in each language
// whose translation is built (orvana_*.qm among the resources or in the build tree).
#include "app/aboutdlg.h"
#include "app/alreadyrunningdlg.h"
#include "app/mainframe.h"
#include "app/vantryapp.h"
#include "dialogs/expiredeventsdlg.h"
#include "dialogs/importreportdlg.h"
#include "dialogs/marginsdlg.h"
#include "dialogs/printoptionsdlg.h"
#include "dialogs/remindersdlg.h"
#include "dialogs/searchdlg.h"
#include "dialogs/searchresultsdlg.h"
#include "dialogs/settingssheet.h"
#include "dialogs/weekviewdlg.h"
#include "editor/eventsheet.h"
#include "editor/eventtextdlg.h"
#include "editor/selectdaydlg.h"
#include "interchange/icalimport.h"
#include "model/eventitem.h"
#include "platform/clock.h"
#include "platform/localetexts.h"
#include "print/printsettings.h"
#include "res/dialogtemplate.h"
#include "res/ids_week.h"
#include "res/stringids.h"
#include "res/strings.h"
#include "store/vantrydoc.h"
#include "testsupport.h"
#include "ui/dialogbuilder.h"
#include "ui/eventlistctrl.h"
#include "undo/eventcommands.h"
#include "views/vantryview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QTranslator>
#include <functional>
#include <memory>

namespace {

// Thursday 25 September 2025: long day and month names in the locales tested.
const QDateTime kNow(QDate(2025, 9, 25), QTime(10, 48, 58));

int TextWidth(const QFontMetrics& fm, const QString& text) {
    return fm.size(Qt::TextShowMnemonic, text).width();
}

QString Name(const QWidget* w) {
    const int id = GetDlgCtrlID(w);
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(w->metaObject()->className()),
                                       id != -1 ? QString::number(id) : w->objectName());
}

// The part of a control its parent shows: controls beyond the parent's edge are cut there.
QRect ShownPart(const QWidget* w) {
    const QWidget* parent = w->parentWidget();
    return parent ? w->geometry().intersected(parent->rect()) : w->geometry();
}

bool IsBackdrop(const QWidget* w) {
    return qobject_cast<const QGroupBox*>(w) ||
           (qobject_cast<const QFrame*>(w) && !qobject_cast<const QLabel*>(w) &&
            !qobject_cast<const QAbstractScrollArea*>(w));
}

// Makes every text of the program longer by a share of its letters, repeating them after the text (before a
// menu item's shortcut, a file filter's patterns or a line break), and counts the texts it made longer.
// Placeholders and mnemonics stay as they are.
class CPaddingTranslator final : public QTranslator {
public:
    explicit CPaddingTranslator(int percent) : m_percent(percent) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        // Qt's own texts (contexts named after its classes) stay as they are.
        if (!context || context[0] == 'Q')
            return {};
        QString text = QString::fromUtf8(source);
        QString letters;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == u'%' && i + 1 < text.size()) {
                ++i; // a placeholder's letter
                continue;
            }
            if (text[i].isLetter())
                letters += text[i];
        }
        const qsizetype extra = (letters.size() * m_percent + 99) / 100;
        if (extra == 0)
            return {};
        QString padding;
        for (qsizetype i = 0; i < extra; ++i)
            padding += letters[i % letters.size()].toLower();
        qsizetype at = text.size();
        for (const QChar stop : {u'\t', u'|', u'\n'})
            if (const qsizetype found = text.indexOf(stop); found >= 0)
                at = qMin(at, found);
        text.insert(at, padding);
        ++m_served;
        return text;
    }
    int Served() const { return m_served; }

private:
    int m_percent;
    mutable int m_served = 0;
};

// The built translations of the program: orvana_LANG.qm in the resources or the build tree.
QStringList TranslationFiles() {
    QStringList files;
    for (const QString& root : {QStringLiteral(":/"), QStringLiteral(ORVANA_BINARY_DIR)}) {
        QDirIterator it(root, {QStringLiteral("orvana_*.qm")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
    }
    return files;
}

// Collects the texts of one window that do not fit, with where and by how much.
class CFitCheck {
public:
    explicit CFitCheck(QString window) : m_window(std::move(window)) {}

    void Check(const QWidget* window) {
        for (const QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(window) || Skipped(w))
                continue;
            if (const auto* label = qobject_cast<const QLabel*>(w))
                CheckLabel(label);
            else if (const auto* box = qobject_cast<const QCheckBox*>(w))
                CheckButton(box, QStyle::SE_CheckBoxContents);
            else if (const auto* radio = qobject_cast<const QRadioButton*>(w))
                CheckButton(radio, QStyle::SE_RadioButtonContents);
            else if (const auto* button = qobject_cast<const QPushButton*>(w))
                CheckButton(button, QStyle::SE_PushButtonContents);
            else if (const auto* group = qobject_cast<const QGroupBox*>(w))
                CheckGroup(group);
            else if (const auto* combo = qobject_cast<const QComboBox*>(w))
                CheckCombo(combo);
            else if (const auto* edit = qobject_cast<const QLineEdit*>(w))
                CheckEdit(edit);
            else if (const auto* list = qobject_cast<const CEventListCtrl*>(w))
                CheckList(list);
        }
        for (const QTabBar* tabs : window->findChildren<QTabBar*>())
            if (tabs->isVisibleTo(window))
                CheckTabs(tabs);
        for (const QMenuBar* bar : window->findChildren<QMenuBar*>())
            if (bar->isVisibleTo(window))
                CheckMenus(bar);
    }

    const QStringList& Faults() const { return m_faults; }

private:
    static bool Skipped(const QWidget* w) {
        // The bars size their own items; the status bar's prompt pane is a running message.
        for (const QWidget* p = w; p; p = p->parentWidget())
            if (qobject_cast<const QMenuBar*>(p) || qobject_cast<const QToolBar*>(p) ||
                qobject_cast<const QStatusBar*>(p) || qobject_cast<const QTabBar*>(p))
                return true;
        return false;
    }

    void Fault(const QWidget* w, const QString& text, const QString& what) {
        m_faults << QStringLiteral("%1: %2 \"%3\": %4").arg(m_window, Name(w), text, what);
    }

    void CheckWidth(const QWidget* w, const QString& text, int need, int have) {
        if (need > have)
            Fault(w, text, QStringLiteral("needs %1 px, has %2").arg(need).arg(have));
    }

    // The text's own rectangle must keep a space's width from every other control beside it.
    void CheckClear(const QWidget* w, const QString& text, const QRect& textRect) {
        const QWidget* parent = w->parentWidget();
        if (!parent)
            return;
        const int space = w->fontMetrics().horizontalAdvance(u' ');
        const QRect reach = textRect.adjusted(-space, 0, space, 0);
        for (const QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other == w || !other->isVisible() || IsBackdrop(other) || other->isWindow())
                continue;
            QRect o = other->geometry();
            if (const auto* label = qobject_cast<const QLabel*>(other))
                o = LabelTextRect(label);
            if (o.isValid() && reach.intersects(o))
                Fault(w, text, QStringLiteral("runs into %1").arg(Name(other)));
        }
    }

    // Where a label's text stands in its parent, by its alignment.
    static QRect LabelTextRect(const QLabel* label) {
        if (label->text().isEmpty() || label->wordWrap())
            return label->geometry();
        const QRect g = label->geometry();
        const int need = label->sizeHint().width();
        int x = g.left();
        if (label->alignment() & Qt::AlignRight)
            x = g.right() + 1 - need;
        else if (label->alignment() & Qt::AlignHCenter)
            x = g.left() + (g.width() - need) / 2;
        return QRect(x, g.top(), need, g.height());
    }

    void CheckLabel(const QLabel* label) {
        const QString text = label->text();
        if (text.isEmpty() || label->textFormat() == Qt::RichText)
            return;
        const QRect shown = ShownPart(label);
        if (label->wordWrap()) {
            const int need = label->heightForWidth(label->width());
            if (need > shown.height())
                Fault(label, text, QStringLiteral("needs %1 px high, has %2").arg(need).arg(shown.height()));
            return;
        }
        const QRect textRect = LabelTextRect(label);
        CheckWidth(label, text, textRect.width(), textRect.intersected(shown).width());
        CheckClear(label, text, textRect);
    }

    void CheckButton(const QAbstractButton* button, QStyle::SubElement contents) {
        const QString text = button->text();
        if (text.isEmpty())
            return;
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.text = text;
        opt.icon = button->icon();
        opt.iconSize = button->iconSize();
        if (const auto* push = qobject_cast<const QPushButton*>(button); push && push->isDefault())
            opt.features |= QStyleOptionButton::DefaultButton;
        QRect area = button->style()->subElementRect(contents, &opt, button);
        area.translate(button->pos());
        area = area.intersected(ShownPart(button));
        const int need = TextWidth(button->fontMetrics(), text);
        CheckWidth(button, text, need, area.width());
        if (contents != QStyle::SE_PushButtonContents)
            CheckClear(button, text, QRect(area.left(), button->y(), need, button->height()));
    }

    void CheckGroup(const QGroupBox* group) {
        const QString title = group->title();
        if (title.isEmpty())
            return;
        // The frame's corners and a margin of a character's width on each side of the title.
        const int margin = group->fontMetrics().averageCharWidth();
        CheckWidth(group, title, TextWidth(group->fontMetrics(), title) + 2 * margin,
                   ShownPart(group).width());
    }

    void CheckCombo(const QComboBox* combo) {
        int widest = 0;
        for (int i = 0; i < combo->count(); ++i)
            widest = qMax(widest, combo->fontMetrics().horizontalAdvance(combo->itemText(i)));
        if (widest == 0)
            return;
        QStyleOptionComboBox opt;
        opt.initFrom(combo);
        opt.editable = combo->isEditable();
        opt.frame = combo->hasFrame();
        const int need = combo->style()
                             ->sizeFromContents(QStyle::CT_ComboBox, &opt,
                                                QSize(widest, combo->fontMetrics().height()), combo)
                             .width();
        CheckWidth(combo, combo->currentText(), need, ShownPart(combo).width());
    }

    void CheckEdit(const QLineEdit* edit) {
        const QString text = edit->text();
        if (text.isEmpty() || edit->echoMode() != QLineEdit::Normal)
            return;
        QStyleOptionFrame opt;
        opt.initFrom(edit);
        opt.rect = edit->rect();
        opt.lineWidth =
            edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
        const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit);
        const QMargins margins = edit->textMargins();
        // QLineEdit keeps two pixels free on each side of its text.
        const int have =
            qMin(contents.width(), ShownPart(edit).width()) - margins.left() - margins.right() - 4;
        CheckWidth(edit, text, edit->fontMetrics().horizontalAdvance(text), have);
    }

    void CheckList(const CEventListCtrl* list) {
        const QHeaderView* header = list->header();
        for (int c = 0; c < list->GetColumnCount(); ++c) {
            if (header->isSectionHidden(c) || header->sectionSize(c) == 0)
                continue;
            const QString title = list->model()->headerData(c, Qt::Horizontal).toString();
            CheckWidth(list, QStringLiteral("column %1").arg(title), header->sectionSizeHint(c),
                       header->sectionSize(c));
            for (int r = 0; r < list->GetItemCount(); ++r)
                if (list->GetDisplayedText(r, c) != list->GetItemText(r, c))
                    Fault(list, list->GetItemText(r, c),
                          QStringLiteral("cut to \"%1\" in column %2")
                              .arg(list->GetDisplayedText(r, c), title));
        }
    }

    // Each tab shows its whole caption, inside the bar (no tab behind scroll buttons).
    void CheckTabs(const QTabBar* tabs) {
        for (int i = 0; i < tabs->count(); ++i) {
            const QRect tab = tabs->tabRect(i);
            const QString text = QStringLiteral("tab %1").arg(tabs->tabText(i));
            // The text and the space the style keeps around it in a tab.
            const int need = TextWidth(tabs->fontMetrics(), tabs->tabText(i)) +
                             tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
            CheckWidth(tabs, text, need, tab.intersected(tabs->rect()).width());
        }
    }

    // Each item of the menu bar stands in the bar (none pushed into its overflow), and each menu's
    // items fit the screen.
    void CheckMenus(const QMenuBar* bar) {
        const int screenWidth = bar->screen() ? bar->screen()->availableGeometry().width() : INT_MAX;
        for (QAction* a : bar->actions()) {
            if (!a->isVisible() || a->isSeparator())
                continue;
            const QRect item = bar->actionGeometry(a);
            if (item.isEmpty() || !bar->rect().contains(item))
                Fault(bar, a->text(), QStringLiteral("menu bar item beyond the bar"));
            if (const QMenu* menu = a->menu())
                CheckMenu(menu, screenWidth);
        }
    }

    void CheckMenu(const QMenu* menu, int screenWidth) {
        const_cast<QMenu*>(menu)->ensurePolished();
        CheckWidth(menu, QStringLiteral("menu %1").arg(menu->title()), menu->sizeHint().width(), screenWidth);
        for (QAction* a : menu->actions())
            if (const QMenu* sub = a->menu())
                CheckMenu(sub, screenWidth);
    }

    QString m_window;
    QStringList m_faults;
};

} // namespace

class TstCaptionsFit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void everyWindow_data();
    void everyWindow();
    void everyWindowTranslated_data();
    void everyWindowTranslated();
    void everyTemplateIsChecked();
    void weekViewDayTitlesAndHint_data();
    void weekViewDayTitlesAndHint();

private:
    // Builds the window of that name (a row of everyWindow_data, or "Week View"), checks it shown, and
    // returns the faults.
    QStringList CheckWindow(const QString& window);
    // Shows a window and waits until it is exposed and its posted start-up work ran.
    static void Settle(QWidget* w);
    // Checks the window as it is and returns the faults (empty when every text fits).
    // Also notes the templates the window was built from.
    static QStringList Faults(const QString& name, const QWidget* window);
    static QStringList WindowNames();
    static QSet<int>& SeenTemplates();
    void AddEvents();
    CEventItem* FirstOn(const COleDateTime& day) const;

    std::unique_ptr<CShellFixture> m_fx;
    std::unique_ptr<CVantryDoc> m_doc;
    std::unique_ptr<CEventCommands> m_commands;
};

void TstCaptionsFit::initTestCase() {
    // The locale of LC_ALL, as the program takes it.
    LocaleTexts::PinUserLocale();
    qInfo("locale %s, font %s", qPrintable(QLocale().name()), qPrintable(QApplication::font().toString()));
}

void TstCaptionsFit::init() {
    m_fx = std::make_unique<CShellFixture>();
    SetClock(std::make_shared<CFakeClock>(kNow));
    m_doc = std::make_unique<CVantryDoc>();
    m_commands = std::make_unique<CEventCommands>(m_doc.get());
    AddEvents();
}

void TstCaptionsFit::cleanup() {
    m_commands.reset();
    m_doc.reset();
    m_fx.reset();
}

void TstCaptionsFit::AddEvents() {
    // Times with two-digit hours, dates of long months, a priority of two digits, both flags, a reminder
    // due, and an event long past (expired, many days ago).
    const auto add = [this](const QString& description, const COleDateTime& start, int hour, int minute,
                            int priority, bool remind, bool repeat) {
        auto e = std::make_unique<CEventItem>();
        e->SetDescription(description);
        e->SetStartDate(start);
        e->m_begin.Set(hour, minute, true);
        e->m_end.Set(hour + 1, 58, true);
        e->SetPriority(priority);
        if (remind)
            e->m_notify.SetReminder(0, 15);
        if (repeat)
            e->m_repeat.SetRule(0, 1, 0, 0, WeekdayFlags{});
        return m_doc->AddEvent(std::move(e));
    };
    add(QStringLiteral("Lunch"), COleDateTime(2025, 9, 25, 0, 0, 0), 10, 58, 10, true, true);
    add(QStringLiteral("Tea"), COleDateTime(2025, 9, 25, 0, 0, 0), 22, 48, 5, true, false);
    add(QStringLiteral("Gym"), COleDateTime(2025, 12, 28, 0, 0, 0), 12, 38, 1, false, false);
    add(QStringLiteral("Old"), COleDateTime(1998, 12, 28, 0, 0, 0), 20, 28, 10, false, false);
}

CEventItem* TstCaptionsFit::FirstOn(const COleDateTime& day) const {
    EventList events;
    m_doc->GetEventsOnDay(day, events);
    return events.value(0);
}

void TstCaptionsFit::Settle(QWidget* w) {
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCoreApplication::processEvents();
}

QSet<int>& TstCaptionsFit::SeenTemplates() {
    static QSet<int> seen;
    return seen;
}

QStringList TstCaptionsFit::WindowNames() {
    QStringList windows;
    for (const char* w : {"main window", "Week View", "About", "already running", "event sheet", "Select Day",
                          "event text", "Display Reminders", "Search", "Search Results",
                          "Delete Expired Events", "Print options", "Margins", "Settings", "import report"})
        windows << QString::fromLatin1(w);
    return windows;
}

QStringList TstCaptionsFit::Faults(const QString& name, const QWidget* window) {
    QList<const QWidget*> hosts{window};
    for (const QWidget* w : window->findChildren<QWidget*>())
        hosts << w;
    for (const QWidget* w : hosts)
        if (const QVariant id = w->property("dlgTemplateId"); id.isValid())
            SeenTemplates().insert(id.toInt());
    CFitCheck check(name);
    check.Check(window);
    return check.Faults();
}

void TstCaptionsFit::everyWindow_data() {
    QTest::addColumn<QString>("window");
    for (const char* w : {"main window", "About", "already running", "event sheet", "Select Day",
                          "event text", "Display Reminders", "Search", "Search Results",
                          "Delete Expired Events", "Print options", "Margins", "Settings", "import report"})
        QTest::newRow(w) << QString::fromLatin1(w);
}

void TstCaptionsFit::everyWindow() {
    QFETCH(QString, window);
    const QStringList faults = CheckWindow(window);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TstCaptionsFit::everyWindowTranslated_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("percent"); // padding; 0 with a translation file
    QTest::addColumn<QString>("file");
    const QStringList windows = WindowNames();
    for (const QString& w : windows)
        for (int percent : {30, 50})
            QTest::addRow("%s, texts %d%% longer", qPrintable(w), percent) << w << percent << QString();
    for (const QString& file : TranslationFiles())
        for (const QString& w : windows)
            QTest::addRow("%s, %s", qPrintable(w), qPrintable(QFileInfo(file).completeBaseName()))
                << w << 0 << file;
}

void TstCaptionsFit::everyWindowTranslated() {
    QFETCH(QString, window);
    QFETCH(int, percent);
    QFETCH(QString, file);
    CPaddingTranslator padding(percent);
    QTranslator language;
    QTranslator* translator = &padding;
    if (!file.isEmpty()) {
        QVERIFY2(language.load(file), qPrintable(file));
        if (language.isEmpty())
            QSKIP("this translation has no finished text yet");
        translator = &language;
    }
    QVERIFY(QCoreApplication::installTranslator(translator));
    // The string table's texts are translated where they are read; until they are, padding shows nothing.
    const bool tableTranslated = LoadString(kStrSettings) != QLatin1String("Settings");
    const QStringList faults = CheckWindow(window);
    QCoreApplication::removeTranslator(translator);
    if (file.isEmpty() && !tableTranslated)
        QSKIP("the string table's texts do not go through the translator");
    QVERIFY2(!file.isEmpty() || padding.Served() > 0, "no text of this window goes through the translator");
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

// The windows checked are built from every dialog template there is.
void TstCaptionsFit::everyTemplateIsChecked() {
    SeenTemplates().clear();
    for (const QString& window : WindowNames())
        QVERIFY2(CheckWindow(window).isEmpty(), qPrintable(window));
    QStringList missing;
    for (const auto* table : DialogTemplateTables())
        for (const SDialogTemplate& t : *table)
            if (!SeenTemplates().contains(t.id))
                missing << QString::number(t.id);
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("templates no window shows: ") + missing.join(u' ')));
}

QStringList TstCaptionsFit::CheckWindow(const QString& window) {
    QStringList faults;
    const auto checkShown = [&faults, &window](QWidget* w) {
        Settle(w);
        faults << Faults(window, w);
    };
    // A property sheet: each page in turn.
    const auto checkSheet = [&](CPropertySheet* sheet) {
        Settle(sheet);
        for (int i = 0; i < sheet->PageCount(); ++i) {
            QVERIFY(sheet->SetActivePage(i));
            QCoreApplication::processEvents();
            faults << Faults(window + QStringLiteral(", page ") + sheet->Page(i)->Caption(), sheet);
        }
    };
    if (window == QLatin1String("main window")) {
        CVantryApp app(m_fx->sessions);
        if (!app.InitInstance({QStringLiteral("orvana")}) ||
            !QTest::qWaitForWindowExposed(app.GetMainFrame()))
            return {QStringLiteral("the main window did not open")};
        QCoreApplication::processEvents();
        faults << Faults(window, app.GetMainFrame());
    } else if (window == QLatin1String("About")) {
        CAboutDlg dlg;
        checkShown(&dlg);
    } else if (window == QLatin1String("already running")) {
        CAlreadyRunningDlg dlg({SSessionInfo{QStringLiteral("1"), QStringLiteral("Family.orv - Orvana")}});
        checkShown(&dlg);
    } else if (window == QLatin1String("event sheet")) {
        CEventItem event = *FirstOn(COleDateTime(2025, 9, 25, 0, 0, 0));
        CEventSheet sheet(EventSheetMode::Modify, COleDateTime(2025, 9, 25, 0, 0, 0), &event);
        checkSheet(&sheet);
    } else if (window == QLatin1String("Select Day")) {
        CSelectDayDlg dlg(kStrAddToWhichDay, true);
        checkShown(&dlg);
    } else if (window == QLatin1String("event text")) {
        CEventItem event = *FirstOn(COleDateTime(2025, 9, 25, 0, 0, 0));
        CEventTextDlg dlg(event, COleDateTime(2025, 9, 25, 0, 0, 0));
        checkShown(&dlg);
    } else if (window == QLatin1String("Display Reminders")) {
        CRemindersDlg dlg(*m_doc, *m_commands);
        checkShown(&dlg);
    } else if (window == QLatin1String("Search")) {
        CSearchDlg dlg(*m_doc);
        checkShown(&dlg);
    } else if (window == QLatin1String("Search Results")) {
        for (CEventItem* e : m_doc->GetAllEvents())
            m_doc->AddSearchResult(e);
        CSearchResultsDlg dlg(*m_doc, *m_commands);
        checkShown(&dlg);
    } else if (window == QLatin1String("Delete Expired Events")) {
        CExpiredEventsDlg dlg(*m_doc, *m_commands);
        checkShown(&dlg);
    } else if (window == QLatin1String("Print options")) {
        SPrinterFont font;
        CPrintOptionsDlg dlg(kStrPrint, font);
        checkShown(&dlg);
    } else if (window == QLatin1String("Margins")) {
        CMarginsDlg dlg;
        checkShown(&dlg);
    } else if (window == QLatin1String("Settings")) {
        CSettingsSheet sheet;
        checkSheet(&sheet);
    } else if (window == QLatin1String("import report")) {
        SImportResult result;
        result.ok = true;
        result.imported = 120;
        result.changed = 3;
        result.skipped = 14;
        result.already = 2;
        CImportReportDlg dlg(result);
        checkShown(&dlg);
    } else if (window == QLatin1String("Week View")) {
        CWeekViewDlg dlg(m_commands.get(), COleDateTime(2025, 9, 25, 0, 0, 0));
        checkShown(&dlg);
    }
    return faults;
}

void TstCaptionsFit::weekViewDayTitlesAndHint_data() {
    QTest::addColumn<bool>("weekend");
    QTest::addColumn<bool>("enlarged");
    QTest::newRow("five columns") << false << false;
    QTest::newRow("seven columns") << true << false;
    QTest::newRow("seven columns, enlarged") << true << true;
    QTest::newRow("five columns, enlarged") << false << true;
}

void TstCaptionsFit::weekViewDayTitlesAndHint() {
    QFETCH(bool, weekend);
    QFETCH(bool, enlarged);
    CWeekViewDlg dlg(m_commands.get(), COleDateTime(2025, 9, 25, 0, 0, 0));
    Settle(&dlg);
    if (weekend) {
        auto* box = GetDlgItemAs<QCheckBox>(&dlg, WeekViewIds::kWeekendCheck);
        QVERIFY(box);
        box->click();
        QCOMPARE(dlg.GetColumnCount(), 7);
    }
    if (enlarged) {
        dlg.resize(dlg.width() * 3 / 2, dlg.height() * 5 / 4);
        QCoreApplication::processEvents();
    }
    QStringList faults = Faults(QStringLiteral("Week View"), &dlg);
    // Each day's title stands over its own column.
    for (int i = 0; i < dlg.GetColumnCount(); ++i) {
        const QWidget* list = GetDlgItem(&dlg, WeekViewIds::ListId(i));
        const auto* header = GetDlgItemAs<QLabel>(&dlg, WeekViewIds::HeaderId(i));
        QVERIFY(list && header && header->isVisible());
        const int end = header->x() + header->sizeHint().width();
        if (header->x() < list->x() || end > list->x() + list->width())
            faults << QStringLiteral("the title \"%1\" runs past its column").arg(header->text());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

QTEST_MAIN(TstCaptionsFit)
#include "tst_captionsfit.moc"
