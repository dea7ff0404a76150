// The recent-file list: its place in the profile, its order and size, and the menu texts that show
// at most 30 characters of a path.
#include "app/recentfilelist.h"
#include "profile/profile.h"

#include <QTemporaryDir>
#include <QTest>

// The tests work on CRecentFileList without any menu or window. Each gets its own empty profile
// directory, so neither the user's real profile nor an earlier test can affect what ReadList
// finds.
class TstRecentFileList : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void abbreviate_data();
    void abbreviate();
    void menuText();
    void mostRecentFirstAndAtMostFour();
    void profileRoundTrip();

private:
    // Owns the directory on disk; resetting the pointer deletes it with the profile written there.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TstRecentFileList::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    CProfile::SetProfileRoot(m_dir->path());
}

void TstRecentFileList::cleanup() {
    // The profile root is changed before the directory is deleted, so the profile never points at
    // a directory that is gone.
    CProfile::SetProfileRoot(QString());
    m_dir.reset();
}

void TstRecentFileList::abbreviate_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a short path stays whole") << "/home/ann/Cal.orv"
                                              << "/home/ann/Cal.orv";
    QTest::newRow("exactly 30 characters stay whole") << "/home/ann/calendars/Family.orv"
                                                      << "/home/ann/calendars/Family.orv";
    // The result has 25 characters; keeping "/calendars" as well would make 35, over the limit of
    // 30.
    QTest::newRow("middle folders give way to dots") << "/home/ann/Documents/calendars/2015/Family.orv"
                                                     << "/home/.../2015/Family.orv";
    // Folders are kept from the end backwards: with "/deep" the text has 29 characters, with
    // "/very" it would have 34.
    QTest::newRow("as many trailing folders as fit") << "/home/ann/very/deep/a/b/Family.orv"
                                                     << "/home/.../deep/a/b/Family.orv";
    // The name has 24 characters. Behind "/home/.../" it would need 34, behind ".../" it needs 28.
    QTest::newRow("a long file name drops the head") << "/home/ann/Documents/A-rather-long-name-x.orv"
                                                     << ".../A-rather-long-name-x.orv";
    // The name has 29 characters, so even ".../" in front would exceed 30.
    QTest::newRow("a file name that fits only alone") << "/home/ann/Documents/Thirty-characters-long-xx.orv"
                                                      << "Thirty-characters-long-xx.orv";
    // The first 27 characters and three dots make exactly 30.
    QTest::newRow("a file name too long for the menu is cut")
        << "/home/ann/An-extremely-long-calendar-file-name.orv"
        << "An-extremely-long-calendar-...";
}

void TstRecentFileList::abbreviate() {
    QFETCH(QString, path);
    QFETCH(QString, shown);
    const QString result = CRecentFileList::AbbreviatePath(path, 30);
    QCOMPARE(result, shown);
    QVERIFY(result.size() <= 30);
}

void TstRecentFileList::menuText() {
    CRecentFileList list;
    list.Add(QStringLiteral("/home/ann/Bread & Butter.orv"));
    list.Add(QStringLiteral("/home/ann/Documents/calendars/2015/Family.orv"));
    // The number in the text is the index plus one, and the file added last comes first.
    QCOMPARE(list.GetMenuText(0), QStringLiteral("&1 /home/.../2015/Family.orv"));
    // An ampersand of the name is shown, not taken as a mnemonic.
    QCOMPARE(list.GetMenuText(1), QStringLiteral("&2 /home/ann/Bread && Butter.orv"));
}

void TstRecentFileList::mostRecentFirstAndAtMostFour() {
    CRecentFileList list;
    // The fifth file pushes out the oldest, "/c/a.orv", leaving e, d, c, b.
    for (const char* name : {"/c/a.orv", "/c/b.orv", "/c/c.orv", "/c/d.orv", "/c/e.orv"})
        list.Add(QString::fromLatin1(name));
    QCOMPARE(list.GetCount(), 4);
    QCOMPARE(list.GetAt(0), QStringLiteral("/c/e.orv"));
    QCOMPARE(list.GetAt(3), QStringLiteral("/c/b.orv"));
    // Opening a listed file again moves it to the top without a second entry.
    list.Add(QStringLiteral("/c/c.orv"));
    // The order is now c, e, d, b: the files that stood above c each moved down one place, and b
    // kept its own.
    QCOMPARE(list.GetCount(), 4);
    QCOMPARE(list.GetAt(0), QStringLiteral("/c/c.orv"));
    QCOMPARE(list.GetAt(1), QStringLiteral("/c/e.orv"));
    list.Remove(0);
    QCOMPARE(list.GetAt(0), QStringLiteral("/c/e.orv"));
    QCOMPARE(list.GetCount(), 3);
}

// Keys count from 1 while indexes count from 0, so the newest entry, index 0, is stored under
// "File1".
void TstRecentFileList::profileRoundTrip() {
    const QString section = QStringLiteral("Recent File List");
    CRecentFileList list;
    list.Add(QStringLiteral("/c/old.orv"));
    list.Add(QStringLiteral("/c/a.orv"));
    list.Add(QStringLiteral("/c/b.orv"));
    list.WriteList();
    QCOMPARE(CProfile::GetProfileString(section, QStringLiteral("File1")), QStringLiteral("/c/b.orv"));
    QCOMPARE(CProfile::GetProfileString(section, QStringLiteral("File3")), QStringLiteral("/c/old.orv"));
    // A removed entry does not come back from the profile.
    list.Remove(2);
    list.WriteList();
    // A fresh list, so its entries can come from nowhere but the profile. WriteList must also have
    // got rid of the old "File3", or three entries would be read.
    CRecentFileList again;
    again.ReadList();
    QCOMPARE(again.GetCount(), 2);
    QCOMPARE(again.GetAt(1), QStringLiteral("/c/a.orv"));
    // Blank and repeated entries written by hand are dropped.
    CProfile::WriteProfileString(section, QStringLiteral("File1"), QStringLiteral("   "));
    CProfile::WriteProfileString(section, QStringLiteral("File2"), QStringLiteral("/c/x.orv"));
    CProfile::WriteProfileString(section, QStringLiteral("File3"), QStringLiteral("/c/x.orv"));
    // This list already held two entries; a count of 1 shows that reading replaces them instead of
    // adding to them. The blank "File1" leaves no gap, so "/c/x.orv" moves up to index 0.
    again.ReadList();
    QCOMPARE(again.GetCount(), 1);
    QCOMPARE(again.GetAt(0), QStringLiteral("/c/x.orv"));
}

QTEST_GUILESS_MAIN(TstRecentFileList)
#include "tst_recentfilelist.moc"
