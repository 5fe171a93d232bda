// frmAbout, the About window: three pages behind clickable headers (the
// description with the maker's links, the calculator's functions, the
// shortcut keys), and a button that starts the system information program.
// However it closes, the main window is shown again.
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

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(Program& program, QWidget* parent = nullptr);
    ~frmAbout() override;

    std::array<ClickLabel*, 3> Label1{}; // page headers
    std::array<QFrame*, 3> frm{};        // the pages, stacked
    QFrame* Frame1 = nullptr;            // around the logo
    QWidget* Image1 = nullptr;           // the logo
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    ClickLabel* Label3 = nullptr; // web link
    ClickLabel* Label4 = nullptr; // mail link
    QLabel* Label2 = nullptr;     // description
    QPlainTextEdit* Text1 = nullptr;
    QPlainTextEdit* Text2 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;
    QLabel* lblDisclaimer = nullptr;

    // The page in front.
    int currentPage() const { return currentPage_; }

    void Form_Load();
    void Label1_Click(int index);
    void Label3_Click();
    void Label4_Click();
    void cmdOK_Click();
    void cmdSysInfo_Click();
    void StartSysInfo();

    // The pointer moved over one of the window's parts.
    void Label1_MouseMove(int index);
    void Form_MouseMove();
    void frm_MouseMove();
    void Label2_MouseMove();
    void Label3_MouseMove();
    void Label4_MouseMove();

    void reject() override; // Esc, through the cancel button

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override; // Form_Unload
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void linksToButtonText();
    int px(int twips) const;

    Program& program_;
    int currentPage_ = 0;
};

} // namespace korvel
