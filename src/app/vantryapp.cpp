// The application object.
#include "app/vantryapp.h"

#include "app/aboutdlg.h"
#include "app/alreadyrunningdlg.h"
#include "app/mainframe.h"
#include "app/samplecalendar.h"
#include "platform/commandline.h"
#include "platform/widgets/messagebox.h"
#include "platform/widgets/notificationarea.h"
#include "platform/widgets/services.h"
#include "platform/widgets/sessions.h"
#include "profile/profile.h"
#include "profile/settingssection.h"
#include "res/commandids.h"
#include "res/helpids.h"
#include "res/stringids.h"
#include "res/strings.h"
#include "store/docresult.h"
#include "store/eventchange.h"
#include "store/vantrydoc.h"
#include "ui/commandrouter.h"
#include "ui/dialoghelpers.h"
#include "undo/eventcommands.h"
#include "views/vantryview.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QKeyEvent>
#include <QSessionManager>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QWhatsThis>
#include <cstdio>

const char* const kMakerWebSite = "https://www.quenbyworks.example/orvana/";

namespace {

CVantryApp* g_app = nullptr;

// The watcher's signals of one change (a save is several renames) come within this; then one check.
constexpr int kOutsideCheckMs = 250;
// While a modal window runs, the check waits this long and looks again.
constexpr int kOutsideRetryMs = 1000;

void PrintTo(FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

// Field n (0-based) of the document template string 128.
QString TemplateField(int n) {
    return LoadString(kStrDocTemplate).split(u'\n').value(n);
}

QString FileFilter() {
    return TemplateField(3) + QStringLiteral(";;") + LoadString(kStrAllFilesFilter);
}

// The folder the file dialogs start in: the open calendar's, else the user's documents.
QString StartFolder(const QString& currentPath) {
    if (!currentPath.isEmpty())
        return QFileInfo(currentPath).absolutePath();
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// Carries out a print request of the command line: opens the file and sends the view the direct print.
// False, with the reason on the standard error, when the file cannot be read, the printer does not exist
// or the pages could not be printed; a cancelled print options dialog prints nothing and is no failure.
bool PrintRequest(CVantryDoc& doc, CVantryView& view, CCommandRouter& router, const CCommandLineInfo& info) {
    const QString& file = info.m_fileName;
    if (!IsExactFileName(file)) {
        PrintTo(stderr, QStringLiteral("orvana: %1\n").arg(InexactFileNameText(file)));
        return false;
    }
    const SDocResult opened = doc.OnOpenDocument(QFileInfo(file).absoluteFilePath());
    for (const SDocError& e : opened.errors)
        PrintTo(stderr, QStringLiteral("orvana: %1\n").arg(DocErrorText(e).simplified()));
    if (!opened.ok)
        return false;
    view.SetDirectPrinter(info.m_printerName);
    router.Send(kCmdFilePrintDirect);
    const QString error = view.GetPrintError();
    if (error.isEmpty())
        return true;
    PrintTo(stderr, QStringLiteral("orvana: %1\n").arg(error));
    return false;
}

} // namespace

CVantryApp::CVantryApp(std::shared_ptr<ISessionFinder> sessions, QObject* parent)
    : QObject(parent), m_sessions(std::move(sessions)) {
    if (!m_sessions)
        m_sessions = std::make_shared<CLocalSessionFinder>();
    g_app = this;
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(
            gui, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager& manager) {
                if (!manager.allowsInteraction())
                    return;
                const bool ok = QueryEndSession();
                manager.release();
                if (!ok)
                    manager.cancel();
            },
            Qt::DirectConnection);
        qApp->installEventFilter(this);
    }
}

CVantryApp::~CVantryApp() {
    if (qApp)
        qApp->removeEventFilter(this);
    if (m_notificationIcon) {
        delete m_notificationIcon.data();
        QApplication::setQuitOnLastWindowClosed(true);
    }
    // The view goes with the frame, before the store it shows.
    delete m_frame.data();
    m_doc.reset();
    m_claim.reset();
    if (g_app == this)
        g_app = nullptr;
}

