// The main window as the command objects see it: its panes, caption, menus,
// clock face and dialogs behind the host interfaces those objects are written
// against (DocumentHost, CalculatorHost, MemoryHost, ConstantsHost,
// SettingsApplicationHost). The window owns one and hands it to each command.
#pragma once

#include "document/document_host.h"
#include "window/calculator_commands.h"
#include "window/constant_commands.h"
#include "window/memory_commands.h"
#include "window/ui/main_window_body.h"
#include "window/ui/settings_application.h"

#include <functional>
#include <memory>

class QMainWindow;

namespace korvel {

class Program;
struct MainMenu;

class WindowHosts : public DocumentHost,
                    public CalculatorHost,
                    public MemoryHost,
                    public ConstantsHost,
                    public SettingsApplicationHost {
public:
    // rebuildConstantsMenu runs the constants command that fills the menu
    // "Константы" (made after this object, which it is given).
    WindowHosts(QMainWindow& window, Program& program, MainWindowBody& body, MainMenu& menu,
                std::function<void()> rebuildConstantsMenu);
    ~WindowHosts() override;

    // The panes: texts use CR LF line ends, positions count in that text.
    QString mainText() const override;
    void setMainText(const QString& text) override;
    void replaceMainTextFrom(int position, const QString& text) override;
    QString resultsText() const override;
    void setResultsText(const QString& text) override;
    void appendResultsText(const QString& text) override;
    Pane currentPane() const override;
    int selectionStart(Pane pane) const override;
    int selectionLength(Pane pane) const override;
    QString selectedText(Pane pane) const override;
    void setCaret(Pane pane, int position) override;
    // The pane's frame to the front with its menu check.
    void showPane(Pane which);
    void toggleClock();
    void showSavingBanner() { body_.showSavingBanner(); }
    void hideSavingBanner();

    void writeerror(int number, const QString& description, const QString& procedure) override;
    void setWindowCaption(const QString& caption) override;
    void repeatLoadSteps() override;
    void setClockCaptions(const QString& time, const QString& date) override;
    SettingsRecord& settings() override;
    CdlgEx& windowDialogs() override;
    QObject* dialogOwner() override;
    ClockDisplay* clockDisplay() override;

    void showAngleMeasure(bool degrees) override;
    algebra::BusyIndicator& busyIndicator() override { return body_.busyIndicator(); }
    int askCellNumber() override;
    void showCells(const MemoryCells& cells) override;
    void disableStoring() override;
    void showConstants(const QStringList& captions) override;
    void rebuildConstantsMenu() override { rebuildConstantsMenu_(); }
    void applyAppearance(const PaneAppearance& appearance) override;

private:
    QMainWindow& window_;
    Program& program_;
    MainWindowBody& body_;
    MainMenu& menu_;
    std::function<void()> rebuildConstantsMenu_;
    std::unique_ptr<CdlgEx> dialogs_;
};

} // namespace korvel
