// The commands of orvana-cli: dump, agenda, convert, print, export, import, --version and --help.
#pragma once

#include <QByteArray>
#include <QStringList>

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
