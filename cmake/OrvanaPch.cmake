# Precompiled headers: the Qt and standard headers that nearly every file includes are parsed once per
# library instead of once per file. Tests share two precompiled sets (with and without widgets).
option(ORVANA_PCH "Precompile the common Qt headers" ON)

set(ORVANA_PCH_CORE
    <QByteArray> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QLocale> <QObject> <QString>
    <QStringList> <QVariant> <algorithm> <functional> <memory> <optional> <vector>)
set(ORVANA_PCH_WIDGETS
    ${ORVANA_PCH_CORE} <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog> <QLabel> <QLineEdit>
    <QMenu> <QPainter> <QPushButton> <QTimer> <QWidget>)

# orvana_pch(TARGET CORE|WIDGETS): the target's own precompiled set.
function(orvana_pch target kind)
    if(ORVANA_PCH)
        target_precompile_headers(${target} PRIVATE ${ORVANA_PCH_${kind}})
    endif()
endfunction()
