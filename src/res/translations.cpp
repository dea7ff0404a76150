// Choosing and installing the translation of the program's texts.
#include "res/translations.h"

#include "res/languagetable.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLibraryInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QThread>
#include <QTranslator>

namespace {

// Counts the LanguageChange events the application receives when its translators change.
class CLanguageWatcher : public QObject {
public:
    explicit CLanguageWatcher(QObject* parent) : QObject(parent) {}
    // Static, so the count goes on when a watcher goes with its application.
    static int s_generation;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A filter on the application object also sees the events of other objects, so without the
        // second test one change could count once for each window told of it.
        if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance())
            ++s_generation;
        return false;
    }
};
int CLanguageWatcher::s_generation = 0;

// The application owns the watcher; when it deletes it the pointer turns null, and
// LanguageGeneration makes a new one for the next application.
QPointer<CLanguageWatcher>& Watcher() {
    static QPointer<CLanguageWatcher> watcher;
    return watcher;
}

// "de_DE.UTF-8@euro" -> "de_DE"; "pt-BR" -> "pt_BR".
QString LanguageName(QString name) {
    name = name.trimmed();
    const qsizetype cut = name.indexOf(QRegularExpression(QStringLiteral("[.@]")));
    if (cut >= 0)
        name.truncate(cut);
    name.replace(u'-', u'_');
    return name;
}

// Expects a name from LanguageName: "en-GB" matches only once it has become "en_GB".
bool IsEnglishOrPlain(const QString& language) {
    return language == u"C" || language == u"POSIX" || language == u"en" || language.startsWith(u"en_");
}

QPointer<QTranslator>& OwnTranslator() {
    static QPointer<QTranslator> translator;
    return translator;
}
QPointer<QTranslator>& QtTranslator() {
    static QPointer<QTranslator> translator;
    return translator;
}

// Deleting the translator nulls its QPointer, so a second call does nothing.
void Remove(QPointer<QTranslator>& translator) {
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

} // namespace

int LanguageGeneration() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return -1;
    // An event filter must live in the thread of the object it watches, so other threads only read
    // the count.
    if (!Watcher() && QThread::currentThread() == app->thread()) {
        // Texts made before the watcher existed may be in another language: count a change.
        Watcher() = new CLanguageWatcher(app);
        app->installEventFilter(Watcher());
        ++CLanguageWatcher::s_generation;
    }
    return CLanguageWatcher::s_generation;
}

QStringList LanguagesFromEnvironment(const QProcessEnvironment& env) {
    QString messages;
    // A variable set to nothing counts as unset: an empty LC_ALL lets LANG decide.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = env.value(QString::fromLatin1(name));
        if (!messages.isEmpty())
            break;
    }
    const QString messagesName = LanguageName(messages);
    QStringList languages;
    // As gettext does: LANGUAGE counts only when the messages' locale is not C.
    if (messagesName != u"C" && messagesName != u"POSIX")
        for (const QString& l : env.value(QStringLiteral("LANGUAGE")).split(u':', Qt::SkipEmptyParts))
            languages << LanguageName(l);
    // C or POSIX is kept in the list, where it makes ChooseTranslation stop. LANGUAGE "fr:de" with
    // LANG "de_AT.UTF-8" gives fr, de, de_AT.
    if (!messagesName.isEmpty())
        languages << messagesName;
    languages.removeAll(QString());
    return languages;
}

QString TranslationFile(const QString& language) {
    return QStringLiteral(":/i18n/orvana_%1.qm").arg(language);
}

QString ChooseTranslation(const QStringList& languages) {
    for (const QString& asked : languages) {
        const QString language = LanguageName(asked);
        if (language.isEmpty())
            continue;
        // English ends the search, as the texts are English already: "en:de" gives no translation
        // even where a German one exists.
        if (IsEnglishOrPlain(language))
            return {};
        QStringList candidates{language};
        const qsizetype underscore = language.indexOf(u'_');
        if (underscore > 0)
            candidates << language.left(underscore);
        for (const QString& c : candidates)
            if (QFile::exists(TranslationFile(c)))
                return c;
    }
    return {};
}

QString InstallTranslations(const QStringList& languages) {
    LanguageGeneration(); // watch from now on
    // The old translators go before the choice is made, so that English, or a file that fails to
    // load, leaves none installed.
    Remove(OwnTranslator());
    Remove(QtTranslator());
    const QString language = ChooseTranslation(languages);
    if (language.isEmpty())
        return {};
    auto* own = new QTranslator(QCoreApplication::instance());
    if (!own->load(TranslationFile(language))) {
        delete own;
        return {};
    }
    // Qt's own texts (standard buttons) when the system has qtbase's translation; optional.
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        QtTranslator() = qt;
    } else {
        delete qt;
    }
    // Qt asks the translator installed last first, so the program's own texts win over those of
    // qtbase. Each install or removal can raise the generation, so compare it for a difference,
    // not for a step of one.
    QCoreApplication::installTranslator(own);
    OwnTranslator() = own;
    return language;
}

QString InstallTranslations() {
    return InstallTranslations(LanguagesFromEnvironment(QProcessEnvironment::systemEnvironment()));
}
