// Keeps the folders of src/ layered: a file may include headers of its own folder and of folders
// before it in the order below, never after, so no two folders include each other. The command line
// program sits beside the windows and may use only the folders without widgets (print draws on Qt Gui).
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Lowest first. Folders not created yet cost nothing.
const QStringList kOrder = {
    QStringLiteral("res"),     QStringLiteral("platform"),
    QStringLiteral("model"),   QStringLiteral("store"),
    QStringLiteral("profile"), QStringLiteral("interchange"),
    QStringLiteral("sync"),    QStringLiteral("undo"),
    QStringLiteral("print"),   QStringLiteral("platform/widgets"),
    QStringLiteral("ui"),      QStringLiteral("editor"),
    QStringLiteral("lists"),   QStringLiteral("dialogs"),
    QStringLiteral("views"),   QStringLiteral("app"),
};
// Kept out of kOrder because it has no rank: MayInclude settles both directions for it before any
// rank is looked up.
const QString kCli = QStringLiteral("cli");
// A list of its own, not a cut-off in kOrder: undo ranks below print, yet cli may use print and
// not undo. A folder added to kOrder stays closed to cli until it is named here too.
const QStringList kCliMayUse = {QStringLiteral("res"),     QStringLiteral("platform"),
                                QStringLiteral("model"),   QStringLiteral("store"),
                                QStringLiteral("profile"), QStringLiteral("interchange"),
                                QStringLiteral("sync"),    QStringLiteral("print")};

// The layer a path below src/ belongs to: the longest known folder that holds it ("platform/widgets/x.h"
// is in platform/widgets, "platform/x.h" in platform); empty when none does.
QString FolderOf(const QString& path) {
    // The longest match wins, so the result does not hang on the order of the list:
    // "platform/widgets/spinarrows.h" matches "platform" (8 characters) and then
    // "platform/widgets" (16), which replaces it.
    QString best;
    for (const QString& folder : kOrder + QStringList{kCli}) {
        // The slash is part of the test, so that "models/x.h" is not taken for a file of "model".
        if (path.startsWith(folder + QLatin1Char('/')) && folder.size() > best.size())
            best = folder;
    }
    return best;
}

// Knows the same names FolderOf can return. An empty name is in neither list, so a path without a
// layer gives false here.
bool IsKnown(const QString& folder) {
    return kOrder.contains(folder) || folder == kCli;
}

// Whether a file in folder `from` may include a header in folder `to`.
bool MayInclude(const QString& from, const QString& to) {
    // Comes before the special cases, so cli may include its own headers although kCliMayUse does
    // not name cli.
    if (from == to)
        return true;
    if (from == kCli)
        return kCliMayUse.contains(to);
    // The case of cli including itself has already returned, so this bars each other folder, app
    // included, from using cli.
    if (to == kCli)
        return false;
    const qsizetype fromRank = kOrder.indexOf(from);
    const qsizetype toRank = kOrder.indexOf(to);
    // indexOf gives -1 for an unknown folder. Without the check on toRank, model (rank 2)
    // including "scratch" (rank -1) would pass, as -1 is less than 2. For known folders the lower
    // rank wins: views (14) may include ui (10), not the reverse.
    return fromRank >= 0 && toRank >= 0 && toRank < fromRank;
}

