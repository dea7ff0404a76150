// The platform services the windows use, held in one place: message boxes, modal runs, file pickers,
// sound, the shell (browser, help), desktop notifications and the wait cursor. Tests install fakes.
#pragma once

#include "platform/widgets/messagebox.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class INotifications;
class QDialog;
class QWidget;

// Runs a dialog modally and returns its result. Tests replace it with a script that works the dialog
// instance and returns a result, without a nested event loop.
class IModalRunner {
public:
    virtual ~IModalRunner() = default;
    virtual int Run(QDialog* dialog) = 0;
};

class CExecModalRunner final : public IModalRunner {
public:
    int Run(QDialog* dialog) override;
};

// Scripts for the dialogs to come, used once each in the order added: a script sees the dialog after it
// was shown and its initialisation ran, and returns the result. Unscripted dialogs are rejected (0) and
// counted.
class CScriptedModalRunner final : public IModalRunner {
public:
    using Script = std::function<int(QDialog*)>;
    int Run(QDialog* dialog) override;
    void Add(Script script) { m_scripts.push_back(std::move(script)); }
    int Unscripted() const { return m_unscripted; }
    int Runs() const { return m_runs; }

private:
    std::vector<Script> m_scripts;
    size_t m_next = 0;
    int m_unscripted = 0;
    int m_runs = 0;
};

struct SFileDialogRequest {
    QString title;
    QString filter; // Qt filter text, e.g. "Orvana Files (*.orv);;All Files (*)"
    QString initialPath;
    bool save = false;
};

class IFilePicker {
public:
    virtual ~IFilePicker() = default;
    // Empty when cancelled.
    virtual QString Pick(QWidget* parent, const SFileDialogRequest& request) = 0;
};

class CQtFilePicker final : public IFilePicker {
public:
    QString Pick(QWidget* parent, const SFileDialogRequest& request) override;
};

class ISound {
public:
    virtual ~ISound() = default;
    virtual void Beep() = 0;
    // Plays a .WAV file in the background; silent when it cannot be played.
    virtual void PlayWave(const QString& path) = 0;
};

class IShell {
public:
    virtual ~IShell() = default;
    // Opens a web address in the user's browser.
    virtual void OpenUrl(const QString& url) = 0;
    // Opens the help page of a help context (0 = contents).
    virtual void ShowHelp(int helpContext) = 0;
};

// The desktop's shell: opens an address with the opener program (looked up on the PATH; xdg-open by
// default) and says so in a message box when the opener cannot be started or ends with a failure; with
// no such program (an empty name, or none installed), through the platform's own services. Help pages
// are looked for beside the program, or in ORVANA_HELP_DIR.
std::shared_ptr<IShell> MakeDesktopShell(const QString& opener = QStringLiteral("xdg-open"));

struct SServices {
    std::shared_ptr<IMessageBoxes> messageBoxes;
    std::shared_ptr<IModalRunner> modal;
    std::shared_ptr<IFilePicker> files;
    std::shared_ptr<ISound> sound;
    std::shared_ptr<IShell> shell;
    std::shared_ptr<INotifications> notifications; // desktop notifications (platform/widgets/notifications.h)
};

// The process-wide services; real ones unless replaced. Members set to null are restored to the real ones.
SServices& Services();
void InstallServices(SServices services);

// Runs a dialog through the modal service.
int RunModal(QDialog* dialog);

// A wait cursor for the lifetime of the object.
class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};
