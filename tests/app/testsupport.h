// Fakes and fixtures shared by the application-shell tests: sessions, shell, file picker, a profile
// in a temporary folder, calendar files, and the check that no window is left behind.
#pragma once

#include "platform/widgets/services.h"
#include "platform/widgets/sessions.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

class CVantryDoc;
class QMessageBox;

// Other sessions as a test describes them; records what the application asked of them.
class CFakeSessionFinder final : public ISessionFinder {
public:
    QList<SSessionInfo> FindSessions() override;
    bool BringForward(const QString& id) override;
    bool Publish(std::function<QString()> title, std::function<void()> raise) override;

    QList<SSessionInfo> sessions;
    int findCalls = 0;
    QStringList broughtForward;
    std::function<QString()> publishedTitle;
    std::function<void()> publishedRaise;
};

class CFakeShell final : public IShell {
public:
    void OpenUrl(const QString& url) override { urls << url; }
    void ShowHelp(int helpContext) override { helpContexts << helpContext; }
    QStringList urls;
    QList<int> helpContexts;
};

// Answers file dialogs from a queue (empty answer = cancelled) and records the requests.
class CFakeFilePicker final : public IFilePicker {
public:
    QString Pick(QWidget* parent, const SFileDialogRequest& request) override;
    QStringList answers;
    QList<SFileDialogRequest> requests;
};

// Installs scripted services and points the profile and the user's data folder at a temporary folder.
class CShellFixture {
public:
    CShellFixture();
    ~CShellFixture();
    CShellFixture(const CShellFixture&) = delete;
    CShellFixture& operator=(const CShellFixture&) = delete;

    QString Path(const QString& name) const { return m_dir.filePath(name); }

    std::shared_ptr<CScriptedMessageBoxes> boxes;
    std::shared_ptr<CScriptedModalRunner> modal;
    std::shared_ptr<CFakeFilePicker> files;
    std::shared_ptr<CFakeShell> shell;
    std::shared_ptr<CFakeSessionFinder> sessions;

private:
    QTemporaryDir m_dir;
    QByteArray m_oldDataHome;
};

// Writes a calendar file with one event per description (on 10 February 2015); returns its path.
QString WriteCalendar(const QString& path, const QStringList& descriptions);
// Adds one event to the store (on 10 February 2015), which marks it modified.
void AddEvent(CVantryDoc& doc, const QString& description);
// The descriptions of the document's events, sorted; of the calendar file at path (or why it cannot be
// opened).
QStringList Descriptions(const CVantryDoc& doc);
QStringList DescriptionsIn(const QString& path);
// Works the next real message box from inside its modal loop, once it shows. A box the work leaves open
// is closed after a while with an answer no case expects (-1), so that a failing case cannot hang.
void WhenMessageBoxShows(std::function<void(QMessageBox*)> work);
// Names of the top-level windows still shown; empty when none is left.
QStringList VisibleTopLevels();