CVantryApp* CVantryApp::Instance() {
    return g_app;
}

CMainFrame* CVantryApp::GetMainFrame() const {
    return m_frame;
}

CVantryView* CVantryApp::GetView() const {
    return m_view;
}

bool CVantryApp::InitInstance(const QStringList& arguments) {
    // 1. The profile lives under "Quenby Works" / "Orvana".
    QCoreApplication::setOrganizationName(LoadString(kStrCompanyName));
    QCoreApplication::setApplicationName(LoadString(kStrAppName));

    // 2. The recent-file list.
    m_recentFiles.ReadList();

    // 3. The command line.
    CCommandLineInfo cmdInfo = CCommandLineInfo::Parse(arguments);
    switch (cmdInfo.m_action) {
    case CommandLineAction::ShowHelp:
        PrintTo(stdout, CCommandLineInfo::HelpText());
        m_exitCode = 0;
        return false;
    case CommandLineAction::ShowVersion:
        PrintTo(stdout, CCommandLineInfo::VersionText());
        m_exitCode = 0;
        return false;
    case CommandLineAction::Error:
        PrintTo(stderr, QStringLiteral("orvana: %1\n").arg(cmdInfo.m_error) + CCommandLineInfo::HelpText());
        m_exitCode = 2;
        return false;
    case CommandLineAction::Run:
        break;
    }
    m_shellRequest = int(cmdInfo.m_shellCommand);
    if (cmdInfo.m_sample) {
        QString error;
        cmdInfo.m_fileName = EnsureSampleCalendar(&error);
        if (cmdInfo.m_fileName.isEmpty()) {
            PrintTo(stderr,
                    QStringLiteral("orvana: %1\n").arg(FormatString(kStrCannotCreateSample, {error})));
            cmdInfo.m_shellCommand = ShellCommand::FileNew;
            m_shellRequest = int(ShellCommand::FileNew);
        }
    }

    // 4. Other sessions of this user (not asked for a plain print request).
    if (m_shellRequest != int(ShellCommand::FilePrint)) {
        const QList<SSessionInfo> sessions = m_sessions->FindSessions();
        if (!sessions.isEmpty()) {
            CAlreadyRunningDlg dlg(sessions);
            const int result = RunModal(&dlg);
            if (result == CAlreadyRunningDlg::kCancel) {
                m_exitCode = 0;
                return false;
            }
            if (result == CAlreadyRunningDlg::kGoToExisting && !dlg.GetChosenSession().isEmpty()) {
                // A session that ended meanwhile brings nothing forward; this one ends all the same.
                m_sessions->BringForward(dlg.GetChosenSession());
                m_exitCode = 0;
                return false;
            }
        }
    }

    // 5. The calendar, its frame and view. (6: the file type comes with the installed desktop entry.)
    CreateDocTemplate();

    // 7. A print request: the file is printed without showing the main window, and the session ends.
    if (cmdInfo.m_shellCommand == ShellCommand::FilePrint ||
        cmdInfo.m_shellCommand == ShellCommand::FilePrintTo) {
        m_exitCode = PrintRequest(*m_doc, *m_view, *m_frame->GetRouter(), cmdInfo) ? 0 : 1;
        delete m_frame.data();
        return false;
    }

    // 8. The start-up file, or what the command line asks for.
    const int choice = CSettingsSection::GetStartupFileRadioButton();
    bool ok = false;
    if ((choice == 0 || choice == 1) && cmdInfo.m_shellCommand == ShellCommand::FileNew &&
        cmdInfo.m_fileName.isEmpty())
        ok = OpenStartupFile(choice);
    else
        ok = ProcessShellCommand(cmdInfo);

    // 9. Otherwise a new, empty calendar.
    if (!ok) {
        CCommandLineInfo fallback;
        fallback.m_shellCommand = ShellCommand::FileNew;
        if (!ProcessShellCommand(fallback)) {
            m_exitCode = 1;
            delete m_frame.data();
            return false;
        }
    }

    // 10. Dropped files, the window (not when started hidden into the notification area, which must be
    // there to bring it back), and this session findable by the next.
    m_frame->setAcceptDrops(true);
    m_frame->CenterOnScreen();
    const bool inArea = UpdateNotificationArea();
    if (cmdInfo.m_hidden && !inArea && CSettingsSection::GetKeepRunningInNotificationArea()) {
        m_areaWait = new QTimer(this);
        m_areaWait->setInterval(1000);
        connect(m_areaWait, &QTimer::timeout, this, &CVantryApp::WaitForNotificationArea);
        m_areaWait->start();
    } else if (!inArea || !cmdInfo.m_hidden) {
        m_frame->show();
    }
    m_frame->RecalcLayout();
    m_sessions->SetRequestHandler([this](const QByteArray& request) { return AnswerCliRequest(request); });
    m_sessions->Publish([this] { return m_frame ? m_frame->GetTitleText() : QString(); },
                        [this] { BringToFront(); });
    return true;
}

