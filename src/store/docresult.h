// Outcomes of the store's file work: success and what went wrong, as codes with their arguments. The
// window or command that asked turns them into text (DocErrorText) and chooses how to show them.
#pragma once

#include <QList>
#include <QString>

// Why a file could not be read or written, or what the caller is to be told on success.
enum class DocError {
    NotFound,          // path: no such file or folder
    AccessDenied,      // path: permissions refuse the read or write
    IsFolder,          // path: a folder where a file is wanted
    NotRegular,        // path: a FIFO, socket, device or the like
    BadPath,           // path: the folder to save into does not exist
    DiskFull,          // path: no room for the new file
    ReadError,         // path, reason: the system's text for the failed read
    FailedToSave,      // path: the save failed for another reason (the text names no file)
    NeedsNewerVersion, // path, version: written by a later program
    UnexpectedFormat,  // path: not a calendar, damaged or of another version (the text names no file)
    BackupNotSaved,    // path (the backup's name): the save went on without its backup
};

// One outcome with the arguments its text needs; path is as the store had it, not made native.
struct SDocError {
    DocError code = DocError::UnexpectedFormat;
    QString path;
    QString reason;
    int version = 0;
};

// The outcome of opening or saving: success, and the entries to tell in order (also on success: a
// backup that could not be kept).
struct [[nodiscard]] SDocResult {
    bool ok = true;
    QList<SDocError> errors;
};

// The text shown for an entry, with the path in native separators.
QString DocErrorText(const SDocError& error);
