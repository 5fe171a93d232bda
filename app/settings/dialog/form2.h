// The settings dialog: shows the Settings record, changes SaveGeometry and
// PaneFontName at once, and stores the rest on "Сохранить". It is left only by
// its two buttons: no close box; Esc and close requests (Alt+F4) are ignored.
#pragma once

#include "window/program.h"

#include <QDialog>
#include <cstdint>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace korvel {

class ColourSwatch;

class Form2 : public QDialog {
    Q_OBJECT
public:
    explicit Form2(Program& program, QWidget* parent = nullptr);

    void reject() override; // Esc and the like: the dialog stays

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void form_load();
    void check4_click(bool checked);
    void image1_click();
    void image2_click();
    void image3_click();
    void command1_click();
    void command2_click();

    void chooseColour(ColourSwatch* swatch, const QString& procedure);
    void prepareDialogs();
    void leave(int result);

    Program& program_;
    double twipsPerPixelX_ = 15;
    double twipsPerPixelY_ = 15;
    bool leaving_ = false;

    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text9 = nullptr;
    QLineEdit* Text10 = nullptr;
    QLineEdit* Text11 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QScrollBar* HScroll2 = nullptr;
    QScrollBar* HScroll3 = nullptr;
    QScrollBar* HScroll4 = nullptr;
    QScrollBar* HScroll5 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QRadioButton* Option4 = nullptr;
    QRadioButton* Option5 = nullptr;
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;
    QCheckBox* Check3 = nullptr;
    QCheckBox* Check4 = nullptr;
    QComboBox* Combo1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label12 = nullptr;
    ColourSwatch* Shape1 = nullptr; // text colour
    ColourSwatch* Shape2 = nullptr; // background colour
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
};

} // namespace korvel
