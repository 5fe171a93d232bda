#include "skimmet.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace korvel {

Skimmet::Skimmet(QWidget* parent) : Skimmet(std::make_unique<CursorPointerSource>(), parent) {}

Skimmet::Skimmet(std::unique_ptr<PointerSource> pointer, QWidget* parent)
    : QWidget(parent), pointer_(std::move(pointer)) {
    setObjectName(QStringLiteral("Skimmet"));
    // Whatever lies beneath stays visible and keeps its clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);

    // Runs for the control's whole life, hidden or not.
    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(InitialInterval);
    connect(timer1_, &QTimer::timeout, this, &Skimmet::poll);
    timer1_->start();
}

Skimmet::~Skimmet() = default;

void Skimmet::setTestimer(int ms) {
    if (ms <= 10 || ms > 255)
        return;
    testimer_ = static_cast<quint8>(ms);
    timer1_->setInterval(ms);
    emit propertyChanged(QStringLiteral("Testimer"));
}

void Skimmet::ReadProperties(const QVariantMap& bag) {
    bool ok = false;
    const int stored = bag.value(QStringLiteral("Testimer"), TestimerDefault).toInt(&ok);
    testimer_ = static_cast<quint8>(ok && stored >= 0 && stored <= 255 ? stored : TestimerDefault);
}

void Skimmet::WriteProperties(QVariantMap& bag) const {
    if (testimer_ == TestimerDefault)
        bag.remove(QStringLiteral("Testimer"));
    else
        bag.insert(QStringLiteral("Testimer"), int(testimer_));
}

QRect Skimmet::windowRect() const {
    return QRect(mapToGlobal(QPoint(0, 0)), size());
}

int Skimmet::pollInterval() const {
    return timer1_->interval();
}

void Skimmet::watchWindow() {
    QWidget* top = window();
    if (top == watched_)
        return;
    if (watched_)
        watched_->removeEventFilter(this);
    watched_ = top;
    pointerLeftWindow_ = false;
    if (top != this)
        top->installEventFilter(this);
}

bool Skimmet::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watched_) {
        if (event->type() == QEvent::Leave)
            pointerLeftWindow_ = true;
        else if (event->type() == QEvent::Enter)
            pointerLeftWindow_ = false;
    }
    return QWidget::eventFilter(watched, event);
}

void Skimmet::poll() {
    // The control may have been moved to another window since the last tick.
    watchWindow();
    const QRect rect = windowRect();
    const QPoint at = pointer_->position();
    const Qt::MouseButtons buttons = pointer_->buttons();

    // Strict on all four sides: a pointer on the edge is outside. Right and
    // bottom lie one past the last pixel.
    const int right = rect.left() + rect.width();
    const int bottom = rect.top() + rect.height();
    inside_ = !pointerLeftWindow_ && rect.left() < at.x() && at.x() < right &&
              rect.top() < at.y() && at.y() < bottom;

    // Handlers may destroy the control; stop as soon as that happens.
    const QPointer<Skimmet> alive(this);
    if (!over_ && inside_) {
        over_ = true;
        emit MouseOver();
    } else if (over_ && !inside_) {
        over_ = false;
        emit MouseOut();
    }
    if (alive && buttons.testFlag(Qt::LeftButton))
        emit LeftMousedown();
    if (alive && buttons.testFlag(Qt::RightButton))
        emit RightMousedown();
    if (alive && buttons.testFlag(Qt::MiddleButton))
        emit MiddleMousedown();
}

void Skimmet::paintEvent(QPaintEvent*) {
    // Draws nothing: the host's controls beneath show through.
}

} // namespace korvel
