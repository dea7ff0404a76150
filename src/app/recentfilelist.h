// CRecentFileList: the most recently opened calendar files, most recent first, kept in the profile
// section "Recent File List" as "File1" to "File<n>".
#pragma once

#include <QString>
#include <QStringList>

class CRecentFileList {
public:
    explicit CRecentFileList(int size = 4, QString section = QStringLiteral("Recent File List"));

    // Reads the list from the profile (blank entries are dropped).
    void ReadList();
    // Writes every entry, blanks for the unused ones, so that no removed name comes back.
    void WriteList() const;
    // Puts path first (as an absolute path), dropping an older entry of it and the oldest beyond the size.
    void Add(const QString& path);
    void Remove(int index);
    int GetSize() const { return m_size; }
    int GetCount() const { return int(m_files.size()); }
    const QString& GetAt(int index) const { return m_files[index]; }
    // The menu text of an entry: "&1 " and the path shortened to at most maxChars characters.
    QString GetMenuText(int index, int maxChars = 30) const;

    // A path shortened to at most maxChars characters: the start of the path, "..." for the folders
    // left out, then the trailing folders that fit and always the file name (itself cut when too long).
    static QString AbbreviatePath(const QString& path, int maxChars);

private:
    int m_size;
    QString m_section;
    QStringList m_files;
};