// Every include under `root` that breaks the order, as "path:line: reason" with path relative to root.
// `scanned` counts the files read, so an empty result from reading nothing is not taken as a pass.
QStringList Violations(const QString& root, int* scanned) {
    // Blanks may stand before and after the "#", and the name between the quotes is captured;
    // includes in angle brackets do not match. The raw string needs its "re" delimiter because the
    // pattern itself holds a parenthesis followed by a quote, which would end a plain one.
    static const QRegularExpression include(QStringLiteral(R"re(^\s*#\s*include\s*"([^"]+)")re"));
    QStringList found;
    const QDir base(root);
    QStringList files;
    QDirIterator it(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    // Paths are made relative to root because FolderOf compares from the first character.
    while (it.hasNext())
        files << base.relativeFilePath(it.next());
    // The iterator promises no order. Sorting makes the findings come out by file and then by
    // line, which lets a test compare the whole list.
    files.sort();
    *scanned = 0;
    for (const QString& path : files) {
        QFile file(base.filePath(path));
        // A file that cannot be opened becomes a finding and is not counted, so it cannot pass
        // unnoticed.
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            found << QStringLiteral("%1: cannot be read").arg(path);
            continue;
        }
        // Counted before the folder check, so a file outside the layers still adds to the total.
        ++*scanned;
        const QString from = FolderOf(path);
        // One finding for the whole file; its includes are not looked at, as there is no rank to
        // compare them with. A file directly in root ends here too, since its path has no folder.
        if (from.isEmpty()) {
            found << QStringLiteral("%1: its folder is not in the layer order").arg(path);
            continue;
        }
        int line = 0;
        while (!file.atEnd()) {
            ++line;
            const QRegularExpressionMatch m = include.match(QString::fromUtf8(file.readLine()));
            // Only "folder/header.h"; a bare "header.h" is the file's own folder or generated.
            if (!m.hasMatch() || !m.captured(1).contains(QLatin1Char('/')))
                continue;
            // The name is taken as a path below root and is not looked up on disk, so the header
            // need not exist.
            const QString target = m.captured(1);
            const QString to = FolderOf(target);
            if (to.isEmpty())
                found << QStringLiteral("%1:%2: \"%3\" is in no folder of the layer order")
                             .arg(path)
                             .arg(line)
                             .arg(target);
            else if (!MayInclude(from, to))
                found << QStringLiteral("%1:%2: %3 may not include \"%4\" (%5)")
                             .arg(path)
                             .arg(line)
                             .arg(from, target,
                                  from == kCli || to == kCli
                                      ? QStringLiteral("the command line uses no windows")
                                      : QStringLiteral("%1 comes after %2").arg(to, from));
        }
    }
    return found;
}

// Creates the parent folders first, since opening a file does not. A short write counts as
// failure, and the file is closed on return, so the scanner can read it at once.
bool Write(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

} // namespace

class TstIncludeOrder : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rule_data();
    void rule();
    void folderOf_data();
    void folderOf();
    void scannerNamesFileAndLine();
    void sourcesFollowTheOrder();
};

void TstIncludeOrder::rule_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("allowed");
    // Builds the row's name from the two folders, so a failing case can be told from its name
    // alone.
    auto row = [](const char* from, const char* to, bool allowed) {
        QTest::addRow("%s -> %s", from, to)
            << QString::fromLatin1(from) << QString::fromLatin1(to) << allowed;
    };
    row("views", "ui", true);
    row("ui", "views", false);
    row("ui", "ui", true);
    row("model", "res", true);
    row("res", "model", false);
    row("store", "model", true);
    row("model", "store", false);
    row("ui", "lists", false);
    row("lists", "ui", true);
    row("editor", "lists", false);
    row("lists", "editor", true);
    row("editor", "dialogs", false);
    row("app", "views", true);
    row("views", "app", false);
    // A nested folder is a layer of its own: it ranks above its parent and may include it, while
    // the next row bars the reverse.
    row("platform/widgets", "platform", true);
    row("platform", "platform/widgets", false);
    row("ui", "platform/widgets", true);
    row("platform/widgets", "ui", false);
    row("print", "platform/widgets", false);
    row("cli", "store", true);
    row("cli", "interchange", true);
    row("cli", "print", true);
    row("cli", "ui", false);
    row("cli", "platform/widgets", false);
    row("cli", "cli", true);
    row("app", "cli", false);
    row("res", "cli", false);
    row("undo", "store", true);
    row("store", "undo", false);
    row("lists", "undo", true);
    row("cli", "undo", false);
    row("sync", "interchange", true);
    row("interchange", "sync", false);
    row("cli", "sync", true);
    row("ui", "sync", true);
    // Unknown folders are refused on either side, which covers the -1 ranks in MayInclude.
    row("scratch", "model", false);
    row("model", "scratch", false);
}

void TstIncludeOrder::rule() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, allowed);
    QCOMPARE(MayInclude(from, to), allowed);
}

