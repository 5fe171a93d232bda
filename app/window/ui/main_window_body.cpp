/*
 * Lays out the client area and decides which of its overlapping children is seen. Both pane frames
 * fill the whole area, and the order of the body's child list serves as the record of which is in
 * front: showPane changes it by raising a frame, and frontPane reads it back. The saving banner
 * hides both frames, so showPane has to be called afterwards to bring one back. Long commands use
 * the nested Busy object, which shows a banner inside the results frame, switches the wait cursor
 * and lets waiting events through.
 */
#include "window/ui/main_window_body.h"

#include "document/ui/clock_face.h"
#include "services/qt/colors.h"
#include "services/qt/pane_edit.h"
#include "services/qt/twips.h"
#include "window/ui/pane_appearance.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace korvel {

namespace {

// The layout ties the pane to its frame, so resizing the frame is enough to resize the pane. The
// accessible name is copied from the frame's title, which must be set before this call.
QPlainTextEdit* newPane(QGroupBox* frame, const char* name) {
    auto* p = new PaneEdit(frame);
    p->setObjectName(QLatin1String(name));
    p->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    p->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    p->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    p->setTabChangesFocus(false);
    p->setAccessibleName(frame->title());
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(8, 4, 8, 8);
    layout->addWidget(p);
    return p;
}

QGroupBox* newFrame(QWidget* parent, const char* name, const QString& caption) {
    auto* f = new QGroupBox(caption, parent);
    f->setObjectName(QLatin1String(name));
    return f;
}

QLabel* newBanner(QWidget* parent, const char* name) {
    auto* banner = new QLabel(parent);
    banner->setObjectName(QLatin1String(name));
    QFont f = banner->font();
    f.setPointSize(24);
    f.setBold(true);
    banner->setFont(f);
    // Out of sight behind the frames is not enough: a screen reader would report it.
    banner->hide();
    return banner;
}

} // namespace

// Children made later stand above earlier ones: saving banner, results frame, main frame, clock.
// The main pane is therefore in front at the start, without a call to showPane.
MainWindowBody::MainWindowBody(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form1Body"));
    const TwipsPerPixel tpp = twipsPerPixel(parent);

    savingBanner_ = newBanner(this, "Label1");
    savingBanner_->setText(QStringLiteral("SAVING..."));
    QPalette saving = savingBanner_->palette();
    saving.setColor(QPalette::WindowText, Qt::red);
    savingBanner_->setPalette(saving);
    savingBanner_->setAttribute(Qt::WA_TranslucentBackground);
    // The label takes its size from the text and font, so both are set first; showSavingBanner
    // centres it by this size.
    savingBanner_->adjustSize();
    savingBanner_->move(tpp.pixelsX(1320), tpp.pixelsY(240));

    resultsFrame_ = newFrame(this, "Frame2", QStringLiteral("Окно результатов вычислений"));
    resultsPane_ = newPane(resultsFrame_, "Text2");
    // As a child of the results frame, this banner can be seen only while that frame is shown.
    busyBanner_ = newBanner(resultsFrame_, "Text3");
    busyBanner_->setAlignment(Qt::AlignCenter);
    busyBanner_->setAutoFillBackground(true);
    QPalette busy = busyBanner_->palette();
    busy.setColor(QPalette::Window, Qt::yellow);
    // The active caption's colour, as long as it reads on the yellow.
    busy.setColor(QPalette::WindowText,
                  readableOn(busy.color(QPalette::Active, QPalette::Highlight), Qt::yellow));
    busyBanner_->setPalette(busy);
    busyBanner_->setFrameShape(QFrame::Box);
    // The height position and size set here last; showBanner recomputes only the horizontal
    // position. At 15 twips to the pixel the banner is 257 by 49 pixels.
    busyBanner_->setGeometry(tpp.pixelsX(480), tpp.pixelsY(840), tpp.pixelsX(3855),
                             tpp.pixelsY(735));

    mainFrame_ = newFrame(this, "Frame1", QStringLiteral("Главное окно"));
    mainPane_ = newPane(mainFrame_, "Text1");

    clockFace_ = new ClockFace(this);
    clockFace_->setObjectName(QStringLiteral("Picture1"));
    clockFace_->setGeometry(tpp.pixelsX(1080), 0, tpp.pixelsX(2295), tpp.pixelsY(2295));
    clockFace_->hide();
}

QPlainTextEdit* MainWindowBody::pane(Pane which) const {
    return which == Pane::Main ? mainPane_ : resultsPane_;
}

QGroupBox* MainWindowBody::frame(Pane which) const {
    return which == Pane::Main ? mainFrame_ : resultsFrame_;
}

Pane MainWindowBody::frontPane() const {
    // The frame in front is the later of the two among the body's children.
    const QObjectList& kids = children();
    // raise() moves a widget to the end of its parent's child list, so the higher index is in
    // front. Hiding does not change the order, so the answer holds even while the saving banner
    // has both frames hidden.
    return kids.indexOf(mainFrame_) > kids.indexOf(resultsFrame_) ? Pane::Main : Pane::Results;
}

