// The commands of orvana-cli: dump, agenda, convert, print, export, import, --version and --help.
#pragma once

#include <QByteArray>
#include <QStringList>

class CCliStream;

// Exit statuses of orvana-cli.
enum class CliStatus {
    Ok = 0,
    Failed = 1, // a file could not be read or written
    Usage = 2,  // wrong arguments
};

// Runs the command line (program name first), decoded as DecodeArguments does, so that a file name in
// bytes that are not UTF-8 is refused rather than taken for another. The standard output goes to out and
// the error lines to err; nothing is written to any file unless the command succeeds in reading its input.
CliStatus RunCli(const QStringList& arguments, QByteArray& out, QByteArray& err);
// The same with the standard output written to out as it is made (agenda day by day, dump record by
// record) and flushed at the end; a write that fails, even after output has begun, ends the command
// with CliStatus::Failed and a line in err. leaveAtExit: the calendar read is not freed (the process
// ends right after), except in a sanitizer build.
CliStatus RunCli(const QStringList& arguments, CCliStream& out, QByteArray& err, bool leaveAtExit);
