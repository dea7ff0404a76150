// Starting and stopping the test servers.
#include "davtestserver.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <csignal>
#include <sys/prctl.h>

namespace {

// Runs a Radicale or Xandikos process for a test, out of a temporary folder that holds its files.
// Start picks the routine for the kind, which finds the program in /usr/bin, launches it with a
// bare environment and polls until a TCP connection to the port succeeds. A missing package is
// noted in m_missing and other failures in m_error, with the tail of the output gathered in m_log
// where the server came up but did not listen. Stop ends the process; the destructor calls it, and
// so do the start routines when a server does not listen in time.
constexpr int kStartMs = 30000;

// A short write counts as failure: write returns the number of bytes taken, or -1, and either
// differs from the size. An older file of the same name is truncated.
bool WriteFile(const QString& path, const QByteArray& text) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
}

// A port nobody listens on now. Another program may take it before the server does; Start tries again.
quint16 FreePort() {
    // Listening on port 0 lets the system pick. The number is read before the probe is destroyed,
    // which closes its socket and leaves the port for the server. 0 means no port was found.
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

// One connection attempt of at most 200 ms, with no HTTP request sent, so the start loops can call
// it over and over.
bool Answers(quint16 port) {
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, port);
    const bool up = s.waitForConnected(200);
    s.abort();
    return up;
}

// The server's own environment: no configuration of the developer's is read.
QProcessEnvironment ServerEnvironment(const QString& home) {
    // The object starts empty, so these three variables are the whole environment. HOME points
    // into the temporary folder.
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    return env;
}

// A server process that ends with the test, even where the test itself is killed or crashes, so that
// none is left holding a port.
void EndWithParent(QProcess& process) {
    // The modifier runs in the child before the program is executed, so it has to be set before
    // start() and should stay a bare system call. The kernel ties the signal to the thread that
    // started the process.
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

} // namespace

CDavTestServer::CDavTestServer(Kind kind, SDavServerOptions options)
    : m_kind(kind), m_options(std::move(options)) {}

CDavTestServer::~CDavTestServer() {
    // Stopping here ends the server before the members go, so m_dir is not removed under a running
    // process.
    Stop();
}

QString CDavTestServer::Name() const {
    return m_kind == Kind::Radicale ? QStringLiteral("Radicale") : QStringLiteral("Xandikos");
}

QUrl CDavTestServer::Url(const QString& path) const {
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    // m_port is 0 before the first start. Stop leaves it as it is, so the address of a stopped
    // server can still be asked for.
    url.setPort(m_port);
    url.setPath(path);
    return url;
}

QString CDavTestServer::CalendarHome(const QString& user) const {
    // For the user tester this gives /tester/ on Radicale; Xandikos has one fixed home and the
    // name is ignored.
    return m_kind == Kind::Radicale ? QStringLiteral("/%1/").arg(user) : QStringLiteral("/user/calendars/");
}

QString CDavTestServer::StorageFolder() const {
    return m_dir.filePath(QStringLiteral("storage"));
}

bool CDavTestServer::Running() const {
    return m_process && m_process->state() == QProcess::Running;
}

bool CDavTestServer::Start() {
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    return m_kind == Kind::Radicale ? StartRadicale() : StartXandikos();
}

void CDavTestServer::Stop() {
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning) {
        m_process->terminate();
        // terminate asks politely and the server has five seconds to finish; then it is killed.
        // The second wait collects the killed process before the object is destroyed.
        if (!m_process->waitForFinished(5000)) {
            m_process->kill();
            m_process->waitForFinished(5000);
        }
    }
    m_process.reset();
}

