// The recently-used file list on the profile.
#include "app/recentfilelist.h"

#include "profile/profile.h"

#include <QDir>
#include <QFileInfo>

// Keeps a short list of file names in memory and copies it to and from numbered profile entries.
// Add and Remove change only the memory, so a change lasts only if WriteList follows. Indexes
// start at 0, while the profile names and the menu digits start at 1.
CRecentFileList::CRecentFileList(int size, QString section) : m_size(size), m_section(std::move(section)) {}

void CRecentFileList::ReadList() {
    m_files.clear();
    for (int i = 1; i <= m_size; ++i) {
        const QString name = CProfile::GetProfileString(m_section, QStringLiteral("File%1").arg(i)).trimmed();
        // Skipped entries leave no gap: "a", blank, "a", "b" is read as a, b.
        if (!name.isEmpty() && !m_files.contains(name))
            m_files << name;
    }
}

void CRecentFileList::WriteList() const {
    for (int i = 0; i < m_size; ++i)
        CProfile::WriteProfileString(m_section, QStringLiteral("File%1").arg(i + 1),
                                     i < m_files.size() ? m_files[i] : QString());
}

void CRecentFileList::Add(const QString& path) {
    if (path.isEmpty())
        return;
    // Entries are compared as text, so the absolute form lets a relative and an absolute spelling
    // of one path match.
    const QString full = QFileInfo(path).absoluteFilePath();
    m_files.removeAll(full);
    m_files.prepend(full);
    while (m_files.size() > m_size)
        m_files.removeLast();
}

void CRecentFileList::Remove(int index) {
    if (index >= 0 && index < m_files.size())
        m_files.removeAt(index);
}

QString CRecentFileList::GetMenuText(int index, int maxChars) const {
    QString shown = AbbreviatePath(m_files.value(index), maxChars);
    // A single & would mark a shortcut letter. Doubling comes after the shortening, so the extra
    // characters do not count towards maxChars.
    shown.replace(u'&', QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(index + 1).arg(shown);
}

QString CRecentFileList::AbbreviatePath(const QString& path, int maxChars) {
    const QString native = QDir::toNativeSeparators(path);
    if (native.size() <= maxChars)
        return native;
    const QChar sep = QDir::separator();
    static const QString kDots = QStringLiteral("...");
    QStringList parts = native.split(sep);
    const QString fileName = parts.takeLast();
    if (fileName.size() > maxChars)
        return fileName.left(qMax(0, maxChars - int(kDots.size()))) + kDots;
    // The head: the root and the first folder ("/home"), kept when it leaves room for the name.
    QString head;
    if (parts.size() >= 2 && parts[0].isEmpty())
        head = sep + parts[1];
    else if (!parts.isEmpty())
        head = parts[0];
    const qsizetype firstKept = parts.size() >= 2 && parts[0].isEmpty() ? 2 : 1;
    auto build = [&](const QString& start, const QStringList& tail) {
        QString s = start.isEmpty() ? kDots : start + sep + kDots;
        for (const QString& t : tail)
            s += sep + t;
        return s + sep + fileName;
    };
    QString start = head;
    // The head is given up first, then the dots, so the file name survives longest.
    if (build(start, {}).size() > maxChars)
        start.clear();
    if (build(start, {}).size() > maxChars)
        return fileName;
    QStringList tail;
    // Folders are added from the file name backwards until one does not fit. With 30 characters,
    // /home/ann/calendars/work/team.orv (33) becomes /home/.../work/team.orv (23), as adding
    // "calendars" would make 33 again.
    for (qsizetype i = parts.size() - 1; i >= firstKept; --i) {
        QStringList longer = tail;
        longer.prepend(parts[i]);
        if (build(start, longer).size() > maxChars)
            break;
        tail = longer;
    }
    return build(start, tail);
}