void CVantryApp::CreateDocTemplate() {
    m_doc = std::make_unique<CVantryDoc>();
    m_frame = new CMainFrame;
    m_frame->setWindowIcon(QApplication::windowIcon());
    m_view = new CVantryView(m_doc.get(), m_frame->GetRouter(), m_frame);
    // A session started to print raises no reminder alerts.
    m_view->SetShellRequest(m_shellRequest);
    m_frame->SetView(m_view);
    m_frame->canClose = [this] { return m_sessionEnding || SaveModified(); };
    // Closing the window keeps the session in the notification area, unless it is Exit or the desktop
    // session's end.
    m_frame->hideOnClose = [this] { return !m_exiting && !m_sessionEnding && UpdateNotificationArea(); };
    m_view->SetSettingsWritten([this] { UpdateNotificationArea(); });
    m_frame->filesDropped = [this](const QStringList& files) {
        for (const QString& file : files)
            if (OpenDocumentFileEx(file) == OpenResult::Cancelled)
                break;
    };
    connect(m_doc.get(), &CVantryDoc::PathChanged, m_frame,
            [this] { m_frame->UpdateTitle(m_doc->GetTitle()); });
    // Another session with the same calendar may be the one to alert its reminders; another program may
    // change its file while it is open.
    m_claim = std::make_unique<CCalendarClaim>();
    m_view->SetReminderGate([this] { return !m_claim || m_claim->Holds(); });
    m_watcher = new QFileSystemWatcher(this);
    m_outsideTimer = new QTimer(this);
    m_outsideTimer->setSingleShot(true);
    m_outsideTimer->setInterval(kOutsideCheckMs);
    connect(m_outsideTimer, &QTimer::timeout, this, &CVantryApp::CheckOutsideChange);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, m_outsideTimer, qOverload<>(&QTimer::start));
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, m_outsideTimer, qOverload<>(&QTimer::start));
    connect(m_doc.get(), &CVantryDoc::PathChanged, this, &CVantryApp::OnPathChanged);
    connect(m_doc.get(), &CVantryDoc::ModifiedChanged, m_frame,
            [this] { m_frame->GetRouter()->UpdateAll(); });
    RegisterCommands();
    m_frame->UpdateTitle(m_doc->GetTitle());
}

