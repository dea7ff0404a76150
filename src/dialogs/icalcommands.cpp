// The iCalendar commands of the desktop program.
#include "dialogs/icalcommands.h"

#include "dialogs/importreportdlg.h"
#include "interchange/icalexport.h"
#include "interchange/icalfile.h"
#include "interchange/icalimport.h"
#include "platform/widgets/messagebox.h"
#include "platform/widgets/services.h"
#include "res/ids_interchange.h"
#include "res/stringids.h"
#include "res/strings.h"
#include "store/calendarfile.h"
#include "ui/dialoghelpers.h"
#include "undo/eventcommands.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace InterchangeIds;

namespace {

// The folder the pickers start in: the open calendar's, else the user's documents.
QString StartFolder(const CVantryDoc& doc) {
    if (!doc.GetPathName().isEmpty())
        return QFileInfo(doc.GetPathName()).absolutePath();
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// Both ways an import can fail, reading and parsing, end here, so each names the file in the
// platform's path notation, then the problem.
void ImportFailed(QWidget* parent, const QString& path, const QString& problem) {
    AfxMessageBox(parent, FormatString(kStrImportFailed, {QDir::toNativeSeparators(path), problem}));
}

} // namespace

EventList ImportICalendarCommand(QWidget* parent, CVantryDoc& doc, CEventCommands& commands) {
    SFileDialogRequest request;
    request.title = LoadString(kStrImportTitle);
    request.filter = LoadString(kStrFileFilter);
    request.initialPath = StartFolder(doc);
    const QString path = Services().files->Pick(parent, request);
    if (path.isEmpty())
        return {};
    QByteArray bytes;
    QString problem;
    if (!ReadICalendarFile(path, bytes, problem)) {
        ImportFailed(parent, path, problem);
        return {};
    }
    SImportResult result;
    EventList added;
    {
        const CWaitCursor wait;
        // Handed over, so that the file is decoded in its own buffer.
        result = ImportICalendar(std::move(bytes), doc.GetAllEvents());
        if (result.ok)
            added = commands.AddMany(std::move(result.events), LoadString(kStrStepImport));
    }
    if (!result.ok) {
        ImportFailed(parent, path, result.error);
        return {};
    }
    CImportReportDlg report(result, parent);
    report.DoModal();
    return added;
}

bool ExportICalendarCommand(QWidget* parent, const CVantryDoc& doc, const EventList& events, int titleId) {
    if (events.isEmpty()) {
        AfxMessageBox(parent, LoadString(kStrNothingToExport), MsgIcon::Information);
        return false;
    }
    SFileDialogRequest request;
    request.title = LoadString(titleId);
    request.filter = LoadString(kStrFileFilter);
    request.save = true;
    request.initialPath = QDir(StartFolder(doc)).filePath(doc.GetTitle() + QStringLiteral(".ics"));
    QString path = Services().files->Pick(parent, request);
    if (path.isEmpty())
        return false;
    // A name typed without extension gets ".ics"; the picker could not ask about that file.
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QStringLiteral(".ics");
        if ((QFileInfo::exists(path) || QFileInfo(path).isSymLink()) &&
            AfxMessageBox(parent, FormatString(kStrReplaceExisting, {QDir::toNativeSeparators(path)}),
                          MsgIcon::Warning, MsgButtons::YesNo) != MsgResult::Yes)
            return false;
    }
    // The open calendar (or its sidecar) is never written over, under whatever name it is reached.
    if (!doc.GetPathName().isEmpty() && WouldReplaceCalendar(path, doc.GetPathName())) {
        AfxMessageBox(parent, FormatString(kStrIsTheCalendar, {QDir::toNativeSeparators(path),
                                                               QDir::toNativeSeparators(doc.GetPathName())}));
        return false;
    }
    SExportResult exported;
    SDocResult written;
    {
        const CWaitCursor wait;
        // Written out as it is made: a large calendar's text is never held whole.
        written = WriteICalendarEvents(path, events, exported);
    }
    ShowDocMessages(parent, written);
    if (!written.ok)
        return false;
    if (!exported.notes.isEmpty())
        AfxMessageBox(
            parent,
            FormatPlural(kStrExportNotes, exported.exported, {exported.exported, exported.notes.join(u'\n')}),
            MsgIcon::Information);
    return true;
}
