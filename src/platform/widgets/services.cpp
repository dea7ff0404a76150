// The real platform services and the process-wide holder.
#include "platform/widgets/services.h"

#include "platform/widgets/notifications.h"
#include "platform/widgets/sound.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>

namespace {

// The folder of the bundled help pages: beside the program, or installed under share/orvana/help.
QString HelpFolder() {
    // A folder set in the environment wins and is taken as it stands, without looking for
    // index.html.
    const QString env = qEnvironmentVariable("ORVANA_HELP_DIR");
    if (!env.isEmpty())
        return env;
    const QDir app(QCoreApplication::applicationDirPath());
    for (const QString& candidate :
         {app.filePath(QStringLiteral("help")), app.filePath(QStringLiteral("../share/orvana/help"))})
        if (QFileInfo(candidate + QStringLiteral("/index.html")).isFile())
            return QDir::cleanPath(candidate);
    // Neither place has an index.html: the folder beside the program is returned anyway, so
    // callers get a path to show.
    return app.filePath(QStringLiteral("help"));
}

// The platform's own text for an address that no program could be started for; "%1" is the address.
const char* const kCannotOpen = "%1 could not be opened: no web browser could be started.\n\n"
                                "Install a web browser and xdg-utils (the xdg-open command), then try again.";

// Opens an address in the desktop's program for it; when none can be started, says so and goes on.
void OpenWithDesktop(const QUrl& url) {
    if (QDesktopServices::openUrl(url))
        return;
    // An open modal dialog comes first as owner, so that the message stands over the window the
    // user is working in.
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();
    const QString shown = url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString();
    AfxMessageBox(parent, QString::fromUtf8(kCannotOpen).arg(shown));
}

class CDesktopShell final : public IShell {
public:
    void OpenUrl(const QString& url) override { OpenWithDesktop(QUrl(url)); }
    void ShowHelp(int helpContext) override {
        const QDir folder(HelpFolder());
        // Context 12 looks for context-12.html; context 0, or one without a page of its own, ends
        // at index.html.
        QString page = folder.filePath(QStringLiteral("context-%1.html").arg(helpContext));
        if (helpContext == 0 || !QFileInfo(page).isFile())
            page = folder.filePath(QStringLiteral("index.html"));
        OpenWithDesktop(QUrl::fromLocalFile(page));
    }
};

// Fills only the null members, so a caller can replace one service and leave the rest to the real
// ones.
void FillDefaults(SServices& s) {
    if (!s.messageBoxes)
        s.messageBoxes = std::make_shared<CQtMessageBoxes>();
    if (!s.modal)
        s.modal = std::make_shared<CExecModalRunner>();
    if (!s.files)
        s.files = std::make_shared<CQtFilePicker>();
    if (!s.sound)
        s.sound = MakeDesktopSound();
    if (!s.shell)
        s.shell = std::make_shared<CDesktopShell>();
    if (!s.notifications)
        s.notifications = MakeDesktopNotifications();
}

} // namespace

int CExecModalRunner::Run(QDialog* dialog) {
    return dialog->exec();
}

// Showing the dialog and processing events lets its pending initialisation run before the script
// sees it. The script's return value is the result, whatever the dialog itself holds.
int CScriptedModalRunner::Run(QDialog* dialog) {
    ++m_runs;
    dialog->show();
    QCoreApplication::processEvents();
    if (m_next >= m_scripts.size()) {
        ++m_unscripted;
        dialog->reject();
        return 0;
    }
    // m_next moves on before the script's body runs: if script 0 opens another dialog, that one
    // gets script 1.
    const int result = m_scripts[m_next++](dialog);
    dialog->hide();
    return result;
}

QString CQtFilePicker::Pick(QWidget* parent, const SFileDialogRequest& request) {
    if (request.save)
        return QFileDialog::getSaveFileName(parent, request.title, request.initialPath, request.filter);
    return QFileDialog::getOpenFileName(parent, request.title, request.initialPath, request.filter);
}

// Built at the first call and kept for the whole run. InstallServices assigns into this same
// object, so a reference to the holder stays valid, while the services it held before are
// released.
SServices& Services() {
    static SServices services = [] {
        SServices s;
        FillDefaults(s);
        return s;
    }();
    return services;
}

void InstallServices(SServices services) {
    // The gaps are filled before the assignment, so the holder never contains a null service.
    FillDefaults(services);
    Services() = std::move(services);
}

int RunModal(QDialog* dialog) {
    return Services().modal->Run(dialog);
}

// Override cursors need a QApplication; with none, or only a QCoreApplication, the cast gives null
// and nothing happens. Qt stacks these cursors, so nested objects work: each destructor takes off
// one.
CWaitCursor::CWaitCursor() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

CWaitCursor::~CWaitCursor() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::restoreOverrideCursor();
}
