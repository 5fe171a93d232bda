// The font dialog with a text colour: Qt's font chooser embedded as a widget
// (face, style, size, underline, strikeout) and a colour button under it.
#pragma once

#include "services/platform.h"

#include <QDialog>

class QFontDialog;
class QPushButton;

namespace korvel {

class FontColorDialog : public QDialog {
    Q_OBJECT

public:
    explicit FontColorDialog(QWidget* parent = nullptr);

    void setChoice(const FontChoice& choice);
    FontChoice choice() const;

    QFontDialog* fontChooser() const { return fonts_; }
    QPushButton* colorButton() const { return colorButton_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pickColor();
    void showColor();

    QFontDialog* fonts_;
    QPushButton* colorButton_;
    QColor color_ = Qt::black;
};

} // namespace korvel