void CVantryApp::RegisterCommands() {
    CCommandRouter* r = m_frame->GetRouter();
    r->SetHandler(kCmdFileNew, this, [this] { OnFileNew(); });
    r->SetHandler(kCmdFileOpen, this, [this] { OnFileOpen(); });
    r->SetHandler(kCmdFileSave, this, [this] { DoFileSave(); });
    r->SetHandler(kCmdFileSaveAs, this, [this] { DoSave(QString()); });
    for (int i = 0; i < m_recentFiles.GetSize(); ++i) {
        const int id = RecentFileCommandId(i);
        r->SetHandler(id, this, [this, i] { OnOpenRecentFile(i); });
        r->SetUpdater(id, this, [this, i, r, id](CCmdUI& ui) {
            const int count = m_recentFiles.GetCount();
            // The first entry stands as a greyed placeholder while the list is empty.
            r->Action(id)->setVisible(i < count || i == 0);
            ui.Enable(i < count);
            ui.SetText(i < count ? m_recentFiles.GetMenuText(i) : tr("Recent File"));
        });
    }
    r->SetHandler(kCmdExit, this, [this] { OnAppExit(); });
    r->SetHandler(kCmdAbout, this, [this] { OnAppAbout(); });
    r->SetHandler(kCmdVisitWebSite, this, [this] { OnVisitWebSite(); });
    r->SetHandler(kCmdHelpTopics, this, [] { Services().shell->ShowHelp(kHelpNone); });
    r->SetHandler(kCmdDefaultHelp, this, [] { Services().shell->ShowHelp(kHelpNone); });
    r->SetHandler(kCmdUsingHelp, this, [] { Services().shell->ShowHelp(kHelpUsingHelp); });
    r->SetHandler(kCmdContextHelp, this, [] { QWhatsThis::enterWhatsThisMode(); });
    r->SetHandler(kCmdHelp, this, [] { Services().shell->ShowHelp(ActiveHelpContext()); });
    r->UpdateAll();
}

bool CVantryApp::ProcessShellCommand(const CCommandLineInfo& info) {
    switch (info.m_shellCommand) {
    case ShellCommand::FileNew:
        return OnFileNew();
    case ShellCommand::FileOpen:
        // A name in bytes that are not UTF-8 would reach another file: refused, like a missing one.
        if (!IsExactFileName(info.m_fileName)) {
            AfxMessageBox(MessageParent(), InexactFileNameText(info.m_fileName));
            return false;
        }
        return OpenDocumentFile(info.m_fileName);
    default:
        return false;
    }
}

bool CVantryApp::OpenStartupFile(int choice) {
    QString name =
        choice == 0 ? CSettingsSection::GetStartupFileName()
                    : CProfile::GetProfileString(QStringLiteral("Recent File List"), QStringLiteral("File1"));
    name = name.trimmed();
    if (name.isEmpty())
        return false;
    return OpenDocumentFile(name);
}

QWidget* CVantryApp::MessageParent() const {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return m_frame;
}

void CVantryApp::ShowDocMessages(const SDocResult& result) {
    ::ShowDocMessages(MessageParent(), result);
}

void CVantryApp::AfterNewOrOpen() {
    if (m_view)
        m_view->OnInitialUpdate();
    m_frame->UpdateTitle(m_doc->GetTitle());
    m_frame->RecalcLayout();
    m_frame->GetRouter()->UpdateAll();
}

void CVantryApp::AddToRecentFiles(const QString& path) {
    m_recentFiles.Add(path);
    // Kept at once, so a session that ends abruptly still leaves the list right.
    m_recentFiles.WriteList();
    m_frame->GetRouter()->UpdateAll();
}

bool CVantryApp::OnFileNew() {
    if (!SaveModified())
        return false;
    if (!m_doc->OnNewDocument())
        return false;
    AfterNewOrOpen();
    return true;
}

bool CVantryApp::OnFileOpen() {
    SFileDialogRequest request;
    request.title = LoadString(kStrOpenTitle);
    request.filter = FileFilter();
    request.initialPath = StartFolder(m_doc->GetPathName());
    const QString path = Services().files->Pick(MessageParent(), request);
    if (path.isEmpty())
        return false;
    return OpenDocumentFile(path);
}

bool CVantryApp::OpenDocumentFile(const QString& path) {
    return OpenDocumentFileEx(path) == OpenResult::Opened;
}

