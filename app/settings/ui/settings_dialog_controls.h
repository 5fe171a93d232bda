// The settings dialog's controls, placed as designed (in twips) and tied to each
// other: each bar shows its value in the box beside it, a grey check box turns
// two-state once clicked, Tab follows the rows. What the controls mean for the
// Settings record is the dialog's part.
#pragma once

class QCheckBox;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace korvel {

class ClickLabel;
class ColourSwatch;
struct TwipsPerPixel;

struct SettingsDialogControls {
    // Builds every control on `dialog`, sizes the dialog and centres it on its screen.
    void build(QDialog& dialog, const TwipsPerPixel& tw);

    // Size and start state of the main window.
    QLineEdit* heightBox = nullptr;
    QScrollBar* heightBar = nullptr;
    QLineEdit* widthBox = nullptr;
    QScrollBar* widthBar = nullptr;
    QRadioButton* startMinimized = nullptr;
    QRadioButton* startMaximized = nullptr;
    QRadioButton* startNormal = nullptr;
    // Its place and behaviour.
    QLineEdit* leftBox = nullptr;
    QScrollBar* leftBar = nullptr;
    QLineEdit* topBox = nullptr;
    QScrollBar* topBar = nullptr;
    QCheckBox* centreWindow = nullptr;
    QCheckBox* alwaysTray = nullptr;
    QCheckBox* saveGeometry = nullptr;
    // The panes' colours, font and style.
    ColourSwatch* textColour = nullptr;
    ClickLabel* textColourArea = nullptr; // over textColour
    ColourSwatch* backColour = nullptr;
    ClickLabel* backColourArea = nullptr; // over backColour
    ClickLabel* fontArea = nullptr;       // under the font rows
    QLabel* fontCaption = nullptr;
    QLineEdit* fontName = nullptr;
    QLabel* fontSizeCaption = nullptr;
    QComboBox* fontSize = nullptr;
    QRadioButton* flatStyle = nullptr;
    QRadioButton* style3D = nullptr;
    // Autosave.
    QCheckBox* autosave = nullptr;
    QLineEdit* autosaveBox = nullptr;
    QScrollBar* autosaveBar = nullptr;

    QPushButton* saveButton = nullptr;
    QPushButton* cancelButton = nullptr;
};

} // namespace korvel
