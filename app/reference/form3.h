// Form3, the reference window: a large text pane with the reference material,
// a pop-up panel of sections that lights up under the pointer, and its own
// small picture buttons for the sections, printing, minimising, maximising and
// closing, since the window has no control box.
#pragma once

#include <QWidget>
#include <array>

class QFrame;
class QPlainTextEdit;

namespace korvel {

class ClickLabel;
class FilledShape;
class ImageButton;
class PointerSource;
class Program;
class Skimmet;

class Form3 : public QWidget {
    Q_OBJECT
public:
    // The hover detectors read the pointer from `pointer` (not owned; it must
    // outlive the window), or the real pointer when it is null.
    explicit Form3(Program& program, const PointerSource* pointer = nullptr);
    ~Form3() override;

    static constexpr int DesignWidth = 9915; // twips
    static constexpr int DesignHeight = 8490;
    static constexpr int MinimumWidth = 1260;
    static constexpr int MinimumHeight = 660;

    // Controls, by their design names; Image1 is indexed as in the design:
    // 0 sections, 1 print, 2 close, 3 minimise, 4 maximise.
    std::array<ImageButton*, 5> Image1{};
    QPlainTextEdit* Text1 = nullptr;
    QFrame* Frame1 = nullptr; // the sections panel
    std::array<FilledShape*, 2> Shape1{};
    std::array<ClickLabel*, 2> Label1{};
    std::array<Skimmet*, 2> Skimmet2{};
    Skimmet* Skimmet1 = nullptr; // over the whole panel

    // The text pane's text, lines joined by CR LF.
    QString text() const;

    // The window's size in twips as the design speaks it (the client area
    // together with the border and caption the design counted).
    QSize designSize() const;

    void Form_Load();
    void Form_Resize();
    void Image1_Click(int index);
    void Label1_Click(int index);
    void Skimmet2_MouseOver(int index);
    void Skimmet2_MouseOut(int index);
    void Skimmet1_MouseOut();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override; // Form_Unload
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls(const PointerSource* pointer);
    void printText();
    void hidePanel();
    int pixelsX(int twips) const;
    int pixelsY(int twips) const;
    int twipsX(int pixels) const;
    int twipsY(int pixels) const;

    Program& program_;
    bool inResize_ = false;
};

} // namespace korvel
