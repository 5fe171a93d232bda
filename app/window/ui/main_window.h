// Form1, the main window: the two panes in their frames, the menu bar, the
// timers, the load step, the settings application, the resize and close
// handlers. The commands live in the files named for them (form1_*.cpp); the
// document and editing commands are DocumentCommands', reached through the
// DocumentHost side of this window.
#pragma once

#include "algebra/busy_indicator.h"
#include "algebra/results_sink.h"
#include "document/document_commands.h"
#include "document/document_host.h"
#include "window/ui/main_menu.h"
#include "window/memory_cells.h"
#include "window/program.h"

#include "pennic.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QTimer;

namespace korvel {

namespace engine {
class Engine;
}
class Evaluator;

class Form1 : public QMainWindow, public DocumentHost {
    Q_OBJECT
public:
    // trayArea and trayPrompts stand in for the desktop's notification area and
    // the tray control's message boxes; null means the real ones.
    explicit Form1(Program& program, QWidget* parent = nullptr,
                   std::unique_ptr<TrayBackend> trayArea = nullptr,
                   std::unique_ptr<PennicPrompts> trayPrompts = nullptr);
    ~Form1() override;

    // Controls, by their design names.
    QGroupBox* Frame1 = nullptr; // "Главное окно"
    QPlainTextEdit* Text1 = nullptr;
    QGroupBox* Frame2 = nullptr; // "Окно результатов вычислений"
    QPlainTextEdit* Text2 = nullptr;
    QLabel* Text3 = nullptr;  // banner of long commands, on Frame2
    QLabel* Label1 = nullptr; // "SAVING...", behind the frames
    ClockFace* Picture1 = nullptr;
    QTimer* Timer1 = nullptr; // settings application
    QTimer* Timer2 = nullptr; // autosave counter
    QTimer* Timer3 = nullptr; // clock
    // The notification-area icon, shown while the window is in the tray.
    Pennic* Pennic1 = nullptr;
    Form1Menu menu;

    // Shows MNUPOPUP at a screen position; QMenu::exec unless a test puts in its own.
    std::function<void(QMenu& popup, const QPoint& at)> showPopup;
    // The window manager's frame around the client area; Qt's own unless a test
    // puts in a fake one.
    std::function<QMargins()> frameSource;

    // Workspace, read back by tests and other windows.
    bool degrees() const;
    const QString& lastAnswer() const { return lastAnswer_; }
    const MemoryCells& cells() const { return cells_; }
    QGroupBox* frontFrame() const;
    bool fixedBorder() const { return fixedBorder_; }
    bool factorizing() const { return factorizing_; }

    // Load step, run by the constructor. "Новый" repeats steps 1, 3, 4 and 6.
    void Form_Load();
    // Settings application (the tick of Timer1).
    void Timer1_Timer();
    void startSettingsApplication();
    // Resize handler, after every change of size or state.
    void Form_Resize();

    void Text1_Change();
    void Text2_Change();

    void mnumainwindow_click();
    void mnuresultwindow_click();
    void mnuclock_click();
    void mnuoptions_click();
    void mnuexit_click();
    void mnuend_click();

    // Calculator commands.
    void mnueval_click();
    void mnucopyresulttoclipboard_click();
    void mnucopyvichtowind_click();
    void mnudeg_click();
    void mnurad_click();
    void mnucalccvadr_click();
    void mnucalcbicvadr_click();
    void mnusolvecvadrnerav_click();
    void mnurazlogenie_click();

    // Memory cells and constants.
    void pasteinnext_click();
    void pasteoutof_click();
    void mnudeletefromyach_click();
    void mnuyach_click(int index);
    void mnuaddconst_click();
    void mnudeleteconst_click();
    void rebuildConstantsMenu();

    // Reference and About windows, reached through the program's hooks.
    void mnuabout_click();
    void mnudopmaterial_click();
    void mnusprav_click();
    void setReferenceOpen(bool open);