bool CDavTestServer::StartRadicale() {
    const QString radicale =
        QStandardPaths::findExecutable(QStringLiteral("radicale"), {QStringLiteral("/usr/bin")});
    if (radicale.isEmpty()) {
        m_missing = QStringLiteral("radicale");
        return false;
    }
    // Without a password any user name is accepted, yet the name still matters: the rights below
    // tie it to its own folder.
    QByteArray auth = "[auth]\ntype = none\n";
    // Each user reads and writes only below their own principal.
    const QByteArray rights = "[rights]\ntype = owner_only\n";
    if (!m_options.password.isEmpty()) {
        const QString htpasswd =
            QStandardPaths::findExecutable(QStringLiteral("htpasswd"), {QStringLiteral("/usr/bin")});
        if (htpasswd.isEmpty()) {
            m_missing = QStringLiteral("apache2-utils");
            return false;
        }
        // Radicale reads htpasswd's MD5 form through passlib.
        QProcess passlib;
        // Tried before Radicale is started, so that a missing module is reported as a package to
        // install and not as a server that fails.
        passlib.start(QStringLiteral("/usr/bin/python3"),
                      {QStringLiteral("-c"), QStringLiteral("import passlib")});
        if (!passlib.waitForFinished(kStartMs) || passlib.exitStatus() != QProcess::NormalExit ||
            passlib.exitCode() != 0) {
            m_missing = QStringLiteral("python3-passlib");
            return false;
        }
        // -i reads the password from the input, so it never shows in the process list.
        const QString file = m_dir.filePath(QStringLiteral("users"));
        QProcess make;
        make.start(htpasswd,
                   {QStringLiteral("-c"), QStringLiteral("-i"), QStringLiteral("-m"), file, m_options.user});
        if (!make.waitForStarted(kStartMs)) {
            m_error = QStringLiteral("htpasswd does not start");
            return false;
        }
        make.write(m_options.password.toUtf8() + '\n');
        make.closeWriteChannel();
        if (!make.waitForFinished(kStartMs) || make.exitCode() != 0) {
            m_error =
                QStringLiteral("htpasswd failed: ") + QString::fromLocal8Bit(make.readAllStandardError());
            return false;
        }
        // Takes the place of the section with type none. The zero delay keeps refused logins from
        // slowing the tests.
        auth = "[auth]\ntype = htpasswd\nhtpasswd_filename = " + QFile::encodeName(file) +
               "\nhtpasswd_encryption = md5\ndelay = 0\n";
    }
    QByteArray storage = "[storage]\nfilesystem_folder = " + QFile::encodeName(StorageFolder()) + "\n";
    if (m_options.maxSyncTokenAge > 0)
        storage += "max_sync_token_age = " + QByteArray::number(m_options.maxSyncTokenAge) + "\n";
    // Port 0 leaves the choice to the system at the moment of binding. The port is then read from
    // the log, so the log level must keep that message.
    const QByteArray config = "[server]\nhosts = 127.0.0.1:0\n" + auth + rights + storage +
                              "[web]\ntype = none\n[logging]\nlevel = info\nmask_passwords = True\n";
    const QString configPath = m_dir.filePath(QStringLiteral("config"));
    if (!WriteFile(configPath, config)) {
        m_error = QStringLiteral("the configuration cannot be written");
        return false;
    }
    m_process = std::make_unique<QProcess>();
    m_process->setProcessEnvironment(ServerEnvironment(m_dir.path()));
    // The log may go to standard error, while readAll reads standard output; merging puts both
    // into m_log.
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    EndWithParent(*m_process);
    // -C names the only configuration read: nothing of /etc/radicale or the user's own.
    m_process->start(radicale, {QStringLiteral("-C"), configPath});
    if (!m_process->waitForStarted(kStartMs)) {
        m_error = QStringLiteral("Radicale does not start: ") + m_process->errorString();
        return false;
    }
    // Radicale reports the port it was given for port 0: "Listening on '[127.0.0.1]:40123'".
    static const QRegularExpression listening(QStringLiteral(R"(Listening on '?\[?127\.0\.0\.1\]?:(\d+))"));
    QDeadlineTimer deadline(kStartMs);
    // A server that exits ends the wait at once instead of using up the 30 seconds. The whole log
    // is matched on each round, since a line can arrive in pieces.
    while (!deadline.hasExpired() && m_process->state() == QProcess::Running) {
        m_process->waitForReadyRead(100);
        m_log += m_process->readAll();
        const QRegularExpressionMatch m = listening.match(QString::fromUtf8(m_log));
        if (m.hasMatch()) {
            m_port = quint16(m.captured(1).toUInt());
            if (Answers(m_port))
                return true;
        }
    }
    m_error = QStringLiteral("Radicale did not start listening: ") + QString::fromUtf8(m_log.right(2000));
    Stop();
    return false;
}

bool CDavTestServer::StartXandikos() {
    const QString xandikos =
        QStandardPaths::findExecutable(QStringLiteral("xandikos"), {QStringLiteral("/usr/bin")});
    if (xandikos.isEmpty()) {
        m_missing = QStringLiteral("xandikos");
        return false;
    }
    // Xandikos does not say which port it got for 0, so a free one is chosen first (and chosen again
    // should another program take it meanwhile).
    for (int attempt = 0; attempt < 5; ++attempt) {
        m_port = FreePort();
        m_process = std::make_unique<QProcess>();
        m_process->setProcessEnvironment(ServerEnvironment(m_dir.path()));
        m_process->setProcessChannelMode(QProcess::MergedChannels);
        EndWithParent(*m_process);
        m_process->start(xandikos, {QStringLiteral("-d"), StorageFolder(), QStringLiteral("--defaults"),
                                    QStringLiteral("-l"), QStringLiteral("127.0.0.1"), QStringLiteral("-p"),
                                    QString::number(m_port)});
        // A program that cannot be launched is not tried again, because another port would not
        // help.
        if (!m_process->waitForStarted(kStartMs)) {
            m_error = QStringLiteral("Xandikos does not start: ") + m_process->errorString();
            return false;
        }
        QDeadlineTimer deadline(kStartMs);
        while (!deadline.hasExpired() && m_process->state() == QProcess::Running) {
            if (Answers(m_port))
                return true;
            // The wait for output also paces the loop, to about ten connection attempts a second
            // while the server is silent.
            m_process->waitForReadyRead(100);
            m_log += m_process->readAll();
        }
        // Picks up what was written before the process ended. m_log keeps growing over the
        // attempts, and the final error quotes its last 2000 bytes.
        m_log += m_process->readAll();
        Stop();
    }
    m_error = QStringLiteral("Xandikos did not start listening: ") + QString::fromUtf8(m_log.right(2000));
    return false;
}