void TstIncludeOrder::folderOf_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::newRow("plain") << "model/eventitem.h"
                           << "model";
    QTest::newRow("nested layer") << "platform/widgets/spinarrows.h"
                                  << "platform/widgets";
    QTest::newRow("parent of nested") << "platform/clock.h"
                                      << "platform";
    QTest::newRow("prefix of a name is not a folder") << "models/x.h" << QString();
    QTest::newRow("subfolder of a layer") << "res/help/x.h"
                                          << "res";
    QTest::newRow("cli") << "cli/main.cpp"
                         << "cli";
    QTest::newRow("unknown") << "scratch/notes.h" << QString();
}

void TstIncludeOrder::folderOf() {
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QCOMPARE(FolderOf(path), folder);
    QCOMPARE(IsKnown(folder), !folder.isEmpty());
}

// A made-up tree: the scanner names each bad line and unknown folder, and passes good and bare includes.
void TstIncludeOrder::scannerNamesFileAndLine() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A permitted include. The header res/r.h is not written, as the scanner judges by the name.
    QVERIFY(Write(dir.filePath(QStringLiteral("model/a.h")), "#pragma once\n#include \"res/r.h\"\n"));
    QVERIFY(
        Write(dir.filePath(QStringLiteral("ui/b.cpp")),
              "#include \"b.h\"\n#include \"model/a.h\"\n  #  include \"views/v.h\"\n#include <QWidget>\n"));
    // Barred by kCliMayUse, so the finding carries the command line's own reason instead of the
    // order of two folders.
    QVERIFY(Write(dir.filePath(QStringLiteral("cli/main.cpp")), "#include \"ui/b.h\"\n"));
    QVERIFY(Write(dir.filePath(QStringLiteral("scratch/u.cpp")), "#include \"model/a.h\"\n"));
    QVERIFY(Write(dir.filePath(QStringLiteral("views/v.h")), "#include \"scratch/u.h\"\n"));
    int scanned = 0;
    const QStringList found = Violations(dir.path(), &scanned);
    // All five files count, also scratch/u.cpp, whose folder is unknown.
    QCOMPARE(scanned, 5);
    QCOMPARE(found,
             (QStringList{
                 QStringLiteral(
                     "cli/main.cpp:1: cli may not include \"ui/b.h\" (the command line uses no windows)"),
                 QStringLiteral("scratch/u.cpp: its folder is not in the layer order"),
                 QStringLiteral("ui/b.cpp:3: ui may not include \"views/v.h\" (views comes after ui)"),
                 QStringLiteral("views/v.h:1: \"scratch/u.h\" is in no folder of the layer order"),
             }));
}

void TstIncludeOrder::sourcesFollowTheOrder() {
    int scanned = 0;
    const QStringList found = Violations(QStringLiteral(ORVANA_SOURCE_DIR), &scanned);
    // A wrong or empty source folder would give no findings and look like success; the minimum
    // number of files read rules that out.
    QVERIFY2(scanned > 50, qPrintable(QStringLiteral("only %1 files under " ORVANA_SOURCE_DIR).arg(scanned)));
    // Each finding is printed before the check below ends the test, because the failure message
    // itself gives just their number.
    for (const QString& v : found)
        qWarning().noquote() << "src/" + v;
    QVERIFY2(found.isEmpty(),
             qPrintable(QStringLiteral("%1 includes against the folder order").arg(found.size())));
}

QTEST_GUILESS_MAIN(TstIncludeOrder)
#include "tst_includeorder.moc"
