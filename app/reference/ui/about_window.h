// The About window: three pages behind clickable headers (the description with
// the maker's links, the calculator's functions, the shortcut keys), and a
// button that starts the system information program. However it closes, the
// main window is shown again. Its controls have fixed object names
// (Label1_0..2, frm_0..2, Label3, Label4, Text1, Text2, cmdOK, cmdSysInfo, ...).
#pragma once

#include <QDialog>
#include <array>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace korvel {

class ClickLabel;
class Program;

class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(Program& program, QWidget* parent = nullptr);
    ~AboutWindow() override;

    // The page in front, and bringing one there (what its header does).
    int currentPage() const { return currentPage_; }
    void showPage(int index);

    void openWebPage();
    void writeMail();
    // Starts the desktop's system information program; says so when there is none.
    void startSystemInformation();

    void reject() override; // Esc, through the cancel button

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void load();
    // The pointer lights up the header or link under it; the window's free
    // area turns the headers black again, a page or the description the links.
    void lightHeader(int index);
    void dimHeaders();
    void dimLinks();
    // Sizes the description to its text (also after a change of its font).
    void fitDescription();
    int px(int twips) const;

    Program& program_;
    int currentPage_ = 0;

    std::array<ClickLabel*, 3> headers_{};
    std::array<QFrame*, 3> pages_{}; // stacked
    QLabel* title_ = nullptr;
    QLabel* version_ = nullptr;
    ClickLabel* webLink_ = nullptr;
    ClickLabel* mailLink_ = nullptr;
    QLabel* description_ = nullptr;
    bool fitting_ = false;
    QPushButton* okButton_ = nullptr;
};

} // namespace korvel
