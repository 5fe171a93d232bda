#include "services/qt/font_color_dialog.h"

#include "services/qt/colors.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace korvel {

namespace {

// The family's own style for a weight and slant. The chooser matches styles by
// name, and with Qt's Russian texts loaded the name it derives from a weight
// ("Жирный") is not the font's ("Bold"), so the style is named outright.
QString styleFor(const QString& family, bool bold, bool italic) {
    const int target = bold ? QFont::Bold : QFont::Normal;
    QString best;
    int bestScore = std::numeric_limits<int>::max();
    for (const QString& style : QFontDatabase::styles(family)) {
        const int score = (QFontDatabase::italic(family, style) != italic ? 10000 : 0) +
                          std::abs(QFontDatabase::weight(family, style) - target) * 10 +
                          static_cast<int>(style.size());
        if (score < bestScore) {
            bestScore = score;
            best = style;
        }
    }
    return best;
}

} // namespace

FontColorDialog::FontColorDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FontColorDialog"));
    setWindowTitle(QFontDialog::tr("Select Font"));

    fonts_ = new QFontDialog(this);
    fonts_->setObjectName(QStringLiteral("fontChooser"));
    fonts_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    fonts_->setWindowFlags(Qt::Widget);
    fonts_->setSizeGripEnabled(false);
    // The chooser is a dialog itself: left alone it takes Esc and Enter for
    // its own hidden buttons, closing itself and leaving an empty window open,
    // or swallowing the key. Its answers and those keys are the whole dialog's.
    connect(fonts_, &QDialog::accepted, this, &QDialog::accept);
    connect(fonts_, &QDialog::rejected, this, &QDialog::reject);
    fonts_->installEventFilter(this);

    auto* colorLabel = new QLabel(QStringLiteral("Цвет текста:"), this);
    colorButton_ = new QPushButton(QStringLiteral("&Цвет..."), this);
    colorButton_->setObjectName(QStringLiteral("colorButton"));
    colorLabel->setBuddy(colorButton_);
    connect(colorButton_, &QPushButton::clicked, this, &FontColorDialog::pickColor);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(colorLabel);
    colorRow->addWidget(colorButton_);
    colorRow->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fonts_);
    layout->addLayout(colorRow);
    layout->addWidget(buttons);
    fonts_->show();
    showColor();
}

void FontColorDialog::setChoice(const FontChoice& c) {
    QFont f = font();
    if (!c.faceName.isEmpty())
        f.setFamily(c.faceName);
    if (c.pointSizeTenths > 0)
        f.setPointSizeF(c.pointSizeTenths / 10.0);
    f.setBold(c.bold);
    f.setItalic(c.italic);
    f.setStyleName(styleFor(QFontInfo(f).family(), c.bold, c.italic));
    f.setUnderline(c.underline);
    f.setStrikeOut(c.strikeOut);
    fonts_->setCurrentFont(f);
    color_ = fromBgr(c.color);
    showColor();
}

FontChoice FontColorDialog::choice() const {
    const QFont f = fonts_->currentFont();
    FontChoice c;
    // The face the system actually gives for the request, as a font created from it reports.
    c.faceName = QFontInfo(f).family();
    c.pointSizeTenths = static_cast<int>(std::lround(f.pointSizeF() * 10));
    c.bold = f.weight() > QFont::Medium;
    c.italic = f.italic();
    c.underline = f.underline();
    c.strikeOut = f.strikeOut();
    c.color = toBgr(color_);
    return c;
}

bool FontColorDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == fonts_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            switch (key->key()) {
            case Qt::Key_Escape:
                reject();
                return true;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                accept();
                return true;
            default:
                break;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FontColorDialog::pickColor() {
    const QColor chosen = QColorDialog::getColor(color_, this, QColorDialog::tr("Select Color"),
                                                 QColorDialog::DontUseNativeDialog);
    if (chosen.isValid()) {
        color_ = chosen;
        showColor();
    }
}

void FontColorDialog::showColor() {
    QPixmap swatch(24, 16);
    swatch.fill(color_);
    QPainter(&swatch).drawRect(0, 0, swatch.width() - 1, swatch.height() - 1);
    colorButton_->setIcon(QIcon(swatch));
    colorButton_->setIconSize(swatch.size());
}

} // namespace korvel