    // Autosave and the notification area (form1_tray.cpp).
    void Timer2_Timer();
    void minimizeRule();
    void mnupopmax_click();
    void mnupopnorm_click();
    void mnupopopt_click();
    void mnupophelp_click();
    void mnupopexit_click();
    void Pennic1_RightClick();
    void Pennic1_LeftDblClick();
    // Whether Pennic1 shows its icon now.
    bool trayIconShown() const { return trayIconShown_; }
    // The autosave's banner: hides both frames and shows "SAVING..." centred;
    // the restore shows the frames again with the checked pane's frame in front.
    void showSavingBanner();
    void hideSavingBanner();

    // DocumentHost: texts use CR LF line ends, positions count in that text.
    QString mainText() const override;
    void setMainText(const QString& text) override;
    QString resultsText() const override;
    void setResultsText(const QString& text) override;
    void appendResultsText(const QString& text) override;
    bool mainPaneCurrent() const override;
    int selectionStart(bool mainPane) const override;
    int selectionLength(bool mainPane) const override;
    QString selectedText(bool mainPane) const override;
    void setWindowCaption(const QString& caption) override;
    void repeatLoadSteps() override;
    void setClockCaptions(const QString& time, const QString& date) override;
    SettingsRecord& settings() override { return program_.settings; }
    CdlgEx& windowDialogs() override;
    QWidget* window() override { return this; }
    ClockFace* clockFace() override { return Picture1; }

    DocumentCommands& documentCommands() { return *documentCommands_; }

    // Twips of the design and the record, pixels of the screen.
    int pixelsX(int twips) const;
    int pixelsY(int twips) const;
    int twipsX(int pixels) const;
    int twipsY(int pixels) const;
    // The window's outer size and its change, in pixels. The outer size set
    // holds also when the window manager's frame becomes known only later (after
    // the window is mapped): the client area then follows, until the user resizes.
    QSize outerSize() const;
    void setOuterSize(const QSize& size);
    QMargins frameMargins() const;
    // The window brought back from hidden or minimized (the About window's and the
    // settings dialog's way back): shown in its normal state.
    void showAgain();

protected:
    void closeEvent(QCloseEvent* event) override; // Form_Unload
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class ResultsPane;
    class Busy;

    void buildControls();
    void buildTray(std::unique_ptr<TrayBackend> area, std::unique_ptr<PennicPrompts> prompts);
    void leaveTray(Qt::WindowState state);
    void removeTrayIcon();
    void showMainPaneUntitled();
    void writeDateLine();
    void connectMenu();
    // An entry point's slot that reports whatever escapes it under `procedure`.
    std::function<void()> guarded(const QString& procedure, std::function<void()> body);
    static QString procedureOf(const QAction* action);
    void layoutBody();
    void followFrame();
    void liftFixedBorder();
    void setStateUnlocked(Qt::WindowStates state);
    void bringToFront(QGroupBox* frame);
    void applySettings(bool first);
    void settingsFailed();
    bool Form_Unload(); // returns the cancel flag
    void storeGeometryAndWrite();
    void insertCell(int cell);
    void updateCellItems();
    void runFactorization();
    QPlainTextEdit* currentPane() const;

    Program& program_;
    std::unique_ptr<CdlgEx> windowDialogs_;
    std::unique_ptr<DocumentCommands> documentCommands_;
    std::unique_ptr<engine::Engine> engine_; // ScriptControl1
    std::unique_ptr<Evaluator> evaluator_;
    std::unique_ptr<ResultsPane> resultsSink_;
    std::unique_ptr<Busy> busy_;
    QWidget* body_ = nullptr;

    MemoryCells cells_;
    QString lastAnswer_;
    bool firstApplication_ = true;
    bool fixedBorder_ = false;
    // The outer size last set, with the frame and client size it was set with.
    std::optional<QSize> wantedOuter_;
    QMargins wantedFrame_;
    QSize wantedClient_;
    // The autosave's own save (and its dialog or box) is under way.
    bool autosaving_ = false;
    bool inResize_ = false;
    bool factorizing_ = false;
    bool closePending_ = false;
    bool trayIconShown_ = false;
    // The minimize rule runs once per minimizing, not again when a minimized
    // window is shown or resized.
    bool minimizeRuleDone_ = false;
};

} // namespace korvel
