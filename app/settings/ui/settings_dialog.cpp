#include "settings/ui/settings_dialog.h"

#include "program/program.h"
#include "services/cdlgex.h"
#include "services/command_guard.h"
#include "services/failure.h"
#include "services/qt/click_label.h"
#include "services/qt/stay_restored.h"
#include "services/qt/twips.h"
#include "settings/settings_dialog_values.h"
#include "settings/settings_file.h"
#include "settings/ui/colour_swatch.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>

namespace korvel {

namespace values = settings_values;

namespace {

const QString DialogTitleText = QStringLiteral("Загрузка цвета");
const QString FilterText = QStringLiteral("Text files|*.txt");
const QString FontSizeMessage =
    QStringLiteral("Размер шрифта должен быть целым числом от 1 до 255. Введите другой размер.");

// A bar refuses a value outside its range and keeps the one it has.
bool assignBar(QScrollBar* bar, int value) {
    if (value < bar->minimum() || value > bar->maximum())
        return false;
    bar->setValue(value);
    return true;
}

void assignCheck(QCheckBox* box, int flag) {
    if (const auto state = values::checkStateForFlag(flag))
        box->setCheckState(*state);
}

void showField(QLineEdit* box, const QString& text) {
    box->setText(text);
    box->setCursorPosition(0); // a padded name would otherwise scroll out of sight
}

QScreen* screenOf(const QWidget* w) {
    if (QScreen* s = w->screen())
        return s;
    return QGuiApplication::primaryScreen();
}

} // namespace

SettingsDialog::SettingsDialog(Program& program, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      program_(program) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Настройки"));
    const TwipsPerPixel tpp = twipsPerPixel(this);
    twipsPerPixelX_ = tpp.x;
    twipsPerPixelY_ = tpp.y;
    ui_.build(*this, tpp);

    connect(ui_.saveGeometry, &QCheckBox::toggled, this, &SettingsDialog::setSaveGeometry);
    // These procedure names are what error.txt shows for the commands, so they stay.
    connect(ui_.backColourArea, &ClickLabel::clicked, this,
            [this] { guarded("image1_click", [this] { chooseBackColour(); }); });
    connect(ui_.textColourArea, &ClickLabel::clicked, this,
            [this] { guarded("image2_click", [this] { chooseTextColour(); }); });
    connect(ui_.fontArea, &ClickLabel::clicked, this,
            [this] { guarded("image3_click", [this] { chooseFont(); }); });
    // A click on a font row's caption or name chooses the font as well.
    ui_.fontCaption->installEventFilter(this);
    ui_.fontSizeCaption->installEventFilter(this);
    ui_.fontName->installEventFilter(this);
    connect(ui_.saveButton, &QPushButton::clicked, this,
            [this] { guarded("command1_click", [this] { save(); }); });
    connect(ui_.cancelButton, &QPushButton::clicked, this,
            [this] { guarded("command2_click", [this] { cancel(); }); });

    showRecord();
}

void SettingsDialog::guarded(const char* procedure, const std::function<void()>& command) {
    runGuarded(
        command, [this]() -> FailureReporter& { return program_.dialogs(); },
        QString::fromLatin1(procedure));
}

void SettingsDialog::showRecord() {
    const SettingsRecord& s = program_.settings;

    ui_.fontSize->setEditText(QString::number(s.PaneFontSize));
    assignBar(ui_.autosaveBar, s.AutosavePeriod);
    ui_.autosaveBox->setText(QString::number(ui_.autosaveBar->value()));

    // The size bars reach the screen's size.
    if (const QScreen* screen = screenOf(this)) {
        const QSize px = screen->geometry().size();
        ui_.widthBar->setMaximum(static_cast<int>(px.width() * twipsPerPixelX_) /
                                 values::ShownTwipsPerPixel);
        ui_.heightBar->setMaximum(static_cast<int>(px.height() * twipsPerPixelY_) /
                                  values::ShownTwipsPerPixel);
    }
    ui_.widthBar->setMinimum(333);
    ui_.heightBar->setMinimum(200);

    // A stored position or size outside a bar's range leaves the bar where it is.
    assignBar(ui_.leftBar, values::shownPixels(s.WindowLeft));
    assignBar(ui_.topBar, values::shownPixels(s.WindowTop));
    ui_.heightBox->setText(QString::number(values::shownPixels(s.WindowHeight)));
    ui_.widthBox->setText(QString::number(values::shownPixels(s.WindowWidth)));
    assignBar(ui_.heightBar, values::shownPixels(s.WindowHeight));
    assignBar(ui_.widthBar, values::shownPixels(s.WindowWidth));

    showField(ui_.fontName, values::shownField(s.PaneFontName));
    assignCheck(ui_.centreWindow, s.CenterWindow);
    ui_.backColour->setColor(static_cast<std::uint32_t>(s.PaneBackColor));
    ui_.textColour->setColor(static_cast<std::uint32_t>(s.PaneTextColor));

    // A stored flat style shows "Flat", a stored 3-D style "3D"; any other value leaves
    // the dialog's own choice, "3D".
    if (s.Style3D == toFlag(false))
        ui_.flatStyle->setChecked(true);
    else if (s.Style3D == toFlag(true))
        ui_.style3D->setChecked(true);

    assignCheck(ui_.autosave, s.AutosaveOn);
    assignCheck(ui_.alwaysTray, s.AlwaysTray);
    if (s.StartState == 2)
        ui_.startMaximized->setChecked(true);
    else if (s.StartState == 1)
        ui_.startMinimized->setChecked(true);
    else if (s.StartState == 0)
        ui_.startNormal->setChecked(true);
    if (s.SaveGeometry == toFlag(true))
        ui_.saveGeometry->setChecked(true);
}

void SettingsDialog::setSaveGeometry(bool on) {
    program_.settings.SaveGeometry = toFlag(on);
}

void SettingsDialog::prepareDialogs() {
    CdlgEx& d = program_.dialogs();
    d.AppName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    d.CancelError = true;
    d.DialogTitle = DialogTitleText;
    d.Filter = FilterText;
    d.owner = this;
}

void SettingsDialog::chooseColour(ColourSwatch* swatch) {
    CdlgEx& d = program_.dialogs();
    d.RGBResult = swatch->color();
    prepareDialogs();
    d.ShowColor();
    if (!d.Cancel)
        swatch->setColor(d.RGBResult);
}

void SettingsDialog::chooseBackColour() {
    chooseColour(ui_.backColour);
}

void SettingsDialog::chooseTextColour() {
    chooseColour(ui_.textColour);
}

void SettingsDialog::chooseFont() {
    CdlgEx& d = program_.dialogs();
    prepareDialogs();
    d.ShowFont();
    if (d.Cancel)
        return;
    program_.settings.PaneFontName = values::fixedField(d.FontName, values::FontFieldLength);
    showField(ui_.fontName, program_.settings.PaneFontName);
    ui_.fontSize->setEditText(QString::number(d.FontSize));
    ui_.textColour->setColor(d.RGBResult);
}

void SettingsDialog::save() {
    const values::DialogEntries entries{
        .autosavePeriod = ui_.autosaveBar->value(),
        .fontSizeText = ui_.fontSize->currentText(),
        .heightPixels = ui_.heightBar->value(),
        .widthPixels = ui_.widthBar->value(),
        .leftText = ui_.leftBox->text(),
        .topText = ui_.topBox->text(),
        .centreWindow = ui_.centreWindow->checkState(),
        .backColour = ui_.backColour->color(),
        .textColour = ui_.textColour->color(),
        .style3D = ui_.style3D->isChecked(),
        .autosave = ui_.autosave->checkState(),
        .fontName = ui_.fontName->text(),
        .alwaysTray = ui_.alwaysTray->checkState(),
        .startMaximized = ui_.startMaximized->isChecked(),
        .startMinimized = ui_.startMinimized->isChecked(),
    };
    const auto size = values::storeEntries(entries, program_.regional.decimal, twipsPerPixelX_,
                                           twipsPerPixelY_, program_.settings);
    if (!size) {
        // An entry the panes cannot take keeps the dialog open instead of being stored.
        program_.platform.prompts->messageBox(FontSizeMessage, MsgButtons::Ok,
                                              MsgIcon::Exclamation);
        ui_.fontSize->setFocus();
        ui_.fontSize->lineEdit()->selectAll();
        return;
    }
    ui_.fontSize->setEditText(QString::number(*size));

    Program& program = program_;
    try {
        writeSettings(program.folder, program.settings);
    } catch (const Failure& f) {
        // The record stays in memory and still applies to this run.
        program.dialogs().writeerror(f.number, f.description, QStringLiteral("command1_click"));
    }
    // The main window is there before the dialog goes: were the dialog the last
    // window on screen, closing it first would end the program.
    program.router().showMainWindow();
    program.router().startSettingsApplication();
    leave(QDialog::Accepted);
}

void SettingsDialog::cancel() {
    Program& program = program_;
    const bool neverSaved = program.settings.SavedMark == 0;
    if (neverSaved) {
        // First start: end at once, nothing written.
        leave(QDialog::Rejected);
        program.router().quit();
        return;
    }
    program.router().showMainWindow();
    leave(QDialog::Rejected);
}

void SettingsDialog::leave(int result) {
    leaving_ = true;
    done(result);
}

void SettingsDialog::reject() {}

// Esc does nothing and Enter presses only the button that has the focus, so a
// key in a box never saves or leaves by surprise.
void SettingsDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        event->accept();
        return;
    case Qt::Key_Enter:
    case Qt::Key_Return:
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier)
            if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
                button->click();
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

// No minimize button: a window manager that minimizes the dialog anyway (some
// do, with its owner) would leave it out of reach while it blocks every other
// window, the notification-area icon included.
void SettingsDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    restoreIfMinimized(this, event);
}

void SettingsDialog::closeEvent(QCloseEvent* event) {
    if (leaving_)
        event->accept();
    else
        event->ignore();
}

bool SettingsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        (watched == ui_.fontCaption || watched == ui_.fontSizeCaption || watched == ui_.fontName)) {
        const auto* me = static_cast<QMouseEvent*>(event);
        const auto* w = static_cast<QWidget*>(watched);
        if (me->button() == Qt::LeftButton && w->rect().contains(me->position().toPoint()))
            guarded("image3_click", [this] { chooseFont(); });
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace korvel