CVantryApp::OpenResult CVantryApp::OpenDocumentFileEx(const QString& path) {
    if (path.isEmpty())
        return OpenResult::Failed;
    const QString full = QFileInfo(path).absoluteFilePath();
    if (!m_doc->GetPathName().isEmpty() && full == m_doc->GetPathName()) {
        m_frame->activateWindow();
        return OpenResult::Opened;
    }
    if (!SaveModified())
        return OpenResult::Cancelled;
    bool emptied = false;
    const auto watch =
        connect(m_doc.get(), &CVantryDoc::ContentsDeleting, this, [&emptied] { emptied = true; });
    SDocResult result;
    {
        CWaitCursor wait;
        result = m_doc->OnOpenDocument(full);
    }
    disconnect(watch);
    ShowDocMessages(result);
    if (!result.ok) {
        // A damaged file leaves a new, empty calendar: the view shows that one.
        if (emptied)
            AfterNewOrOpen();
        return OpenResult::Failed;
    }
    AddToRecentFiles(m_doc->GetPathName());
    AfterNewOrOpen();
    return OpenResult::Opened;
}

bool CVantryApp::OnOpenRecentFile(int index) {
    if (index < 0 || index >= m_recentFiles.GetCount())
        return false;
    const QString path = m_recentFiles.GetAt(index);
    const OpenResult result = OpenDocumentFileEx(path);
    // A file that cannot be opened leaves the list; a cancelled prompt does not.
    if (result == OpenResult::Failed) {
        m_recentFiles.Remove(index);
        m_recentFiles.WriteList();
        m_frame->GetRouter()->UpdateAll();
    }
    return result == OpenResult::Opened;
}

bool CVantryApp::DoFileSave() {
    const QString path = m_doc->GetPathName();
    const QFileInfo info(path);
    // A file that cannot be written is saved under another name.
    if (path.isEmpty() || (info.exists() && !info.isWritable()))
        return DoSave(QString());
    return DoSave(path);
}

bool CVantryApp::DoSave(const QString& path) {
    return SaveDocument(path, true);
}

bool CVantryApp::SaveDocument(const QString& path, bool checkDisk) {
    QString name = path;
    if (name.isEmpty()) {
        SFileDialogRequest request;
        request.title = LoadString(kStrSaveAsTitle);
        request.filter = FileFilter();
        request.save = true;
        request.initialPath =
            m_doc->GetPathName().isEmpty()
                ? QDir(StartFolder(QString())).filePath(m_doc->GetTitle() + QStringLiteral(".orv"))
                : m_doc->GetPathName();
        name = Services().files->Pick(MessageParent(), request);
        if (name.isEmpty())
            return false;
        // A name typed without extension gets ".orv"; the picker could not ask about that file.
        if (QFileInfo(name).suffix().isEmpty()) {
            name += QStringLiteral(".orv");
            if (QFileInfo::exists(name) &&
                AfxMessageBox(MessageParent(),
                              FormatString(kStrReplaceExisting, {QDir::toNativeSeparators(name)}),
                              MsgIcon::Warning, MsgButtons::YesNo) != MsgResult::Yes)
                return false;
        }
    }
    // Over the file this calendar came from, under any of its names: nothing another program wrote there
    // since is replaced without asking.
    const QString open = m_doc->GetPathName();
    if (checkDisk && !open.isEmpty() &&
        (QFileInfo(name).absoluteFilePath() == open || WouldReplaceCalendar(name, open)) &&
        m_doc->CheckDiskFile() == FileChange::Changed) {
        const SFileStamp seen = StampFile(open);
        switch (AskChangedOnDisk()) {
        case ChangedChoice::Replace:
            break;
        case ChangedChoice::Reload:
            ReloadDocument();
            return false;
        case ChangedChoice::Cancel:
            m_keptOver = seen; // answered: not asked again while idle
            return false;
        }
    }
    SDocResult result;
    {
        CWaitCursor wait;
        result = m_doc->OnSaveDocument(name, CSettingsSection::GetSaveBackup());
    }
    ShowDocMessages(result);
    if (!result.ok)
        return false;
    AddToRecentFiles(m_doc->GetPathName());
    m_frame->UpdateTitle(m_doc->GetTitle());
    return true;
}

