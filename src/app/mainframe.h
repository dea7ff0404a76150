// CMainFrame: the main window: menu 128, the accelerators, the toolbar, the status bar with its prompt
// and lock-key panes, a fixed size that follows the month view, dropped files and the save prompt on
// closing.
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <vector>

class CCommandRouter;
class QKeyEvent;
class QLabel;
class QMenu;
class QMimeData;
class QTimer;
class QToolBar;

class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    explicit CMainFrame(QWidget* parent = nullptr);
    ~CMainFrame() override;

    CCommandRouter* GetRouter() const { return m_router; }
    QToolBar* GetToolBar() const { return m_toolBar; }
    // The File popup, where the recent-file entries stand.
    QMenu* GetFileMenu() const { return m_fileMenu; }
    // The view fills the frame; the frame keeps the size that fits it.
    void SetView(QWidget* view);
    // Fits the frame to the view (and the bars shown) again.
    void RecalcLayout();
    // "<document title> - Orvana".
    void UpdateTitle(const QString& documentTitle);
    const QString& GetTitleText() const { return m_title; }
    // Centres the frame on its screen.
    void CenterOnScreen();

    // Asked first when the frame is to close: true hides it instead (it keeps running in the notification
    // area), without the save prompt.
    std::function<bool()> hideOnClose;
    // Asked before the frame closes (the save prompt); false keeps it open.
    std::function<bool()> canClose;
    // Files dropped from the desktop, in order.
    std::function<void(const QStringList&)> filesDropped;

    // The toolbar's buttons, 0 for a separator.
    static const std::vector<int>& ToolBarButtons();

    // The lock-key panes read their state again.
    void UpdateLockKeyPanes();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool event(QEvent* event) override;
    // Watches the whole application: the accelerators before the frame's controls, and the clicks of
    // context-help mode.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    void BuildToolBar();
    void BuildStatusBar();
    // The key is one of the frame's accelerators.
    bool IsAccelerator(const QKeyEvent* key) const;

    CCommandRouter* m_router;
    QToolBar* m_toolBar = nullptr;
    QMenu* m_fileMenu = nullptr;
    QLabel* m_promptPane = nullptr;
    QLabel* m_capsPane = nullptr;
    QLabel* m_numPane = nullptr;
    QTimer* m_lockKeyTimer = nullptr;
    QString m_title;
};

// Local files named by dropped data, in order.
QStringList DroppedFiles(const QMimeData* data);
