// CVantryApp: the application object: the start-up sequence (profile, recent files, command line,
// other sessions, start-up file), the one calendar with its frame and view, and the commands of files,
// help and the About box.
#pragma once

#include "app/commandlineinfo.h"
#include "app/recentfilelist.h"
#include "store/calendarfile.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

class CCalendarClaim;
class CMainFrame;
class CNotificationAreaIcon;
class CVantryDoc;
class CVantryView;
class ISessionFinder;
class QFileSystemWatcher;
class QTimer;
class QWidget;
struct SDocResult;

// The maker's web page, opened by "Visit Our Web Site".
extern const char* const kMakerWebSite;
// A hidden start before the desktop's notification area is up (the login start races the panel) looks
// for it once a second this many times, then shows the window.
constexpr int kNotificationAreaWaitTries = 30;

class CVantryApp : public QObject {
    Q_OBJECT

public:
    // sessions: how other sessions are found and this one is published; null: the local sockets.
    explicit CVantryApp(std::shared_ptr<ISessionFinder> sessions = {}, QObject* parent = nullptr);
    ~CVantryApp() override;
    // The application object while one exists.
    static CVantryApp* Instance();

    // The start-up in its order. False ends the session at once, without a window left;
    // GetExitCode then says with which code.
    bool InitInstance(const QStringList& arguments);
    int GetExitCode() const { return m_exitCode; }
    // The request of the command line (ShellCommand numbers); -1 until it was parsed.
    int GetShellRequest() const { return m_shellRequest; }

    CVantryDoc* GetDocument() const { return m_doc.get(); }
    CMainFrame* GetMainFrame() const;
    CVantryView* GetView() const;
    CRecentFileList& GetRecentFileList() { return m_recentFiles; }

    // File commands. Each returns whether it did what it was asked.
    bool OnFileNew();
    bool OnFileOpen();
    // Opens a calendar (after the save prompt); an open path is not read again.
    bool OpenDocumentFile(const QString& path);
    bool OnOpenRecentFile(int index);
    bool DoFileSave();
    // Saves under path; an empty path asks for a name first (Save As). Saving over the open calendar's
    // file after another program changed it asks first: replace it, reload it, or cancel.
    bool DoSave(const QString& path);
    // Offers to save a modified calendar: false when the user cancels or saving fails.
    bool SaveModified();
    // Reads the open calendar's file again, dropping the changes not saved.
    bool ReloadDocument();
    // The desktop session is ending: the save prompt; false asks to cancel the ending.
    bool QueryEndSession();

    void OnAppAbout();
    void OnVisitWebSite();
    // The help context of the active window ("helpContext" property up its parents), 0 for none.
    static int ActiveHelpContext();

    // Raises this session's window (its open modal dialog first), restoring it when minimised and showing
    // it when it was closed into the notification area.
    void BringToFront();

    // File > Exit (and Exit of the notification area's menu): the save prompt, then the session ends.
    // False when the user cancelled.
    bool OnAppExit();
    // Puts the icon into the notification area or takes it away, as "KeepRunningInNotificationArea" and
    // the desktop allow; true when it is there. Taken away, a window closed into it shows again.
    bool UpdateNotificationArea();
    // The icon while it is in the notification area; null otherwise.
    CNotificationAreaIcon* GetNotificationAreaIcon() const;
    // One look for the notification area while a hidden start waits for it (the timer's step): the icon
    // goes there once it is up; after the last try, or with the setting switched off, the window shows.
    // False once the wait is over.
    bool WaitForNotificationArea();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class OpenResult {
        Opened,
        Cancelled, // the save prompt was cancelled
        Failed,
    };
    // The answers to "changed by another program".
    enum class ChangedChoice {
        Replace,
        Reload,
        Cancel,
    };

    void CreateDocTemplate();
    void RegisterCommands();
    bool ProcessShellCommand(const CCommandLineInfo& info);
    bool OpenStartupFile(int choice);
    OpenResult OpenDocumentFileEx(const QString& path);
    void ShowDocMessages(const SDocResult& result);
    void AfterNewOrOpen();
    void AddToRecentFiles(const QString& path);
    QWidget* MessageParent() const;
    bool SaveDocument(const QString& path, bool checkDisk);
    ChangedChoice AskChangedOnDisk();
    // The open calendar's file, followed for changes by other programs, and its reminder claim.
    void OnPathChanged();
    void WatchFile();
    void CheckOutsideChange();
    // orvana-cli's requests over the session socket: "CALENDAR" (the open file and whether it has unsaved
    // changes) and "CHANGE" (a change to apply as one undo step, saved when nothing else was unsaved).
    QByteArray AnswerCliRequest(const QByteArray& request);

    std::shared_ptr<ISessionFinder> m_sessions;
    CRecentFileList m_recentFiles{4};
    int m_shellRequest = -1;
    int m_exitCode = 0;
    bool m_sessionEnding = false;
    bool m_exiting = false; // Exit is closing the window: it closes rather than hides
    std::unique_ptr<CVantryDoc> m_doc;
    QPointer<CMainFrame> m_frame;
    QPointer<CVantryView> m_view;
    QPointer<CNotificationAreaIcon> m_notificationIcon;
    QTimer* m_areaWait = nullptr; // a hidden start waiting for the notification area
    int m_areaWaitTries = 0;
    std::unique_ptr<CCalendarClaim> m_claim;
    QFileSystemWatcher* m_watcher = nullptr;
    QTimer* m_outsideTimer = nullptr; // gathers the watcher's signals into one check
    bool m_askingOutside = false;
    SFileStamp m_keptOver; // the outside change the user chose to keep this session's calendar over
};