bool CVantryApp::SaveModified() {
    if (!m_doc || !m_doc->IsModified())
        return true;
    const QString name =
        m_doc->GetPathName().isEmpty() ? m_doc->GetTitle() : QDir::toNativeSeparators(m_doc->GetPathName());
    switch (AfxMessageBox(MessageParent(), FormatString(kStrSaveChanges, {name}), MsgIcon::Question,
                          MsgButtons::YesNoCancel)) {
    case MsgResult::Yes:
        // Reloading instead (the file was changed by another program) leaves nothing unsaved either.
        return DoFileSave() || !m_doc->IsModified();
    case MsgResult::No:
        return true;
    default:
        return false;
    }
}

bool CVantryApp::ReloadDocument() {
    const QString path = m_doc ? m_doc->GetPathName() : QString();
    if (path.isEmpty())
        return false;
    bool emptied = false;
    const auto watch =
        connect(m_doc.get(), &CVantryDoc::ContentsDeleting, this, [&emptied] { emptied = true; });
    SDocResult result;
    {
        CWaitCursor wait;
        result = m_doc->OnOpenDocument(path);
    }
    disconnect(watch);
    m_keptOver = SFileStamp();
    ShowDocMessages(result);
    if (result.ok || emptied)
        AfterNewOrOpen();
    return result.ok;
}

CVantryApp::ChangedChoice CVantryApp::AskChangedOnDisk() {
    SMessageBox box;
    box.text =
        ShortenForMessage(FormatString(kStrChangedOnDisk, {QDir::toNativeSeparators(m_doc->GetPathName())}));
    box.icon = MsgIcon::Warning;
    box.buttons = MsgButtons::YesNoCancel;
    box.captions = {LoadString(kStrSaveAndReplace), LoadString(kStrReloadIt), LoadString(kStrCancelChoice)};
    switch (Services().messageBoxes->Show(MessageParent(), box)) {
    case MsgResult::Yes:
        return ChangedChoice::Replace;
    case MsgResult::No:
        return ChangedChoice::Reload;
    default:
        return ChangedChoice::Cancel;
    }
}

void CVantryApp::OnPathChanged() {
    m_keptOver = SFileStamp();
    // A session started to print ends at once: it claims nothing.
    if (m_claim && m_shellRequest != int(ShellCommand::FilePrint) &&
        m_shellRequest != int(ShellCommand::FilePrintTo))
        m_claim->SetCalendar(m_doc->GetPathName());
    WatchFile();
}

void CVantryApp::WatchFile() {
    if (!m_watcher)
        return;
    // Watched afresh: a file replaced by a rename is another file, which the old watch does not see.
    if (!m_watcher->files().isEmpty())
        m_watcher->removePaths(m_watcher->files());
    if (!m_watcher->directories().isEmpty())
        m_watcher->removePaths(m_watcher->directories());
    const QString path = m_doc ? m_doc->GetPathName() : QString();
    if (path.isEmpty())
        return;
    // The folder sees the file replaced or made again; through a link, the folder of the file it names.
    QStringList paths{QFileInfo(path).absolutePath()};
    const QString target = QFileInfo(path).canonicalFilePath();
    if (!target.isEmpty() && QFileInfo(target).absolutePath() != paths.front())
        paths << QFileInfo(target).absolutePath();
    if (QFileInfo::exists(path))
        paths << path;
    m_watcher->addPaths(paths);
}

