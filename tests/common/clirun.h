// Runs the built orvana-cli as a process and keeps what it printed.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct SCliRun {
    int exitCode = -1; // -1: it did not end by itself within 30 s
    QByteArray out;
    QByteArray err;
};

inline SCliRun RunOrvanaCli(const QStringList& args, const QProcessEnvironment& env, const QString& folder) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(ORVANA_BINARY_DIR "/src/orvana-cli"), args);
    SCliRun run;
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}