void MainWindowBody::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The frames fill the client area under the menu bar, one on the other.
    mainFrame_->setGeometry(rect());
    resultsFrame_->setGeometry(rect());
    // In a body 453 pixels wide, a clock 153 wide stands at x = 150. In a smaller body the
    // position turns negative and the clock is cut off on both sides.
    clockFace_->move((width() - clockFace_->width()) / 2, (height() - clockFace_->height()) / 2);
    if (clockFace_->isVisible())
        clockFace_->raise();
}

void MainWindowBody::showPane(Pane which) {
    const Pane other = which == Pane::Main ? Pane::Results : Pane::Main;
    // Read before the other frame is hidden, because hiding a widget takes the focus away from the
    // pane inside it.
    const bool moveFocus = pane(other)->hasFocus();
    frame(which)->show();
    frame(which)->raise();
    frame(other)->hide();
    if (moveFocus)
        pane(which)->setFocus();
    // isHidden tells whether the clock itself was hidden; isVisible would also be false while the
    // main window is not on screen, and the clock would then stay below the raised frame.
    if (!clockFace_->isHidden())
        clockFace_->raise();
}

void MainWindowBody::showClock(bool shown) {
    clockFace_->setVisible(shown);
    if (shown)
        clockFace_->raise();
}

bool MainWindowBody::clockShown() const {
    return !clockFace_->isHidden();
}

void MainWindowBody::showSavingBanner() {
    mainFrame_->hide();
    resultsFrame_->hide();
    savingBanner_->move((width() - savingBanner_->width()) / 2,
                        (height() - savingBanner_->height()) / 2);
    savingBanner_->show();
    savingBanner_->raise();
}

void MainWindowBody::hideSavingBanner() {
    // Lowering changes the child order, but the two frames keep their order relative to each
    // other, so frontPane is not affected.
    savingBanner_->lower();
    savingBanner_->hide();
}

void MainWindowBody::applyAppearance(const PaneAppearance& a) {
    // Starts from the main pane's current font, so an empty family keeps the present one. The
    // results pane gets the same font, whatever it had before.
    QFont font = mainPane_->font();
    if (!a.fontFamily.isEmpty())
        font.setFamily(a.fontFamily);
    font.setPointSize(a.fontSize);
    for (QPlainTextEdit* p : {mainPane_, resultsPane_}) {
        p->setFont(font);
        QPalette pal = p->palette();
        pal.setColor(QPalette::Base, a.back);
        pal.setColor(QPalette::Text, a.text);
        p->setPalette(pal);
        if (a.flat) {
            p->setFrameShape(*a.flat ? QFrame::NoFrame : QFrame::StyledPanel);
            p->setFrameShadow(*a.flat ? QFrame::Plain : QFrame::Sunken);
        }
    }
    // Without a value for flat, the panes still get their font and colours, while their borders
    // and the frames' colours stay as they were.
    if (!a.flat)
        return;
    for (QGroupBox* f : {mainFrame_, resultsFrame_}) {
        QPalette pal = f->palette();
        pal.setColor(QPalette::Window, a.frameBack);
        // The caption stands on that background, so it takes the matching text colour
        // (styles draw it in one role or the other). The panes keep their own.
        pal.setColor(QPalette::WindowText, a.frameText);
        pal.setColor(QPalette::Text, a.frameText);
        f->setPalette(pal);
        // Without this the group box would not fill its area with the Window colour set above.
        f->setAutoFillBackground(true);
    }
}

void MainWindowBody::Busy::showBanner(const QString& text) {
    QLabel* banner = body_.busyBanner_;
    // Centred on each call because the frame may have been resized: in a frame 557 pixels wide, a
    // banner of 257 goes to x = 150.
    banner->move((body_.resultsFrame_->width() - banner->width()) / 2, banner->y());
    banner->setText(text);
    banner->show();
    banner->raise();
}

void MainWindowBody::Busy::hideBanner() {
    body_.busyBanner_->hide();
}

void MainWindowBody::Busy::setWaitCursor(bool on) {
    // Qt keeps override cursors on a stack, so each one set must be restored once. The flag makes
    // repeated calls harmless: on, on, off sets one cursor and restores one.
    if (on && !waiting_)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (!on && waiting_)
        QApplication::restoreOverrideCursor();
    waiting_ = on;
}

void MainWindowBody::Busy::processEvents() {
    // This handles user input too, so other commands or a close request can start inside the
    // running one; callers must be ready for that.
    QApplication::processEvents(QEventLoop::AllEvents);
    // Restarted after the events are handled, so the time spent on them does not count towards the
    // 30 ms that inputWaiting waits for.
    sincePump_.restart();
}

} // namespace korvel
