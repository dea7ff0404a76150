// What both programs share about their command lines: the arguments as the bytes they were given, and
// the exact option spellings checked in front of QCommandLineParser.
#pragma once

#include <QByteArray>
#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>

// One argument of main. A name that decodes and encodes back to the same bytes is the decoded text; in
// any other, each byte that is not part of valid UTF-8 becomes U+DC80..U+DCFF (a lone low surrogate,
// which no decoded text holds), so the argument is still told apart and can be refused by its name.
QString DecodeArgument(const QByteArray& bytes);
// argv[0] to argv[argc - 1], each through DecodeArgument.
QStringList DecodeArguments(int argc, char** argv);

// False for a name that came from bytes that are not valid UTF-8: no file can be reached by it.
bool IsExactFileName(const QString& name);
// The name for a message: the bytes that are not UTF-8 written as \xff.
QString DisplayName(const QString& name);
// The message for a name that IsExactFileName refuses.
QString InexactFileNameText(const QString& name);

// QCommandLineParser also takes "-name" for "--name", "--x" for "-x" and "--name=value" for every option
// with a value. The programs take only "--name" (and with equalsValues "--name=value") for a longer name
// and "-x" for a one-letter name. Returns the index of the first argument from `first` on that looks like an
// option but is spelled like none of `options`, or -1. The value after an option that takes one is skipped,
// as the parser takes it whatever it looks like; "-" and everything after "--" are not options.
qsizetype FirstMisspelledOption(const QStringList& arguments, qsizetype first,
                                const QList<QCommandLineOption>& options, bool equalsValues);