void CVantryApp::CheckOutsideChange() {
    if (!m_doc || m_doc->GetPathName().isEmpty() || m_askingOutside)
        return;
    WatchFile();
    // Not under a window at work on the events: asked once it is closed.
    if (QApplication::activeModalWidget()) {
        m_outsideTimer->start(kOutsideRetryMs);
        return;
    }
    const QString path = m_doc->GetPathName();
    if (m_doc->CheckDiskFile(true) != FileChange::Changed)
        return;
    if (m_keptOver.exists && CompareFileStamp(path, m_keptOver, true) == FileChange::Same)
        return;
    const SFileStamp seen = StampFile(path);
    m_askingOutside = true;
    if (!m_doc->IsModified()) {
        if (AfxMessageBox(MessageParent(), FormatString(kStrReloadChanged, {QDir::toNativeSeparators(path)}),
                          MsgIcon::Question, MsgButtons::YesNo) == MsgResult::Yes)
            ReloadDocument();
        else
            m_keptOver = seen;
    } else {
        switch (AskChangedOnDisk()) {
        case ChangedChoice::Replace:
            if (!SaveDocument(path, false))
                m_keptOver = seen;
            break;
        case ChangedChoice::Reload:
            ReloadDocument();
            break;
        case ChangedChoice::Cancel:
            m_keptOver = seen;
            break;
        }
    }
    m_askingOutside = false;
    // What changed while the question was open is looked at now.
    m_outsideTimer->start();
}

QByteArray CVantryApp::AnswerCliRequest(const QByteArray& request) {
    if (!m_doc)
        return {};
    const QString path = m_doc->GetPathName();
    if (request == "CALENDAR") {
        QString canonical = path.isEmpty() ? QString() : QFileInfo(path).canonicalFilePath();
        if (canonical.isEmpty() && !path.isEmpty())
            canonical = QFileInfo(path).absoluteFilePath();
        return QByteArray("C ") + (m_doc->IsModified() ? "1 " : "0 ") + canonical.toUtf8();
    }
    if (!request.startsWith("CHANGE "))
        return {};
    // Not under a window at work on the events, nor over a file another program has changed since.
    if (path.isEmpty() || QApplication::activeModalWidget() || m_askingOutside ||
        m_doc->CheckDiskFile(true) != FileChange::Same)
        return "BUSY";
    SChangeRequest change;
    if (!DecodeChangeRequest(request.mid(7), change))
        return "NO " + tr("the change could not be read").toUtf8();
    SPreparedChange prepared;
    QString problem;
    if (!PrepareChange(*m_doc, change, prepared, problem))
        return "NO " + problem.simplified().toUtf8();
    const bool wasModified = m_doc->IsModified();
    CEventCommands* commands = CEventCommands::For(m_doc.get());
    EventList changed;
    QString told;
    if (prepared.added) {
        CEventItem* added = commands->Add(std::move(prepared.added));
        changed = {added};
        told = FormatString(kStrCliAdded, {added->GetDescription()});
    } else if (prepared.target) {
        commands->Modify(prepared.target, prepared.edited);
        changed = {prepared.target};
        told = FormatString(kStrCliChanged, {prepared.target->GetDescription()});
    } else {
        const int count = int(prepared.removed.size());
        commands->Remove(prepared.removed, LoadString(kStrStepDelete));
        told = FormatPlural(kStrCliDeleted, count, {count});
    }
    // Saved as the File Save command would, without its questions: a failure leaves it unsaved.
    bool saved = false;
    if (!wasModified) {
        CWaitCursor wait;
        saved = m_doc->OnSaveDocument(path, CSettingsSection::GetSaveBackup()).ok;
    }
    if (m_frame) {
        m_frame->statusBar()->showMessage(told, 10000);
        m_frame->UpdateTitle(m_doc->GetTitle());
    }
    return "OK " + EncodeChangeAnswer(prepared.notes, saved, changed);
}

bool CVantryApp::QueryEndSession() {
    const bool ok = SaveModified();
    // Answered once: the session's end closes the window without asking again.
    m_sessionEnding = ok;
    return ok;
}

void CVantryApp::OnAppAbout() {
    CAboutDlg dlg(m_frame);
    RunModal(&dlg);
}

void CVantryApp::OnVisitWebSite() {
    Services().shell->OpenUrl(QString::fromLatin1(kMakerWebSite));
}

