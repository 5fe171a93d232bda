// The reference window: a large text pane with the reference material, a
// pop-up panel of sections that lights up under the pointer, and its own small
// picture buttons for the sections, printing, minimising, maximising and
// closing, since the window has no control box. Its controls have fixed object
// names (Text1, Frame1, Image1_0..4, Label1_0..1, Shape1_0..1,
// Skimmet1, Skimmet2_0..1), by which tests and screen readers find them.
#pragma once

#include <QWidget>
#include <array>
#include <cstddef>

class QFrame;
class QPlainTextEdit;

namespace korvel {

class ClickLabel;
class ImageButton;
class PointerSource;
class Program;
class Skimmet;

class ReferenceWindow : public QWidget {
    Q_OBJECT
public:
    // The hover detectors read the pointer from `pointer` (not owned; it must
    // outlive the window), or the real pointer when it is null.
    explicit ReferenceWindow(Program& program, const PointerSource* pointer = nullptr);
    ~ReferenceWindow() override;

    static constexpr int DesignWidth = 9915; // twips
    static constexpr int DesignHeight = 8490;
    static constexpr int MinimumWidth = 1260;
    static constexpr int MinimumHeight = 660;

    // The text pane's text, lines joined by CR LF.
    QString text() const;

    // The window's size in twips as DesignWidth and DesignHeight give it: the
    // client area together with a border and caption of fixed size.
    QSize designSize() const;

    // What the picture buttons and section labels do.
    void showSections();
    void printShownText();
    void toggleMaximized(); // a minimised window stays as it is
    // Shows a section's text; nothing while the sections panel is hidden.
    void chooseSection(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The picture buttons, in the order of their design index.
    enum Button : std::size_t {
        SectionsButton,
        PrintButton,
        CloseButton,
        MinimizeButton,
        MaximizeButton,
        ButtonCount
    };

    void buildControls(const PointerSource* pointer);
    // Keeps the minimum size, fills the window with the pane and the right-hand
    // buttons at the right edge.
    void keepLayout();
    void hidePanel();

    Program& program_;
    bool inResize_ = false;
    std::array<ImageButton*, ButtonCount> buttons_{};
    QPlainTextEdit* pane_ = nullptr;
    QFrame* panel_ = nullptr; // the sections
    std::array<ClickLabel*, 2> sections_{};
    std::array<Skimmet*, 2> rowDetectors_{};
    Skimmet* panelDetector_ = nullptr; // over the whole panel
};

} // namespace korvel
