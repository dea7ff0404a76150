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
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <utility>

namespace {

// The folder of the bundled help pages: beside the program, or installed under share/orvana/help.
QString HelpFolder() {
    // A folder named in ORVANA_HELP_DIR is taken as it stands, without the index.html check the
    // other candidates must pass.
    const QString env = qEnvironmentVariable("ORVANA_HELP_DIR");
    if (!env.isEmpty())
        return env;
    const QDir app(QCoreApplication::applicationDirPath());
    // The first candidate that holds an index.html wins: a program in /usr/bin with no help folder
    // beside it gets /usr/share/orvana/help, once cleanPath has removed the "..".
    for (const QString& candidate :
         {app.filePath(QStringLiteral("help")), app.filePath(QStringLiteral("../share/orvana/help"))})
        if (QFileInfo(candidate + QStringLiteral("/index.html")).isFile())
            return QDir::cleanPath(candidate);
    // Without any index.html the caller still gets a path, so a later failure message has an
    // address to show.
    return app.filePath(QStringLiteral("help"));
}

// The platform's own text for an address that no program could be started for, or whose opener failed;
// "%1" is the address.
const char* const kCannotOpen = QT_TRANSLATE_NOOP(
    "Services", "%1 could not be opened: no web browser could be started.\n\n"
                "Install a web browser and xdg-utils (the xdg-open command), then try again.");

QString ShownAddress(const QUrl& url) {
    return url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString();
}

void ReportCannotOpen(const QUrl& url) {
    // An open modal dialog comes first, since a message box parented to a window it blocks could
    // end up behind it. With neither, the box has no parent.
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();
    AfxMessageBox(parent, QCoreApplication::translate("Services", kCannotOpen).arg(ShownAddress(url)));
}

class CDesktopShell final : public IShell {
public:
    explicit CDesktopShell(QString opener) : m_opener(std::move(opener)) {}
    void OpenUrl(const QString& url) override { Open(QUrl(url)); }
    void ShowHelp(int helpContext) override {
        const QDir folder(HelpFolder());
        // Context 12 asks for context-12.html. Context 0, or a context without a page of its own,
        // falls back to the contents page.
        QString page = folder.filePath(QStringLiteral("context-%1.html").arg(helpContext));
        if (helpContext == 0 || !QFileInfo(page).isFile())
            page = folder.filePath(QStringLiteral("index.html"));
        Open(QUrl::fromLocalFile(page));
    }

private:
    // Opens an address; when nothing could open it, says so and goes on. The opener is watched to its
    // end, since it starts whatever it finds and answers for the browser only by its exit status.
    void Open(const QUrl& url) {
        // Looked up at each call, so an opener installed while the program runs is used the next
        // time.
        const QString program = m_opener.isEmpty() ? QString() : QStandardPaths::findExecutable(m_opener);
        if (program.isEmpty()) {
            if (!QDesktopServices::openUrl(url))
                ReportCannotOpen(url);
            return;
        }
        // No parent: an opener still waiting for the browser it started is left running when the
        // program ends, as a browser the desktop opened would be.
        auto* process = new QProcess;
        // No shell takes part: the program and its argument are passed separately, so spaces and
        // "&" in an address need no quoting.
        process->setProgram(program);
        process->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
        process->setStandardInputFile(QProcess::nullDevice());
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        // The process is also the context object, so the connection ends with it. The address is
        // captured by value because Open has returned long before this runs.
        QObject::connect(process, &QProcess::finished, process,
                         [process, url](int code, QProcess::ExitStatus status) {
                             process->deleteLater();
                             if (status != QProcess::NormalExit || code != 0)
                                 ReportCannotOpen(url);
                         });
        QObject::connect(process, &QProcess::errorOccurred, process,
                         [process, url](QProcess::ProcessError error) {
                             // Other errors, such as a crash, are followed by finished, which
                             // reports and deletes. Only a failed start has no finished, so
                             // handling just that one here avoids a second message.
                             if (error != QProcess::FailedToStart)
                                 return;
                             process->deleteLater();
                             ReportCannotOpen(url);
                         });
        // Started after both connections are made, so that a start that fails at once is still
        // reported.
        process->start();
    }

    QString m_opener;
};

// Must not call Services(): it runs while that function's static object is still being
// initialised.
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
        s.shell = MakeDesktopShell();
    if (!s.notifications)
        s.notifications = MakeDesktopNotifications();
}

} // namespace

std::shared_ptr<IShell> MakeDesktopShell(const QString& opener) {
    return std::make_shared<CDesktopShell>(opener);
}

int CExecModalRunner::Run(QDialog* dialog) {
    return dialog->exec();
}

int CScriptedModalRunner::Run(QDialog* dialog) {
    ++m_runs;
    dialog->show();
    QCoreApplication::processEvents();
    // Scripts are never rewound: with two added, the third run is counted as unscripted and
    // rejected.
    if (m_next >= m_scripts.size()) {
        ++m_unscripted;
        dialog->reject();
        return 0;
    }
    // The index moves on before the script runs, so a dialog the script itself opens takes the
    // next script. The script's return value is the result, whatever the dialog's own result says.
    const int result = m_scripts[m_next++](dialog);
    dialog->hide();
    return result;
}

QString CQtFilePicker::Pick(QWidget* parent, const SFileDialogRequest& request) {
    if (request.save)
        return QFileDialog::getSaveFileName(parent, request.title, request.initialPath, request.filter);
    return QFileDialog::getOpenFileName(parent, request.title, request.initialPath, request.filter);
}

SServices& Services() {
    static SServices services = [] {
        SServices s;
        FillDefaults(s);
        return s;
    }();
    return services;
}

// Null members become the real services, not the ones installed before. The assignment is made in
// place, so references from Services() stay valid.
void InstallServices(SServices services) {
    FillDefaults(services);
    Services() = std::move(services);
}

int RunModal(QDialog* dialog) {
    return Services().modal->Run(dialog);
}

CWaitCursor::CWaitCursor() {
    // The cast gives null under a plain QCoreApplication, which has no cursor to set. Override
    // cursors stack, so nested objects each undo just their own.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

CWaitCursor::~CWaitCursor() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::restoreOverrideCursor();
}
