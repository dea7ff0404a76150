// The calendar file on disk: reading it whole, and the safe save that keeps the previous file as the
// ".BAK" backup. Errors come back as the messages to show.
#pragma once

#include "store/docresult.h"

#include <QByteArray>
#include <QString>

// The whole file, or its file error as a message.
SDocResult ReadCalendarFile(const QString& path, QByteArray& bytes);
// Writes bytes as the file at path, keeping the previous file as its backup when saveBackup; on failure
// the old file stays as it was. Through a link, the file it points to is replaced; the link stays.
SDocResult SaveCalendarFile(const QString& path, const QByteArray& bytes, bool saveBackup);
// The name the previous file is kept under when path is saved; empty when path takes no backup
// (shorter than four characters, or itself a ".BAK" file).
QString GetBackupName(const QString& path);