int CVantryApp::ActiveHelpContext() {
    QWidget* w = QApplication::activeModalWidget();
    if (!w)
        w = QApplication::activeWindow();
    for (; w; w = w->parentWidget()) {
        const int context = w->property("helpContext").toInt();
        if (context > 0)
            return context;
    }
    return 0;
}

void CVantryApp::BringToFront() {
    if (!m_frame)
        return;
    if (m_frame->isHidden())
        m_frame->show();
    if (m_frame->isMinimized())
        m_frame->showNormal();
    QWidget* target = QApplication::activeModalWidget();
    if (!target || !target->isEnabled() || !target->isVisible())
        target = m_frame;
    if (target->isMinimized())
        target->showNormal();
    target->raise();
    target->activateWindow();
}

bool CVantryApp::OnAppExit() {
    if (!m_frame)
        return true;
    m_exiting = true;
    const bool closed = m_frame->close();
    m_exiting = false;
    if (closed && m_notificationIcon) {
        // A window closed while hidden is no last window whose closing ends the program.
        delete m_notificationIcon.data();
        QApplication::setQuitOnLastWindowClosed(true);
        QCoreApplication::quit();
    }
    return closed;
}

bool CVantryApp::UpdateNotificationArea() {
    const bool wanted = m_frame && m_shellRequest != int(ShellCommand::FilePrint) &&
                        m_shellRequest != int(ShellCommand::FilePrintTo) &&
                        CSettingsSection::GetKeepRunningInNotificationArea() && NotificationAreaAvailable();
    if (wanted && !m_notificationIcon) {
        CNotificationAreaIcon::SCommands commands;
        commands.show = [this] { BringToFront(); };
        // As the month view's Reminders button: the list opens also when it is empty.
        commands.displayReminders = [this] {
            if (m_view)
                m_view->OnDisplayReminders();
        };
        // As File > Exit, which no one reaches while a dialog is open.
        commands.canExit = [] { return QApplication::activeModalWidget() == nullptr; };
        commands.exit = [this, canExit = commands.canExit] {
            if (canExit())
                OnAppExit();
            else
                BringToFront();
        };
        m_notificationIcon = new CNotificationAreaIcon(std::move(commands), this);
        m_notificationIcon->SetToolTip(m_frame->GetTitleText());
        connect(m_doc.get(), &CVantryDoc::PathChanged, m_notificationIcon, [this] {
            if (m_frame)
                m_notificationIcon->SetToolTip(m_frame->GetTitleText());
        });
        // While the icon is there, the session ends only through Exit (or the desktop's end).
        QApplication::setQuitOnLastWindowClosed(false);
    } else if (!wanted && m_notificationIcon) {
        delete m_notificationIcon.data();
        QApplication::setQuitOnLastWindowClosed(true);
        if (m_frame && m_frame->isHidden() && !m_exiting)
            BringToFront();
    }
    return wanted;
}

bool CVantryApp::WaitForNotificationArea() {
    if (!m_areaWait)
        return false;
    const bool inArea = UpdateNotificationArea();
    if (!inArea && ++m_areaWaitTries < kNotificationAreaWaitTries &&
        CSettingsSection::GetKeepRunningInNotificationArea())
        return true;
    m_areaWait->stop();
    m_areaWait->deleteLater(); // from inside its own timeout
    m_areaWait = nullptr;
    if (!inArea && m_frame)
        m_frame->show();
    return false;
}

CNotificationAreaIcon* CVantryApp::GetNotificationAreaIcon() const {
    return m_notificationIcon;
}

bool CVantryApp::eventFilter(QObject* watched, QEvent* event) {
    // The user works on after the session's end was answered: it was cancelled, so ask again at close.
    if (m_sessionEnding && (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress))
        m_sessionEnding = false;
    // F1 in a modal window (a dialog, a message box): the help of that window.
    if (event->type() == QEvent::KeyPress && QApplication::activeModalWidget()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F1 &&
            (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0) {
            Services().shell->ShowHelp(ActiveHelpContext());
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
